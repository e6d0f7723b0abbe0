// libFuzzer harness of the EEL record checks: the first input byte chooses a
// target from kTargets (and, divided by their number, the target's kind of
// input), the rest of the input is the target's. Every target runs the four
// EEL exports on the bytes, the DSLW check also with the negated length.
// Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is
// given (its seeds are fuzz/eel_corpus/).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "insured/eel/dslw_records.h"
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
#define TVR_FUZZ_EXPORT_LIST "insured/eel/exports.def"
#include "export_rows.inc"
};
constexpr ExportSet kEel{kExports, tvr_dtval_eel_dslw};

// The raw bytes as a record of every EEL record type.
void fuzz_eel_records(Input in, int) { tvr::fuzzkit::run_raw_records(in, kEel); }

// ---- valid records to patch ----------------------------------------------------

// A header of the marker from the sender to the receiver, created on 20190601.
std::string vosz(const char* vfmm, const char* sender, const char* receiver) {
  return tvr::fuzzkit::header_record(vfmm, sender, receiver, "20190601000001");
}

// The communication record of an employer's file: version 04, or 02 with
// its confirmation fields.
std::string dsko(const char* version, const char* created) {
  return tvr::fuzzkit::communication_record("DSKOLEIST12345671", version, created, "JK");
}

// A template with the SenderKind, processing date and RecordFlags it is
// valid with (version 06 with RecordFlags 1, so that a cut reaches its
// shortened form). A DSLW is a complete report with the blocks its flags
// announce (the record kit's valid records).
struct EelTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

// The summary of an employer's header (AGEEL, 12345671 to 66667777).
const std::string& employer_summary() {
  static const std::string kSummary = vosz("AGEEL", "12345671", "66667777").substr(4, 49);
  return kSummary;
}

std::string returned(std::string record) {
  const std::string dbfe = make_block(76, {{0, "DBFEDSLW100 BBNR-VU ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

const EelTemplate& eel_template(int which) {
  static const EelTemplate kTemplates[] = {
      {vosz("AGEEL", "12345671", "66667777"), 1, "20190615120000", 0},
      {vosz("SVEEL", "66667777", "12345671"), 2, "20190615120000", 0},
      {dsko("04", "20190601080000000000"), 1, "20190615120000", 0},
      {dsko("02", "20150601080000000000"), 1, "20150615120000", 0},
      {returned(dsko("04", "20190601080000000000")), 2, "20190615120000", TVR_FLAG_LONG},
      {tvr::testkit::dslw_v05(21).str(), 1, tvr::testkit::kEelV05Date, 0},
      {tvr::testkit::dslw_v06(21).str(), 1, tvr::testkit::kEelV06Date, TVR_FLAG_SHORT},
      {tvr::testkit::dslw_v07_gd11().str(), 1, "20150615120000", 0},
      {tvr::testkit::dslw_v08_gd11(8, "20180201080000000000").str(), 1, "20180215120000", 0},
      {tvr::testkit::dslw_v09().str(), 1, "20190615120000", 0},
      {returned(tvr::testkit::dslw_v08_gd21(9, "20180201080000000000").str()), 2, "20180215120000", 0},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`): the VOSZ of an employer and of an insurance body, the DSKO of
// versions 04 and 02 and a returned one with DBFE blocks, the DSLW of every
// version and a returned one. On every other input the call takes the
// template's SenderKind, processing date, RecordFlags and the employer's
// header summary, so that the checks behind the head are reached.
void fuzz_eel_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const EelTemplate& t = eel_template(variant);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kEel, p, t.record, p.with_summary ? employer_summary().c_str() : nullptr);
}

// The DSLW of every version with their blocks, each with the SenderKind,
// processing date and RecordFlags it is valid for: a report announcing every
// block of its version's chain, and the counted blocks (DBFR of version 07,
// DBVO) with no entry (a cancellation), one and several; versions 05 and 06
// by their ABGABEGRUNDs (05 with its own DBAV, 06 with the rule after DBMU)
// and shortened under RecordFlags 1.
struct DslwTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags = 0;
};

// A record cut to `length` bytes.
std::string cut(const tvr::testkit::Rec& rec, std::size_t length) { return rec.str().substr(0, length); }

const DslwTemplate& dslw_template(int which) {
  using namespace tvr::testkit;
  static const DslwTemplate kTemplates[] = {
      {dslw_every_block(7).str(), 1, kEelV07Date},
      {dslw_v07_gd23(0).str(), 1, kEelV07Date},
      {dslw_v07_gd23(1).str(), 1, kEelV07Date},
      {dslw_v07_gd23(3).str(), 1, kEelV07Date},
      {dslw_v07_gd61(0).str(), 1, kEelV07Date},
      {dslw_v07_gd61(1).str(), 1, kEelV07Date},
      {dslw_v07_gd61(3).str(), 1, kEelV07Date},
      {dslw_every_block(8).str(), 1, kEelV08Date},
      {dslw_v08_gd61(8, 0).str(), 1, kEelV08Date},
      {dslw_v08_gd61(8, 1).str(), 1, kEelV08Date},
      {dslw_v08_gd61(8, 3).str(), 1, kEelV08Date},
      {dslw_every_block(9).str(), 1, kEelDate},
      {dslw_v08_gd61(9, 0).str(), 1, kEelDate},
      {dslw_v08_gd61(9, 1).str(), 1, kEelDate},
      {dslw_v08_gd61(9, 3).str(), 1, kEelDate},
      {dslw_v08_gd21(9).str(), 2, kEelDate},
      {dslw_v05(21).str(), 1, kEelV05Date},
      {dslw_v05(41).str(), 1, kEelV05Date},
      {dslw_v06(21).str(), 1, kEelV06Date},
      {dslw_v06(3).str(), 2, kEelV06Date},
      {cut(dslw_v06(23), 280), 1, kEelV06Date, TVR_FLAG_SHORT},
      {cut(dslw_v05(3), 250), 1, kEelV05Date, TVR_FLAG_SHORT},
  };
  return kTemplates[static_cast<std::size_t>(which) % std::size(kTemplates)];
}

// A DSLW template patched with the fuzzer's bytes, chosen by the input's kind
// (`variant`); on every other input the call takes the template's SenderKind,
// processing date and RecordFlags, so that the block checks (or the end of a
// shortened record) are reached.
void fuzz_dslw_patched(Input in, int variant) {
  CallParams p = take_call_params(in);
  const DslwTemplate& t = dslw_template(variant);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kEel, p, t.record, p.with_summary ? employer_summary().c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"EEL record checks", fuzz_eel_records},
    {"EEL records, patched", fuzz_eel_patched},
    {"EEL DSLW records with blocks, patched", fuzz_dslw_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
