// The euBP DSAN record and its DBKN and DBS3 blocks through the export: a
// valid record of each version, one-field changes in the order of the rules,
// the occupation key with its Personengruppe, and records that end inside a
// person group, its entries or a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "audit/eubp/versioned_record_checks.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::Rec;

// The group count at 115 is three bytes in VERNR 04 ("000") and two in VERNR 03 (" 1"), so the
// first group starts at 115 + 3 = 118 here and at 115 + 2 = 117 below.
constexpr int kGroup = 118;                // the VERNR 04 group's start
constexpr int kGroup03 = 117;              // the VERNR 03 group's start
// In both versions the accident-insurance entries begin 606 bytes into the group, e.g. 118 + 606 =
// 724 for VERNR 04.
constexpr int kEntry = kGroup + 606;       // the VERNR 04 entry's start
constexpr int kEntry03 = kGroup03 + 606;   // the VERNR 03 entry's start
// The VERNR 04 entry is 61 bytes: its three-byte number sits at entry + 58, as the
// AccidentInsuranceEntries test writes it.
constexpr int kDbkn = kEntry + 61;         // the VERNR 04 DBKN block's start
constexpr int kDbs3 = kDbkn + 26;          // ... and DBS3's
// 118 + 606 + 61 + 26 + 27 = 838, so DBKN takes 26 bytes and DBS3 27; the end mark is written at
// this offset.
constexpr int kLength04 = kDbs3 + 27;      // the VERNR 04 record without its end mark
// The VERNR 03 entry is 29 bytes (its number at entry + 26, three bytes), giving 117 + 606 + 29 +
// 26 + 27 = 805.
constexpr int kLength03 = kGroup03 + 606 + 29 + 26 + 27;

// Defaults to the processing date of the newer version and no RecordFlags, so most tests check
// VERNR 04 unless they pass the older date.
testkit::CheckResult run(const Rec& rec, const char* timestamp = testkit::kEubpNewDate, int flags = 0) {
  return run_employer_record(tvr_dtval_eubp_dsan, rec, timestamp, flags);
}

TEST(EubpDsan, ValidRecordOfEachVersion) {
  // Both valid records must pass with no codes and report the lengths 838 and 805.
  expect_valid_of_each_version(tvr_dtval_eubp_dsan, testkit::eubp_dsan, kLength04, kLength03);
}

// The record is built with more than enough faults; the check stops at the ninth, so the codes
// list the first nine rules hit in rule order.
TEST(EubpDsan, NineErrorsEndTheCheck) {
  const testkit::CheckResult r = run(testkit::eubp_dsan_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, (Codes{"DSAN080", "DSAN090", "DSAN100", "DSAN120", "DSAN172", "DSAN190", "DSAN220",
                            "DSAN320", "DSAN330"}));
}

// Each change names a case, picks the version of the valid record, writes one text at one offset
// and expects exactly the listed codes in that order.
void run_changes(const std::vector<VersionedChange>& changes) {
  expect_versioned_changes(tvr_dtval_eubp_dsan, testkit::eubp_dsan, changes);
}

