// libFuzzer harness of the AAG record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every record target runs the
// five AAG exports on the bytes (each with an error buffer of nine 354-byte
// entries), the DSRA check also with the negated length; a third target runs
// the claim's blocks DBBV, DBNA, DBAN, DBAA and DBBF on the bytes. Built
// without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is given
// (its seeds are fuzz/aag_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "employer/aag/aag.h"
#include "employer/aag/blocks.h"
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
#define TVR_FUZZ_EXPORT_LIST "employer/aag/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kAag{kExports, tvr_dtval_aag_dsra};

// The raw bytes as a record of every AAG record type.
void fuzz_aag_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kAag); }

// ---- valid records to patch ----------------------------------------------------

// The header of a health insurer's answer file from the acceptance office
// 66667777 to the employer 12345671, created on 20170201.
std::string vosz() { return tvr::fuzzkit::header_record("KVAAG", "66667777", "12345671", "20170201000001"); }

// The communication record of version 04 of that file: the shared builder's,
// with the insurer's numbers.
std::string dsko() {
  std::string r = tvr::fuzzkit::communication_record("DSKOAAGER66667777", "04", "20170201080000000000", "");
  put(r, 24, "12345671");
  put(r, 63, "66667777");
  return r;
}

// The answer of version 02 (or 01) with its blocks DBRA, DBAP and DBNA.
std::string dsra(const char* version) {
  std::string r(351, ' ');
  put(r, 0, "DSRAAAGER66667777");
  put(r, 24, "12345671");
  put(r, 39, version);
  put(r, 41, "20170201080000000000");
  put(r, 61, "00");
  put(r, 63, "15070649C103");
  put(r, 95, "12345671");
  put(r, 145, "01N");
  put(r, 148, "AAG00000000000000000000000000001");
  put(r, 248, "JJJ");
  return r + make_block(140, {{0, "DBRA2017010220170127000123450000123450001"}, {41, "0000000000000000"}}) +
         make_block(321, {{0, "DBAPMMax Muster"},
                          {35, "030 1234567"},
                          {75, "erstattung@kasse-muster.de"},
                          {145, "Krankenkasse Muster"},
                          {235, "10115"},
                          {245, "Berlin"}}) +
         make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}});
}

// A bare fixed part of a claim of versions 04 and 05.
std::string dser() { return make_block(455, {{0, "DSERAAGER12345671"}}); }

// A valid claim of version 05 from the employer 12345671 (AGAAG) for
// incapacity to work in January 2017, with its blocks DBAU, DBBV, DBNA and
// DBAA.
std::string dser_v05() {
  std::string r(455, ' ');
  put(r, 0, "DSERAAGER12345671");
  put(r, 24, "66667777");
  put(r, 39, "0520170201080000000000");
  put(r, 61, "00");
  put(r, 63, "15070649C10319490607");
  put(r, 83, "12345671");
  put(r, 98, "AZ 4711");
  put(r, 138, "66667777");
  put(r, 188, "01201001010M1");
  put(r, 216, "AAG00000000000000000000000000001");
  put(r, 348, "JNNJJJ");
  return r +
         make_block(202, {{0, "DBAU0201701022017011300003000001N00080340000800000250000000050000080000002000000N"},
                          {85, "20170101000000000000010000"}}) +
         make_block(174, {{0, "DBBV0000000"}, {29, "DE89370400440532013000"}, {63, "COBADEFFXXX"}, {74, "Muster GmbH"}}) +
         make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}}) +
         make_block(321, {{0, "DBAA Eva Muster"}, {35, "089 7654321"}});
}

// A record as it comes back with two 354-byte DBFE blocks.
std::string returned(std::string record) {
  const std::string dbfe = make_block(354, {{0, "DBFEDSRA130 BBNR-BESCHAEFTIGUNGSBETRIEB ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

struct AagTemplate {
  std::string record;
  int sender_kind;
  int flags;
};

const AagTemplate& aag_template(int which) {
  static const AagTemplate kTemplates[] = {
      {vosz(), 58, 0},
      {dsko(), 58, 0},
      {returned(dsko()), 58, 0},
      {dsra("02"), 58, 0},
      {dsra("01"), 6, 0},
      {returned(dsra("02")), 58, TVR_FLAG_LONG},
      {dser(), 57, TVR_FLAG_SHORT},
      {dser_v05(), 57, 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the header, the communication record and a returned one, the
// answer of versions 02 and 01 and a returned one, the claim as a bare fixed
// part and a valid version-05 claim with its blocks. On every other
// input the call takes the template's SenderKind and RecordFlags, the
// processing date 20170215 and the header's summary, so that the checks
// behind the head are reached.
void fuzz_aag_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const AagTemplate& t = aag_template(variant);
  static const std::string kSummary = vosz().substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = "20170215120000";
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kAag, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

// The claim's blocks on a patched block, chosen by the variant, with the
// values a claim hands them taken from the input and a remaining count up to
// the bytes given.
void fuzz_aag_blocks(Input in, int variant) {
  const CallParams p = take_call_params(in);
  static const std::string kBlocks[] = {
      make_block(174, {{0, "DBBV0000000"}, {29, "DE89370400440532013000"}, {63, "COBADEFFXXX"}, {74, "Muster GmbH"}}),
      make_block(125, {{0, "DBNAMustermann"}, {34, "Erika"}}),
      make_block(133, {{0, "DBAND  10115"}, {17, "Berlin"}, {51, "Hauptstrasse"}, {84, "1"}}),
      make_block(321, {{0, "DBAA Eva Muster"}, {35, "089 7654321"}}),
      make_block(92, {{0, "DBBF1"}, {20, "BESTANDSFEHLER"}}),
  };
  const std::size_t which = static_cast<std::size_t>(variant) % std::size(kBlocks);
  std::string block = kBlocks[which];
  const int patches = in.take() % 8;
  for (int i = 0; i < patches; ++i) {
    const std::size_t at = in.take() % block.size();
    block[at] = static_cast<char>(in.take());
  }
  tvr::aag::AagBlockContext c;
  c.sender_kind = p.sender_kind;
  c.date = in.take() % 2 == 0 ? 20121231 : 20170215;
  c.version = in.take() % 7;
  c.cancellation = static_cast<int>(in.take() % 3) - 1;
  c.created = in.take() % 2 == 0 ? 20140131 : -1;
  const int cut = in.take() % 64;
  const int remaining = static_cast<int>(block.size()) - cut;
  auto bytes = tvr::fuzzkit::exact_copy(block.data(), static_cast<int>(block.size()));
  tvr::CheckState st{};
  st.charset = p.charset;
  st.flags = p.flags;
  switch (which) {
    case 0: tvr::aag::check_aag_dbbv(st, bytes.get(), remaining, c); break;
    case 1: tvr::aag::check_aag_dbna(st, bytes.get(), remaining, c); break;
    case 2: tvr::aag::check_aag_dban(st, bytes.get(), remaining, c); break;
    case 3: tvr::aag::check_aag_dbaa(st, bytes.get(), remaining, c); break;
    default: tvr::aag::check_aag_dbbf(st, bytes.get(), remaining, c); break;
  }
}

constexpr Target kTargets[] = {
    {"AAG record checks", fuzz_aag_records},
    {"AAG records, patched", fuzz_aag_patched},
    {"AAG claim blocks", fuzz_aag_blocks},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
