/*
 * Checks the bounded readers for record bytes. PaddedView shows up to N of the caller's bytes and
 * reads every later place as a blank. A layout struct lists Field entries of offset and width, and
 * fields_chain proves at compile time that they lie end to end and add up to the record length.
 * RecordArg turns a null data or length pointer into an empty record, and ChainCursor walks the
 * bytes after a fixed part.
 */
#include "core/record_view.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

TEST(RecordView, PaddedViewReadsBlanksPastTheCallersBytes) {
  const char record[] = {'D', 'S', 'M', 'E', '1'};
  // Five bytes shown through eight places, so places 5 to 7 read as blanks. More bytes than N are
  // cut to N, and a negative length or null data gives an all-blank view.
  PaddedView<8> view(record, 5);
  EXPECT_TRUE(view.equals(0, "DSME"));
  EXPECT_EQ(view.ch(4), '1');
  EXPECT_TRUE(view.blank(5, 3));
  EXPECT_EQ(std::string(view.at(0), 8), "DSME1   ");
  EXPECT_EQ(std::string(PaddedView<3>(record, 5).at(0), 3), "DSM");
  EXPECT_EQ(std::string(PaddedView<3>(record, -4).at(0), 3), "   ");
  EXPECT_EQ(std::string(PaddedView<3>(nullptr, 3).at(0), 3), "   ");
}

// Each field must begin where the one before it ends, starting at 0.
struct SampleLayout {
  Field kennung{0, 4};
  Field number{4, 3};
  Field reserve{7, 1};
};
inline constexpr SampleLayout kSample{};
static_assert(fields_chain(kSample, 8));
static_assert(!fields_chain(kSample, 9));  // the fields must add up to the length

struct GapLayout {
  Field a{0, 4};
  Field b{5, 3};  // one byte off
};
static_assert(!fields_chain(GapLayout{}, 8));

TEST(RecordView, FieldsAreReadByLayoutEntry) {
  const char record[] = {'D', 'S', 'M', 'E', '1', '2'};
  PaddedView<8> view(record, 6);
  EXPECT_TRUE(view.field(kSample.kennung).equals("DSME"));
  EXPECT_FALSE(view.field(kSample.number).numeric());  // "12 ": the missing byte reads as a blank
  EXPECT_TRUE(view.field(kSample.reserve).blank());
  EXPECT_EQ(view.field(kSample.number).width, 3);
  EXPECT_EQ(view.field(kSample.number).ch(1), '2');
  EXPECT_FALSE(view.field(kSample.reserve).equals("AB"));  // longer than the field
}

// Null data gives given 0 even when the length is 7. With a null length pointer, writes do nothing
// and the length reads 0. With a real length pointer, write_length sets the length and add_length
// adds to it: 20 + 5 = 25.
TEST(RecordView, RecordArgTreatsNullPointersAsNoBytes) {
  int length = 7;
  RecordArg none(nullptr, &length);
  EXPECT_EQ(none.data, nullptr);
  EXPECT_EQ(none.given, 0);
  RecordArg no_length("abc", nullptr);
  EXPECT_EQ(no_length.given, 0);
  no_length.write_length(10);  // nothing is written through a null pointer
  no_length.add_length(10);
  EXPECT_EQ(no_length.written_length(), 0);
  RecordArg arg("abc", &length);
  arg.write_length(20);
  arg.add_length(5);
  EXPECT_EQ(length, 25);
}

// Advancing 8 bytes from offset 4 of 10 leaves remaining() at -2, while here() stops at the end.
// The empty rest counts as blank.
TEST(RecordView, ChainCursorNeverPointsPastTheBytes) {
  const char record[] = "HEADDBNAxx";
  ChainCursor chain(record, 10, 4);
  EXPECT_EQ(chain.remaining(), 6);
  EXPECT_EQ(starts_with_block_id("DBNA", chain.here(), chain.remaining()), 1);
  chain.advance(8);
  EXPECT_EQ(chain.remaining(), -2);
  EXPECT_EQ(chain.here(), record + 10);
  EXPECT_TRUE(chain.rest_blank());
  // Without data a size gives no bytes to read.
  ChainCursor empty(nullptr, 50, 0);
  EXPECT_EQ(empty.remaining(), 0);
  EXPECT_TRUE(empty.rest_blank());
}

}  // namespace
}  // namespace tvr
