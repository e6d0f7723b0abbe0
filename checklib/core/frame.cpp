#include "core/frame.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

#include "core/dates.h"

namespace tvr {
namespace {

constexpr char kCharsetRefusal[] = "P01 Zeichensatz ungueltig";

int record(CheckState& state, int error_number, int value) noexcept {
  if (state.count >= kMaxErrors) return kMaxErrors;
  state.errors[state.count] = error_number;
  state.values[state.count] = value;
  return ++state.count;
}

// The refusal of a CharsetId: nine blank entries, the first "DBFE", the first
// four characters of the record id and the refusal text.
void write_charset_refusal(const char* record_id, char* out, int entry_width) noexcept {
  if (!out || entry_width < 33) return;
  std::memset(out, ' ', static_cast<std::size_t>(kMaxErrors) * static_cast<std::size_t>(entry_width));
  std::memcpy(out, "DBFE", 4);
  for (int i = 0; i < 4 && record_id && record_id[i]; ++i) out[4 + i] = record_id[i];
  std::memcpy(out + 8, kCharsetRefusal, sizeof kCharsetRefusal - 1);
}

}  // namespace

int record_error(CheckState& state, int error_number) noexcept { return record(state, error_number, 0); }

int record_error_value(CheckState& state, int error_number, int value) noexcept {
  return record(state, error_number, value);
}

int check_charset(int charset, const char* record_id, char* out, int entry_width) noexcept {
  if (charset == TVR_CHARSET_LATIN1 || charset == TVR_CHARSET_CP850) return 0;
  write_charset_refusal(record_id, out, entry_width);
  return 1;
}

int check_charset_latin1(int charset, const char* record_id, char* out, int entry_width) noexcept {
  if (charset == TVR_CHARSET_LATIN1) return 0;
  write_charset_refusal(record_id, out, entry_width);
  return 1;
}

void write_dbfe_block(char* block, MessageTable table, int error_number) noexcept {
  std::memcpy(block, "DBFE", 4);
  if (table.entries) {
    std::memcpy(block + 4, table.entry(error_number).bytes, kEntryTextWidth);
    return;
  }
  const std::size_t length = std::min(table.length(error_number), static_cast<std::size_t>(kEntryTextWidth));
  std::memcpy(block + 4, table.text(error_number), length);
  std::memset(block + 4 + length, ' ', kEntryTextWidth - length);
  block[11] = ' ';  // the character after the 7-character code
}

void copy_errors_to_dbfe(const CheckState& state, MessageTable table, char* out,
                         int entry_width) noexcept {
  if (!out || entry_width < 12) return;
  const std::size_t width = static_cast<std::size_t>(entry_width);
  const int count = state.count < 0 ? 0 : (state.count > kMaxErrors ? kMaxErrors : state.count);
  if (entry_width == TVR_DBFE_WIDTH) {
    // The common width: each entry written whole, the unused ones blank.
    for (int i = 0; i < count; ++i) write_dbfe_block(out + static_cast<std::size_t>(i) * width, table, state.errors[i]);
    std::memset(out + static_cast<std::size_t>(count) * width, ' ', static_cast<std::size_t>(kMaxErrors - count) * width);
    return;
  }
  // Any other width: every entry blank in one stretch, then each error's text
  // (cut to the width) over its entry.
  const std::size_t text_width = width - 4;
  std::memset(out, ' ', static_cast<std::size_t>(kMaxErrors) * width);
  for (int i = 0; i < count; ++i) {
    char* entry = out + static_cast<std::size_t>(i) * width;
    const int error = state.errors[i];
    const std::size_t length = std::min(table.length(error), text_width);
    std::memcpy(entry, "DBFE", 4);
    std::memcpy(entry + 4, table.text(error), length);
    entry[11] = ' ';  // the character after the 7-character code
  }
}

void local_date_time(std::int64_t calendar_time, int* date, int* time) noexcept {
  const std::time_t t = static_cast<std::time_t>(calendar_time);
  std::tm local{};
  if (!localtime_r(&t, &local)) local = std::tm{};
  if (date) *date = make_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (time) *time = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec;
}

namespace {

// The local date and time of the clock. Converting the clock to local time
// takes the C library's time-zone lock, which stops threads that check records
// side by side; so each thread converts at most once per second and keeps the
// reading of that second (per thread: no state shared between callers).
void local_date_time_now(int* date, int* time) noexcept {
  struct Reading {
    std::int64_t second = -1;
    int date = 0;
    int time = 0;
  };
  thread_local Reading last;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  if (now != last.second) {
    local_date_time(now, &last.date, &last.time);
    last.second = now;
  }
  if (date) *date = last.date;
  if (time) *time = last.time;
}

// The date and time of the timestamp this thread passed last: a batch passes
// the same timestamp with every record, and comparing its 14 digits is cheaper
// than reading them as a date and a time again. Per thread, so no caller sees
// another's state.
struct RememberedStamp {
  char digits[14] = {};
  int date = 0;  // 0: nothing remembered
  int time = 0;
};
thread_local RememberedStamp t_stamp;

// The comparison stops at the first byte that differs, so a shorter text is
// read no further than its end (the remembered bytes are all digits, which
// its closing NUL is not). Spelt out byte by byte: it runs once per record.
template <std::size_t... I>
bool same_digits(const char* timestamp, const char* remembered, std::index_sequence<I...>) noexcept {
  return ((timestamp[I] == remembered[I]) && ...);
}
bool recall_stamp(const char* timestamp, int* date, int* time) noexcept {
  if (t_stamp.date == 0) return false;
  if (!same_digits(timestamp, t_stamp.digits, std::make_index_sequence<sizeof t_stamp.digits>{})) return false;
  if (date) *date = t_stamp.date;
  if (time) *time = t_stamp.time;
  return true;
}

void remember_stamp(const char* timestamp, int date, int time) noexcept {
  std::memcpy(t_stamp.digits, timestamp, sizeof t_stamp.digits);
  t_stamp.date = date;
  t_stamp.time = time;
}

}  // namespace

void get_check_date(const char* timestamp, int* date, int* time) noexcept {
  if (timestamp && recall_stamp(timestamp, date, time)) return;
  if (timestamp) {
    bool digits = true;
    for (int i = 0; i < 14 && digits; ++i) digits = timestamp[i] >= '0' && timestamp[i] <= '9';
    if (digits) {
      const int d = parse_date(timestamp, kDateYmd);
      const int t = parse_time(timestamp + 8);
      if (d > 0 && t >= 0) {
        remember_stamp(timestamp, d, t);
        if (date) *date = d;
        if (time) *time = t;
        return;
      }
    }
  }
  local_date_time_now(date, time);
}

int DllMain(void*, unsigned long, void*) noexcept { return 1; }

}  // namespace tvr

extern "C" TVR_API void tvr_dtval_get_version(short* major, short* minor, short* build,
                                              char* special_build, short size) noexcept {
  if (major) *major = 1;
  if (minor) *minor = 70;
  if (build) *build = 86;
  if (special_build && size - 1 > 1) special_build[0] = '\0';
}
