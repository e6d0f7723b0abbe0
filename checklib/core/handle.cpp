/*
 * Creates, resets, frees and reads the caller-owned CheckHandle behind the C entry points.
 * tvr_dtval_init allocates the handle and its error and hint lists zeroed, tvr_dtval_clear resets
 * the same handle between files without reallocating, and tvr_dtval_cleanup frees all three
 * blocks. The checks fill the error list through append_errors_to_handle, and get_error and
 * get_hint copy entries out by a 1-based index.
 */
#include "core/handle.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tvr {
namespace {

constexpr char kOutOfMemory[] = "Nicht genuegend Arbeitsspeicher.";
// The text and its NUL must exactly fill the caller's message buffer, because the failure path
// copies it in whole.
static_assert(sizeof kOutOfMemory == TVR_INIT_MESSAGE_LEN);

// Keeps at most the first 16 characters of the timestamp; none leaves it empty.
void store_timestamp(CheckHandle& handle, const char* timestamp) noexcept {
  // Zeroing first keeps the 17-byte buffer NUL-terminated after a 16-character copy, and leaves it
  // empty for a null timestamp.
  std::memset(handle.timestamp, 0, sizeof handle.timestamp);
  if (!timestamp) return;
  for (int i = 0; i < kHandleTimestampLen && timestamp[i]; ++i) handle.timestamp[i] = timestamp[i];
}

}  // namespace

void append_errors_to_handle(const CheckState& state, CheckHandle* handle,
                             MessageTable table) noexcept {
  if (!handle || !handle->errors) return;
  // The count is clamped to 0..kMaxErrors, so a negative or oversized count cannot index past
  // state.errors.
  const int count = std::clamp(state.count, 0, kMaxErrors);
  for (int i = 0; i < count; ++i) {
    // Once the list is full the remaining errors are dropped; errors_used never exceeds
    // error_capacity.
    if (handle->errors_used >= handle->error_capacity) return;
    ErrorEntry& entry = handle->errors[handle->errors_used];
    write_dbfe_block(entry.block, table, state.errors[i]);
    entry.block[TVR_HANDLE_BLOCK_LEN - 1] = '\0';
    entry.value = state.values[i];
    entry.record_number = handle->record_number;
    ++handle->errors_used;
  }
}

}  // namespace tvr

using tvr::ErrorEntry;
using tvr::HintEntry;

extern "C" TVR_API CheckHandle* tvr_dtval_init(int charset, int flags, const char* timestamp,
                                               int error_capacity, int hint_capacity,
                                               char* message) noexcept {
  if (!message) return nullptr;
  message[0] = '\0';
  // A capacity of 0 becomes 1; a negative one allocates nothing and takes the out-of-memory path
  // below.
  if (error_capacity == 0) error_capacity = 1;
  if (hint_capacity < 0) hint_capacity = 0;

  CheckHandle* handle = nullptr;
  ErrorEntry* errors = nullptr;
  HintEntry* hints = nullptr;
  if (error_capacity > 0) {
    handle = static_cast<CheckHandle*>(std::calloc(1, sizeof(CheckHandle)));
    errors = static_cast<ErrorEntry*>(
        std::calloc(static_cast<std::size_t>(error_capacity), sizeof(ErrorEntry)));
    if (hint_capacity > 0)
      hints = static_cast<HintEntry*>(
          std::calloc(static_cast<std::size_t>(hint_capacity), sizeof(HintEntry)));
  }
  // free accepts null, so one cleanup path serves any mix of failed allocations.
  if (!handle || !errors || (hint_capacity > 0 && !hints)) {
    std::free(hints);
    std::free(errors);
    std::free(handle);
    std::memcpy(message, tvr::kOutOfMemory, sizeof tvr::kOutOfMemory);
    return nullptr;
  }
  // calloc already zeroed the FileContext, so only the settings and the list fields are set here.
  handle->charset = charset;
  handle->flags = flags;
  tvr::store_timestamp(*handle, timestamp);
  handle->record_number = 1;
  handle->errors = errors;
  handle->error_capacity = error_capacity;
  handle->errors_used = 0;
  handle->hints = hints;
  handle->hint_capacity = hint_capacity;
  handle->hints_used = 0;
  return handle;
}

extern "C" TVR_API void tvr_dtval_clear(CheckHandle* handle, int charset, int flags,
                                        const char* timestamp) noexcept {
  if (!handle) return;
  handle->charset = charset;
  handle->flags = flags;
  tvr::store_timestamp(*handle, timestamp);
  // Resets the SOKA-BAU running totals and keys so the next file starts with them unset;
  // capacities and list buffers are kept.
  handle->file_context = tvr::FileContext{};
  handle->record_number = 1;
  if (handle->errors)
    std::memset(handle->errors, 0,
                static_cast<std::size_t>(handle->error_capacity) * sizeof(ErrorEntry));
  if (handle->hints)
    std::memset(handle->hints, 0,
                static_cast<std::size_t>(handle->hint_capacity) * sizeof(HintEntry));
  handle->errors_used = 0;
  handle->hints_used = 0;
}

extern "C" TVR_API void tvr_dtval_cleanup(CheckHandle* handle) noexcept {
  if (!handle) return;
  std::free(handle->errors);
  std::free(handle->hints);
  std::free(handle);
}

extern "C" TVR_API int tvr_dtval_get_error(CheckHandle* handle, unsigned index, char* out,
                                           int* value, int* record_number) noexcept {
  // Answers 6 for a null handle or output buffer, 10 for a bad index and 0 after copying.
  if (!handle || !out) return 6;
  // Indices are 1-based and bounded by the capacity, not by errors_used, so an index past the last
  // appended error reads a zeroed entry.
  if (index == 0 || !handle->errors || handle->error_capacity <= 0 ||
      index > static_cast<unsigned>(handle->error_capacity))
    return 10;
  const ErrorEntry& entry = handle->errors[index - 1];
  std::memcpy(out, entry.block, TVR_HANDLE_BLOCK_LEN);
  if (value) *value = entry.value;
  if (record_number) *record_number = entry.record_number;
  return 0;
}

extern "C" TVR_API int tvr_dtval_get_hint(CheckHandle* handle, unsigned index, char* out,
                                          int* first, int* second) noexcept {
  if (!handle || !out) return 6;
  // The same index rules as get_error apply; with hint_capacity 0 the hint list is null and every
  // index answers 10.
  if (index == 0 || !handle->hints || handle->hint_capacity <= 0 ||
      index > static_cast<unsigned>(handle->hint_capacity))
    return 10;
  const HintEntry& entry = handle->hints[index - 1];
  std::memcpy(out, entry.text, TVR_HANDLE_HINT_LEN);
  if (first) *first = entry.first;
  if (second) *second = entry.second;
  return 0;
}
