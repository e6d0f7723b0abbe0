// DXAV, the exception-agreement application: valid records of each version
// and with every group, the length written back as the groups announce it,
// refused counts, the shortened and longer records, and the group numbers in
// the handle variant's error list.
#include <gtest/gtest.h>

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Options at(const char* date, int flags = 0) {
  Options o;
  o.timestamp = date;
  o.flags = flags;
  return o;
}

CheckResult dxav(const Rec& r, const char* date = kA1Date, int flags = 0) {
  return run_check(tvr_dtval_a1_dxav, r, at(date, flags));
}

TEST(A1Dxav, ValidRecordOfEachVersionInItsWindow) {
  struct Valid {
    const char* version;
    const char* date;
  };
  for (const Valid& v : {Valid{"010100", kA1Date}, Valid{"010200", kDxavDate0102}}) {
    SCOPED_TRACE(v.version);
    const Rec r = a1_dxav(v.version);
    ASSERT_EQ(r.size(), 2948);
    const CheckResult result = dxav(r, v.date);
    EXPECT_EQ(result.codes, Codes{});
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(result.length, 2948);
  }
}

TEST(A1Dxav, EveryGroupAtItsMaximum) {
  const Rec full = a1_dxav("010100", kDxavAllGroups);
  ASSERT_EQ(full.size(), 5081);
  const CheckResult r = dxav(full);
  EXPECT_EQ(r.codes, Codes{});
  EXPECT_EQ(r.length, 5081);
}

// The length written back: 2459 at once, raised by each announced group.
TEST(A1Dxav, LengthGrowsByTheAnnouncedGroups) {
  struct Grown {
    const char* what;
    DxavGroups groups;
    int length;
  };
  for (const Grown& g : {Grown{"second address", {.addresses = 2}, 3178},
                         Grown{"contact address", {.contact_address = true}, 3238},
                         Grown{"two earlier employments", {.earlier = 2}, 3314},
                         Grown{"three places of work", {.places = 3}, 3466},
                         Grown{"contact person", {.contact_person = true}, 3311}}) {
    SCOPED_TRACE(g.what);
    const Rec r = a1_dxav("010100", g.groups);
    ASSERT_EQ(r.size(), g.length);
    const CheckResult result = dxav(r);
    EXPECT_EQ(result.codes, Codes{});
    EXPECT_EQ(result.length, g.length);
  }
}