// The fixed part and the person group, one field changed in the valid
// record, the codes in the order of the rules.
TEST(EubpDsan, FixedPartAndGroupFields) {
  // Eight blanks fill one date field; a blank entry date is refused, while a blank birth date
  // passes.
  const std::string blank8(8, ' ');
  // VERSICHERUNGSNUMMER spans 83 to 102 and AKTENZEICHEN-VERURSACHER 103 to 114, so the 32 blanks
  // at 83 clear both. Either one left filled is enough, and then no code is raised.
  run_changes({
      {"both identifiers blank", true, 83, std::string(32, ' '), {"DSAN090", "DSAN100"}},
      {"AKTENZEICHEN-VERURSACHER alone", true, 103, std::string(12, ' '), {}},
      {"VERSICHERUNGSNUMMER alone", true, 83, std::string(20, ' '), {}},
      {"group count no number", true, 115, "0X1", {"DSAN110"}},
      {"group count 0", true, 115, "000", {"DSAN112"}},
      {"group count of VERNR 03", false, 115, " 1", {"DSAN110"}},
      {"validity date no number", true, kGroup, "2016010 ", {"DSAN120"}},
      {"validity date day 32", true, kGroup, "20160132", {"DSAN122"}},
      {"change stamp no number", true, kGroup + 27, "X", {"DSAN130"}},
      {"change date and time", true, kGroup + 8, "20160230250000", {"DSAN132", "DSAN134"}},
      {"first entry date no number", true, kGroup + 68, "2015010X", {"DSAN160"}},
      {"first entry date month 13", true, kGroup + 68, "20151301", {"DSAN162"}},
      {"first entry date given", true, kGroup + 68, "20100101", {}},
      {"entry date blank", true, kGroup + 76, blank8, {"DSAN170"}},
      {"entry date day 0", true, kGroup + 76, "20150100", {"DSAN172"}},
      {"leaving date no number", true, kGroup + 84, "2016 101", {"DSAN180"}},
      {"leaving date day 31 in June", true, kGroup + 84, "20160631", {"DSAN182"}},
      {"name blank", true, kGroup + 92, std::string(30, ' '), {"DSAN190"}},
      {"sex blank", true, kGroup + 182, " ", {"DSAN220"}},
      {"sex W", true, kGroup + 182, "W", {}},
      {"birth date of VERNR 03 invalid", false, kGroup03 + 292, "19801301", {"DSAN292"}},
      {"birth date of VERNR 03 no number", false, kGroup03 + 292, "1980010X", {"DSAN290"}},
      {"birth date of VERNR 04 not tested as a date", true, kGroup + 292, "19801301", {}},
      {"birth date of VERNR 04 no number", true, kGroup + 292, "1980010X", {"DSAN290"}},
      {"birth date blank", true, kGroup + 292, blank8, {}},
      {"date of death no number", true, kGroup + 337, "2016013X", {"DSAN320"}},
      {"date of death invalid", true, kGroup + 337, "20160230", {"DSAN322"}},
      {"indicator O or W", true, kGroup + 345, "X", {"DSAN330"}},
      {"indicator J or N", true, kGroup + 346, " ", {"DSAN340"}},
      {"number of VERNR 03", false, kGroup03 + 347, "12345 7890", {"DSAN350"}},
      {"number of VERNR 03 given", false, kGroup03 + 347, "1234567890", {}},
      {"second number of VERNR 03", false, kGroup03 + 357, "1234567X", {"DSAN360"}},
      {"VERNR 04 has neither number", true, kGroup + 347, "X234567890X234567", {}},
      {"digit or blank", true, kGroup + 410, "X", {"DSAN390"}},
      {"indicator at 411", true, kGroup + 411, "X", {"DSAN400"}},
      {"number at 412", true, kGroup + 412, "1 3", {"DSAN410"}},
      {"number at 415", true, kGroup + 415, "123456789X", {"DSAN420"}},
      {"digits at 462 to 465", true, kGroup + 462, "X  X", {"DSAN460", "DSAN470", "DSAN480", "DSAN490"}},
      {"indicators at 466 to 468", true, kGroup + 466, "XJ ", {"DSAN500", "DSAN510"}},
      {"indicator at 469", true, kGroup + 469, "3", {"DSAN515"}},
      {"indicator at 469 is 2", true, kGroup + 469, "2", {}},
      {"establishment number 00000000", true, kGroup + 470, "00000000", {}},
      {"establishment number valid", true, kGroup + 470, "12345671", {}},
      {"establishment number refused", true, kGroup + 470, "12345678", {"DSAN520"}},
      {"establishment number's rest", true, kGroup + 478, "1", {"DSAN520"}},
      {"signs", true, kGroup + 485, "X0000000000X", {"DSAN529", "DSAN534"}},
      {"signed amounts", true, kGroup + 485, "+00000 0000-", {"DSAN530"}},
      {"second signed amount", true, kGroup + 496, "-000000000X", {"DSAN535"}},
      {"second signed amount given", true, kGroup + 496, "+0000012345", {}},
      {"establishment number at 507 valid", true, kGroup + 507, "12345671", {}},
      {"establishment number at 507 no number", true, kGroup + 507, "1234567X", {"DSAN540"}},
      {"establishment number at 507's rest alone", true, kGroup + 515, "X", {"DSAN540", "DSAN540"}},
      {"digit 0 to 3", true, kGroup + 522, "4", {"DSAN545"}},
      {"indicator at 558", true, kGroup + 558, "X", {"DSAN555"}},
      {"number at 559", true, kGroup + 559, "12 4", {"DSAN560"}},
      {"KENNZGLE", true, kGroup + 563, " ", {"DSAN565"}},
      {"KENNZGLE J with KENNZVERZGLE blank", true, kGroup + 563, "J ", {"DSAN572"}},
      {"KENNZGLE J with KENNZVERZGLE J", true, kGroup + 563, "JJ", {}},
      {"KENNZVERZGLE X", true, kGroup + 564, "X", {"DSAN570"}},
      {"KENNZVERZRVFGB and KENNZVERZRVPGB", true, kGroup + 565, "XX", {"DSAN575", "DSAN580"}},
      {"KENNZVERZRVFGB and KENNZVERZRVPGB J and N", true, kGroup + 565, "JN", {}},
      {"indicators at 567 to 571", true, kGroup + 567, "X J N", {"DSAN585", "DSAN590", "DSAN600"}},
      {"indicators at 570 and 571", true, kGroup + 570, "JX", {"DSAN605"}},
      {"indicator at 569 and 570", true, kGroup + 569, "NX", {"DSAN600"}},
      {"indicator at 568", true, kGroup + 568, "X", {"DSAN590"}},
      {"digit at 572 no digit", true, kGroup + 572, " ", {"DSAN610"}},
      {"digit at 572 above 2", true, kGroup + 572, "3", {"DSAN612"}},
      {"indicator at 573", true, kGroup + 573, "X", {"DSAN615"}},
      {"begin date", true, kGroup + 574, "2016010X", {"DSAN620"}},
      {"begin date invalid", true, kGroup + 574, "20161301", {"DSAN622"}},
      {"end date", true, kGroup + 582, "X0160101", {"DSAN630"}},
      {"end date invalid", true, kGroup + 582, "20160431", {"DSAN632"}},
      {"date at 590", true, kGroup + 590, "2016 101", {"DSAN640"}},
      {"date at 590 invalid", true, kGroup + 590, "20150229", {"DSAN642"}},
      {"dates given", true, kGroup + 574, "201601012016123120160229", {}},
      {"reserve", true, kGroup + 600, "X", {"DSAN760"}},
      {"entry count no digit", true, kGroup + 605, "X", {"DSAN800"}},
      {"end mark", true, kLength04, "X", {"DSAN850"}},
  });
}

