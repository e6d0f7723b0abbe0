// The DSLW person blocks: DBNA and DBAN (the shared name and address checks
// with EEL's codes and rules), DBAP (the contact person) and DBID, each
// called on its own with a DslwContext, one field of a valid block changed
// at a time; then faults in each block through the export, in the record's
// error order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_records.h"
#include "insured/eel/messages.h"
#include "insured/eel/person_blocks.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;
using PersonCheck = int (*)(CheckState&, const char*, int, DslwContext&) noexcept;

// What the record hands a block: SenderKind, processing date, version; and
// the RecordFlags and bytes remaining (-1: the block's size).
struct At {
  int kind = 1;
  int date = 20190615;
  int version = 9;
  int flags = 0;
  int remaining = -1;
};

Codes run(PersonCheck check, const Rec& block, const At& at = {}) {
  DslwContext c;
  c.sender_kind = at.kind;
  c.date = at.date;
  c.version = at.version;
  c.charset = 1;
  BlockOptions o{.flags = at.flags};
  if (at.remaining >= 0) o.remaining = at.remaining;
  return run_block(check, block, c, eel::kMessages, o).codes;
}

// A table of blocks, each with what the record hands it and the codes
// expected in order.
struct BlockCase {
  const char* what;
  Rec block;
  Codes expected;
  At at{};
};

void expect_cases(PersonCheck check, const std::vector<BlockCase>& cases) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(check, c.block, c.at), c.expected);
  }
}

Codes one(const char* code) { return code[0] ? Codes({code}) : Codes(); }

// ---- DBNA -----------------------------------------------------------------------------------

Rec name(const char* family, const char* first) {
  return eel_dbna().put(4, std::string(30, ' ')).put(4, family).put(34, std::string(30, ' ')).put(34, first);
}

TEST(EelDbna, LengthAndIdentifier) {
  expect_cases(eel::check_eel_dbna,
               {
                   {"valid", eel_dbna(), {}},
                   {"prefix, suffix and title", eel_dbna().put(64, "van der").put(84, "Graf").put(104, "Dr."),
                    {}},
                   {"124 bytes", eel_dbna().resize(124), {"DBNA910"}},
                   {"36 bytes with RecordFlags 1: VONA is 'Ma'", eel_dbna().resize(36), {}, {.flags = TVR_FLAG_SHORT}},
                   {"35 bytes with RecordFlags 1", eel_dbna().resize(35), {"DBNA910"}, {.flags = TVR_FLAG_SHORT}},
                   {"34 bytes with RecordFlags 1 (enough in DEUEV)", eel_dbna().resize(34), {"DBNA910"},
                    {.flags = TVR_FLAG_SHORT}},
                   {"wrong identifier ends the check", eel_dbna().put(0, "DBNX").put(4, "-"), {"DBNA001"}},
               });
}

// One field changed at a time: each field reaches its check and its codes
// (the mapping of every result is DEUEV's too, and tested there); EEL keeps
// one wording of DBNA020 and DBNA036 at every date.
TEST(EelDbna, OneFieldChanges) {
  const struct {
    int offset;
    const char* value;
    int date;
    const char* code;
  } cases[] = {
      {4, "", 20190615, "DBNA005"},
      {4, "Mu*ller", 20190615, "DBNA014"},
      {4, "Mu.ller", 20140531, "DBNA016"},
      {4, "Mu.ller", 20140601, ""},
      {4, "-Meier", 20140531, "DBNA020"},
      {4, "-Meier", 20140601, "DBNA020"},
      {4, "+Meier", 20190615, "DBNA021"},
      {4, "Meier (geb. Schulz)", 20190615, ""},
      {34, "", 20190615, "DBNA028"},
      {34, "Ma*x", 20190615, "DBNA034"},
      {34, "Max-", 20140531, "DBNA036"},
      {34, "Max-", 20190615, "DBNA036"},
      {34, "Herr", 20190615, "DBNA035"},
      {64, "vanx", 20190615, "DBNA050"},
      {64, "van der", 20190615, ""},
      {84, "Grafx", 20190615, "DBNA070"},
      {84, "Freiherr", 20190615, ""},
      {104, "Dr-", 20190615, "DBNA089"},
      {104, "Dr. (USA)", 20190615, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + " " + c.value + " on " + std::to_string(c.date));
    const int width = c.offset < 64 ? 30 : 20;
    EXPECT_EQ(run(eel::check_eel_dbna, eel_dbna().fill(c.offset, width, ' ').put(c.offset, c.value),
                  {.date = c.date}),
              one(c.code));
  }
  // The refused words of a first name that repeats the family name.
  EXPECT_EQ(run(eel::check_eel_dbna, name("Storno", "Storno")), Codes({"DBNA038"}));
  EXPECT_EQ(run(eel::check_eel_dbna, name("Meier", "Storno")), Codes());
}

