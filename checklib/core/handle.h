// CheckHandle: the caller-owned state of the checks that need one between
// calls (the SOKA-BAU file totals and the A1 handle variants' error list).
#ifndef TVR_CORE_HANDLE_H
#define TVR_CORE_HANDLE_H

#include <cstdint>
#include <limits>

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
// record counts, amount sums and group keys; emptied by init and clear (and
// in parts by the GEMEL and SUMEL checks, which close a group and a file).
// Amounts are the digit fields' values (whole cents); the counts and sums
// grow only through add_saturating, so no file is long enough to overflow
// them. A key is unset while it is 0 (WKZ and RZAB: while their first byte
// is NUL); the first report of its group (or file) stores it, and the later
// ones compare with it.
struct FileContext {
  std::int32_t group_count;            // SIMEL records of the SIMEL group (GEMEL counts itself)
  std::int64_t gsbtrg_sum;             // the group's SIMEL credit amounts GSBTRG
  std::int64_t enbtrg_sum;             // the group's SIMEL withdrawal amounts ENBTRG
  std::int32_t file_record_count;      // reports since the last SUMEL (SUMEL counts itself)
  std::int64_t urmel_wage_sum;         // URMEL gross wages
  std::int64_t urmel_holiday_pay_sum;  // URMEL holiday pay ULVGT
  std::int64_t restansp_sum;           // RAMEL remaining entitlements RESTANSP
  std::int64_t blsum_sum;              // BEMEL gross wage totals BLSUM
  std::int64_t byan_sum;               // BEMEL salaried employees' contributions BYAN
  std::int64_t tby_sum;                // BEMEL daily contributions TBY
  std::int64_t bgmel_sum;              // BGMEL gross pay
  char group_wkz[3];                   // currency key of the data group
  char file_rzab[8];                   // RZAB of the file
  std::int32_t group_bkn;              // BKN of the data group
  std::int32_t group_ed;               // ED of the data group, yyyymmdd
  std::int32_t group_abrmonat;         // settlement month of the group
  std::int32_t group_abrjahr;          // settlement period (or year) of the group

  bool operator==(const FileContext&) const = default;
};

// A count or sum of the FileContext raised by a value: at the type's largest
// value it stays there instead of overflowing.
template <typename T>
constexpr void add_saturating(T& total, T value) noexcept {
  constexpr T kMax = std::numeric_limits<T>::max();
  total = value > 0 && total > kMax - value ? kMax : static_cast<T>(total + value);
}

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

// What the checks run on a handle take from it: CharsetId, RecordFlags, the
// CheckTimestamp and the FileContext. Without a handle: CharsetId 1,
// RecordFlags 0, no timestamp (the local clock) and no FileContext.
struct HandleSettings {
  int charset = TVR_CHARSET_LATIN1;
  int flags = 0;
  const char* timestamp = nullptr;
  FileContext* file_context = nullptr;
};

inline HandleSettings handle_settings(CheckHandle* handle) noexcept {
  if (!handle) return {};
  return {handle->charset, handle->flags, handle_timestamp(*handle), &handle->file_context};
}

}  // namespace tvr

#endif
