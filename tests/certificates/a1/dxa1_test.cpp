// DXA1, the posting application: valid records of each version and with
// every group, the version windows, the length written back as the groups
// announce it, the shortened and longer records, and the group numbers in
// the handle variant's error list.
#include <gtest/gtest.h>

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Builds the options for one check from a processing date and a flags word.
Options at(const char* date, int flags = 0) {
  Options o;
  o.timestamp = date;
  o.flags = flags;
  return o;
}

// Runs a record through the plain export. The default date kA1Date lies in the 010200 window, so
// records of other versions must pass their own date.
CheckResult dxa1(const Rec& r, const char* date = kA1Date, int flags = 0) {
  return run_check(tvr_dtval_a1_dxa1, r, at(date, flags));
}

// Each version's base record passes without codes at a date of its window and writes back 1423,
// the length with no optional groups.
TEST(A1Dxa1, ValidRecordOfEachVersionInItsWindow) {
  struct Valid {
    const char* version;
    const char* date;
  };
  for (const Valid& v : {Valid{"010100", kDxa1Date0101}, Valid{"010200", kA1Date}, Valid{"010300", kDxa1Date0103}}) {
    SCOPED_TRACE(v.version);
    const CheckResult r = dxa1(a1_dxa1(v.version), v.date);
    EXPECT_EQ(r.codes, Codes{});
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, 1423);
  }
}

// 3688 is the record with every group at the maximum a1_dxa1 builds, and the check writes back
// that same length.
TEST(A1Dxa1, EveryGroupAtItsMaximum) {
  const Rec full = a1_dxa1("010200", kDxa1AllGroups);
  ASSERT_EQ(full.size(), 3688);
  const CheckResult r = dxa1(full);
  EXPECT_EQ(r.codes, Codes{});
  EXPECT_EQ(r.length, 3688);
}

// The length written back: 1423 at once, raised by each announced group.
TEST(A1Dxa1, LengthGrowsByTheAnnouncedGroups) {
  struct Grown {
    const char* what;
    Dxa1Groups groups;
    int length;
  };
  // Each increase is one group's size over 1423: a second address 230, a contact address 290, the
  // DRV or ABV part 465, two sites 2 x 259 = 518, three periods 3 x 16 = 48, a replaced person 262
  // and a contact person 161.
  for (const Grown& g : {Grown{"second address", {.addresses = 2}, 1653},
                         Grown{"contact address", {.contact_address = true}, 1713},
                         Grown{"DRV", {.responsibility = '1'}, 1888}, Grown{"ABV", {.responsibility = '2'}, 1888},
                         Grown{"two sites", {.sites = 2}, 1941}, Grown{"three periods", {.periods = 3}, 1471},
                         Grown{"replaced person", {.replaced = true}, 1685},
                         Grown{"contact person", {.contact_person = true}, 1584}}) {
    SCOPED_TRACE(g.what);
    const Rec r = a1_dxa1("010200", g.groups);
    ASSERT_EQ(r.size(), g.length);
    const CheckResult result = dxa1(r);
    EXPECT_EQ(result.codes, Codes{});
    EXPECT_EQ(result.length, g.length);
  }
}

// A count that fails its own rule announces nothing: none of its groups is
// walked and the length written back does not grow.
TEST(A1Dxa1, ARefusedCountAnnouncesNothing) {
  // Base-record offsets: each count set to 9 on the 1423-byte record must give only its own code,
  // with none from the groups it would announce.
  const Dxa1Offsets o = dxa1_offsets();
  struct Refused {
    const char* what;
    int offset;
    const char* value;
    const char* code;
  };
  for (const Refused& c : {Refused{"ANZAHL-ANSCHRIFT", 336, "9", "DXA1P22"},
                           Refused{"ANZAHL-KONTAKTANSCHRIFT", o.contact_count, "9", "DXA1P27"},
                           Refused{"ZUSTAENDIGKEIT-DRV-ABV", o.zustaendigkeit, "9", "DXA1P35"},
                           Refused{"ANZAHL-BESCHAEFTIGUNGSSTELLE", o.posting + 25, "9", "DXA1P45"},
                           Refused{"ANZAHL-ENTSENDUNG", o.deployment + 1, "9", "DXA1P50"},
                           Refused{"ANZAHL-ABLOESUNG", o.replacement + 1, "9", "DXA1P55"},
                           Refused{"ANZAHL-KONTAKTPERSON-AG", o.employment + 314, "9", "DXA1P71"}}) {
    SCOPED_TRACE(c.what);
    const CheckResult r = dxa1(with(a1_dxa1(), c.offset, c.value));
    EXPECT_EQ(r.codes, Codes{c.code});
    EXPECT_EQ(r.length, 1423);
  }
  // From 010300 a contact address counts as none; the record stays 1423 bytes.
  const CheckResult v3 = dxa1(with(a1_dxa1("010300"), o.contact_count, "1"), kDxa1Date0103);
  // Below 010300 the same code reads 'ungleich 0 und 1', as SecondTextsOfACode shows.
  EXPECT_EQ(v3.texts, std::vector<std::string>{"DXA1P27 ANZAHL-KONTAKTANSCHRIFT ungleich 0"});
  EXPECT_EQ(v3.length, 1423);
}

