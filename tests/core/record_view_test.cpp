#include "core/record_view.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

TEST(RecordView, PaddedViewReadsBlanksPastTheCallersBytes) {
  const char record[] = {'D', 'S', 'M', 'E', '1'};
  PaddedView<8> view(record, 5);
  EXPECT_TRUE(view.equals(0, "DSME"));
  EXPECT_EQ(view.ch(4), '1');
  EXPECT_TRUE(view.blank(5, 3));
  EXPECT_EQ(std::string(view.at(0), 8), "DSME1   ");
  EXPECT_EQ(std::string(PaddedView<3>(record, 5).at(0), 3), "DSM");
  EXPECT_EQ(std::string(PaddedView<3>(record, -4).at(0), 3), "   ");
  EXPECT_EQ(std::string(PaddedView<3>(nullptr, 3).at(0), 3), "   ");
}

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
