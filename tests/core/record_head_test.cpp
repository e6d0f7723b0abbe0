// The RecordHead readers that the DEUEV data records share.
#include "core/framing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/betriebsnummer.h"
#include "core/dates.h"

namespace tvr {
namespace {

TEST(RecordHead, NumberFieldVerdicts) {
  const struct {
    const char* field;
    int mode;
    int date;
    NumberFieldCheck verdict;
  } cases[] = {
      {"66667777       ", kBbnrOrdinaryPrefix, 20190101, NumberFieldCheck::valid},
      {"6666777X       ", kBbnrOrdinaryPrefix, 20190101, NumberFieldCheck::unreadable},
      {"               ", kBbnrOrdinaryPrefix, 20190101, NumberFieldCheck::unreadable},
      {"66667778       ", kBbnrOrdinaryPrefix, 20190101, NumberFieldCheck::refused_number},
      // Prefixes 100-109 pass in mode 1 only.
      {"10000001       ", kBbnrAnyPrefix, 20190101, NumberFieldCheck::valid},
      {"10000001       ", kBbnrOrdinaryPrefix, 20190101, NumberFieldCheck::refused_number},
      // A numbers from 20180101: their own check digit.
      {"A1234564       ", kBbnrOrdinaryPrefix, 20180101, NumberFieldCheck::valid},
      {"A1234567       ", kBbnrOrdinaryPrefix, 20180101, NumberFieldCheck::refused_a_number},
      {"A1234564       ", kBbnrOrdinaryPrefix, 20171231, NumberFieldCheck::refused_number},
  };
  for (const auto& c : cases) {
    const NumberField number = read_number_field(c.field, c.date);
    EXPECT_EQ(check_number_field(number, c.mode), c.verdict) << c.field << " " << c.date;
  }
  // The blanks behind the number are no part of the verdict.
  const NumberField tail = read_number_field("66667777   X   ", 20190101);
  EXPECT_EQ(check_number_field(tail, kBbnrOrdinaryPrefix), NumberFieldCheck::valid);
  EXPECT_FALSE(tail.tail_blank);
}

// The 20 bytes of a DATUM-ERSTELLUNG field.
FieldBytes stamp_field(const char* stamp) { return {stamp, kRecordHead.datum_erstellung.width}; }

TEST(RecordHead, CreationStamp) {
  const struct {
    const char* stamp;
    bool digits;
    int date;
    int time;
  } cases[] = {
      {"20190601080000123456", true, 20190601, 80000},
      {"20190631080000000000", true, -1, 80000},
      {"20190601246000000000", true, 20190601, -1},
      {"20190601080000 00000", false, -1, -1},  // every one of the 20 bytes is a digit
      {"2019060108000000000X", false, -1, -1},
      {"                    ", false, -1, -1},
  };
  for (const auto& c : cases) {
    const CreationStamp stamp = read_creation_stamp(stamp_field(c.stamp));
    EXPECT_EQ(stamp.digits, c.digits) << c.stamp;
    EXPECT_EQ(stamp.date, c.date) << c.stamp;
    EXPECT_EQ(stamp.time, c.time) << c.stamp;
  }
}

TEST(RecordHead, CreationStampReadAsItsParts) {
  // Every hour, minute and second from 00 to 99 gives parse_time's answer,
  // and the dates at the edges parse_date's, beside each other in one stamp.
  char stamp[21] = "20190601000000123456";
  for (int hh = 0; hh < 100; ++hh)
    for (int mm = 0; mm < 100; ++mm)
      for (int ss = 0; ss < 100; ss += (mm % 7 == 0 ? 1 : 9)) {
        for (const int at : {8, 10, 12}) {
          const int two = at == 8 ? hh : at == 10 ? mm : ss;
          stamp[at] = static_cast<char>('0' + two / 10);
          stamp[at + 1] = static_cast<char>('0' + two % 10);
        }
        ASSERT_EQ(read_creation_stamp(stamp_field(stamp)).time, parse_time(stamp + 8)) << stamp;
      }
  for (const char* date : {"18500101", "18491231", "20240229", "20230229", "21000229", "20000229", "20191231",
                           "20191232", "20191301", "20190001", "20190100", "20190431", "20190430", "99991231"}) {
    std::memcpy(stamp, date, 8);
    const CreationStamp read = read_creation_stamp(stamp_field(stamp));
    EXPECT_TRUE(read.digits) << stamp;
    EXPECT_EQ(read.date, parse_date(stamp, kDateYmd)) << stamp;
  }
  // A byte that is no digit, at each of the 20 places.
  for (int place = 0; place < 20; ++place)
    for (const char c : {' ', '/', ':', 'A', '\0', '\xB0', '\xFF'}) {
      char bytes[21] = "20190601080000123456";
      bytes[place] = c;
      const CreationStamp read = read_creation_stamp(stamp_field(bytes));
      EXPECT_FALSE(read.digits) << place << " " << static_cast<int>(c);
      EXPECT_EQ(read.date, -1);
      EXPECT_EQ(read.time, -1);
    }
}

TEST(RecordHead, CreationStampRules) {
  constexpr CreationStampCodes codes{1, 2, 3, 4};
  const struct {
    const char* stamp;
    std::vector<int> errors;
  } cases[] = {
      {"20190615235959000000", {}},  // the processing day itself: no time comparison here
      {"2019061508000000000X", {1}},
      {"20190631080000000000", {2}},
      {"20190616080000000000", {3}},
      {"20190615250000000000", {4}},
      {"20190631250000000000", {2, 4}},
  };
  for (const auto& c : cases) {
    CheckState st{};
    CreationStamp stamp{};
    EXPECT_EQ(check_creation_stamp(st, stamp_field(c.stamp), 20190615, codes, &stamp), st.count) << c.stamp;
    EXPECT_EQ(std::vector<int>(st.errors, st.errors + st.count), c.errors) << c.stamp;
  }
  // The stamp read comes back for the record's own rules; the ninth error ends.
  CheckState st{};
  st.count = 8;
  CreationStamp stamp{};
  EXPECT_EQ(check_creation_stamp(st, stamp_field("20190631250000000000"), 20190615, codes, &stamp), kMaxErrors);
  EXPECT_EQ(stamp.date, -1);
  EXPECT_EQ(stamp.time, -1);
  EXPECT_EQ(st.errors[8], 2);
}

TEST(RecordHead, AnnouncedBlocks) {
  char bytes[300] = {};
  const auto holds = [&](int given, int announced) {
    int length = given;
    return holds_announced_blocks(RecordArg(bytes, &length), 190, announced);
  };
  EXPECT_TRUE(holds(213, 23));
  EXPECT_FALSE(holds(212, 23));
  EXPECT_TRUE(holds(290, 23));  // DBFE blocks or surplus behind: not this test's matter
  EXPECT_TRUE(holds(190, 0));
  EXPECT_TRUE(holds(63, 0));  // a shortened fixed part has no bytes behind it
  EXPECT_FALSE(holds(63, 23));
  EXPECT_FALSE(holds(-5, 1));
  int length = 213;
  EXPECT_FALSE(holds_announced_blocks(RecordArg(nullptr, &length), 190, 23));
}

TEST(RecordHead, ShortenedRecordEndsWithoutBlocks) {
  const char bytes[190] = {};
  const auto run = [&](int given, bool announces, bool* ends) {
    CheckState st{};
    int length = given;
    *ends = ends_as_shortened_record(st, RecordArg(bytes, &length), 190, announces, 77);
    return st.count == 0 ? -1 : st.errors[0];
  };
  bool ends = false;
  // Shortened: the check ends there; announced blocks are the length error.
  EXPECT_EQ(run(177, false, &ends), -1);
  EXPECT_TRUE(ends);
  EXPECT_EQ(run(189, true, &ends), 77);
  EXPECT_TRUE(ends);
  // The full fixed part goes on to its blocks, announced or not.
  EXPECT_EQ(run(190, true, &ends), -1);
  EXPECT_FALSE(ends);
  EXPECT_EQ(run(400, false, &ends), -1);
  EXPECT_FALSE(ends);
}

// The length rules of a fixed part: the length written back and whether the
// check goes on. A negative length is the length error at once; it writes the
// full length back only for the records whose procedure asks for it.
TEST(RecordLength, WriteBackAndVerdict) {
  const char bytes[600] = {};
  const struct {
    int given;
    int flags;
    bool surplus_needs_flag_2;
    NegativeLength negative;
    bool goes_on;
    int written;
  } cases[] = {
      {190, 0, false, NegativeLength::writes_nothing, true, 190},
      {-5, 0, false, NegativeLength::writes_nothing, false, -5},
      {-5, 0, true, NegativeLength::writes_full_length, false, 190},
      {-1, TVR_FLAG_SHORT, false, NegativeLength::writes_full_length, false, 190},
      {185, TVR_FLAG_SHORT, false, NegativeLength::writes_nothing, true, 190},
      {183, TVR_FLAG_SHORT, false, NegativeLength::writes_nothing, false, 190},
      {189, 0, false, NegativeLength::writes_full_length, false, 190},
      {300, 0, false, NegativeLength::writes_nothing, true, 190},   // a data record's blocks
      {300, 0, true, NegativeLength::writes_nothing, false, 190},   // a frame record needs flag 2
      {300, TVR_FLAG_LONG, true, NegativeLength::writes_nothing, true, 190},
  };
  for (const auto& c : cases) {
    CheckState st{};
    st.flags = c.flags;
    int length = c.given;
    RecordArg arg(bytes, &length);
    EXPECT_EQ(check_record_length(st, arg, 190, 184, c.surplus_needs_flag_2, 77, c.negative), c.goes_on)
        << c.given;
    EXPECT_EQ(length, c.written) << c.given;
    EXPECT_EQ(st.count, c.goes_on ? 0 : 1) << c.given;
  }
}

}  // namespace
}  // namespace tvr