// Each record is checked with the given length and flags in place of its size. With RecordFlags 1,
// a 010100 or 010200 record may end at byte 923, where the closing RESERVE starts, and a 010300
// record at 926, after its 3-byte GEBURTSLAND. Anything shorter, or shorter than 1423 without the
// flag, draws DXA1910.
TEST(A1Dxa1, ShortenedAndLongerRecords) {
  struct LengthCase {
    const char* what;
    Rec record;
    const char* date;
    int length;
    int flags;
    Codes codes;
    int written;
  };
  const Rec v2 = a1_dxa1("010200");
  const Rec v3 = a1_dxa1("010300");
  const Rec full = a1_dxa1("010200", kDxa1AllGroups);
  // A negative length draws DXA1910 and comes back unchanged. With RecordFlags 2, one surplus byte
  // passes only if it is blank. Field errors are reported before the surplus.
  const std::vector<LengthCase> cases = {
      {"923 bytes, RecordFlags 1, 010200", v2, kA1Date, 923, 1, {}, 1423},
      {"923 bytes, RecordFlags 1, 010100", a1_dxa1("010100"), kDxa1Date0101, 923, 1, {}, 1423},
      {"923 bytes, RecordFlags 1, 010300: GEBURTSLAND missing", v3, kDxa1Date0103, 923, 1, {"DXA1189"}, 1423},
      {"926 bytes, RecordFlags 1, 010300", v3, kDxa1Date0103, 926, 1, {}, 1423},
      {"922 bytes, RecordFlags 1", v2, kA1Date, 922, 1, {"DXA1910"}, 1423},
      {"1422 bytes without RecordFlags 1", v2, kA1Date, 1422, 0, {"DXA1910"}, 1423},
      {"negative length", v2, kA1Date, -1, 0, {"DXA1910"}, -1},
      {"every group, cut behind the closing part's declarations", full, kA1Date, 3688 - 500, 1, {}, 3688},
      {"every group, cut inside a site: its bytes and what follows read blank", full, kA1Date,
       dxa1_offsets(kDxa1AllGroups).sites + 10, 1,
       {"DXA1P48", "DXA1P47", "DXA1663", "DXA1P46", "DXA1P48", "DXA1P47", "DXA1663", "DXA1P46", "DXA1P48"}, 3185},
      {"a blank byte more with RecordFlags 2", Rec(v2.str() + " "), kA1Date, 1424, 2, {}, 1423},
      {"a filled byte more with RecordFlags 2", Rec(v2.str() + "X"), kA1Date, 1424, 2, {"DXA1910"}, 1423},
      {"a blank byte more without RecordFlags 2", Rec(v2.str() + " "), kA1Date, 1424, 0, {"DXA1910"}, 1423},
      {"field errors, then the surplus", with(Rec(v2.str() + "X"), 128, "Q"), kA1Date, 1424, 0,
       {"DXA1100", "DXA1910"}, 1423},
      {"every group, a byte more", Rec(full.str() + "X"), kA1Date, 3689, 0, {"DXA1910"}, 3688},
  };
  // In the every-group cases, 3688 - 500 = 3188 ends exactly where the closing RESERVE starts. A
  // cut 10 bytes into the first site leaves the following site bytes blank, so the site codes
  // repeat until the nine-code limit.
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    Options o = at(c.date, c.flags);
    o.length = c.length;
    const CheckResult r = run_check(tvr_dtval_a1_dxa1, c.record, o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.written);
  }
}

