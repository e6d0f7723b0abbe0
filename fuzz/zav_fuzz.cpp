// libFuzzer harness of the ZAV record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the four
// ZAV exports on the bytes, the DSVZ check also with the negated length; a
// third target runs the DSVZ's block checks DBZK and DBKZ on the bytes.
// Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is
// given (its seeds are fuzz/zav_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "insured/zav/zav.h"
#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::CallParams;
using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::make_block;
using tvr::fuzzkit::put;
using tvr::fuzzkit::take_call_params;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "insured/zav/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kZav{kExports, tvr_dtval_zav_dsvz};

// The raw bytes as a record of every ZAV record type.
void fuzz_zav_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kZav); }

// ---- valid records to patch ----------------------------------------------------

// A header of the marker from the sender to the receiver, created on 20160104.
std::string vosz(const char* vfmm, const char* sender, const char* receiver) {
  return tvr::fuzzkit::header_record(vfmm, sender, receiver, "20160104000001");
}

// The communication record of a paying agent's file: version 04, or 02 with
// its confirmation fields.
std::string dsko(const char* version) {
  return tvr::fuzzkit::communication_record("DSKOZAHLS12345671", version, "20160104080000000000", "JK");
}

// The DBZK of a new pension and the DBKZ that a health insurer answers with.
std::string dbzk() {
  return "DBZKN1J20160101" "00000000" "00000000" "00050000" "00000000" "00000000" "00000000"
         "000000000000" "00000000" "00000000";
}
std::string dbkz() { return make_block(60, {{0, "DBKZN1220160101" "00000000" "00000000" "0146" "1" "0050000"}}); }

// A paying agent's DSVZ of version 01 (190 bytes) or 02 (237 bytes)
// reporting a new pension, with its blocks DBZK, DBNA, DBGA and DBAN.
std::string dsvz(const char* version) {
  const bool v01 = version[1] == '1';
  std::string r(v01 ? 190 : 237, ' ');
  put(r, 0, "DSVZZAHLS12345671");
  put(r, 24, "47110002");
  put(r, 39, version);
  put(r, 41, "20160104080000000000");
  put(r, 61, "00");
  put(r, 77, "10612345");
  put(r, 92, "RENTE-2016-00001");
  put(r, 112, "47110002");
  put(r, 165, "01");
  if (v01) {
    put(r, 170, "JJJNJN15070649C103");
  } else {
    put(r, 167, "PROD001MOD00001ZAHL0000000000000000000000000001");
    put(r, 217, "JJJNJN15070649C103");
  }
  return r + dbzk() + make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}}) + "DBGA19490715W" +
         make_block(133, {{0, "DBAND  10115"}, {17, "Berlin"}, {51, "Hauptstrasse"}, {84, "1"}});
}

// A health insurer's DSVZ of version 02 answering with GD 2: its blocks DBNA,
// DBKZ and a DBBF of one entry, whose count the fuzzer's patches reach.
std::string insurer_dsvz() {
  std::string r = dsvz("02").substr(0, 237);
  put(r, 9, "47110002");
  put(r, 24, "12345671");
  put(r, 165, "02");
  put(r, 217, "NJNJNJ");
  return r + make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}}) + dbkz() + make_block(20, {{0, "DBBF1"}}) +
         make_block(72, {{0, "BESTANDSDATEN"}});
}

// A template with the SenderKind, processing date and RecordFlags it is
// valid with (the DSVZ of version 01 also with RecordFlags 1, so that a cut
// reaches its shortened form).
struct ZavTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

std::string returned(std::string record) {
  const std::string dbfe = make_block(76, {{0, "DBFEDSVZ170 BBNRKK fehlerhaft (gemaess DEUEV)"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

const ZavTemplate& zav_template(int which) {
  static const ZavTemplate kTemplates[] = {
      {vosz("AGDAZ", "12345671", "66667777"), 32, "20160115120000", 0},
      {vosz("KVTWL", "12345671", "66667777"), 6, "20160115120000", 0},
      {dsko("04"), 32, "20160115120000", 0},
      {dsko("02"), 32, "20160115120000", 0},
      {returned(dsko("04")), 32, "20160115120000", TVR_FLAG_LONG},
      {dsvz("01"), 32, "20160115120000", TVR_FLAG_SHORT},
      {dsvz("02"), 32, "20160115120000", 0},
      {returned(dsvz("01")), 6, "20160115120000", TVR_FLAG_LONG},
      {insurer_dsvz(), 33, "20160115120000", 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ of a paying agent and of a health insurer, the DSKO
// of versions 04 and 02 and a returned one with DBFE blocks, the DSVZ of
// versions 01 and 02, a returned one and the insurer's version 02 with DBKZ
// and DBBF. On every other input the call takes
// the template's SenderKind, processing date, RecordFlags and the paying
// agent's header summary, so that the checks behind the head are reached.
void fuzz_zav_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const ZavTemplate& t = zav_template(variant);
  static const std::string kSummary = vosz("AGDAZ", "12345671", "66667777").substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kZav, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

// The block checks of the DSVZ on a patched block: DBZK or DBKZ by the
// variant, with the values a DSVZ hands them taken from the input, a
// remaining count up to the bytes given, and the processing date of a
// template.
void fuzz_zav_blocks(Input in, int variant) {
  const CallParams p = take_call_params(in);
  std::string block = variant % 2 == 0 ? dbzk() : dbkz();
  const int patches = in.take() % 8;
  for (int i = 0; i < patches; ++i) {
    const std::size_t at = in.take() % block.size();
    block[at] = static_cast<char>(in.take());
  }
  const int created = in.take() % 2 == 0 ? 20160104 : -1;
  const int state = static_cast<int>(in.take() % 4) - 1;  // -1 to 2: every KVNR and VSNR state
  const int version = 1 + in.take() % 3;
  const int date = (in.take() % 2 == 0) ? 20100630 : 20170101;
  const int cut = in.take() % 64;
  const int remaining = static_cast<int>(block.size()) - cut;
  const std::string azvu = "RENTE-2016-00001    ";
  auto bytes = tvr::fuzzkit::exact_copy(block.data(), static_cast<int>(block.size()));
  tvr::CheckState st{};
  st.charset = p.charset;
  st.flags = p.flags;
  int mark = -1;
  if (variant % 2 == 0)
    tvr::zav::check_zav_dbzk(st, bytes.get(), remaining, created, state & 1, date, state, &mark, state,
                             azvu.c_str());
  else
    tvr::zav::check_zav_dbkz(st, bytes.get(), remaining, 47110002, date, version, &mark);
}

constexpr Target kTargets[] = {
    {"ZAV record checks", fuzz_zav_records},
    {"ZAV records, patched", fuzz_zav_patched},
    {"ZAV blocks DBZK and DBKZ", fuzz_zav_blocks},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
