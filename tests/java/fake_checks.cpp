// Fake record checks for the tests of the Java binding's adapters, built into
// the test-only library libtvrdtval_jnitest.so together with the adapters and
// bound to the native methods of tvrtest.AdapterTest. Each fake writes what it
// received into its first error entry, so that the Java side can see exactly
// what the adapter passed: the sum shapes (every value they hand on, beyond
// what the BNA exports show) and the AAG entry width are tested here.
#include <cstdio>
#include <cstring>

#include "java/jni_adapters.h"
#include "tvrtest_AdapterTest.h"

namespace {

constexpr int kAag = TVR_DBFE_WIDTH_AAG;
constexpr int kWidth = TVR_DBFE_WIDTH;

// Fills the nine entries: entry 0 "DBFE" and first_text, entries 1 to count-1
// "DBFE" and texts that fill the entry to its last byte and end with "|",
// the rest blanks.
void fill_entries(char* errors, int width, int count, const char* first_text) {
  if (errors == nullptr) return;
  std::memset(errors, ' ', static_cast<std::size_t>(TVR_DBFE_ENTRIES * width));
  for (int i = 0; i < count; ++i) {
    char* entry = errors + i * width;
    std::memcpy(entry, "DBFE", 4);
    if (i == 0) {
      const std::size_t n = std::strlen(first_text);
      const std::size_t room = static_cast<std::size_t>(width - 4);
      std::memcpy(entry + 4, first_text, n < room ? n : room);
    } else {
      for (int k = 4; k < width - 1; ++k) entry[k] = static_cast<char>('a' + (k + i) % 26);
      std::snprintf(entry + 4, 8, "FAKE%03d", i % 1000);
      entry[11] = ' ';
      entry[width - 1] = '|';
    }
  }
}

// Appends n bytes (or "null") as "[...]", a byte outside printable ASCII as '?'.
void describe_bytes(char* out, std::size_t room, const char* bytes, int n) {
  if (bytes == nullptr) {
    std::snprintf(out, room, "null");
    return;
  }
  std::size_t at = 0;
  if (at + 1 < room) out[at++] = '[';
  for (int i = 0; i < n && at + 2 < room; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    out[at++] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  if (at + 1 < room) out[at++] = ']';
  out[at] = '\0';
}

// The ordinary shape at the AAG width: the flags' low four bits give the number
// of errors; entry 0 tells the arguments; the length comes back 1000 higher.
int echo_record(int charset, int flags, const char* record, int* length, char* errors, int sender_kind,
                const char* summary, const char* timestamp) {
  const int given = *length;
  *length = given + 1000;
  const int count = flags & 0xF;
  if (count == 0) return 0;
  char record_text[120];
  char summary_text[60];
  describe_bytes(record_text, sizeof record_text, record, given);
  describe_bytes(summary_text, sizeof summary_text, summary, TVR_VOSZ_SUMMARY_LEN);
  char text[400];
  std::snprintf(text, sizeof text, "ECHO c=%d f=%d k=%d n=%d t=%s r=%s s=%s", charset, flags, sender_kind,
                given, timestamp != nullptr ? timestamp : "null", record_text, summary_text);
  fill_entries(errors, kAag, count, text);
  return count;
}

// The trailer shape: one error telling the record count and the flags.
int echo_trailer(int, int flags, const char*, int* length, char* errors, int sender_kind, const char*,
                 const char*, int record_count) {
  char text[80];
  std::snprintf(text, sizeof text, "TRLR f=%d k=%d n=%d cnt=%d", flags, sender_kind, *length, record_count);
  fill_entries(errors, kWidth, 1, text);
  return 1;
}

// The trailer with control sum: one error telling whether a sum came and which.
int sum_trailer(int, int, const char*, int*, char* errors, int, const char*, const char*, int record_count,
                const double* control_sum) {
  char text[80];
  if (control_sum == nullptr) {
    std::snprintf(text, sizeof text, "SUMT cnt=%d sum=null", record_count);
  } else {
    std::snprintf(text, sizeof text, "SUMT cnt=%d sum=%.17g", record_count, *control_sum);
  }
  fill_entries(errors, kWidth, 1, text);
  return 1;
}

// The sum record: with flag 0x10 the total is 1000.5 plus the SenderKind,
// without it the total is left as the adapter set it; the low four bits give
// the number of errors.
int sum_record(int, int flags, const char*, int* length, char* errors, int sender_kind, const char*,
               const char*, double* total) {
  *length = 1234;
  char text[80];
  std::snprintf(text, sizeof text, "SUMR total before=%.17g", *total);
  if ((flags & 0x10) != 0) *total = 1000.5 + sender_kind;
  const int count = flags & 0xF;
  if (count > 0) fill_entries(errors, kWidth, count, text);
  return count;
}

// The header at the AAG width: CharsetId 1 only (else one refusal and nothing
// else written); SenderKind 42, the VoszSummary from bytes 4-52 of the record
// ('#' past its end), the length 105; the flags' low four bits give the errors.
int header(int charset, int flags, const char* record, int* length, char* errors, int* sender_kind,
           char* summary, const char*) {
  if (charset != 1) {
    fill_entries(errors, kAag, 1, "FAKEP01 Zeichensatz ungueltig");
    return 1;
  }
  const int given = *length;
  *length = 105;
  *sender_kind = 42;
  for (int i = 0; i < TVR_VOSZ_SUMMARY_LEN; ++i) summary[i] = 4 + i < given ? record[4 + i] : '#';
  const int count = flags & 0xF;
  if (count > 0) fill_entries(errors, kAag, count, "HEAD");
  return count;
}

}  // namespace

TVR_JNI_RECORD_CHECK_ENTRY(Java_tvrtest_AdapterTest_echoRecord, echo_record, kAag)
TVR_JNI_TRAILER_CHECK_ENTRY(Java_tvrtest_AdapterTest_echoTrailer, echo_trailer, kWidth)
TVR_JNI_TRAILER_CHECK_WITH_SUM_ENTRY(Java_tvrtest_AdapterTest_sumTrailer, sum_trailer, kWidth)
TVR_JNI_SUM_RECORD_CHECK_ENTRY(Java_tvrtest_AdapterTest_sumRecord, sum_record, kWidth)
TVR_JNI_HEADER_CHECK_ENTRY(Java_tvrtest_AdapterTest_header, header, kAag)
