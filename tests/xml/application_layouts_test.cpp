// The layouts the builders of the A1 applications write, field by field
// against the layouts the A1 record checks read: a builder and its check
// cannot drift apart.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "certificates/a1/dxa1.h"
#include "certificates/a1/dxav.h"
#include "xml/application_layouts.h"

namespace tvr::xml {
namespace {

namespace built = application;

// A layout's fields as (offset, width) pairs, the first `count` of them (all by default).
template <class Layout>
std::vector<std::pair<int, int>> fields_of(const Layout& layout, std::size_t count = sizeof(Layout) / sizeof(Field)) {
  constexpr std::size_t n = sizeof(Layout) / sizeof(Field);
  const auto fields = std::bit_cast<std::array<Field, n>>(layout);
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = 0; i < n && i < count; ++i) out.emplace_back(fields[i].offset, fields[i].width);
  return out;
}

std::pair<int, int> pair_of(Field f) { return {f.offset, f.width}; }

TEST(ApplicationLayouts, SharedPartsMatchTheA1Layouts) {
  EXPECT_EQ(fields_of(built::kHead), fields_of(a1::kApplicationHead));
  EXPECT_EQ(fields_of(built::kPerson), fields_of(a1::kPerson));
  EXPECT_EQ(fields_of(built::kStreetAddress), fields_of(a1::kStreetAddress));
  EXPECT_EQ(fields_of(built::kCarrierAddress), fields_of(a1::kCarrierAddress));
  EXPECT_EQ(fields_of(built::kDomesticAddress), fields_of(a1::kDomesticAddress));
  EXPECT_EQ(fields_of(built::kAddress), fields_of(a1::kAddress));
  EXPECT_EQ(fields_of(built::kContactAddress), fields_of(a1::kContactAddress));
  EXPECT_EQ(fields_of(built::kSite), fields_of(a1::kSite));
  EXPECT_EQ(fields_of(built::kCarrier), fields_of(a1::kDxa1Carrier));
}

TEST(ApplicationLayouts, Dxa1SectionsMatchTheA1Layouts) {
  EXPECT_EQ(built::kDxa1Length, a1::kDxa1Length);
  EXPECT_EQ(fields_of(built::kDxa1Responsibility), fields_of(a1::kDxa1Responsibility));
  EXPECT_EQ(fields_of(built::kDxa1Abv), fields_of(a1::kDxa1Abv));
  EXPECT_EQ(fields_of(built::kDxa1Posting), fields_of(a1::kDxa1Posting));
  EXPECT_EQ(fields_of(built::kDxa1Deployment), fields_of(a1::kDxa1Deployment));
  EXPECT_EQ(fields_of(built::kDxa1Period), fields_of(a1::kDxa1Period));
  EXPECT_EQ(fields_of(built::kDxa1Replacement), fields_of(a1::kDxa1Replacement));
  EXPECT_EQ(fields_of(built::kDxa1Replaced), fields_of(a1::kDxa1Replaced));
  EXPECT_EQ(fields_of(built::kDxa1Employment), fields_of(a1::kDxa1Employment));
  EXPECT_EQ(fields_of(built::kDxa1ContactPerson), fields_of(a1::kDxa1ContactPerson));
  // The closing part: the declarations of every version, GEBURTSLAND and
  // the shorter RESERVE from 010300.
  EXPECT_EQ(built::kDxa1ClosingLength, a1::kDxa1ClosingLength);
  EXPECT_EQ(fields_of(built::kDxa1Closing, 8), fields_of(a1::kDxa1Closing, 8));
  EXPECT_EQ(pair_of(built::kDxa1Closing.geburtsland), pair_of(a1::kDxa1ClosingV03.geburtsland));
  EXPECT_EQ(pair_of(built::kDxa1Closing.reserve), pair_of(a1::kDxa1ClosingV03.reserve));
  EXPECT_EQ(built::kDxa1Closing.geburtsland.offset, a1::kDxa1ClosingV03.declarations.width);
}

TEST(ApplicationLayouts, DxavSectionsMatchTheA1Layouts) {
  // The A1 length leaves out the address and the place of work, which the
  // minimal application carries.
  EXPECT_EQ(built::kDxavLength, a1::kDxavLength + a1::kAddressLength + a1::kSiteLength);
  EXPECT_EQ(fields_of(built::kDxavFirm), fields_of(a1::kDxavFirm));
  EXPECT_EQ(fields_of(built::kDxavEarlier), fields_of(a1::kDxavEarlier));
  EXPECT_EQ(fields_of(built::kDxavAuthorised), fields_of(a1::kDxavAuthorised));
  EXPECT_EQ(fields_of(built::kDxavContactPerson), fields_of(a1::kDxavContactPerson));
  EXPECT_EQ(built::kDxavClosingLength, a1::kDxavClosingLength);
  EXPECT_EQ(fields_of(built::kDxavClosing, 8), fields_of(a1::kDxavClosing, 8));
  EXPECT_EQ(pair_of(built::kDxavClosing.geburtsland), pair_of(a1::kDxavClosingV02.geburtsland));
  EXPECT_EQ(pair_of(built::kDxavClosing.reserve), pair_of(a1::kDxavClosingV02.reserve));
  EXPECT_EQ(built::kDxavClosing.geburtsland.offset, a1::kDxavClosingV02.traeger_and_declarations.width);
}

}  // namespace
}  // namespace tvr::xml
