// libFuzzer harness of the euBP record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Both targets run the
// fourteen euBP exports on the bytes (the DSAG check also with the negated
// length): raw, and as patched valid records of both sides. Built without
// libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is given (its
// seeds are fuzz/eubp_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "audit/eubp/eubp.h"
#include "audit/eubp/eubp_records.h"
#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::CallParams;
using tvr::fuzzkit::ExportRow;
using tvr::fuzzkit::ExportSet;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::Target;
using tvr::fuzzkit::take_call_params;
using tvr::testkit::EubpSide;

constexpr ExportRow kExports[] = {
#define TVR_FUZZ_EXPORT_LIST "audit/eubp/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kEubp{kExports, tvr_dtval_eubp_dsag};

// The raw bytes as a record of every euBP record type.
void fuzz_eubp_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kEubp); }

// A template with the SenderKind, processing date and RecordFlags it is
// valid with, and whether the pension side's header summary goes with it.
struct EubpTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
  bool pension;
};

// A returned communication record of the pension side: FEHLER-KENNZ and
// FEHLER-ANZAHL 1 and one DBFE block behind it.
std::string returned_dsko() {
  return tvr::testkit::eubp_dsko(EubpSide::pension).put(61, "11").append("DBFE" + std::string(72, ' ')).str();
}

// A data record's head at its minimum length, of its side.
std::string head(const char* id, int length, bool pension, const char* version) {
  return tvr::testkit::eubp_data_head(id, length, pension ? EubpSide::pension : EubpSide::employer, version).str();
}

const EubpTemplate& eubp_template(int which) {
  using namespace tvr::testkit;
  using tvr::eubp::kAgbpl;
  using tvr::eubp::kRvbpl;
  static const EubpTemplate kTemplates[] = {
      {eubp_vosz().str(), kAgbpl, kEubpNewDate, 0, false},
      {eubp_vosz(EubpSide::employer, false).str(), kAgbpl, kEubpOldDate, 0, false},
      {eubp_vosz(EubpSide::pension).str(), kRvbpl, kEubpBothDate, 0, true},
      {eubp_vosz().append("X").str(), kAgbpl, kEubpNewDate, TVR_FLAG_LONG, false},
      {eubp_dsko().str(), kAgbpl, kEubpNewDate, 0, false},
      {eubp_dsko(EubpSide::pension, false).str(), kRvbpl, kEubpOldDate, 0, true},
      {returned_dsko(), kRvbpl, kEubpNewDate, TVR_FLAG_LONG, true},
      {eubp_ncsz().str(), kAgbpl, kEubpNewDate, 0, false},
      {eubp_ncsz(EubpSide::pension).str(), kRvbpl, kEubpNewDate, 0, true},
      {head("DSAG", 86, false, "04"), kAgbpl, kEubpNewDate, 0, false},
      {head("DSAN", 118, false, "04"), kAgbpl, kEubpNewDate, 0, false},
      {head("DSBN", 102, false, "03"), kAgbpl, kEubpOldDate, 0, false},
      {eubp_dsek().str(), kAgbpl, kEubpNewDate, 0, false},
      {eubp_dskb().str(), kAgbpl, kEubpNewDate, 0, false},
      {head("DSLA", 124, false, "04"), kAgbpl, kEubpNewDate, 0, false},
      {eubp_dsgm().str(), kRvbpl, kEubpNewDate, 0, true},
      {eubp_dssm(false).str(), kRvbpl, kEubpOldDate, 0, true},
      {eubp_dsum().str(), kRvbpl, kEubpNewDate, 0, true},
      {eubp_dskb(false).str(), kAgbpl, kEubpOldDate, 0, false},
      {eubp_dsgm(false, 2).str(), kRvbpl, kEubpOldDate, 0, true},
      {eubp_dssm().resize(69).str(), kRvbpl, kEubpNewDate, TVR_FLAG_SHORT, true},
      {eubp_dsum(false, 2).str(), kRvbpl, kEubpOldDate, 0, true},
      // Whole DSLA records: two groups with all five blocks, DBVT with its nine.
      {eubp_dsla(true).str(), kAgbpl, kEubpNewDate, 0, false},
      {eubp_dsla(false).str(), kAgbpl, kEubpOldDate, 0, false},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the headers of both sides (one with a tail), the
// communication records (one returned with a DBFE block), the trailers and
// the heads of DSAG, DSAN, DSBN and DSLA, valid DSEK, DSKB, DSGM, DSSM
// and DSUM records of each version with their groups and entries (a DSSM
// cut to its minimum under RecordFlags 1), and whole DSLA records of both
// versions. On every other input the call takes the template's SenderKind,
// processing date and RecordFlags, with its side's header summary.
void fuzz_eubp_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const EubpTemplate& t = eubp_template(variant);
  static const std::string kEmployerSummary = tvr::testkit::eubp_vosz().at(4, 49);
  static const std::string kPensionSummary = tvr::testkit::eubp_vosz(EubpSide::pension).at(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  const std::string& summary = t.pension ? kPensionSummary : kEmployerSummary;
  tvr::fuzzkit::run_patched(in, kEubp, p, t.record, p.with_summary ? summary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"euBP record checks", fuzz_eubp_records},
    {"euBP records, patched", fuzz_eubp_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
