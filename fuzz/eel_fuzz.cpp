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

// A header of the marker from the sender to the receiver, created on `created`.
std::string vosz(const char* vfmm, const char* sender, const char* receiver, const char* created) {
  std::string r(105, ' ');
  put(r, 0, "VOSZ");
  put(r, 4, vfmm);
  put(r, 9, sender);
  put(r, 24, receiver);
  put(r, 39, created);
  put(r, 47, "000001");
  put(r, 103, "01");
  return r;
}

// The communication record of an employer's file: version 04, or 02 with
// its confirmation fields.
std::string dsko(const char* version, const char* created) {
  return tvr::fuzzkit::communication_record("DSKOLEIST12345671", version, created, "JK");
}

// A DSLW of the version, as long as its fixed part, with its head and common
// part valid at the processing date after `created`.
std::string dslw(const char* version, std::size_t length, const char* created) {
  std::string r(length, ' ');
  put(r, 0, "DSLWLEIST12345671");
  put(r, 24, "66667777");
  put(r, 39, version);
  put(r, 41, created);
  put(r, 61, "00");
  put(r, 63, "15070649C103");
  put(r, 75, "19490715");
  put(r, 83, "12345671");
  return r;
}

// A template with the SenderKind, processing date and RecordFlags it is
// valid with (version 06 with RecordFlags 1, so that a cut reaches its
// shortened form).
struct EelTemplate {
  std::string record;
  int sender_kind;
  const char* timestamp;
  int flags;
};

std::string returned(std::string record) {
  const std::string dbfe = make_block(76, {{0, "DBFEDSLW100 BBNR-VU ungueltig"}});
  put(record, 61, "12");
  return record + dbfe + dbfe;
}

const EelTemplate& eel_template(int which) {
  static const EelTemplate kTemplates[] = {
      {vosz("AGEEL", "12345671", "66667777", "20190601"), 1, "20190615120000", 0},
      {vosz("SVEEL", "66667777", "12345671", "20190601"), 2, "20190615120000", 0},
      {dsko("04", "20190601080000000000"), 1, "20190615120000", 0},
      {dsko("02", "20150601080000000000"), 1, "20150615120000", 0},
      {returned(dsko("04", "20190601080000000000")), 2, "20190615120000", TVR_FLAG_LONG},
      {dslw("05", 261, "20100601080000000000"), 1, "20100615120000", 0},
      {dslw("06", 292, "20130601080000000000"), 1, "20130615120000", TVR_FLAG_SHORT},
      {dslw("07", 205, "20150601080000000000"), 1, "20150615120000", 0},
      {dslw("08", 219, "20180201080000000000"), 1, "20180215120000", 0},
      {dslw("09", 219, "20190601080000000000"), 1, "20190615120000", 0},
      {returned(dslw("09", 219, "20180201080000000000")), 2, "20180215120000", 0},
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
  static const std::string kSummary = vosz("AGEEL", "12345671", "66667777", "20190601").substr(4, 49);
  if (in.take() % 2 == 0) {
    p.sender_kind = t.sender_kind;
    p.timestamp = t.timestamp;
    p.flags = t.flags;
  }
  tvr::fuzzkit::run_patched(in, kEel, p, t.record, p.with_summary ? kSummary.c_str() : nullptr);
}

constexpr Target kTargets[] = {
    {"EEL record checks", fuzz_eel_records},
    {"EEL records, patched", fuzz_eel_patched},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
