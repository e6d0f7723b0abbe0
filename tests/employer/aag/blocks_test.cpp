// The AAG bank, name, address, contact and stock-error blocks on their own,
// each with the values its record hands it.
#include <gtest/gtest.h>

#include <string>

#include "core/inventory_block.h"
#include "employer/aag/blocks.h"
#include "employer/aag/dsra_records.h"
#include "employer/aag/messages.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using aag::AagBlockContext;

// A claim's values: SenderKind, processing date, DSER version, cancellation
// flag and creation date.
AagBlockContext claim(int kind = 57, int date = 20170215, int version = 4, int cancellation = 0,
                      int created = 20170101) {
  // The five values cover what the checks below vary: SenderKind, processing date, DSER version,
  // cancellation flag and creation date. Every other field of the context keeps its default value,
  // so each case starts from the same state.
  AagBlockContext c;
  c.sender_kind = kind;
  c.date = date;
  c.version = version;
  c.cancellation = cancellation;
  c.created = created;
  return c;
}

// Check is any callable that run_block accepts, such as aag::check_aag_dbbv or
// aag::check_aag_dban.
template <typename Check>
Codes codes_of(Check check, const Rec& block, AagBlockContext c, int flags = 0) {
  // The context is taken by value, so whatever the check writes into it is dropped. Only the codes
  // are returned, in the order the check reports them. The flags go in as RecordFlags; the tests
  // use TVR_FLAG_SHORT so that a block may end early.
  return run_block(check, block, c, aag::kMessages, BlockOptions{.flags = flags}).codes;
}

// One row of a rule table: a label for SCOPED_TRACE, the block to check, the claim's values, and
// the exact list of expected codes.
struct BlockCase {
  const char* what;
  Rec block;
  AagBlockContext context;
  Codes codes;
};

// Runs each row through codes_of with no flags. A failure names the row's label.
template <typename Check>
void expect_cases(Check check, const std::vector<BlockCase>& cases) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(codes_of(check, c.block, c.context), c.codes);
  }
}

// ---- DBBV ------------------------------------------------------------------------------

