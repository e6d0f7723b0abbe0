// The XML builders' own RV-BEA layouts against the layouts the RV-BEA record
// checks read, field by field, and the value names the builders code against
// the names the DXEB check accepts.
#include "xml/rvbea_layouts.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>

#include "certificates/rvbea/rvbea.h"
#include "core/keys.h"
#include "xml/eb_value_names.h"

namespace tvr::xml {
namespace {

// std::bit_cast needs the array to be exactly as large as the layout. So a layout compiles here
// only if it is made of Field members alone, with no padding or other data.
template <class Layout>
std::array<Field, sizeof(Layout) / sizeof(Field)> fields_of(const Layout& layout) {
  return std::bit_cast<std::array<Field, sizeof(Layout) / sizeof(Field)>>(layout);
}

// Two layouts hold the same fields in the same order.
template <class Built, class Checked>
void expect_same_fields(const char* what, const Built& built, const Checked& checked) {
  SCOPED_TRACE(what);
  const auto ours = fields_of(built);
  const auto theirs = fields_of(checked);
  // The counts must match first; ASSERT stops the test before the loop could index past the
  // shorter array.
  ASSERT_EQ(ours.size(), theirs.size());
  for (std::size_t i = 0; i < ours.size(); ++i) {
    // Only offset and width are compared, field by field in declaration order.
    EXPECT_EQ(ours[i].offset, theirs[i].offset) << "field " << i;
    EXPECT_EQ(ours[i].width, theirs[i].width) << "field " << i;
  }
}

TEST(RvbeaXmlLayouts, FieldByFieldAsTheRecordChecksReadThem) {
  expect_same_fields("DXRR head", kXmlDxrrHead, rvbea::kDxrrHead);
  expect_same_fields("registration", kXmlRegistration, rvbea::kRegistration);
  expect_same_fields("request head", kXmlRequestHead, rvbea::kRequestHead);
  expect_same_fields("DXEB body", kXmlDxebBody, rvbea::kDxebBody);
  expect_same_fields("DXEB month head", kXmlDxebMonthHead, rvbea::kDxebMonthHead);
  expect_same_fields("DXEB value", kXmlDxebValue, rvbea::kDxebValue);
  expect_same_fields("DXAR month", kXmlDxarMonth, rvbea::kDxarMonth);
  // These widths and lengths are plain numbers rather than layouts, so they are compared as
  // values.
  EXPECT_EQ(kXmlDxebMonthReserve, rvbea::kDxebMonthReserveLength);
  EXPECT_EQ(kXmlDxarValueCountWidth, rvbea::kDxarValueCountLength);
  EXPECT_EQ(kXmlDxarValueCodeWidth, rvbea::kDxarValueNameLength);
  EXPECT_EQ(kXmlDxarMonthCountWidth, rvbea::kDxarMonthCountLength);
  EXPECT_EQ(kXmlRvwebLength, rvbea::kDxarFurtherLength);
}

TEST(EbValueNames, EveryCodeIsANameTheCertificateCheckAccepts) {
  for (const EbValueName& entry : kEbValueNames) {
    std::string field(entry.code);
    // Each code is padded with blanks to kEbValueCodeWidth before it is offered, so it is checked
    // as the fixed-width field; is_eb_wert_name gives 1 for an accepted name.
    field.resize(kEbValueCodeWidth, ' ');
    EXPECT_EQ(is_eb_wert_name(field.c_str()), 1) << entry.code;
  }
}

TEST(EbValueNames, LookedUpAsElementNamesInTheListOfTheVersion) {
  struct Case {
    const char* name;
    int version;
    int entry;
  };
  // Lookup is exact and case-sensitive. One prefix is stripped, so ns:Persgr finds entry 2, but
  // a:b:Persgr, a trailing blank, another case or an empty name give -1. Rv_Bruttoe and Rv_Brottoe
  // share entry 31, with the accepted spelling chosen by the version, and version 900 takes the
  // 10100 spelling.
  const Case cases[] = {
      {"Eb_Bbegtag", 10100, 0},  {"Meldbru", 10100, 52},    {"ns:Persgr", 10100, 2},
      {"Rv_Bruttoe", 10100, 31}, {"Rv_Bruttoe", 10000, -1}, {"Rv_Brottoe", 10000, 31},
      {"Rv_Brottoe", 10100, -1}, {"Rv_Brottoe", 900, -1},   {"Rv_Bruttoe", 900, 31},
      {"PERSGR", 10100, -1},     {"persgr", 10100, -1},     {"Persgr ", 10100, -1},
      {"", 10100, -1},           {"a:b:Persgr", 10100, -1}, {"Bbv_Kipv", 10000, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_eb_value_name(c.name, static_cast<int>(std::string(c.name).size()), c.version), c.entry)
        << c.name << " " << c.version;
  }
  EXPECT_EQ(kEbValueNames[4].code, "BBV-KIPV");
  // Every name of the list finds its own entry, in each version's spelling.
  for (int version : {10000, 10100}) {
    for (int entry = 0; entry < static_cast<int>(kEbValueNames.size()); ++entry) {
      // The name comes back as a string_view, so its data and length go to the lookup together
      // instead of relying on a terminator.
      const std::string_view name = eb_value_name(entry, version);
      EXPECT_EQ(find_eb_value_name(name.data(), static_cast<int>(name.size()), version), entry) << name;
    }
  }
}

}  // namespace
}  // namespace tvr::xml