// "+" alone stands for an unknown name: in one of the two fields it passes,
// in both it is refused; before June 2015 it is a refused character.
TEST(EelDbna, LonePlus) {
  expect_cases(eel::check_eel_dbna, {
                                        {"both", name("+", "+"), {"DBNA039"}},
                                        {"family name", name("+", "Max"), {}},
                                        {"first name", name("Meier", "+"), {}},
                                        {"both before June 2015", name("+", "+"), {"DBNA014", "DBNA036"},
                                         {.date = 20150531}},
                                    });
}

// The insurance bodies (SenderKinds 6, 24, 31, 46) give names of two
// characters at least: the family name before June 2014, the first name at
// any date.
TEST(EelDbna, ShortNamesFromTheInsuranceBodies) {
  for (const int kind : {6, 24, 31, 46}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(run(eel::check_eel_dbna, name("M", "Max"), {.kind = kind, .date = 20140531}), Codes({"DBNA007"}));
    EXPECT_EQ(run(eel::check_eel_dbna, name("M", "Max"), {.kind = kind, .date = 20140601}), Codes());
    EXPECT_EQ(run(eel::check_eel_dbna, name("Meier", "M"), {.kind = kind, .date = 20140531}), Codes({"DBNA029"}));
    EXPECT_EQ(run(eel::check_eel_dbna, name("Meier", "M"), {.kind = kind, .date = 20140601}), Codes({"DBNA029"}));
    EXPECT_EQ(run(eel::check_eel_dbna, name("Mu", "Ma"), {.kind = kind, .date = 20140531}), Codes());
  }
  for (const int kind : {1, 2, 5, 28}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(run(eel::check_eel_dbna, name("M", "M"), {.kind = kind, .date = 20140531}), Codes());
  }
  // A blank name is refused and counts as shorter than two characters as well.
  EXPECT_EQ(run(eel::check_eel_dbna, name("", "M"), {.kind = 6, .date = 20140531}),
            Codes({"DBNA005", "DBNA007", "DBNA029"}));
}

// KENNZAB: "A" and "M" in versions 05 and 07 only; "M" of version 05 not from
// SenderKind 3; tested only when the block holds the byte.
TEST(EelDbna, KennzabByVersion) {
  const struct {
    const char* value;
    int version;
    int kind;
    const char* code;
  } cases[] = {
      {"A", 5, 1, ""},        {"A", 7, 1, ""},        {"A", 6, 1, "DBNA090"}, {"A", 8, 1, "DBNA090"},
      {"A", 9, 1, "DBNA090"}, {"M", 5, 1, ""},        {"M", 7, 1, ""},        {"M", 6, 1, "DBNA090"},
      {"M", 5, 3, "DBNA092"}, {"M", 7, 3, ""},        {"X", 5, 1, "DBNA090"}, {"X", 7, 1, "DBNA090"},
      {"a", 5, 1, "DBNA090"}, {" ", 6, 1, ""},        {" ", 9, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in version " + std::to_string(c.version) + " from " +
                 std::to_string(c.kind));
    EXPECT_EQ(run(eel::check_eel_dbna, eel_dbna().put(124, c.value), {.kind = c.kind, .version = c.version}),
              one(c.code));
  }
  EXPECT_EQ(run(eel::check_eel_dbna, eel_dbna().put(124, "A"), {.version = 6, .flags = TVR_FLAG_SHORT, .remaining = 124}),
            Codes());
}

// ---- DBAN -----------------------------------------------------------------------------------

// An address: country, postcode, place, street, house number.
Rec address(const char* country, const char* plz, const char* ort, const char* street = "Hauptstrasse",
            const char* nr = "1") {
  return Rec(133).put(0, "DBAN").put(4, country).put(7, plz).put(17, ort).put(51, street).put(84, nr);
}

TEST(EelDban, LengthAndIdentifier) {
  expect_cases(eel::check_eel_dban,
               {
                   {"valid", eel_dban(), {}},
                   {"132 bytes", eel_dban().resize(132), {"DBAN910"}},
                   {"4 bytes with RecordFlags 1: a German address without postcode and place", eel_dban().resize(4),
                    {"DBAN018", "DBAN118"}, {.flags = TVR_FLAG_SHORT}},
                   {"3 bytes with RecordFlags 1", eel_dban().resize(3), {"DBAN910"}, {.flags = TVR_FLAG_SHORT}},
                   {"wrong identifier ends the check", eel_dban().put(0, "DBAX").put(7, "X"), {"DBAN001"}},
               });
}

