// The frame that every exported record check shares: the charset test, the
// CheckState that collects up to nine error numbers, the copy-out of the
// recorded errors as DbfeBlocks, and the processing date.
//
// An export is one call of run_record_check:
//
//   extern "C" TVR_API int tvr_dtval_dua_dsko(int charset, int flags, const char* record,
//                                             int* length, char* errors, int sender_kind,
//                                             const char* summary, const char* timestamp) noexcept {
//     return tvr::run_record_check(tvr::CharsetTest::latin1_or_850, "DSKO", TVR_DBFE_WIDTH,
//                                  tvr::dua::kMessages, charset, flags, errors,
//                                  [&](tvr::CheckState& st) {
//                                    return tvr::dua::check_dua_dsko(st, record, length, ...);
//                                  });
//   }
//
// Inside a checker every recorded error is followed by the stop test; write it
// with TVR_RECORD (or TVR_RECORD_VALUE), and pass on the ninth error of a block
// check with TVR_STOP_AT_NINE:
//
//   TVR_RECORD(st, DSME248);                       // returns 9 from the checker at the ninth
//   TVR_STOP_AT_NINE(check_dua_dbna(st, ...));     // a block check that answered 9
#ifndef TVR_CORE_FRAME_H
#define TVR_CORE_FRAME_H

#include <cstdint>

#include "core/message_table.h"
#include "tvrdtval.h"

namespace tvr {

constexpr int kMaxErrors = 9;

// The state of one record check: one per call, zeroed before use.
struct CheckState {
  std::int32_t charset;
  std::int32_t flags;
  std::int32_t count;                // errors recorded, 0 to 9
  std::int32_t errors[kMaxErrors];   // error numbers in the order recorded
  std::int32_t values[kMaxErrors];   // one value beside each error (0 unless given)

  bool has_flag(int bit) const noexcept { return (flags & bit) != 0; }
  // The error number recorded last, -1 when none.
  int last_error() const noexcept { return count > 0 ? errors[count - 1] : -1; }
};

// Stores the error number in the next slot with value 0 and answers the new
// count; at 9 it stores nothing and answers 9.
int record_error(CheckState& state, int error_number) noexcept;

// The same, with a value beside the error number.
int record_error_value(CheckState& state, int error_number, int value) noexcept;

// Records an error and ends the calling checker at the ninth.
#define TVR_RECORD(state, error_number)                                      \
  do {                                                                       \
    if (::tvr::record_error((state), (error_number)) == ::tvr::kMaxErrors)   \
      return ::tvr::kMaxErrors;                                              \
  } while (0)

#define TVR_RECORD_VALUE(state, error_number, value)                                  \
  do {                                                                                \
    if (::tvr::record_error_value((state), (error_number), (value)) == ::tvr::kMaxErrors) \
      return ::tvr::kMaxErrors;                                                       \
  } while (0)

// Ends the calling checker when a nested check answered 9.
#define TVR_STOP_AT_NINE(expression)                            \
  do {                                                          \
    if ((expression) == ::tvr::kMaxErrors) return ::tvr::kMaxErrors; \
  } while (0)

// Charset test of the exports: 0 for CharsetId 1 and 2; otherwise 1, and when
// out is given the nine entries of the caller's buffer are written with the
// refusal ("DBFE", the record id's first four characters, "P01 Zeichensatz
// ungueltig", blanks).
int check_charset(int charset, const char* record_id, char* out, int entry_width) noexcept;

// The same with only CharsetId 1 accepted (ELENA and euBP).
int check_charset_latin1(int charset, const char* record_id, char* out, int entry_width) noexcept;

// Writes one DbfeBlock of TVR_DBFE_WIDTH bytes: "DBFE", the error's text
// blank-padded to kEntryTextWidth, the character after the 7-character code a
// blank (from the table's EntryTexts when it has them).
void write_dbfe_block(char* block, MessageTable table, int error_number) noexcept;

// Writes the nine entries of the caller's buffer from the recorded errors:
// "DBFE", the text cut or blank-padded to entry_width - 4, byte 11 a blank;
// the entries after the last error blank. Nothing when out is null.
void copy_errors_to_dbfe(const CheckState& state, MessageTable table, char* out,
                         int entry_width) noexcept;

// The processing date (yyyymmdd) and time (hhmmss): from the first 14 digits
// of the timestamp when they form a valid date and time, otherwise both from
// the local clock. A null output pointer is skipped.
void get_check_date(const char* timestamp, int* date, int* time) noexcept;

// The same reading taken from a given calendar time instead of the clock
// (the clock path of get_check_date, open to tests).
void local_date_time(std::int64_t calendar_time, int* date, int* time) noexcept;

// Which charset test an export makes before its checker runs.
enum class CharsetTest { latin1_or_850, latin1_only, none };

// The five steps of every exported record check: charset test, zeroed
// CheckState, checker, copy-out when at least one error was recorded, count.
template <typename Checker>
int run_record_check(CharsetTest test, const char* record_id, int entry_width, MessageTable table,
                     int charset, int flags, char* errors, Checker&& checker) noexcept {
  if (test == CharsetTest::latin1_or_850 && check_charset(charset, record_id, errors, entry_width))
    return 1;
  if (test == CharsetTest::latin1_only &&
      check_charset_latin1(charset, record_id, errors, entry_width))
    return 1;
  CheckState state{};
  state.charset = charset;
  state.flags = flags;
  checker(state);
  if (state.count > 0) copy_errors_to_dbfe(state, table, errors, entry_width);
  return state.count;
}

// The library's entry function as the Windows loader would call it: the
// library does no work on loading, unloading or thread notifications.
int DllMain(void* module, unsigned long reason, void* reserved) noexcept;

}  // namespace tvr

#endif