TEST(AagDbbv, Rules) {
  // aag_dbbv() is the valid version 04 block that the "valid" row expects to pass. Every other row
  // changes one or two fields of it.
  const Rec b = aag_dbbv();
  // Kind 1 at byte 4 makes a set-off. A set-off needs a month at byte 5, so the base set-off
  // carries 201701.
  const Rec set_off = with(b, 4, "1").put(5, "201701");
  // Versions 01 and 02 before 20140101 carry the account in KONTONUMMER and
  // BANKLEITZAHL.
  const Rec old_account = with(b, 11, "0532013000").put(21, "37040044");
  // The rows cover the account fields by version and processing date: KONTONUMMER and BANKLEITZAHL
  // up to version 02 before 20140101, and the IBAN from version 02 in March 2014 or version 03
  // onward. Cancellations skip the account rules.
  expect_cases(aag::check_aag_dbbv, {
      {"valid", b, claim(), {}},
      {"KENNUNG ends the check", with(b, 0, "DBBX").put(4, "X"), claim(), {"DBBV001"}},
      {"kind not numeric", with(b, 4, "X"), claim(), {"DBBV010"}},
      {"kind 3", with(b, 4, "3"), claim(), {"DBBV012"}},
      {"set-off", set_off, claim(), {}},
      {"set-off month not numeric", with(set_off, 5, "2017XX"), claim(), {"DBBV020"}},
      {"set-off without month", with(set_off, 5, "000000"), claim(), {"DBBV024"}},
      {"set-off month", with(set_off, 5, "201713"), claim(), {"DBBV022"}},
      {"transfer with a month that is no date", with(b, 5, "201713"), claim(), {}},
      {"month before 20110601", with(old_account, 5, "201713"), claim(57, 20110531, 1), {"DBBV022"}},
      {"KONTONUMMER in version 04", with(b, 11, "0532013000"), claim(), {"DBBV034"}},
      {"BANKLEITZAHL in version 04", with(b, 21, "37040044"), claim(), {"DBBV044"}},
      {"account of a cancellation", with(b, 11, "0532013000").put(21, "37040044"), claim(57, 20170215, 4, 1), {}},
      {"old account", old_account, claim(57, 20131215, 2), {}},
      {"blank KONTONUMMER in version 02", with(old_account, 11, "          "), claim(57, 20131215, 2),
       {"DBBV030"}},
      {"KONTONUMMER 0", with(old_account, 11, "0000000000"), claim(57, 20131215, 2), {"DBBV032"}},
      {"BANKLEITZAHL", with(old_account, 21, "3704004X"), claim(57, 20131215, 1), {"DBBV040"}},
      {"BANKLEITZAHL 0", with(old_account, 21, "00000000"), claim(57, 20131215, 1), {"DBBV042"}},
      {"IBAN blank", with(b, 29, std::string(34, ' ')), claim(), {"DBBV050"}},
      {"IBAN outside SEPA", with(b, 29, "XX89370400440532013000"), claim(), {"DBBV052"}},
      {"German IBAN not numeric", with(b, 29, "DE8937040044053201300X"), claim(), {"DBBV054"}},
      // The German IBAN's digits are tested whatever the kind.
      {"German IBAN of a set-off", with(set_off, 29, "DE8937040044053201300X"), claim(), {"DBBV054"}},
      {"German IBAN without BIC", with(b, 63, std::string(11, ' ')), claim(), {}},
      {"foreign IBAN without BIC", with(b, 63, std::string(11, ' ')).put(29, "AT611904300234573201  "), claim(),
       {"DBBV062"}},
      {"German IBAN without BIC created early", with(b, 63, std::string(11, ' ')), claim(57, 20140215, 3, 0, 20140131),
       {"DBBV060"}},
      {"German IBAN without BIC created 20140201", with(b, 63, std::string(11, ' ')),
       claim(57, 20140215, 3, 0, 20140201), {}},
      {"IBAN of version 02 in February 2014", with(b, 29, std::string(34, ' ')), claim(57, 20140228, 2), {"DBBV050"}},
      {"IBAN of version 02 in March 2014", with(b, 29, std::string(34, ' ')), claim(57, 20140301, 2), {}},
      {"IBAN of a cancellation", with(b, 29, std::string(34, ' ')), claim(57, 20170215, 4, 1), {}},
      {"KONTOINHABER", with(b, 74, std::string(50, ' ')), claim(), {"DBBV070"}},
      {"KONTOINHABER of a set-off", with(set_off, 74, std::string(50, ' ')), claim(), {}},
      // Before 20130101 nothing after BANKLEITZAHL is tested.
      {"before 2013", Rec(old_account).resize(29).resize(174), claim(57, 20121231, 2), {}},
  });
}

// 174 bytes is the full length, so 173 bytes draws the abort code DBBV910.
TEST(AagDbbv, LengthRules) {
  EXPECT_EQ(codes_of(aag::check_aag_dbbv, aag_dbbv().resize(173), claim()), Codes({"DBBV910"}));
  // With TVR_FLAG_SHORT a block cut off after the BANKLEITZAHL (byte 21, 8 bytes, so 21 + 8 = 29)
  // is accepted. The missing fields read as blanks: a blank IBAN (DBBV050), a blank BIC with an
  // IBAN that is not German (DBBV062), and a blank KONTOINHABER (DBBV070).
  EXPECT_EQ(codes_of(aag::check_aag_dbbv, aag_dbbv().resize(29), claim(), TVR_FLAG_SHORT),
            Codes({"DBBV050", "DBBV062", "DBBV070"}));
  // 28 bytes ends inside the BANKLEITZAHL, which the flag does not allow.
  EXPECT_EQ(codes_of(aag::check_aag_dbbv, aag_dbbv().resize(28), claim(), TVR_FLAG_SHORT), Codes({"DBBV910"}));
}

// ---- DBNA ------------------------------------------------------------------------------