// The country code only tells a domestic address; the VERNR 03 postcode
// rules, none in VERNR 04.
TEST(EubpDsan, PostcodeByCountryAndVersion) {
  // The country code is the three bytes at group + 183 and the postcode follows at + 186. A blank
  // or "D" country means domestic, where a five-digit postcode below 01000 or a longer one is
  // refused. Abroad, only a blank postcode raises DSAN240.
  run_changes({
      {"domestic 00123", false, kGroup03 + 183, "   00123     ", {"DSAN242"}},
      {"D and 00123", false, kGroup03 + 183, "D  00123     ", {"DSAN242"}},
      {"abroad 00123", false, kGroup03 + 183, "A  00123     ", {}},
      {"abroad blank", false, kGroup03 + 183, "A            ", {"DSAN240"}},
      {"domestic blank", false, kGroup03 + 183, "D            ", {"DSAN240"}},
      {"domestic four digits", false, kGroup03 + 183, "D  1011      ", {"DSAN242"}},
      {"domestic more than five bytes", false, kGroup03 + 183, "D  10115 A   ", {"DSAN242"}},
      {"domestic 01000", false, kGroup03 + 183, "D  01000     ", {}},
      {"VERNR 04 blank", true, kGroup + 183, "D            ", {}},
      {"VERNR 04 00123", true, kGroup + 183, "D  00123     ", {}},
  });
}

// The occupation key: the five-character form with blanks from its sixth
// byte on is judged in the older form at 20111001, every other in the
// nine-digit form; the Personengruppe (-1 when not three digits) goes with it.
TEST(EubpDsan, OccupationKeyAndPersonengruppe) {
  // The nine-byte key is followed at key + 9 by the three-digit Personengruppe. In "01111    101"
  // the five-digit form with blanks is judged as the older form, and 101 is its group.
  const int key = kGroup + 450;
  run_changes({
      {"older form", true, key, "01111    101", {}},
      {"older form, the last byte not read", true, key, "01111   1101", {}},
      {"older form unknown", true, key, "01011    101", {"DSAN440"}},
      {"older form fifth digit 8", true, key, "01118    101", {"DSAN440"}},
      {"older form fifth digit 0 for 207", true, key, "01110    207", {}},
      {"Personengruppe blank: the key judged with -1", true, key, "01110       ", {"DSAN440", "DSAN450"}},
      {"Personengruppe blank, a nine-digit key", true, key, "011041111   ", {"DSAN450"}},
      {"nine digits out of range", true, key, "011045111101", {"DSAN440"}},
      {"older form's bytes with a feature", true, key, "01111X   101", {"DSAN440"}},
      {"key blank", true, key, "         101", {}},
      {"Personengruppe not three digits", true, key + 9, "10 ", {"DSAN450"}},
  });
}