// The check ends at nine codes, the ninth here being the employer's DXA1910 with its own text.
TEST(A1Dxa1, NineErrorsEndTheCheck) {
  const CheckResult r = dxa1(a1_dxa1_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, (Codes{"DXA1v01", "DXA1100", "DXA1210", "DXA1P32", "DXA1500", "DXA1P46", "DXA1P52", "DXA1810",
                            "DXA1910"}));
  EXPECT_EQ(r.texts[8], "DXA1910 LAENDERSCHLUESSEL ungleich '000'");
}

// The codes with a second text: the text by version and rule, the
// underscore printed as a blank.
TEST(A1Dxa1, SecondTextsOfACode) {
  // Base offsets again. DXA1P27 and DXA1830 change their text with the version, and DXA1590 names
  // BEFRISTUNG-ENTSENDUNG from 010200.
  const Dxa1Offsets o = dxa1_offsets();
  struct Text {
    const char* what;
    Rec record;
    const char* date;
    const char* text;
  };
  for (const Text& t : {
           Text{"ANZAHL-KONTAKTANSCHRIFT below 010300", with(a1_dxa1(), o.contact_count, "2"), kA1Date,
                "DXA1P27 ANZAHL-KONTAKTANSCHRIFT ungleich 0 und 1"},
           Text{"BEGINN-ENTSENDUNG from 010200", with(a1_dxa1(), o.posting + 4, "00000000"), kA1Date,
                "DXA1590 BEFRISTUNG-ENTSENDUNG Es wurden keine weit. Angaben uebermittelt"},
           Text{"byte 13 below 010300", with(a1_dxa1(), o.employment + 13, "X"), kA1Date,
                "DXA1830 ZAHLUNG-SV-BEITRAEGE-VOR-ENTSENDUNG ungleich 'J' oder 'N'"},
           Text{"GELTUNG from 010300", with(a1_dxa1("010300"), o.employment + 13, "X"), kDxa1Date0103,
                "DXA1830 GELTUNG ungleich 'J' oder 'N'"},
           Text{"the employer's LAENDERSCHLUESSEL", with(a1_dxa1(), o.employment + 185, "ABC"), kA1Date,
                "DXA1910 LAENDERSCHLUESSEL ungleich '000'"},
       }) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(dxa1(t.record, t.date).texts, std::vector<std::string>{t.text});
  }
}

// The handle variant: errors in repeated groups carry the group's number.
TEST(A1Dxa1, GroupNumbersInTheHandleVariant) {
  // Places one error each in the second address, the second site's last RESERVE byte (sites + 259
  // + 258), the second period's ENDE (periods + 16 + 8) and the contact GESCHLECHT. The entries
  // come in record order, with group number 2 for the repeated groups and 0 for the contact
  // address.
  const Dxa1Offsets o = dxa1_offsets(kDxa1AllGroups);
  const Rec r = with(with(with(with(a1_dxa1("010200", kDxa1AllGroups), o.address2, "3"), o.sites + 259 + 258, "X"),
                          o.periods + 16 + 8, "20170631"),
                     o.contact, "Q");
  HandlePtr h = make_handle(1, 0, kA1Date, 20);
  const HandleListResult result = run_handle_list(tvr_dtval_a1_dxa1_v2, r, h.get());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.length, 3688);
  EXPECT_EQ(result.entries, (std::vector<HandleEntry>{
                                {"DXA1210", "DXA1210 ANSCHRIFTSART ungleich 1 oder 2", 2, 1},
                                {"DXA1270", "DXA1270 GESCHLECHT Kontaktanschrift ungleich 'M', 'W' oder 'X'", 0, 1},
                                {"DXA1P49", "DXA1P49 RESERVE Beschaeftigungsstelle nicht Grundstellung", 2, 1},
                                {"DXA1P52", "DXA1P52 ENDE-ENTSENDUNG Zeitraum unzulaessig", 2, 1},
                            }));
}

}  // namespace
}  // namespace tvr::testkit
