// The DEUEV messages are copied out from their EntryTexts (each text stored
// blank-padded at the entry's width). Every error number, and numbers outside
// the table, must give the same DbfeBlock as the plain form: the text measured,
// copied and blank-padded, the character after the code a blank.
#include <gtest/gtest.h>

#include <string>

#include "core/frame.h"
#include "core/handle.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::dua {
namespace {

// The DbfeBlock of an error number in the plain form.
std::string reference_block(int error_number) {
  std::string text = kMessages.text(error_number);
  text.resize(static_cast<std::size_t>(kEntryTextWidth), ' ');
  std::string block = "DBFE" + text;
  block[11] = ' ';
  return block;
}

// The same table without its EntryTexts: the copy-out pads the texts itself.
constexpr MessageTable kPlainTable{kMessageTexts, kMsgCount, kMessageLengths};

TEST(EntryTexts, EveryErrorNumberGivesThePlainBlock) {
  for (int error = -3; error <= kMsgCount + 3; ++error) {
    SCOPED_TRACE(error);
    const std::string expected = reference_block(error);
    char block[TVR_DBFE_WIDTH];
    write_dbfe_block(block, kMessages, error);
    ASSERT_EQ(std::string(block, sizeof block), expected);
    write_dbfe_block(block, kPlainTable, error);
    ASSERT_EQ(std::string(block, sizeof block), expected);
  }
}

TEST(EntryTexts, CopyOutOfAnyCountAndWidthMatchesThePlainTable) {
  // Nine errors spread over the table (and one outside it) at every count, at
  // the DbfeBlock width and at a narrower and a wider one.
  const int errors[kMaxErrors] = {VOSZv01, DSME248, DBME001, kMsgCount - 1, -1, DBNA001, NCSZv99, DSME004, 700};
  for (int width : {static_cast<int>(TVR_DBFE_WIDTH), 40, 90}) {
    for (int count = 0; count <= kMaxErrors; ++count) {
      SCOPED_TRACE(testing::Message() << "width " << width << " count " << count);
      CheckState st{};
      for (int i = 0; i < count; ++i) record_error(st, errors[i]);
      std::string with_entries(static_cast<std::size_t>(kMaxErrors * width), 'x');
      std::string plain = with_entries;
      copy_errors_to_dbfe(st, kMessages, with_entries.data(), width);
      copy_errors_to_dbfe(st, kPlainTable, plain.data(), width);
      ASSERT_EQ(with_entries, plain);
      for (int i = 0; i < count && width == TVR_DBFE_WIDTH; ++i)
        EXPECT_EQ(with_entries.substr(static_cast<std::size_t>(i * width), static_cast<std::size_t>(width)),
                  reference_block(errors[i]));
      for (int i = count; i < kMaxErrors; ++i)
        EXPECT_EQ(with_entries.substr(static_cast<std::size_t>(i * width), static_cast<std::size_t>(width)),
                  std::string(static_cast<std::size_t>(width), ' '));
    }
  }
}

TEST(EntryTexts, EveryStoredTextIsItsMessageBlankPadded) {
  for (int error = 0; error < kMsgCount; ++error) {
    const std::string stored(kMessageEntryTexts[error].bytes, static_cast<std::size_t>(kEntryTextWidth));
    ASSERT_EQ("DBFE" + stored, reference_block(error)) << error;
  }
}

}  // namespace
}  // namespace tvr::dua
