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
#define TVR_FUZZ_EXPORT_LIST "employer/bna/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kBna{kExports, tvr_dtval_bna_dsko};

// The raw bytes as a record of every BNA record type.
void fuzz_bna_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kBna); }

// ---- valid records to patch ----------------------------------------------------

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

// The templates of the kit with the BNA markers and the old statement, then
// the valid 2012 statements whose subtotal and total add up.
std::vector<tvr::fuzzkit::StatementTemplate> bna_templates() {
  std::vector<tvr::fuzzkit::StatementTemplate> templates = tvr::fuzzkit::statement_templates(
      {"BWNAC", 48, "KVTAG", 59, "BW02", "JJ"}, old_bw02());
  tvr::fuzzkit::add_statement_2012_templates(templates, "BW02BWNAC12345671", "12345671",
                                             "146000001400W0001E+00000000000", 48,
                                             {{137, "+00000010000"}, {317, "+00000010000"},
                                              {353, "-00000000500"}, {401, "+00000009500"}});
  return templates;
}

void fuzz_bna_patched(Input in, int variant) {
  static const std::vector<tvr::fuzzkit::StatementTemplate> kTemplates = bna_templates();
  tvr::fuzzkit::run_statement_patched(in, variant, kBna, kTemplates);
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
