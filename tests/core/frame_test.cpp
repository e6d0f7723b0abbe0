/*
 * Exercises the frame that every checker runs in: record_error and record_error_value fill a
 * CheckState that stops at nine entries; check_charset refuses unsupported charsets;
 * run_record_check gates on the charset and then runs a checker callback; copy_errors_to_dbfe
 * writes the recorded errors into fixed-width "DBFE"-prefixed entries. It also covers
 * get_check_date with its local-clock fallback, local_date_time, the version query and DllMain.
 * Buffers are sized for nine entries and prefilled with '#', so any byte the code writes or blanks
 * is visible against the untouched filler.
 */
#include "core/frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "support/record_kit.h"

namespace tvr::frame_test {

// The macro must be defined before the include, which takes its message list from this path;
// kMsgCount, kMessageTexts, kMessages and the TSTA numbers used below come from that include.
#define TVR_MESSAGES_DEF "core/frame_messages.def"
#include "core/message_table.inc"

static_assert(kMsgCount == 5);
// The two lengths sit around the 72 characters left in a 76-wide entry after the 4-byte "DBFE"
// prefix: 72 fills the entry exactly and 80 must be cut, as CopyOut.TextWidths checks.
static_assert(std::char_traits<char>::length(kMessageTexts[TSTA004]) == 80);
static_assert(std::char_traits<char>::length(kMessageTexts[TSTA005]) == 72);

namespace {

using testkit::Codes;

// Returns slot `index` of a buffer made of equal slots; for example index 2 at width 76 is bytes
// 152 to 227.
std::string entry(const std::string& buffer, int index, int width) {
  return buffer.substr(static_cast<std::size_t>(index * width), static_cast<std::size_t>(width));
}
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A stand-in export: records the given errors, one TVR_RECORD each, the way
// every checker does.
template <int N>
int fake_export(int charset, int flags, char* errors, const int (&numbers)[N], int width = 76,
                CharsetTest test = CharsetTest::latin1_or_850, int* checker_runs = nullptr) {
  // The checker lambda asserts that run_record_check handed over the caller's charset and flags.
  // It returns st.count as the checker's result. checker_runs lets a test see whether the charset
  // gate skipped the checker entirely.
  return run_record_check(test, "TSTA", width, kMessages, charset, flags, errors,
                          [&](CheckState& st) {
                            if (checker_runs) ++*checker_runs;
                            EXPECT_EQ(st.charset, charset);
                            EXPECT_EQ(st.flags, flags);
                            for (int n : numbers) TVR_RECORD(st, n);
                            return st.count;
                          });
}

TEST(RecordError, StopsAtNine) {
  CheckState st{};
  // record_error returns the new count, so the first nine calls return 1 to 9.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(record_error(st, i), i);
  // From the tenth error on, neither variant stores anything, and both still return 9.
  EXPECT_EQ(record_error(st, 42), 9);
  EXPECT_EQ(record_error_value(st, 43, 7), 9);
  EXPECT_EQ(st.count, 9);
  EXPECT_EQ(st.errors[8], 9);
  // last_error() reads the newest stored entry, here errors[8], which holds 9.
  EXPECT_EQ(st.last_error(), 9);
}

TEST(RecordError, ValueBesideTheError) {
  CheckState st{};
  record_error(st, 3);
  // values runs parallel to errors: the plain record leaves 0 in its slot, and the value variant
  // stores 77 beside error 4.
  record_error_value(st, 4, 77);
  EXPECT_EQ(st.values[0], 0);
  EXPECT_EQ(st.values[1], 77);
  EXPECT_EQ(st.errors[1], 4);
}

TEST(RecordError, TheNinthErrorEndsTheChecker) {
  int runs = 0;
  std::string buffer(9 * 76, '#');
  // Twelve numbers are given, but only the first nine are stored: number n shows up as code
  // TSTA00(n+1), so the ninth, a 2, becomes TSTA003, and the trailing 3, 4 and 0 never appear.
  const int numbers[] = {0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 4, 0};
  EXPECT_EQ(fake_export(1, 0, buffer.data(), numbers, 76, CharsetTest::latin1_or_850, &runs), 9);
  EXPECT_EQ(runs, 1);
  const auto read = testkit::read_buffer(9, buffer, 76);
  EXPECT_EQ(read.codes, Codes({"TSTA001", "TSTA002", "TSTA001", "TSTA002", "TSTA001", "TSTA002",
                               "TSTA001", "TSTA002", "TSTA003"}));
}

TEST(CheckCharset, AcceptsOneAndTwo) {
  std::string buffer(9 * 76, '#');
  // Charsets 1 and 2 pass the general gate, and only 1 passes the latin1 gate; an accepted charset
  // returns 0 and writes nothing.
  EXPECT_EQ(check_charset(1, "DSME", buffer.data(), 76), 0);
  EXPECT_EQ(check_charset(2, "DSME", buffer.data(), 76), 0);
  EXPECT_EQ(check_charset_latin1(1, "DSME", buffer.data(), 76), 0);
  EXPECT_EQ(buffer, std::string(9 * 76, '#'));
}

TEST(CheckCharset, RefusalEntryAtBothWidths) {
  for (int width : {76, 354}) {
    std::string buffer(static_cast<std::size_t>(9 * width), '#');
    // A refusal returns 1, writes a 33-character entry (prefix, the first four letters of the id,
    // P01, text) padded to the width, and blanks the other eight entries. At width 354 that
    // padding is 321 blanks.
    EXPECT_EQ(check_charset(3, "DSME", buffer.data(), width), 1);
    const std::string expected_first =
        "DBFEDSMEP01 Zeichensatz ungueltig" + blanks(width - 33);
    EXPECT_EQ(entry(buffer, 0, width), expected_first);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(entry(buffer, i, width), blanks(width));
  }
}

TEST(CheckCharset, LatinOnlyRefusesCodePage850AndFiveLetterIdsKeepFour) {
  std::string buffer(9 * 76, '#');
  EXPECT_EQ(check_charset_latin1(2, "MVDS", buffer.data(), 76), 1);
  EXPECT_EQ(buffer.substr(0, 33), "DBFEMVDSP01 Zeichensatz ungueltig");
  // A five-letter id keeps only its first four letters in the entry, so "ANMEL" appears as "ANME".
  EXPECT_EQ(check_charset(0, "ANMEL", buffer.data(), 76), 1);
  EXPECT_EQ(buffer.substr(0, 33), "DBFEANMEP01 Zeichensatz ungueltig");
  EXPECT_EQ(check_charset(7, "DSME", nullptr, 76), 1);  // no buffer: result only
}

TEST(RunRecordCheck, RefusedCharsetRunsNoChecker) {
  int runs = 0;
  std::string buffer(9 * 76, '#');
  const int numbers[] = {0, 1};
  // The refusal entry carries the id given to run_record_check, here TSTA, and the checker is
  // never called.
  EXPECT_EQ(fake_export(3, 0, buffer.data(), numbers, 76, CharsetTest::latin1_or_850, &runs), 1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(buffer.substr(0, 8), "DBFETSTA");
  EXPECT_EQ(fake_export(2, 0, buffer.data(), numbers, 76, CharsetTest::latin1_only, &runs), 1);
  EXPECT_EQ(runs, 0);
}

TEST(RunRecordCheck, WithoutCharsetTestAnyCharsetReachesTheChecker) {
  int runs = 0;
  std::string buffer(9 * 76, '#');
  const int numbers[] = {0};
  // With CharsetTest::none even charset 7 reaches the checker, and flags 4 arrive in the state
  // unchanged.
  EXPECT_EQ(fake_export(7, 4, buffer.data(), numbers, 76, CharsetTest::none, &runs), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(testkit::read_buffer(1, buffer, 76).codes, Codes({"TSTA001"}));
}

TEST(RunRecordCheck, NoErrorLeavesTheBufferUntouched) {
  std::string buffer(9 * 76, '#');
  const int none[] = {-1};
  // A checker that records nothing.
  const int count = run_record_check(CharsetTest::latin1_or_850, "TSTA", 76, kMessages, 1, 0,
                                     buffer.data(), [](CheckState& st) { return st.count; });
  EXPECT_EQ(count, 0);
  // With zero errors the buffer is not blanked, unlike a refusal, which clears all nine entries.
  EXPECT_EQ(buffer, std::string(9 * 76, '#'));
  (void)none;
}

TEST(RunRecordCheck, NullBufferCountsOnly) {
  const int numbers[] = {0, 1, 2};
  // Without a buffer the count is still returned, here 3.
  EXPECT_EQ(fake_export(1, 0, nullptr, numbers), 3);
}

TEST(CopyOut, TwoErrorsThenBlankEntries) {
  for (int width : {76, 354}) {
    std::string buffer(static_cast<std::size_t>(9 * width), '#');
    const int numbers[] = {TSTA001, TSTA003_LANG};
    EXPECT_EQ(fake_export(1, 0, buffer.data(), numbers, width), 2);
    EXPECT_EQ(entry(buffer, 0, width), "DBFETSTA001 Erster Fehler" + blanks(width - 25));
    // The suffix after the 7-character code reaches the caller behind a blank.
    EXPECT_EQ(entry(buffer, 1, width).substr(0, 20), "DBFETSTA003 LANG Cod");
    // Only as many entries as errors carry text; the remaining seven are blanked to the full
    // width.
    for (int i = 2; i < 9; ++i) EXPECT_EQ(entry(buffer, i, width), blanks(width));
  }
}

TEST(CopyOut, TextWidths) {
  CheckState st{};
  record_error(st, TSTA005);  // exactly 72 characters
  record_error(st, TSTA004);  // 80 characters
  record_error(st, TSTA002);  // the code alone
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(entry(buffer, 0, 76), std::string("DBFE") + kMessageTexts[TSTA005]);
  EXPECT_EQ(entry(buffer, 1, 76), std::string("DBFE") + std::string(kMessageTexts[TSTA004], 72));
  // A text that is only its code is padded: 4 + 7 + 65 = 76.
  EXPECT_EQ(entry(buffer, 2, 76), "DBFETSTA002" + blanks(65));
  copy_errors_to_dbfe(st, kMessages, nullptr, 76);  // nothing to write, no crash
}

TEST(CopyOut, UnknownErrorNumberGivesBlankText) {
  CheckState st{};
  record_error(st, 99);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // Number 99 has no text in the five-message table, so the entry is the prefix followed by 72
  // blanks.
  EXPECT_EQ(entry(buffer, 0, 76), "DBFE" + blanks(72));
}

// Pins TZ to Europe/Berlin so that the local-clock results are reproducible, and restores the
// previous setting afterwards. tzset is needed after each setenv or unsetenv so that the C library
// rereads the zone.
class CheckDate : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? tz : "";
    // Tells an unset TZ apart from one set to the empty string, so that TearDown can unset it
    // again instead of leaving it empty.
    had_ = tz != nullptr;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  void TearDown() override {
    if (had_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::string saved_;
  bool had_ = false;
};

TEST_F(CheckDate, ValidTimestamps) {
  int date = 0, time = 0;
  // The first 14 characters are read as YYYYMMDDhhmmss; 20160229 is a valid leap day, so the date
  // takes the first eight digits and the time the next six.
  get_check_date("20160229134501", &date, &time);
  EXPECT_EQ(date, 20160229);
  EXPECT_EQ(time, 134501);
  get_check_date("2016022913450199", &date, &time);  // characters after the 14th are ignored
  EXPECT_EQ(date, 20160229);
  EXPECT_EQ(time, 134501);
  get_check_date("20160229134501", nullptr, &time);  // a null output is skipped
  get_check_date("20160229134501", &date, nullptr);
}

TEST_F(CheckDate, InvalidTimestampsTakeTheLocalClock) {
  // Each entry is rejected: 2015 is not a leap year, hour 24 is out of range, there are only 13
  // digits, non-digits, null, empty, and a year the check does not accept.
  const char* invalid[] = {"20150229134501", "20160229245959", "2016022913450",
                           "2016-02-29 13:45", nullptr, "", "18491231120000"};
  // A fresh thread: a thread keeps its clock reading for the rest of the
  // second, and this thread may have taken one before SetUp changed the zone.
  std::thread([&invalid] {
    for (const char* ts : invalid) {
      // Reading the clock before and after the call brackets it, so the result must match one of
      // the two readings even if a second ticks in between.
      const std::int64_t t0 = static_cast<std::int64_t>(std::time(nullptr));
      int date = 0, time = 0;
      get_check_date(ts, &date, &time);
      const std::int64_t t1 = static_cast<std::int64_t>(std::time(nullptr));
      int d0 = 0, h0 = 0, d1 = 0, h1 = 0;
      local_date_time(t0, &d0, &h0);
      local_date_time(t1, &d1, &h1);
      // Date and time come from one reading of the clock.
      EXPECT_TRUE((date == d0 && time == h0) || (date == d1 && time == h1)) << (ts ? ts : "null");
    }
  }).join();
}

TEST_F(CheckDate, EachCallReadsItsOwnTimestamp) {
  // A thread remembers the timestamp it passed last: a different one, a
  // shortened one and an invalid one must each still be read for themselves.
  struct Case {
    const char* timestamp;
    int date;
    int time;  // -1: from the clock
  };
  const Case cases[] = {
      {"20160229134501", 20160229, 134501}, {"20160229134501", 20160229, 134501},
      {"20190615120000", 20190615, 120000}, {"20160229134501", 20160229, 134501},
      {"2016022913450", 0, -1},             {"20160229134501xyz", 20160229, 134501},
      {"20160229134502", 20160229, 134502}, {"20150229134501", 0, -1},
      {"20160229134502", 20160229, 134502},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timestamp);
    int date = 0, time = 0;
    get_check_date(c.timestamp, &date, &time);
    if (c.time >= 0) {
      EXPECT_EQ(date, c.date);
      EXPECT_EQ(time, c.time);
    } else {
      // Cases with time -1 are those whose stamp is rejected; the run alternates valid, repeated,
      // shortened and invalid stamps so that any reuse of a previous reading shows up.
      EXPECT_NE(date, 20160229);  // the clock, not the remembered stamp
    }
  }
}

TEST_F(CheckDate, LocalTimeOfTheClockReading) {
  int date = 0, time = 0;
  local_date_time(1456749901, &date, &time);  // 2016-02-29 12:45:01 UTC
  EXPECT_EQ(date, 20160229);
  // The result is packed as YYYYMMDD and hhmmss integers in local time; Berlin is UTC+1 in
  // February, so 12:45:01 UTC becomes 134501.
  EXPECT_EQ(time, 134501);  // Berlin, winter time
}

TEST(Version, NumbersAndSpecialBuild) {
  short major = 0, minor = 0, build = 0;
  char special[4] = {'x', 'x', 'x', 'x'};
  // The version is 1.70.86; the special-build buffer is left alone when its size is 2.
  tvr_dtval_get_version(&major, &minor, &build, special, 2);
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 70);
  EXPECT_EQ(build, 86);
  EXPECT_EQ(special[0], 'x');  // size 2: untouched
  // Null number outputs are skipped. Size 3 writes a single NUL at [0], and a null buffer is
  // ignored whatever size is given.
  tvr_dtval_get_version(nullptr, nullptr, nullptr, special, 3);
  EXPECT_EQ(special[0], '\0');
  EXPECT_EQ(special[1], 'x');  // one NUL byte only
  tvr_dtval_get_version(nullptr, nullptr, nullptr, nullptr, 21);
}

TEST(DllMain, DoesNothingAndAnswersOne) {
  // For each reason value from 0 to 3 the result is 1.
  for (unsigned long reason : {0UL, 1UL, 2UL, 3UL}) EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
}

}  // namespace
}  // namespace tvr::frame_test