TEST(EelDban, Country) {
  const struct {
    const char* country;
    int kind;
    int date;
    const char* code;
  } cases[] = {
      {"F", 1, 20190615, ""},
      {"XYZ", 1, 20190615, "DBAN012"},
      // Codes of states that no longer exist; "SUD" from December 2012.
      {"YU", 1, 20110615, "DBAN013"},
      {"SCG", 1, 20140615, "DBAN013"},
      {"SUD", 1, 20121130, ""},
      {"SUD", 1, 20121201, "DBAN013"},
      // No fixed abode: SenderKinds 5, 6, 7, 38 and 28 (RVTBA and WLTUV alike).
      {"OFW", 5, 20190615, ""},
      {"OFW", 6, 20190615, ""},
      {"OFW", 7, 20190615, ""},
      {"OFW", 38, 20190615, ""},
      {"OFW", 28, 20190615, ""},
      {"OFW", 1, 20190615, "DBAN014"},
      {"OFW", 2, 20190615, "DBAN014"},
      {"OFW", 24, 20190615, "DBAN014"},
      {"OFW", 31, 20190615, "DBAN014"},
      {"OFW", 46, 20190615, "DBAN014"},
      {"OFW", 39, 20190615, "DBAN014"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " from " + std::to_string(c.kind) + " on " + std::to_string(c.date));
    EXPECT_EQ(run(eel::check_eel_dban, address(c.country, "75001", "Paris"), {.kind = c.kind, .date = c.date}),
              one(c.code));
  }
  // Without fixed abode postcode, place and street may stay blank.
  EXPECT_EQ(run(eel::check_eel_dban, address("OFW", "", "", ""), {.kind = 5}), Codes());
}

// One field changed at a time: each field reaches its check with the
// country code and its kind (the mapping of every result is DEUEV's too, and
// tested there).
TEST(EelDban, OneFieldChanges) {
  const struct {
    const char* country;
    const char* plz;
    const char* ort;
    const char* street;
    const char* nr;
    const char* code;
  } cases[] = {
      {"D", "", "Berlin", "Hauptstrasse", "1", "DBAN018"},
      {"D", "1011", "Berlin", "Hauptstrasse", "1", "DBAN020"},
      {"NL", "1234AB", "Amsterdam", "Dam", "1", "DBAN026"},
      {"NL", "1234 AB", "Amsterdam", "Dam", "1", ""},
      {"D", "10115", "", "Hauptstrasse", "1", "DBAN118"},
      {"D", "10115", "Berlin1", "Hauptstrasse", "1", "DBAN132"},
      {"F", "75001", "Paris-", "Rue Cler", "1", "DBAN144"},
      {"F", "75001", "Paris", "", "1", "DBAN154"},
      {"D", "10115", "Berlin", "", "", ""},
      {"D", "10115", "Berlin", "a", "1", "DBAN158"},
      {"D", "10115", "Berlin", "Hauptstr,", "1", "DBAN168"},
      {"D", "10115", "Berlin", "Hauptstrasse", "1*", "DBAN174"},
      {"D", "10115", "Berlin", "Hauptstrasse", "-1", "DBAN176"},
      {"D", "10115", "Berlin", "Hauptstrasse", "12a/b", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + "/" + c.plz + "/" + c.ort + "/" + c.street + "/" + c.nr);
    EXPECT_EQ(run(eel::check_eel_dban, address(c.country, c.plz, c.ort, c.street, c.nr)), one(c.code));
  }
}

// ADRZU is tested up to processing date 20140600 only.
TEST(EelDban, AddressSupplementUntilMay2014) {
  const struct {
    const char* adrzu;
    const char* code;
  } cases[] = {
      {"c/o  Meier", "DBAN180"}, {"-co", "DBAN185"}, {"c .o", "DBAN188"}, {"c/o Meier, 2. OG", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adrzu);
    EXPECT_EQ(run(eel::check_eel_dban, eel_dban().put(93, c.adrzu), {.date = 20140531}), one(c.code));
    EXPECT_EQ(run(eel::check_eel_dban, eel_dban().put(93, c.adrzu), {.date = 20140601}), Codes());
  }
}

// ---- DBAP and DBID ----------------------------------------------------------------------------

