// libFuzzer harness of the BNA record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the four
// BNA exports on the bytes: the statement with and without its total's
// pointer and with the negated length, the trailer without a control sum,
// with the total the statement handed back, and with NaN, infinities and
// sums no file reaches. Built without libFuzzer (TVR_FUZZ_REPLAY) it replays
// the input files it is given (its seeds are fuzz/bna_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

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
#define TVR_FUZZ_EXPORT_LIST "employer/bna/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kBna{kExports, tvr_dtval_bna_dsko};

// The raw bytes as a record of every BNA record type.
void fuzz_bna_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kBna); }

// ---- valid records to patch ----------------------------------------------------

// An employer's old header or trailer (550 bytes), created on 01.06.2011.
std::string old_vosz() {
  std::string r(550, ' ');
  put(r, 0, "VOSZBWNAC12345671");
  put(r, 24, "66667777");
  put(r, 39, "01062011000001");
  put(r, 547, "05");
  return r;
}
std::string old_ncsz() {
  std::string r = old_vosz();
  put(r, 0, "NCSZ");
  put(r, 53, "00000002+0000000012345");
  return r;
}

// A 2012 header of the marker (version 01) and a 2012 trailer, created on 01.06.2019.
std::string vosz_2012(const char* vfmm, const char* sender, const char* receiver) {
  std::string r(105, ' ');
  put(r, 0, "VOSZ");
  put(r, 4, vfmm);
  put(r, 9, sender);
  put(r, 24, receiver);
  put(r, 39, "20190601000001");
  put(r, 103, "01");
  return r;
}
std::string ncsz_2012() {
  std::string r(63, ' ');
  put(r, 0, "NCSZBWNAC12345671");
  put(r, 24, "66667777");
  put(r, 39, "2019060100000100000002");
  put(r, 61, "01");
  return r;
}

// The communication record of an employer: version 02 with its confirmation
// fields (2011), or version 04 (2019).
std::string dsko(const char* version, const char* created) {
  return tvr::fuzzkit::communication_record("DSKOBWNAC12345671", version, created, "JJ");
}

// A returned communication record with two DBFE blocks (RecordFlags 2).
std::string returned(std::string record) {
  const std::string dbfe = make_block(76, {{0, "DBFEDSKO052 DATUM-ERSTELLUNG Datum ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

// An old statement for May 2011 with ZAHLBETRAG/GUTHABEN -123.45.
std::string old_bw02() {
  std::string r(582, ' ');
  put(r, 0, "BW02BWNAC12345671");
  put(r, 24, "66667777");
  put(r, 39, "00012345671");
  put(r, 57, "0105201131052011");
  for (std::size_t at = 73; at < 349; at += 12) put(r, at, "+00000000000");
  put(r, 337, "-00000012345");
  put(r, 349, "Musterfirma GmbH");
  put(r, 442, "10115Berlin");
  put(r, 522, " 146000001400W0010620111");
  put(r, 546, "08E+00000000000");
  return r;
}

// A 2012 statement: its length and identifier are all that is checked so far.
std::string bw02_2012() {
  std::string r(678, ' ');
  put(r, 0, "BW02BWNAC12345671");
  put(r, 24, "66667777");
  return r;
}

// A template with the SenderKind, processing date and RecordFlags it is valid with.
struct BnaTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

const BnaTemplate& bna_template(int which) {
  static const BnaTemplate kTemplates[] = {
      {old_vosz(), 48, "20110615120000", 0},
      {vosz_2012("BWNAC", "12345671", "66667777"), 48, "20190615120000", 0},
      {vosz_2012("KVTAG", "66667777", "12345671"), 59, "20190615120000", 0},
      {dsko("02", "20110601080000000000"), 48, "20110615120000", 0},
      {dsko("04", "20190601080000000000"), 48, "20190615120000", 0},
      {returned(dsko("02", "20110601080000000000")), 48, "20110615120000", TVR_FLAG_LONG},
      {old_bw02(), 48, "20110615120000", TVR_FLAG_SHORT},
      {bw02_2012(), 48, "20190615120000", TVR_FLAG_SHORT},
      {old_ncsz(), 48, "20110615120000", 0},
      {ncsz_2012(), 48, "20190615120000", 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the old and 2012 headers, the DSKO of versions 02 and 04 and
// a returned one, the old and 2012 statements, the old and 2012 trailers. On
// every other input the call takes the template's SenderKind, processing
// date, RecordFlags and the employer's header summary of its form, so that
// the checks behind the head are reached.
void fuzz_bna_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const BnaTemplate& t = bna_template(variant);
  static const std::string kOldSummary = old_vosz().substr(4, 49);
  static const std::string kSummary2012 = vosz_2012("BWNAC", "12345671", "66667777").substr(4, 49);
  const std::string& summary = t.timestamp[3] == '1' ? kOldSummary : kSummary2012;
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kBna, p, t.record, p.with_summary ? summary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"BNA record checks", fuzz_bna_records},
    {"BNA records, patched", fuzz_bna_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