// The accident-insurance entries of each version.
TEST(EubpDsan, AccidentInsuranceEntries) {
  // VERNR 03 entries hold UV-Grund (3 bytes), a number from offset 3, the Gefahrtarifstelle at 18
  // and a count at 26. VERNR 04 entries hold 15-byte BBNRUV at 0 and BBNRGTST at 35, both allowed
  // blank, and a count at 58.
  run_changes({
      {"UV-Grund B07", false, kEntry03, "B07", {"DSAN810"}},
      {"UV-Grund C06", false, kEntry03, "C06", {}},
      {"UV-Grund blank", false, kEntry03, "   ", {}},
      {"number refused", false, kEntry03 + 3, "12345678", {"DSAN820"}},
      {"number's rest", false, kEntry03 + 11, "X", {"DSAN820"}},
      {"number blank", false, kEntry03 + 3, std::string(8, ' '), {"DSAN820"}},
      {"Gefahrtarifstelle blank", false, kEntry03 + 18, std::string(8, ' '), {"DSAN830"}},
      {"number of VERNR 03", false, kEntry03 + 26, "0 1", {"DSAN840"}},
      {"BBNRUV refused", true, kEntry, "12345678", {"DSAN810"}},
      {"BBNRUV's rest", true, kEntry + 8, "X", {"DSAN810"}},
      {"BBNRUV blank", true, kEntry, std::string(15, ' '), {}},
      {"BBNRGTST refused", true, kEntry + 35, "1234567X", {"DSAN820"}},
      {"BBNRGTST blank", true, kEntry + 35, std::string(15, ' '), {}},
      {"number of VERNR 04", true, kEntry + 58, "X01", {"DSAN840"}},
  });
  // The second texts of VERNR 04.
  Rec rec = testkit::eubp_dsan().put(kEntry, "12345678").put(kEntry + 35, "12345678");
  // Both numbers are refused, so two texts are expected, one per rule, in rule order.
  testkit::CheckResult r = run(rec);
  // Asserted rather than expected, so the indexing below never reads past the list.
  ASSERT_EQ(r.texts.size(), 2u);
  // rfind with position 0 returns 0 only when the text begins with the given prefix.
  EXPECT_EQ(r.texts[0].rfind("DSAN810 BBNRUV ungleich", 0), 0u) << r.texts[0];
  EXPECT_EQ(r.texts[1].rfind("DSAN820 BBNRGTST ungleich", 0), 0u) << r.texts[1];
}

// The DBKN and DBS3 blocks, and the markers that announce them.
TEST(EubpDsan, Blocks) {
  // MMKN at group + 598 and MMS2 at group + 599 announce DBKN and DBS3. Writing "DBS3" where DBKN
  // should start makes the announced DBKN missing, so DSAN752 is raised.
  run_changes({
      {"DBKN text blank", true, kDbkn + 4, std::string(12, ' '), {"DBKN010"}},
      {"DBKN date no number", true, kDbkn + 16, "2016010X", {"DBKN020"}},
      {"DBKN date invalid", true, kDbkn + 16, "20160230", {"DBKN022"}},
      {"DBKN date blank", true, kDbkn + 16, std::string(8, ' '), {}},
      {"DBKN number", true, kDbkn + 24, "0X", {"DBKN030"}},
      {"DBS3 fields", true, kDbs3 + 4, "X1 20X0 X000 000000000 ",
       {"DBS3010", "DBS3020", "DBS3030", "DBS3040", "DBS3050", "DBS3060", "DBS3070"}},
      {"MMKN J without DBKN", true, kDbkn, "DBS3", {"DSAN752"}},
      {"MMS2 J with a block beginning DBS2", true, kDbs3, "DBS2", {"DSAN757"}},
      {"MMKN neither N nor J, taken as N", true, kGroup + 598, "X", {"DSAN750", "DSAN757"}},
      {"MMS2 neither N nor J, taken as N", true, kGroup + 599, "X", {"DSAN755", "DSAN910"}},
  });
  // Both markers "N" and no blocks.
  Rec none = testkit::eubp_dsan().put(kGroup + 598, "NN").resize(kDbkn).append("E");
  // With both markers "N" the record ends at the entries; the length stays kDbkn, so the appended
  // end mark is not counted in it.
  testkit::CheckResult r = run(none);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, kDbkn);
  // MMS2 "J" alone: DBS3 follows the entries.
  Rec dbs3 = testkit::eubp_dsan().put(kGroup + 598, "N").resize(kDbkn).append(testkit::eubp_dbs3()).append("E");
  EXPECT_EQ(run(dbs3).codes, Codes());
}

