// libFuzzer harness of the BNZ record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the four
// BNZ exports on the bytes: the statement with and without its total's
// pointer and with the negated length, the trailer without a control sum,
// with the total the statement handed back, and with NaN, infinities and
// sums no file reaches. Built without libFuzzer (TVR_FUZZ_REPLAY) it replays
// the input files it is given (its seeds are fuzz/bnz_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "record_fuzz_kit.h"
#include "statement_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::put;
using tvr::fuzzkit::Target;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "employer/bnz/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kBnz{kExports, tvr_dtval_bnz_dsko};

// The raw bytes as a record of every BNZ record type.
void fuzz_bnz_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kBnz); }

// ---- valid records to patch ----------------------------------------------------

// An old statement for May 2011 of the pay office 10612341 with KVBEITR1, ZWS
// and SUM -123.45.
std::string old_bw03() {
  std::string r(582, ' ');
  put(r, 0, "BW03BWBNV12345671");
  put(r, 24, "66667777");
  put(r, 39, "00010612341");
  put(r, 57, "0105201131052011");
  for (std::size_t at = 73; at < 349; at += 12) put(r, at, "+00000000000");
  put(r, 73, "-00000012345");
  put(r, 253, "-00000012345");
  put(r, 337, "-00000012345");
  put(r, 349, "Versorgungskasse Muster");
  put(r, 442, "10115Berlin");
  put(r, 522, " 146000000000W0010620111");
  put(r, 546, "08E+00000000000");
  return r;
}

// The templates of the kit with the BNZ markers and the old statement, then
// the valid 2012 statements whose subtotal and total add up.
std::vector<tvr::fuzzkit::StatementTemplate> bnz_templates() {
  std::vector<tvr::fuzzkit::StatementTemplate> templates = tvr::fuzzkit::statement_templates(
      {"BWBNV", 49, "KVTZS", 60, "BW03", "JN"}, old_bw03());
  tvr::fuzzkit::add_statement_2012_templates(templates, "BW03BWBNV12345671", "10612341",
                                             "146000000000 0001E+00000000000", 49,
                                             {{137, "+00000000200"}, {173, "+00000000100"},
                                              {317, "+00000000300"}, {401, "+00000000300"}});
  return templates;
}

void fuzz_bnz_patched(Input in, int variant) {
  static const std::vector<tvr::fuzzkit::StatementTemplate> kTemplates = bnz_templates();
  tvr::fuzzkit::run_statement_patched(in, variant, kBnz, kTemplates);
}

constexpr Target kTargets[] = {
    {"BNZ record checks", fuzz_bnz_records},
    {"BNZ records, patched", fuzz_bnz_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
