// libFuzzer harness of the SOKA-BAU report checks: the first input byte
// chooses a target from kTargets, the rest of the input is the target's.
//   - reports without a handle: the bytes as each of the eight reports, with
//     the given length, a shorter one, the negated one and no error buffer;
//   - a file on one handle: the bytes cut into records at each line end, each
//     checked in order through the export its first five bytes name (else one
//     chosen by its length), the handle cleared at each empty line with other
//     flags, so that the FileContext's counts, sums and keys run across many
//     reports and files.
// Built without libFuzzer (TVR_FUZZ_REPLAY) it replays the input files it is
// given (its seeds are fuzz/sokabau_corpus/: a valid file's reports).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "record_fuzz_kit.h"
#include "tvrdtval.h"

namespace {

using tvr::fuzzkit::exact_copy;
using tvr::fuzzkit::Input;
using tvr::fuzzkit::Target;

struct ReportExport {
  const char* name;  // the report name, 5 letters
  HandleRecordCheckFn check;
};

constexpr ReportExport kExports[] = {
#define HANDLE_EXPORT(name, id, test, width, run) {id, name},
#include "audit/sokabau/exports.def"
#undef HANDLE_EXPORT
};

// The export of the report the record names, else one chosen by its size.
const ReportExport& export_for(const char* record, int size) {
  for (const ReportExport& e : kExports)
    if (size >= 5 && std::memcmp(record, e.name, 5) == 0) return e;
  return kExports[static_cast<std::size_t>(size) % std::size(kExports)];
}

// The bytes as each report without a handle (CharsetId 1, RecordFlags 0, the
// local clock): the whole length, one cut by the next input byte, the
// negated length, and no error buffer.
void fuzz_reports(Input in, int) {
  const int cut = in.take();
  const int size = in.rest_size();
  auto record = exact_copy(in.rest(), size);
  char errors[TVR_DBFE_ENTRIES * TVR_DBFE_WIDTH];
  for (const ReportExport& e : kExports) {
    int length = size;
    e.check(nullptr, record.get(), &length, errors);
    length = size > cut ? size - cut : 0;
    e.check(nullptr, record.get(), &length, errors);
    length = -size;
    e.check(nullptr, record.get(), &length, nullptr);
  }
}

// The RecordFlags a clear switches to, in turn: none, no totals for reports
// with errors, shorter records, the approval receiver with surplus blanks.
constexpr int kClearFlags[] = {0, TVR_FLAG_SOKA_NO_TOTALS, TVR_FLAG_SHORT | TVR_FLAG_SOKA_NO_TOTALS,
                               TVR_FLAG_SOKA_APPROVAL | TVR_FLAG_LONG};

// A file on one handle: CharsetId, RecordFlags and the timestamp from the
// first three bytes, then one record per line.
void fuzz_file(Input in, int) {
  const std::uint8_t c = in.take();
  const int charset = c % 8 == 7 ? static_cast<std::int8_t>(c) : (c % 2 == 0 ? 1 : 2);
  const int flags = in.take() & 0x3F;
  const char* timestamp = tvr::fuzzkit::kTimestamps[in.take() % std::size(tvr::fuzzkit::kTimestamps)];
  char message[TVR_INIT_MESSAGE_LEN];
  CheckHandle* handle = tvr_dtval_init(charset, flags, timestamp, 1, 0, message);
  if (!handle) return;
  const char* p = in.rest();
  int left = in.rest_size();
  std::size_t clears = 0;
  char errors[TVR_DBFE_ENTRIES * TVR_DBFE_WIDTH];
  while (left > 0) {
    const void* end = std::memchr(p, '\n', static_cast<std::size_t>(left));
    const int size = end ? static_cast<int>(static_cast<const char*>(end) - p) : left;
    if (size == 0) {
      ++clears;
      tvr_dtval_clear(handle, charset, kClearFlags[clears % std::size(kClearFlags)], timestamp);
    } else {
      auto record = exact_copy(p, size);
      int length = size;
      export_for(p, size).check(handle, record.get(), &length, errors);
    }
    p += size;
    left -= size;
    if (left > 0) {  // the line end
      ++p;
      --left;
    }
  }
  tvr_dtval_cleanup(handle);
}

constexpr Target kTargets[] = {
    {"SOKA-BAU reports without a handle", fuzz_reports},
    {"SOKA-BAU file on one handle", fuzz_file},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tvr::fuzzkit::run_target(kTargets, data, size);
}

#ifdef TVR_FUZZ_REPLAY
// Without libFuzzer (the normal build): replays the seed corpus through the targets.
#include "corpus_replay.h"
#endif