TEST(AagDbna, Rules) {
  // The default claim() is SenderKind 57. The one-letter rule is tested under SenderKind 6 and 58.
  const Rec b = aag_dbna();
  // The family name field is 30 bytes: one capital letter followed by 29 blanks.
  const Rec one_letter = with(b, 4, "M                             ");
  // A "+" in one name field stands for an unknown name and passes alone. With "+" in both fields
  // the block gives DBNA039.
  expect_cases(aag::check_aag_dbna, {
      {"valid", b, claim(), {}},
      {"KENNUNG ends the check", with(b, 0, "DBNX").put(4, " "), claim(), {"DBNA001"}},
      {"FAMILIENNAME blank", with(b, 4, std::string(30, ' ')), claim(), {"DBNA005"}},
      {"VORNAME blank", with(b, 34, std::string(30, ' ')), claim(), {"DBNA028"}},
      {"VORSATZWORT not listed", with(b, 64, "Xyz"), claim(), {"DBNA050"}},
      {"NAMENSZUSATZ not listed", with(b, 84, "Xyz"), claim(), {"DBNA070"}},
      {"KENNZAB A", with(b, 124, "A"), claim(), {}},
      {"KENNZAB", with(b, 124, "X"), claim(), {"DBNA090"}},
      // "+" stands for an unknown name, but not for both.
      {"both names +", with(b, 4, "+                             ").put(34, "+    "), claim(6, 20150601),
       {"DBNA039"}},
      {"family name +", with(b, 4, "+                             "), claim(6, 20150601), {}},
      {"first name +", with(b, 34, "+    "), claim(6, 20150601), {}},
      // A one-letter family name from the health insurers through the
      // acceptance office up to 20140531.
      {"one letter from KVTWL on 20140531", one_letter, claim(6, 20140531), {"DBNA007"}},
      {"one letter from KVTWL on 20140601", one_letter, claim(6, 20140601), {}},
      {"one letter from KVAAG", one_letter, claim(58, 20140531), {}},
      // A blank family name is its own error only.
      {"blank from KVTWL on 20140531", with(b, 4, std::string(30, ' ')), claim(6, 20140531), {"DBNA005"}},
  });
  // The KENNZAB at byte 124 is part of the full length, so 124 bytes is one byte short.
  EXPECT_EQ(codes_of(aag::check_aag_dbna, aag_dbna().resize(124), claim()), Codes({"DBNA910"}));
  // With the flag, 36 bytes holds the 30-byte FAMILIENNAME from byte 4 and the first two bytes of
  // VORNAME from byte 34. These are enough that no VORNAME error follows.
  EXPECT_EQ(codes_of(aag::check_aag_dbna, aag_dbna().resize(36), claim(), TVR_FLAG_SHORT), Codes());
  // One byte less leaves only a single VORNAME byte, which the flag does not allow.
  EXPECT_EQ(codes_of(aag::check_aag_dbna, aag_dbna().resize(35), claim(), TVR_FLAG_SHORT), Codes({"DBNA910"}));
}

// ---- DBAN ------------------------------------------------------------------------------

TEST(AagDban, Rules) {
  // The lambda sets the country code at byte 4 and blanks the 10 bytes from byte 7. This gives an
  // address abroad whose postcode is allowed to be blank.
  const Rec b = aag_dban();
  // An address abroad (the postcode may be blank there).
  const auto abroad = [&](const char* country) { return with(b, 4, country).put(7, "          "); };
  // Unlike the other blocks, a wrong KENNUNG here does not end the check. The blanked postcode of
  // that row is still reported as DBAN018.
  expect_cases(aag::check_aag_dban, {
      {"valid", b, claim(), {}},
      {"KENNUNG goes on", with(b, 0, "DBAX").put(7, "     "), claim(), {"DBAN001", "DBAN018"}},
      {"country not listed", with(b, 4, "XXX"), claim(), {"DBAN012"}},
      {"abroad", abroad("A"), claim(), {}},
      {"SUD before 20121201", abroad("SUD"), claim(57, 20121130), {}},
      {"SUD from 20121201", abroad("SUD"), claim(57, 20121201), {"DBAN013"}},
      {"no fixed abode from an employer", abroad("OFW"), claim(57), {"DBAN014"}},
      {"no fixed abode from the acceptance office", abroad("OFW"), claim(5), {}},
      {"no fixed abode from SenderKind 40", abroad("OFW"), claim(40), {}},
      {"postcode blank", with(b, 7, "     "), claim(), {"DBAN018"}},
      {"postcode", with(b, 7, "1011X"), claim(), {"DBAN020"}},
      {"place blank", with(b, 17, "      "), claim(), {"DBAN118"}},
      {"street blank abroad", abroad("A").put(51, std::string(33, ' ')), claim(), {"DBAN154"}},
      // A street of one character that is no capital letter: the street
      // check's code, and the block's own rule once more.
      {"street of one small letter", with(b, 51, std::string(33, ' ')).put(51, "h"), claim(), {"DBAN158", "DBAN158"}},
      {"street of one capital", with(b, 51, std::string(33, ' ')).put(51, "H"), claim(), {}},
  });
  // 132 bytes is one short of the unflagged full length.
  EXPECT_EQ(codes_of(aag::check_aag_dban, aag_dban().resize(132), claim()), Codes({"DBAN910"}));
  // Even with the flag, 3 bytes does not reach past the 4-byte KENNUNG.
  EXPECT_EQ(codes_of(aag::check_aag_dban, aag_dban().resize(3), claim(), TVR_FLAG_SHORT), Codes({"DBAN910"}));
  // With the flag, 93 bytes already ends the block without a code.
  EXPECT_EQ(codes_of(aag::check_aag_dban, aag_dban().resize(93), claim(), TVR_FLAG_SHORT), Codes());
}