// The minimum length by processing date; a VERNR 04 record of 117 bytes
// reads no third digit of its count.
TEST(EubpDsan, MinimumLength) {
  // The same 117-byte cut is refused under the newer date and under the date that accepts both
  // versions; a VERNR 03 record is refused at 116 under the older date.
  EXPECT_EQ(run(testkit::eubp_dsan().resize(117).put(0, "XXXX")).codes, Codes{"DSAN910"});
  EXPECT_EQ(run(testkit::eubp_dsan().resize(117), testkit::kEubpBothDate).codes, Codes{"DSAN910"});
  EXPECT_EQ(run(testkit::eubp_dsan(false).resize(116), testkit::kEubpOldDate).codes, Codes{"DSAN910"});
}

// A record that ends inside a person group or inside the entries it
// announces: "DSAN910" ends the check before the cut stretch is read, with
// and without RecordFlags 1.
TEST(EubpDsan, RecordEndingInsideAGroupOrItsEntries) {
  // Each case cuts a valid record of one version to a length that ends before a stretch the record
  // announces.
  struct {
    const char* what;
    bool new_version;
    int length;
  } const cases[] = {
      {"VERNR 04 inside the group", true, kGroup + 605},
      {"VERNR 03 inside the group", false, kGroup03 + 300},
      {"VERNR 04 inside the entry", true, kEntry + 60},
      {"VERNR 03 inside the entry", false, kEntry03 + 28},
      {"VERNR 04 without its entry", true, kEntry},
  };
  // Each case runs twice: once without flags and once under TVR_FLAG_SHORT.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Rec rec = testkit::eubp_dsan(c.new_version).resize(c.length);
    const char* date = c.new_version ? testkit::kEubpNewDate : testkit::kEubpOldDate;
    // RecordFlags 1 pads only short blocks, never a cut group or entry, so both runs must give the
    // single DSAN910.
    for (const int flags : {0, static_cast<int>(TVR_FLAG_SHORT)}) {
      const testkit::CheckResult r = run(rec, date, flags);
      EXPECT_EQ(r.codes, Codes{"DSAN910"});
      EXPECT_EQ(r.count, 1);
    }
  }
  // A second group announced but missing: the length argument holds the first.
  const testkit::CheckResult r = run(testkit::eubp_dsan().put(115, "002").resize(kLength04));
  EXPECT_EQ(r.codes, Codes{"DSAN910"});
  EXPECT_EQ(r.length, kLength04);
}

// A DBKN down to 4 bytes under RecordFlags 1 (its missing tail read as
// blanks), a DBS3 that must be whole.
TEST(EubpDsan, ShortBlocks) {
  // MMS2 "N" leaves DBKN as the only block, cut to its four identifier bytes.
  Rec dbkn4 = testkit::eubp_dsan().put(kGroup + 599, "N").resize(kDbkn + 4);
  // Under RecordFlags 1 the missing tail reads as blanks. The blank text raises DBKN010 and the
  // blank date passes, while the block counts its full 26 bytes.
  testkit::CheckResult r = run(dbkn4, testkit::kEubpNewDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes{"DBKN010"});
  EXPECT_EQ(r.length, kDbkn + 26);
  // Without the flag the short DBKN records DBKN910, and the record then fails as a whole with
  // DSAN910.
  EXPECT_EQ(run(dbkn4).codes, (Codes{"DBKN910", "DSAN910"}));
  Rec dbkn16 = testkit::eubp_dsan().put(kGroup + 599, "N").resize(kDbkn + 16);
  // At 16 bytes the text is present, and the padded blank date and count raise nothing.
  EXPECT_EQ(run(dbkn16, testkit::kEubpNewDate, TVR_FLAG_SHORT).codes, Codes());
  // With 3 bytes not even the identifier is whole, so the DBKN is taken as missing and DSAN752
  // results.
  EXPECT_EQ(run(Rec(dbkn4).resize(kDbkn + 3), testkit::kEubpNewDate, TVR_FLAG_SHORT).codes,
            Codes{"DSAN752"});
  // DBS3 one byte short of 27: unlike DBKN, it gets no padding under RecordFlags 1, so DBS3910 is
  // raised.
  Rec dbs3 = testkit::eubp_dsan().resize(kDbs3 + 26);
  EXPECT_EQ(run(dbs3, testkit::kEubpNewDate, TVR_FLAG_SHORT).codes, Codes{"DBS3910"});
}

}  // namespace
}  // namespace tvr::eubp