TEST(EelDbap, Fields) {
  expect_cases(
      eel::check_eel_dbap,
      {
          {"valid", eel_dbap(), {}},
          {"ANREDE S", eel_dbap().put(4, "S"), {}},
          {"ANREDE M", eel_dbap().put(4, "M"), {}},
          {"ANREDE X", eel_dbap().put(4, "X"), {"DBAP020"}},
          {"ANREDE blank", eel_dbap().put(4, " "), {"DBAP020"}},
          {"NAME blank", eel_dbap().fill(5, 30, ' '), {"DBAP030"}},
          {"TELEFON blank", eel_dbap().fill(35, 20, ' '), {"DBAP040"}},
          {"no rule after TELEFON", eel_dbap().put(55, "\x01\x02"), {}},
          {"EMAIL blank", eel_dbap().fill(75, 70, ' '), {}},
          {"EMAIL with a blank", eel_dbap().put(75, "lohn @musterfirma.de"), {"DBAP052"}},
          {"EMAIL without an at-sign", eel_dbap().put(75, "lohn.musterfirma.de"), {"DBAP054"}},
          {"EMAIL with the at-sign first", eel_dbap().fill(75, 70, ' ').put(75, "@musterfirma.de"), {"DBAP054"}},
          {"NAME1 blank", eel_dbap().fill(145, 30, ' '), {"DBAP060"}},
          {"PLZ blank", eel_dbap().fill(235, 10, ' '), {"DBAP070"}},
          {"ORT blank", eel_dbap().fill(245, 34, ' '), {"DBAP080"}},
          {"every rule in order", Rec(321).put(0, "DBAP").put(75, "x"),
           {"DBAP020", "DBAP030", "DBAP040", "DBAP054", "DBAP060", "DBAP070", "DBAP080"}},
      });
}

TEST(EelDbap, LengthAndIdentifier) {
  expect_cases(eel::check_eel_dbap,
               {
                   {"320 bytes", eel_dbap().resize(320), {"DBAP910"}},
                   // With RecordFlags 1 a DBAP may end before its ORT, which then reads blank.
                   {"245 bytes with RecordFlags 1", eel_dbap().resize(245), {"DBAP080"}, {.flags = TVR_FLAG_SHORT}},
                   {"246 bytes with RecordFlags 1", eel_dbap().resize(246), {}, {.flags = TVR_FLAG_SHORT}},
                   {"244 bytes with RecordFlags 1", eel_dbap().resize(244), {"DBAP910"}, {.flags = TVR_FLAG_SHORT}},
                   {"wrong identifier ends the check", eel_dbap().put(0, "DBAX").put(4, "X"), {"DBAP010"}},
               });
}

TEST(EelDbid, LengthAndIdentifier) {
  expect_cases(eel::check_eel_dbid,
               {
                   {"valid", eel_dbid(), {}},
                   {"any bytes after the identifier", eel_dbid().put(4, "\x01"), {}},
                   {"wrong identifier", eel_dbid().put(0, "DBIX"), {"DBID010"}},
                   {"43 bytes", eel_dbid().resize(43), {"DBID910"}},
                   {"4 bytes with RecordFlags 1", eel_dbid().resize(4), {}, {.flags = TVR_FLAG_SHORT}},
                   {"3 bytes with RecordFlags 1", eel_dbid().resize(3), {"DBID910"}, {.flags = TVR_FLAG_SHORT}},
               });
}

// ---- through the export ------------------------------------------------------------------------

// A fault in each person block of a complete record of every version shows
// its code in the record's error order: the family name, the postcode, the
// salutation of the contact person (versions 07 to 09) and, the record cut
// by one byte, the length of DBID, its last block.
TEST(EelPersonBlocks, FaultsInTheRecordsErrorOrder) {
  const struct {
    const char* what;
    Rec record;
    const char* timestamp;
    Codes codes;
  } cases[] = {
      {"version 05", dslw_v05(21), kEelV05Date, {"DBNA010", "DBAN020"}},
      {"version 06", dslw_v06(21), kEelV06Date, {"DBNA010", "DBAN020"}},
      {"version 07", dslw_v07_gd23(), kEelV07Date, {"DBNA010", "DBAN020", "DBAP020", "DBID910"}},
      {"version 08", dslw_v08_gd21(8), kEelV08Date, {"DBNA010", "DBAN020", "DBAP020", "DBID910"}},
      {"version 09", dslw_v08_gd21(9), kEelDate, {"DBNA010", "DBAN020", "DBAP020", "DBID910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(check_dslw(c.record, 1, c.timestamp).codes, Codes());
    Rec faulty = c.record;
    const auto at = [&](const char* id) { return static_cast<int>(faulty.str().find(id, 98)); };
    faulty.put(at("DBNA") + 4, "Mu--ller");
    faulty.put(at("DBAN") + 7, "1011 ");
    if (c.record.str().find("DBAP", 98) != std::string::npos) {
      faulty.put(at("DBAP") + 4, "X");
      faulty.resize(faulty.size() - 1);
    }
    EXPECT_EQ(check_dslw(faulty, 1, c.timestamp).codes, c.codes);
  }
}

}  // namespace
}  // namespace tvr::testkit
