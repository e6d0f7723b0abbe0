// The code mappings of the A1 checks, called directly: each field kind's
// results turn into the group's codes in a row behind its first code, with
// the group's number as value; a result the mapping does not list records
// nothing. The applications use them group by group.
#include "certificates/a1/field_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "certificates/a1/messages.h"
#include "core/frame.h"

namespace tvr::a1 {
namespace {

// The processing date handed to every date-dependent mapping, as a YYYYMMDD integer rather than
// the 14-digit stamp the record exports take.
constexpr int kDate = 20190615;

// One call of a mapping function on a field of the text padded to its width.
using Call = int (*)(CheckState&, const FieldBytes&);

// One table row: a label for failure messages, the wrapper to call, the width the text is
// blank-padded to, and the exact (error, value) pairs expected in recording order. An empty list
// means the call must record nothing.
struct MappingCase {
  const char* what;
  Call call;
  int width;
  const char* text;
  std::vector<std::pair<int, int>> errors;  // error number and value, in order
};

// Pads the text with blanks to the case's width, so "12a" at width 9 becomes "12a" plus six
// blanks. It then calls the mapping once, checks that the returned count equals the state's count,
// and reads the recorded pairs back in order.
std::vector<std::pair<int, int>> run(const MappingCase& c, CheckState& st) {
  std::string bytes(c.text);
  bytes.resize(static_cast<std::size_t>(c.width), ' ');
  // The FieldBytes points into the local string, so it is valid only for the duration of this
  // call.
  const int count = c.call(st, FieldBytes{bytes.data(), c.width});
  EXPECT_EQ(count, st.count) << c.what;
  std::vector<std::pair<int, int>> got;
  // Only the first st.count slots are read; any slot past the count is never compared.
  for (int i = 0; i < st.count; ++i) got.emplace_back(st.errors[i], st.values[i]);
  return got;
}

// The second address of a DXA1: its groups and their blank codes.
constexpr CodeGroup kStreet{DXA1220, 2};
// Every group here carries the number 2, so each code a street, house, postcode or place mapping
// records is expected with value 2, e.g. a bad house-number character gives DXA1231 with 2.
constexpr CodeGroup kHouse{DXA1230, 2};
constexpr CodeGroup kPostcode{DXA1240, 2};
constexpr CodeGroup kPlace{DXA1250, 2};

// Each wrapper fixes a check's extra arguments so that it fits the Call pointer type. The street's
// third argument is 0 here and 1 in foreign_street, and the table expects a blank street to record
// nothing under either.
int street(CheckState& st, const FieldBytes& f) { return check_a1_strasse(st, f, 0, kDate, kStreet); }
int foreign_street(CheckState& st, const FieldBytes& f) { return check_a1_strasse(st, f, 1, kDate, kStreet); }
int house(CheckState& st, const FieldBytes& f) { return check_a1_hausnummer(st, f, kHouse); }
// The blank code DXA1P23 is passed apart from the group, so a blank postcode records DXA1P23 with
// 2, while a malformed one records the group's first code, DXA1240.
int german_postcode(CheckState& st, const FieldBytes& f) {
  return check_a1_postleitzahl(st, f, 0, kDate, kPostcode, DXA1P23);
}
// The foreign flag 185 is a country key. Under it "SW1A 1AA" passes, while the second test shows
// the same text records one error under flag 0.
int british_postcode(CheckState& st, const FieldBytes& f) {
  return check_a1_postleitzahl(st, f, 185, kDate, kPostcode, DXA1P23);
}
// An employment site's postcode (foreign flag 0): only blank and malformed.
int site_postcode(CheckState& st, const FieldBytes& f) {
  // Here a blank records DXA1P78 and a malformed code records DXA1515, both with the group's
  // number 1.
  return check_a1_postleitzahl_malformed(st, f, 0, kDate, {DXA1515, 1}, DXA1P78);
}
int foreign_site_postcode(CheckState& st, const FieldBytes& f) {
  // With the group's number left out, the value recorded is 0. A text whose first five bytes are
  // blank counts as blank even though a digit follows, and the bad-character and double-hyphen
  // results that the full postcode check reports record nothing here.
  return check_a1_postleitzahl_malformed(st, f, 185, kDate, {DXA1890}, DXA1P68);
}
// Unlike the birthplace, a place records nothing for a bad character or a bad last character; only
// four of its results are mapped.
int german_place(CheckState& st, const FieldBytes& f) { return check_a1_ort(st, f, 0, kDate, kPlace); }
int birthplace(CheckState& st, const FieldBytes& f) {
  // The birthplace's seven results fill DXA1180 through DXA1186 in the table's order, each with
  // value 0.
  return check_a1_geburtsort(st, f, 0, kDate, {DXA1180});
}
int country(CheckState& st, const FieldBytes& f) {
  // The key starts at -2, which the second test shows the check never hands back (0, a country key
  // or -1). If it stays -2, returning -1 makes run's count comparison fail instead of passing
  // silently.
  int key = -2;
  const int count = check_a1_laenderschluessel(st, f, {DXA1260, 2}, DXA1260, &key);
  return key == -2 ? -1 : count;  // the key is always written
}
// An unlisted prefix word lands on the group's fifth code, DXA1134, with value 1; a title's bad
// last character records DXA1156 with 0.
int prefix_word(CheckState& st, const FieldBytes& f) { return check_a1_vorsatzwort(st, f, {DXA1130, 1}); }
int title(CheckState& st, const FieldBytes& f) { return check_a1_namenstitel(st, f, {DXA1150}); }

TEST(A1FieldCodes, EachResultMapsToItsOffsetWithTheGroupsNumber) {
  const std::vector<MappingCase> cases = {
      {"street valid", street, 33, "Hauptstr. 12", {}},
      {"street blank passes in mode 0", street, 33, "", {}},
      {"street doubled special", street, 33, "Haupt--str", {{DXA1220, 2}}},
      {"street three equal", street, 33, "IIIa", {{DXA1221, 2}}},
      {"street bad character", street, 33, "Haupt$str", {{DXA1222, 2}}},
      {"street single lower case", street, 33, "a", {{DXA1223, 2}}},
      {"street bad first", street, 33, "-Hauptstr", {{DXA1224, 2}}},
      {"street bad last", street, 33, "Hauptstr,", {{DXA1228, 2}}},
      {"foreign street blank records nothing", foreign_street, 33, "", {}},
      {"house number valid", house, 9, "12a", {}},
      {"house number doubled special", house, 9, "1--2", {{DXA1230, 2}}},
      {"house number bad character", house, 9, "1$2", {{DXA1231, 2}}},
      {"house number bad first", house, 9, "-12", {{DXA1232, 2}}},
      {"house number bad last", house, 9, "12-", {{DXA1232, 2}}},
      {"postcode valid", german_postcode, 10, "10117", {}},
      {"postcode blank", german_postcode, 10, "", {{DXA1P23, 2}}},
      {"postcode malformed", german_postcode, 10, "1011A", {{DXA1240, 2}}},
      {"foreign postcode valid", british_postcode, 10, "SW1A 1AA", {}},
      {"foreign postcode bad character", british_postcode, 10, "12#45", {{DXA1241, 2}}},
      {"foreign postcode double hyphen", british_postcode, 10, "12--45", {{DXA1242, 2}}},
      {"variant postcode blank", site_postcode, 10, "", {{DXA1P78, 1}}},
      {"variant postcode malformed", site_postcode, 10, "1011A", {{DXA1515, 1}}},
      {"variant foreign postcode blank in its first five",
       foreign_site_postcode,
       10,
       "     1",
       {{DXA1P68, 0}}},
      {"variant bad character records nothing", foreign_site_postcode, 10, "12#45", {}},
      {"variant double hyphen records nothing", foreign_site_postcode, 10, "12--45", {}},
      {"place valid", german_place, 34, "Berlin", {}},
      {"place doubled special", german_place, 34, "Ber--lin", {{DXA1250, 2}}},
      {"place three equal", german_place, 34, "Aaachen", {{DXA1251, 2}}},
      {"place bad first", german_place, 34, "1Berlin", {{DXA1252, 2}}},
      {"place too short", german_place, 34, "B", {{DXA1253, 2}}},
      {"place bad character records nothing", german_place, 34, "Ber$lin", {}},
      {"place bad last records nothing", german_place, 34, "Berlin-", {}},
      {"birthplace valid", birthplace, 34, "Hamburg", {}},
      {"birthplace doubled special", birthplace, 34, "Ham--burg", {{DXA1180, 0}}},
      {"birthplace three equal", birthplace, 34, "Aaachen", {{DXA1181, 0}}},
      {"birthplace bad character", birthplace, 34, "Ham$burg", {{DXA1182, 0}}},
      {"birthplace bad first", birthplace, 34, "1Hamburg", {{DXA1183, 0}}},
      {"birthplace too short", birthplace, 34, "H", {{DXA1184, 0}}},
      {"birthplace placeholder", birthplace, 34, "OHNE ANGABE", {{DXA1185, 0}}},
      {"birthplace bad last", birthplace, 34, "Hamburg-", {{DXA1186, 0}}},
      {"country Germany", country, 3, "000", {}},
      {"country listed", country, 3, "185", {}},
      {"country unlisted", country, 3, "500", {{DXA1260, 2}}},
      {"country not digits", country, 3, "12A", {{DXA1260, 2}}},
      {"prefix word not listed", prefix_word, 20, "vonn", {{DXA1134, 1}}},
      {"title bad last", title, 20, "Dr-", {{DXA1156, 0}}},
  };
  for (const MappingCase& c : cases) {
    // A fresh zeroed state per case keeps one case's errors out of the next case's list and count.
    CheckState st{};
    EXPECT_EQ(run(c, st), c.errors) << c.what;
  }
}

// The country key is the foreign flag of the address's postcode and place:
// 0 for Germany, the key for a listed country, -1 for a text not of digits.
TEST(A1FieldCodes, CountryKeyIsTheForeignFlag) {
  const struct {
    const char* text;
    int key;
  } cases[] = {{"000", 0}, {"185", 185}, {"500", 500}, {"12A", -1}, {"   ", -1}};
  for (const auto& c : cases) {
    CheckState st{};
    int key = -2;
    check_a1_laenderschluessel(st, FieldBytes{c.text, 3}, {DXA1260, 1}, DXA1260, &key);
    EXPECT_EQ(key, c.key) << c.text;
  }
  // A British postcode passes with the key and is malformed without it.
  const std::string postcode = "SW1A 1AA  ";
  // Flag 185 must record nothing for the British postcode and flag 0 exactly one error.
  for (const int foreign : {185, 0}) {
    CheckState st{};
    check_a1_postleitzahl(st, FieldBytes{postcode.data(), 10}, foreign, kDate, {DXA1240, 1}, DXA1P23);
    EXPECT_EQ(st.count, foreign == 0 ? 1 : 0) << foreign;
  }
}

// The names' '+' pairing and blank codes, and the ninth error that ends a
// group's caller.
TEST(A1FieldCodes, NamePairingBlankCodesAndTheNinthError) {
  // A lone '+' in the first byte of a 30-byte name field.
  const std::string plus = "+" + std::string(29, ' ');
  const std::string blank(30, ' ');
  const FieldBytes plus_field{plus.data(), 30};
  const FieldBytes blank_field{blank.data(), 30};
  CheckState st{};
  bool lone_plus = false;
  // A '+' first name sets lone_plus and records nothing; the flag is then handed to the
  // family-name check.
  check_a1_vorname(st, plus_field, false, kDate, {DXA1110, 2}, DXA1P16, &lone_plus);
  EXPECT_TRUE(lone_plus);
  EXPECT_EQ(st.count, 0);
  // Of these two '+' family names, one with the pairing flag set and one without, exactly one
  // DXA1P18 with 2 is expected, and it is the first entry.
  check_a1_familienname(st, plus_field, kDate, {DXA1120, 2}, DXA1P17, DXA1P18, lone_plus);
  check_a1_familienname(st, plus_field, kDate, {DXA1120, 2}, DXA1P17, DXA1P18, false);
  // The blank first name records its blank code DXA1P16 and clears lone_plus.
  check_a1_vorname(st, blank_field, false, kDate, {DXA1110, 2}, DXA1P16, &lone_plus);
  EXPECT_FALSE(lone_plus);
  // With kNoCode as its blank code, this blank family name records nothing, which the total of two
  // entries confirms.
  check_a1_familienname(st, blank_field, kDate, {DXA1160}, kNoCode, DXA1169, false);
  ASSERT_EQ(st.count, 2);
  EXPECT_EQ(st.errors[0], DXA1P18);
  EXPECT_EQ(st.values[0], 2);
  EXPECT_EQ(st.errors[1], DXA1P16);
  EXPECT_EQ(st.values[1], 2);

  // Padded to the street width of 33; each call records DXA1222.
  const std::string bad = "Haupt$str" + std::string(24, ' ');
  CheckState full{};
  int count = 0;
  // Ten calls on one state exceed the cap, so both the last returned count and the state's count
  // must stop at kMaxErrors rather than reach ten.
  for (int i = 0; i < 10; ++i)
    count = check_a1_strasse(full, FieldBytes{bad.data(), 33}, 0, kDate, {DXA1220, 1});
  EXPECT_EQ(count, kMaxErrors);
  EXPECT_EQ(full.count, kMaxErrors);
}

}  // namespace
}  // namespace tvr::a1
