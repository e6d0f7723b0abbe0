// CheckHandle: the caller-owned state of the checks that need one between
// calls (the SOKA-BAU file totals and the A1 handle variants' error list).
#ifndef TVR_CORE_HANDLE_H
#define TVR_CORE_HANDLE_H

#include <cstdint>

#include "core/frame.h"
#include "core/message_table.h"
#include "tvrdtval.h"

namespace tvr {

// One entry of the handle's error list.
struct ErrorEntry {
  char block[TVR_HANDLE_BLOCK_LEN];  // "DBFE", 72 text characters, NUL
  std::int32_t value;                // the value recorded with the error
  std::int32_t record_number;        // the handle's record number at the time
};

// One entry of the handle's hint list (nothing in the library writes one).
struct HintEntry {
  char text[TVR_HANDLE_HINT_LEN];  // 512 characters and a NUL
  std::int32_t first;
  std::int32_t second;
};

// The part of the handle in which the SOKA-BAU checks keep a file's running
// record counts, amount sums and group keys; emptied by init and clear.
struct FileContext {};

inline constexpr int kHandleTimestampLen = 16;
inline constexpr int kHandleTextWidth = 72;
static_assert(kHandleTextWidth == kEntryTextWidth && TVR_HANDLE_BLOCK_LEN == TVR_DBFE_WIDTH + 1);

}  // namespace tvr

// Defined at global scope: the public header declares it there, opaque.
struct CheckHandle {
  std::int32_t charset;
  std::int32_t flags;
  char timestamp[tvr::kHandleTimestampLen + 1];  // empty when none was given
  tvr::FileContext file_context;
  std::int32_t record_number;   // 1 after init and clear
  std::int32_t errors_used;
  std::int32_t error_capacity;  // at least 1
  tvr::ErrorEntry* errors;
  std::int32_t hints_used;
  std::int32_t hint_capacity;   // 0 allowed
  tvr::HintEntry* hints;        // null when the capacity is 0
};

namespace tvr {

// Appends one ErrorEntry per recorded error of the state, with the handle's
// current record number; errors beyond the list's capacity are dropped.
void append_errors_to_handle(const CheckState& state, CheckHandle* handle,
                             MessageTable table) noexcept;

// The handle's timestamp as a CheckTimestamp (null when it holds none).
inline const char* handle_timestamp(const CheckHandle& handle) noexcept {
  return handle.timestamp[0] ? handle.timestamp : nullptr;
}

}  // namespace tvr

#endif