// A count that fails its own rule announces nothing: none of its groups is
// walked and the length written back does not grow by them. The fields
// behind are read where the record without those groups has them.
TEST(A1Dxav, ARefusedCountAnnouncesNothing) {
  const DxavOffsets o = dxav_offsets();
  struct Refused {
    const char* what;
    Rec record;
    int length;
    Codes codes;
  };
  const Rec v1 = a1_dxav();
  // Without the group the count announces, the sections behind stand where the check reads them.
  const auto without = [&v1](int offset, int size) {
    std::string bytes = v1.str();
    return Rec(bytes.erase(static_cast<std::size_t>(offset), static_cast<std::size_t>(size)));
  };
  const Rec no_address = without(337, 230);
  const Rec no_place = without(o.places, 259);
  const std::vector<Refused> cases = {
      {"ANZAHL-ANSCHRIFT 3", with(no_address, 336, "3"), 2718, {"DXAVP24"}},
      {"ANZAHL-ANSCHRIFT 0", with(no_address, 336, "0"), 2718, {"DXAVP24"}},
      {"ANZAHL-KONTAKTANSCHRIFT 9", with(v1, o.contact_count, "9"), 2948, {"DXAVP26"}},
      {"ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND 5", with(v1, o.earlier - 1, "5"), 2948, {"DXAVP52"}},
      {"ANZAHL-EINSATZORTE 0", with(no_place, o.place_count, "0"), 2689, {"DXAVP62"}},
      {"ANZAHL-EINSATZORTE 4", with(no_place, o.place_count, "4"), 2689, {"DXAVP62"}},
      {"ANZAHL-EINSATZORTE not a digit", with(no_place, o.place_count, "X"), 2689, {"DXAVP62"}},
      {"ANZAHL-ANSPRECHPARTNER 2", with(v1, o.contact_person - 1, "2"), 2948, {"DXAVP72"}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    Options opt = at(kA1Date);
    opt.length = c.record.size();
    const CheckResult r = run_check(tvr_dtval_a1_dxav, c.record, opt);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
  // From 010200 a contact address counts as none; the record keeps its length.
  const CheckResult v2 = dxav(with(a1_dxav("010200"), o.contact_count, "1"), kDxavDate0102);
  EXPECT_EQ(v2.texts, std::vector<std::string>{"DXAVP26 ANZAHL-KONTAKTANSCHRIFT ungleich 0"});
  EXPECT_EQ(v2.length, 2948);
  // A count that breaks only a rule between fields announces its groups.
  const DxavOffsets two = dxav_offsets({.earlier = 2});
  const CheckResult between = dxav(with(a1_dxav("010100", {.earlier = 2}), two.firm + 336, "N"));
  EXPECT_EQ(between.codes, Codes{});
  EXPECT_EQ(between.length, 3314);
}

TEST(A1Dxav, ShortenedAndLongerRecords) {
  struct LengthCase {
    const char* what;
    Rec record;
    const char* date;
    int length;
    int flags;
    Codes codes;
    int written;
  };
  const Rec v1 = a1_dxav("010100");
  const Rec v2 = a1_dxav("010200");
  const Rec full = a1_dxav("010100", kDxavAllGroups);
  const Rec two_places = a1_dxav("010100", {.places = 2});
  const DxavOffsets f = dxav_offsets(kDxavAllGroups);
  const std::vector<LengthCase> cases = {
      {"2448 bytes, RecordFlags 1, 010100", v1, kA1Date, 2448, 1, {}, 2948},
      {"2448 bytes, RecordFlags 1, 010200: GEBURTSLAND missing", v2, kDxavDate0102, 2448, 1, {"DXAV189"}, 2948},
      {"2451 bytes, RecordFlags 1, 010200", v2, kDxavDate0102, 2451, 1, {}, 2948},
      {"2447 bytes, RecordFlags 1", v1, kA1Date, 2447, 1, {"DXAV910"}, 2459},
      {"2458 bytes without RecordFlags 1", v1, kA1Date, 2458, 0, {"DXAV910"}, 2459},
      {"negative length", v1, kA1Date, -1, 0, {"DXAV910"}, -1},
      // At least 2459 bytes pass the length step; the missing bytes read as blanks.
      {"2459 bytes without RecordFlags 1: the closing RESERVE missing", v1, kA1Date, 2459, 0, {}, 2948},
      {"2459 bytes without RecordFlags 1, two places of work: the authorised body cut, what follows read blank",
       two_places, kA1Date, 2459, 0,
       {"DXAVP70", "DXAV703", "DXAVP72", "DXAVP86", "DXAVP88", "DXAV823", "DXAV830", "DXAV840", "DXAV841"}, 3207},
      {"every group, cut behind the closing part's declarations", full, kA1Date, 5081 - 500, 1, {}, 5081},
      {"every group, cut inside the third place of work: its bytes and what follows read blank", full, kA1Date,
       f.places + 2 * 259 + 10, 1,
       {"DXAV850", "DXAVP66", "DXAV643", "DXAV650", "DXAV660", "DXAVP68", "DXAVP70", "DXAV703", "DXAVP72"}, 4718},
      {"a blank byte more with RecordFlags 2", Rec(v1.str() + " "), kA1Date, 2949, 2, {}, 2948},
      {"a filled byte more with RecordFlags 2", Rec(v1.str() + "X"), kA1Date, 2949, 2, {"DXAV910"}, 2948},
      {"a blank byte more without RecordFlags 2", Rec(v1.str() + " "), kA1Date, 2949, 0, {"DXAV910"}, 2948},
      {"field errors, then the surplus", with(Rec(v1.str() + "X"), 128, "Q"), kA1Date, 2949, 0,
       {"DXAV100", "DXAV910"}, 2948},
      {"every group, a byte more", Rec(full.str() + "X"), kA1Date, 5082, 0, {"DXAV910"}, 5081},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    Options o = at(c.date, c.flags);
    o.length = c.length;
    const CheckResult r = run_check(tvr_dtval_a1_dxav, c.record, o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.written);
  }
}

// The closing RESERVE over its full width, its last byte the record's last.
TEST(A1Dxav, ClosingReserveToItsLastByte) {
  const Rec v1 = a1_dxav("010100");
  const Rec v2 = a1_dxav("010200");
  EXPECT_EQ(dxav(with(v1, 2947, "X")).codes, Codes{"DXAVP90"});
  EXPECT_EQ(dxav(with(v1, 2448, "X")).codes, Codes{"DXAVP90"});
  EXPECT_EQ(dxav(with(v2, 2947, "X"), kDxavDate0102).codes, Codes{"DXAVP90"});
  EXPECT_EQ(dxav(with(v2, 2451, "X"), kDxavDate0102).codes, Codes{"DXAVP90"});
  EXPECT_EQ(dxav(with(v2, 2448, "500"), kDxavDate0102).codes, Codes{"DXAV189"});
}

TEST(A1Dxav, NineErrorsEndTheCheck) {
  const CheckResult r = dxav(a1_dxav_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, (Codes{"DXAVv01", "DXAV100", "DXAV210", "DXAV340", "DXAV490", "DXAVP58", "DXAVP98", "DXAV772",
                            "DXAV844"}));
  EXPECT_EQ(r.length, 5081);
  EXPECT_EQ(r.texts[0], "DXAVv01 EMPFAENGERNUMMER fehlerhaft");
  EXPECT_EQ(r.texts[4], "DXAV490 ENDE-BESCHAEFTIGUNG fehlt");
}

// The handle variant: errors in repeated groups carry the group's number.
TEST(A1Dxav, GroupNumbersInTheHandleVariant) {
  const DxavOffsets o = dxav_offsets(kDxavAllGroups);
  Rec r = a1_dxav("010100", kDxavAllGroups);
  r.put(o.address2 + 229, "X")                // DXAVP92, second address
      .put(o.contact, "Q")                    // DXAV270, the contact address
      .put(o.earlier + 183 + 8, "20151232")   // DXAVP56, second earlier employment
      .put(o.places + 259 + 156, "ABC")       // DXAV850, second place of work
      .fill(o.contact_person + 121, 20, ' ');  // DXAVP80, the contact person
  HandlePtr h = make_handle(1, 0, kA1Date, 20);
  const HandleListResult result = run_handle_list(tvr_dtval_a1_dxav_v2, r, h.get());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.length, 5081);
  ASSERT_EQ(result.entries.size(), 5u);
  EXPECT_EQ(result.entries[0], (HandleEntry{"DXAVP92", "DXAVP92 RESERVE Anschrift nicht Grundstellung", 2, 1}));
  EXPECT_EQ(result.entries[1].code, "DXAV270");
  EXPECT_EQ(result.entries[1].value, 0);
  EXPECT_EQ(result.entries[2], (HandleEntry{"DXAVP56", "DXAVP56 EINSATZZEITRAUM-ENDE unzulaessig", 2, 1}));
  EXPECT_EQ(result.entries[3], (HandleEntry{"DXAV850", "DXAV850 LAENDERSCHLUESSEL Einsatzort unzulaessig", 2, 1}));
  EXPECT_EQ(result.entries[4].code, "DXAVP80");
  EXPECT_EQ(result.entries[4].value, 0);
}

}  // namespace
}  // namespace tvr::testkit