// ---- DBAA ------------------------------------------------------------------------------

TEST(AagDbaa, Rules) {
  // The base block passes. The rows blank the 30-byte contact name at byte 5 and the 20-byte phone
  // number at byte 35.
  const Rec b = aag_dbaa();
  // A wrong KENNUNG ends the check, so the changed byte 5 is not reported.
  expect_cases(aag::check_aag_dbaa, {
      {"valid", b, claim(), {}},
      {"KENNUNG ends the check", with(b, 0, "DBAX").put(5, " "), claim(), {"DBAA001"}},
      {"NAME-ANSPRECHPARTNER", with(b, 5, std::string(30, ' ')), claim(), {"DBAA010"}},
      {"RUFNUMMER-ANSPRECHPARTNER", with(b, 35, std::string(20, ' ')), claim(), {"DBAA020"}},
  });
  // A named context is passed because run_block is called directly here rather than through
  // codes_of.
  AagBlockContext c = claim();
  // Besides the code, the report carries the message text from aag::kMessages. A block over 133
  // bytes is an abort.
  EXPECT_EQ(run_block(aag::check_aag_dbaa, aag_dbaa().resize(320), c, aag::kMessages).texts,
            std::vector<std::string>({"DBAA910 DBAA darf nur 133 Zeichen lang sein, Abbruch."}));
  // With the flag, 5 bytes stops right after the KENNUNG. Both contact fields then read as blanks,
  // giving DBAA010 and DBAA020 in field order.
  EXPECT_EQ(codes_of(aag::check_aag_dbaa, aag_dbaa().resize(5), claim(), TVR_FLAG_SHORT),
            Codes({"DBAA010", "DBAA020"}));
}

// ---- DBBF ------------------------------------------------------------------------------

TEST(AagDbbf, CountAndRules) {
  // Passing the context as a named variable lets the test read back the entry count that the check
  // leaves in it.
  AagBlockContext c = claim();
  EXPECT_EQ(run_block(aag::check_aag_dbbf, aag_dbbf(), c, aag::kMessages).codes, Codes());
  // The count byte at byte 4 of aag_dbbf() is 1.
  EXPECT_EQ(c.dbbf_count, 1);
  // The length comes from the count: 92 bytes for one entry and 20 for none, so one entry is 92 -
  // 20 = 72 bytes.
  EXPECT_EQ(dbbf_length(c.dbbf_count), 92);
  // A count of 0: its error, and the walk moves on by the 20 bytes of the head.
  c = claim();
  // A count of 0 reports DBBF010 but still leaves a count from which the walk's length is derived.
  EXPECT_EQ(run_block(aag::check_aag_dbbf, with(aag_dbbf(), 4, "0"), c, aag::kMessages).codes, Codes({"DBBF010"}));
  // With no entries the length is the head alone, so the next block is looked for 20 bytes on.
  EXPECT_EQ(dbbf_length(c.dbbf_count), 20);
  // Without a KENNUNG error, a 20-byte block announcing one entry draws DBBF910. So does a count
  // of 2 over a block that holds one entry.
  expect_cases(aag::check_aag_dbbf, {
      {"KENNUNG ends the check", with(aag_dbbf(), 0, "DBBX").put(5, "X"), claim(), {"DBBF001"}},
      {"RESERVE", with(aag_dbbf(), 19, "X"), claim(), {"DBBF020"}},
      {"head alone", aag_dbbf().resize(20), claim(), {"DBBF910"}},
      // Announced entries that the bytes do not hold are the length error.
      {"entry missing", with(aag_dbbf(), 4, "2"), claim(), {"DBBF910"}},
  });
}

}  // namespace
}  // namespace tvr::testkit
