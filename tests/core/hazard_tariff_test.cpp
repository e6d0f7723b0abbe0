// The hazard-tariff positions of the accident insurers and the insurers whose
// positions may be tested for another insurer's members.
#include <gtest/gtest.h>

#include "core/betriebsnummer.h"

namespace tvr {
namespace {

TEST(HazardTariff, PositionHoldsWithinItsDates) {
  struct Case {
    int insurer;
    const char* position;
    int from;
    int to;
    int expected;
  };
  const Case cases[] = {
      {1064065, "01      ", 20160101, 20161231, 1},  // from its first day
      {1064065, "01      ", 20151231, 20161231, 0},  // the period starts before it
      {1064065, "01      ", 20160101, 0, 1},         // no end of period
      {1064065, "1       ", 20070101, 20161231, 1},  // up to its last day
      {1064065, "1       ", 20070101, 20170101, 0},  // the period ends after it
      {1064065, "1       ", 20061231, 20161231, 0},
      {99011352, "9       ", 20200101, 20201231, 1},  // still valid
      {1064065, "  01    ", 20160101, 0, 0},          // the bytes compare as they stand
      {1064065, "9       ", 20160101, 0, 0},          // another insurer's position
      {1064066, "01      ", 20160101, 0, 0},
      {0, "        ", 20160101, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    SCOPED_TRACE(c.insurer);
    EXPECT_EQ(check_gefahrtarifstelle(c.insurer, c.position, c.from, c.to), c.expected);
  }
  EXPECT_EQ(check_gefahrtarifstelle(1064065, nullptr, 20160101, 0), 0);
}

TEST(HazardTariff, InsurerEntryOfTheDate) {
  int flag = -1;
  EXPECT_EQ(find_uv_insurer_entry(14066582, 20120101, &flag), 1);  // its own date
  EXPECT_EQ(flag, 1);
  flag = -1;
  EXPECT_EQ(find_uv_insurer_entry(14066582, 20190615, &flag), 1);  // a later date
  EXPECT_EQ(flag, 1);
  flag = -1;
  EXPECT_EQ(find_uv_insurer_entry(1064065, 20190615, &flag), 1);
  EXPECT_EQ(flag, 0);
  flag = -1;
  EXPECT_EQ(find_uv_insurer_entry(14066582, 20111231, &flag), 0);  // not yet
  EXPECT_EQ(find_uv_insurer_entry(15087927, 20190615, &flag), 0);  // not listed
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(find_uv_insurer_entry(14066582, 20190615, nullptr), 1);
}

}  // namespace
}  // namespace tvr
