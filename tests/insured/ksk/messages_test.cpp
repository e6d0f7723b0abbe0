#include "insured/ksk/messages.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::ksk {
namespace {

// The KSK code list, group by group in table order, written as the list is
// published (listed_codes_with_ranges reads it: "050-053" or "e10-e17" stand
// for every code of the range). Kept apart from messages.def so that a slip
// in one of the two shows in this test.
using Group = testkit::MessageGroup;

constexpr Group kGroups[] = {
    {"VOSZ", 0, "v01 v10 v20 v30 v35 v37 v40 v44 v50 v52 v70 v72 v99"},
    {"DSMK", 13,
     "001 v05 020 v20 v32 040 041 050-053 060 061 v35 070 071 080 090-094 100-103 110 120 150 152 v70 v72 "
     "190 200 210 211 220 221 230 231 910"},
    {"DBMK", 54, "001 910 010 020 021 030 040 051 052 060-063 070 071 080 090 100 110 120 121 130-132 140"},
    {"DSKS", 79,
     "v01 004 v05 020 v10 v30 v32 034 040 042 050 052 054 056 060 062 v35 070 072 080 082 084 086 088 090 "
     "190 925 220 240 931 933 910"},
    {"DBSA", 111, "001 910 010 020 021 030 031 040 041"},
    {"DBNA", 120,
     "001 910 005 007 010 011 012 014 015 016 018 020 021 022 028-032 034-040 044 046 048 050 060 064 066 "
     "068 070 080-082 084 086 088 089 090 092"},
    {"DBAN", 164,
     "001 910 012 013 014 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 "
     "160 162 164 166 168 170 174 176 180 181 184 185 188 e10-e17"},
    {"DBFE", 210, "001 910"},
    {"NCSZ", 212, "v01 v10 v20 v30 v40 v45 v50 v55 v60 v65 v80 v85 v99"},
};

TEST(KskMessages, GroupsStartWhereTheTableSays) {
  ASSERT_EQ(kMsgCount, 225);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  const int firsts[] = {VOSZv01, DSMK001, DBMK001, DSKSv01, DBSA001, DBNA001, DBAN001, DBFE001, NCSZv01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g) EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
  EXPECT_EQ(NCSZv99, kMsgCount - 1);
}

// Every text is its code and one blank, in the list's order, each code once.
TEST(KskMessages, EachEntryIsItsCodeAndABlankInTheListsOrder) {
  std::set<std::string> seen;
  int total = 0;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    SCOPED_TRACE(group.id);
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    const std::vector<std::string> codes = testkit::listed_codes_with_ranges(group);
    ASSERT_EQ(static_cast<int>(codes.size()), end - group.first);
    for (int i = group.first; i < end; ++i) {
      const std::string& code = codes[static_cast<std::size_t>(i - group.first)];
      EXPECT_EQ(std::string(kMessageTexts[i]), code + " ");
      EXPECT_EQ(kMessageLengths[i], 8);
      EXPECT_TRUE(seen.insert(code).second) << code;
    }
    total += static_cast<int>(codes.size());
  }
  EXPECT_EQ(total, kMsgCount);
}

TEST(KskMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// The copy-out shows the code and blanks behind "DBFE".
TEST(KskMessages, CopyOutShowsTheCodeAndBlanks) {
  CheckState st{};
  record_error(st, DSKS082);
  record_error(st, DSKS082);
  record_error(st, NCSZv99);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEDSKS082"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEDSKS082"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 2), testkit::padded_entry("DBFENCSZv99"));
  for (int i = 3; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::ksk
