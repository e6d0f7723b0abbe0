// The DSME rules one by one: each rule of the fixed part, of the GD and the
// announced blocks, and of the checks between the blocks, with its code and
// its place among the other codes, on the processing dates around each switch
// and for the SenderKinds it names.
//
// A case is a valid record with one change (or the few changes a SenderKind
// needs); the record carries exactly the blocks that its MM-flags announce, so
// that a flag change changes the chain with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "insured/dua/dsme_records.h"
#include "support/case_table.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// ---- numbers with a correct check digit ----------------------------------------------------

constexpr const char* kVsnr = "65150785M012";    // ordinary VSNR, area 65
// An employer's A number with a valid check digit. From 20180101 it is accepted as sender, as
// receiver and in ABSNRV. Before that date the sender field refuses it with DSME020.
constexpr const char* kANumber = "A1234564";     // sender number of an employer (A number)
// Differs from kANumber only in its last character. As sender it gives DSME024, as receiver
// DSME034 and in ABSNRV DSME648.
constexpr const char* kANumberBad = "A1234565";  // the same with a wrong check digit
// A valid number with prefix 996. SenderKind 12 uses it as sender and establishment, and its
// establishments allow PERSGR 208 but not 101.
constexpr const char* kBbnr996 = "99612348";     // prefix 996
constexpr const char* kBbnr985 = "98512345";
// Used as BBNRVU together with VSTR 0C or 0G. Without DBKS it gives DSME328, and DSME143 is not
// given.
constexpr const char* kBbnr980 = "98000017";  // the miners' insurer (980)
constexpr const char* kBbnr098 = "09800007";  // the miners' insurer (098)
// Used as BBNRVU for the miners' person groups. With it, PERSGR 144 and 150 lose the DSME209 that
// another establishment gives.
constexpr const char* kBbnr099 = "09900008";
// A 990 establishment. complete() builds its DBKS with "S", and the employer's DBKS and PERSGR 140
// pass there.
constexpr const char* kBbnr990 = "99000019";
// Prefix 101 is refused in ABSENDERNUMMER (DSME020), the receiver (DSME030), BBNRVU (DSME142), the
// health insurer (DSME170) and the other establishment (DSME190). ABSNRV accepts it.
constexpr const char* kBbnr101 = "10100002";  // prefix 101: not an ordinary prefix
// In dasbv() this number is both the receiver at byte 24 and the health insurer at byte 112.
// kMnrScheme1 is the member number that matches it.
constexpr const char* kScheme1 = "66040483";  // pension scheme 1
// The member number at byte 127 that belongs to kScheme1. Changing its last character gives
// DSMEx84, and dropping the first gives DSMEx82.
constexpr const char* kMnrScheme1 = "?0018";  // member number of scheme 1
// A well-formed member number that does not match kScheme1. In DASBV mode it gives DSMEx22 (from
// SenderKind 55) or leaves the matching rules out (from SenderKind 59).
constexpr const char* kMnrScheme2 = "?0026";

// ---- records ---------------------------------------------------------------------------

const char* version_for(const std::string& date) {
  // Dates are "YYYYMMDD" strings of equal width, so string order is date order. For example
  // "20171231" fails the 2018 test, passes the 2016 one and gets "03".
  if (date >= "20180101") return "04";
  if (date >= "20160101") return "03";
  if (date >= "20110601") return "02";
  return "01";
}

// The employer's registration (SenderKind 3, GD 10, no VSNR, PERSGR 101) in
// the version that the processing date accepts (04 from 2018, 03 from 2016, 02
// from June 2011, 01 before), created at 08:00 of that day.
Rec employer(const std::string& date = "20190615") {
  // The version chosen here drives the template, the byte-210 and byte-259 patches and, through
  // long_form(), the length of the fixed part.
  const std::string version = version_for(date);
  // Versions 03 and 04 share the 559-byte long fixed part; 01 and 02 share the 190-byte one. For
  // 01 only byte 39 differs from the 02 template.
  Rec r = (version == "04" || version == "03") ? dsme_fixed_v04() : dsme_fixed_v02();
  // Byte 39 holds the two-digit version. Byte 41 holds the 20-character creation stamp: the date
  // plus 08:00 and zeros. That is earlier than the 12:00 check time that run() passes, so DSME058
  // never arises for the base record.
  r.put(39, version).put(41, date + "080000000000");
  // A version-03 record needs NEBENVERSIONS-NR "01" or "02" at byte 210. It treats the 15 bytes
  // from 259 (ABSNRV and what follows) as reserve, giving DSME650 when they are not blank, so they
  // are blanked here.
  if (version == "03") r.put(210, "01").fill(259, 15, ' ');
  // Before 20111201, bytes 188-189 are reserve and must be blank (DSME410 otherwise). Writing a
  // blank also keeps complete() from appending a DBKV.
  if (date < "20111201") r.put(188, " ");  // before the DBKV flag: reserve
  return r;
}

// The employer's registration in version 03 (accepted until 20180331).
Rec employer_v03(const std::string& date) { return employer("20171231").put(41, date + "080000000000"); }

// The same registration with a VSNR (and so without DBGB), as a health insurer
// (SenderKind 4) sends it.
Rec with_vsnr(const std::string& date = "20190615") { return employer(date).put(63, kVsnr).put(172, "N"); }

// A report in DASBV mode from the employer to its pension scheme (SenderKind
// 55): the receiver is the scheme, the member number matches it.
Rec dasbv(const std::string& date = "20190615") {
  // The receiver (24) and the health insurer (112) are both the scheme, and the member number
  // (127) matches it. AZ-VU at byte 92 is non-blank, because a blank file reference gives DSMEx65.
  return employer(date).put(24, kScheme1).put(112, kScheme1).put(127, kMnrScheme1).put(92, "AZ1");
}

// A health insurer's report of GD 62 (no data blocks at all).
Rec flags_only_report() { return with_vsnr().put(165, "62").put(170, "NNNNNNNNNN"); }

// Byte 39 decides the form: "03" and "04" use the long fixed part; any other value, including a
// refused one, uses the short form.
bool long_form(const Rec& fixed) { return fixed.at(39, 2) == "03" || fixed.at(39, 2) == "04"; }
// Where the first block begins. cancelled() relies on this to find DBME's cancellation mark, which
// is its fifth byte, at 559 + 4 or 190 + 4.
int fixed_length(const Rec& fixed) { return long_form(fixed) ? 559 : 190; }

// The fixed part with the blocks that its flags announce, each in a form that
// passes its own check.
Rec complete(const Rec& fixed, const std::string& date = "20190615") {
  // Copies the fixed part, so the caller's Rec is not changed and the flags are read from the
  // unmodified original.
  Rec rec = fixed;
  const std::string& f = fixed.str();
  // A flag counts as set only when its byte is 'J'. An offset past the record's end reads as
  // unset, so a 190-byte record never gets a DBBF or DBBM from byte 359.
  const auto on = [&](int offset) {
    return offset < fixed.size() && f[static_cast<std::size_t>(offset)] == 'J';
  };
  const bool v34 = long_form(fixed);
  // Blocks are appended in the flag order 170-179, then 183, 188 and 359. The walk expects that
  // order: DBAN placed before DBGB gives DSME932 (see BlocksInTheWrongOrder).
  if (on(170)) rec.append(dbme_for(fixed));
  if (on(171)) rec.append(dbna());
  if (on(172)) rec.append(dbgb());
  if (on(173)) rec.append(dban());
  if (on(174)) rec.append(dbeu());
  // DBUV exists in three forms. Version 01 has its own; version 02 passes 2 and versions 03/04
  // pass 4 as the second argument of dbuv().
  if (on(175)) {
    const std::string version = fixed.at(39, 2);
    rec.append(version == "01" ? dbuv_v01() : dbuv(1, version == "02" ? 2 : 4));
  }
  // The seamen's insurers (990-992) report "S", the others "K".
  const std::string prefix = fixed.at(77, 3);
  if (on(176)) rec.append(prefix >= "990" && prefix <= "992" ? dbks().put(4, "S").put(7, "01") : dbks());
  if (on(177)) rec.append(dbsv());
  if (on(178)) rec.append(dbvr());
  if (on(179)) rec.append(dbrg());
  if (on(183)) rec.append(dbso());
  // DBKV is appended only on or after 20111201, when byte 188 stops being reserve. std::stoi turns
  // "20190615" into 20190615 for dbkv_for's date argument.
  if (date >= "20111201" && on(188)) rec.append(dbkv_for(fixed.at(39, 2), std::stoi(date)));
  // MM-BMDATEN at byte 359 exists only in the long form. Before 2018 it announces a DBBF and from
  // 2018 a DBBM, built for the same date.
  if (v34 && on(359)) rec.append(date < "20180101" ? dbbf() : dbbm_for(fixed, std::stoi(date)));
  // Byte 61 is FEHLER-KZ and byte 62 the count of DBFE blocks. Both are read as raw characters.
  const char kz = f[61];
  const char anzahl = f[62];
  // Blocks are added only when both are digits 1-9. For example, "11" or "21" appends one 76-byte
  // DBFE block and "12" appends two. A flag of "X" or a count of "0" or "X" appends none.
  if (kz >= '1' && kz <= '9' && anzahl >= '1' && anzahl <= '9')
    for (int i = 0; i < anzahl - '0'; ++i)
      rec.append(Rec(76).put(0, "DBFEDSME050 DATUM-ERSTELLUNG nicht numerisch"));
  return rec;
}

// Marks the DBME of a complete record (always its first block) as a cancellation.
Rec cancelled(Rec rec) { return rec.put(fixed_length(rec) + 4, "J"); }

// Runs one record through tvr_dtval_dua_dsme with the given SenderKind, check time, optional
// VoszSummary and RecordFlags (TVR_FLAG_SHORT, TVR_FLAG_LONG or 0).
CheckResult run(const Rec& rec, int kind, const std::string& date = "20190615", const char* summary = nullptr,
                int flags = 0) {
  // The check time is the processing date at 12:00:00. The string is held in a local so that
  // o.timestamp stays valid until run_check returns.
  const std::string timestamp = date + "120000";
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp.c_str();
  // A null summary means no file header, and the header comparisons are then not made (see
  // SenderANumbers). A non-null pointer must outlive the call.
  o.summary = summary;
  o.flags = flags;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

// The codes of a complete record built from a fixed part.
Codes codes_of(const Rec& fixed, int kind, const std::string& date = "20190615",
               const char* summary = nullptr) {
  // The record is completed for the same date it is checked on, so date-dependent blocks such as
  // DBKV and DBBF/DBBM match the rules in force.
  return run(complete(fixed, date), kind, date, summary).codes;
}

// Counts duplicates as one match, so it only tells whether a code occurs and not how often
// (DSME248 can appear twice).
bool has(const Codes& codes, const char* code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A VoszSummary: VFMM, sender, receiver, creation date, file number.
std::string summary(const std::string& vfmm, const std::string& sender, const std::string& receiver) {
  // A 49-byte header: a five-character VFMM at 0, the sender at 5, the receiver at 20, the
  // creation date at 35 and a six-digit file number at 43. The rest is left as Rec(49) makes it.
  Rec s(49);
  s.put(0, vfmm).put(5, sender).put(20, receiver).put(35, "20190601").put(43, "000001");
  return s.str();
}

// Runs each case (its fixed part completed to a whole record) and compares its
// codes: all of them, or those among `filter`.
void expect_codes(const std::vector<Case>& cases, std::initializer_list<const char*> filter = {}) {
  // Each Case supplies its fixed part, SenderKind and date. The shared helper compares the
  // resulting codes in full, or only those named in filter when one is given.
  testkit::expect_codes(cases, [](const Case& c) { return codes_of(c.fixed, c.kind, c.date); }, filter);
}

// ---- the base records ---------------------------------------------------------------------

TEST(DsmeRules, BaseRecordsPass) {
  // The dates cover each version window (01, 02, the DBKV flag from December 2011, 03, the last
  // day of 03, and 04), so each base record is checked in its own form.
  for (const char* date :
       {"20100615", "20110601", "20111201", "20150615", "20160615", "20171231", "20190615"}) {
    SCOPED_TRACE(date);
    // The employer's registration must pass from SenderKind 3 and from a health insurer (4). The
    // record with a VSNR passes from 4, and from 7 only once the receiver is 66667777.
    EXPECT_EQ(codes_of(employer(date), 3, date), Codes());
    EXPECT_EQ(codes_of(employer(date), 4, date), Codes());
    EXPECT_EQ(codes_of(with_vsnr(date), 4, date), Codes());
    EXPECT_EQ(codes_of(with_vsnr(date).put(24, "66667777"), 7, date), Codes());
  }
  // The DASBV record passes only from SenderKind 55. Other senders of the same record get other
  // codes (see ErrorFlagAndCount and HealthInsurer for 59).
  EXPECT_EQ(codes_of(dasbv(), 55), Codes());
}

// ---- SenderKind, VERFAHREN, sender and receiver ------------------------------------------------

TEST(DsmeRules, SenderKindsThatMaySendTheReport) {
  // SenderKinds admitted for the report: whatever else they refuse, DSME004 never appears.
  for (int kind : {3, 4, 10, 20, 22, 24, 25, 36, 40, 46, 55, 59}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(has(codes_of(employer(), kind), "DSME004"));
  }
  // For the other SenderKinds DSME004 comes first. ASSERT_FALSE stops the case before codes[0] is
  // read from an empty list.
  for (int kind : {0, 1, 2, 21, 23, 26, 35, 47, 54, 56, 73}) {
    SCOPED_TRACE(kind);
    const Codes codes = codes_of(employer(), kind);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], "DSME004");
  }
}

TEST(DsmeRules, Verfahren) {
  // VERFAHREN is the five bytes from offset 4, so "KVNR " needs its trailing blank to fill the
  // field.
  const Rec kvnr = with_vsnr().put(4, "KVNR ");
  const Rec rvsnr = with_vsnr().put(4, "RVSNR");
  // The same record from different SenderKinds. Only the SenderKind's own refusals change, while
  // DSME236 (the GD for the request) stays with KVNR.
  expect_codes({
      {"KVNR from a health insurer's pension desk", kvnr, 5, "20190615", {"DSME236"}},
      {"KVNR from SenderKind 6", kvnr, 6, "20190615", {"DSME032", "DSME236"}},
      {"KVNR from SenderKind 7", kvnr, 7, "20190615", {"DSME032", "DSME236"}},
      {"KVNR from SenderKind 38", kvnr, 38, "20190615", {"DSME236"}},
      {"KVNR from SenderKind 4", kvnr, 4, "20190615", {"DSME010", "DSME236"}},
      {"KVNR from SenderKind 39", kvnr, 39, "20190615", {"DSME010", "DSME032", "DSME236"}},
      {"RVSNR from SenderKind 7", rvsnr, 7, "20190615", {"DSMEv06", "DSME032"}},
      {"RVSNR from SenderKind 9",
       rvsnr,
       9,
       "20190615",
       {"DSMEv06", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"RVSNR from SenderKind 14",
       rvsnr,
       14,
       "20190615",
       {"DSMEv06", "DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"RVSNR from SenderKind 8",
       rvsnr,
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"RVSNR from SenderKind 15", rvsnr, 15, "20190615", {"DSME032", "DSME237"}},
      {"blank", with_vsnr().put(4, "     "), 4, "20190615", {"DSMEv05"}},
  });
  // A request for an insurance number ("KVNR ") needs GD 99.
  EXPECT_EQ(codes_of(kvnr, 5), Codes({"DSME236"}));
  // GD 99 with only DBVR announced (byte 178, the ninth flag) turns the KVNR report of SenderKind
  // 5 into a clean one.
  EXPECT_EQ(codes_of(Rec(kvnr).put(165, "99").put(170, "NNNNNNNNJN"), 5), Codes());
  // An employer may use RVSNR with its ordinary GD 10 registration.
  EXPECT_EQ(codes_of(employer().put(4, "RVSNR"), 3), Codes());
}

TEST(DsmeRules, SenderANumbers) {
  // Before 20180101 an A number is no establishment number at all.
  EXPECT_EQ(codes_of(employer("20171231").put(9, kANumber), 3, "20171231"), Codes({"DSME020"}));
  // employer_v03 keeps version 03, still accepted until 20180331, while the processing date is
  // already in 2018, so the A number passes.
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumber), 3, "20180101"), Codes());
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumberBad), 3, "20180101"), Codes({"DSME024"}));
  // The check-digit rule holds for every SenderKind, not only for the employer.
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumberBad), 4, "20180101"), Codes({"DSME024"}));

  // An employer's A number must be the one of its file header (when given).
  const Rec a_sender = employer().put(9, kANumber).put(259, kANumber);
  // Two headers that differ only in the sender: the same A number, or another eight-digit number.
  const std::string same = summary("AGDEU", kANumber, "47110002");
  const std::string other = summary("AGDEU", "12345671", "47110002");
  EXPECT_EQ(run(complete(a_sender), 3, "20190615", same.c_str()).codes, Codes());
  // DBME compares the numbers once more.
  EXPECT_EQ(run(complete(a_sender), 3, "20190615", other.c_str()).codes, Codes({"DSMEv18", "DSMEv15"}));
  // Without a summary nothing is compared, so the A number alone passes.
  EXPECT_EQ(run(complete(a_sender), 3).codes, Codes());
  // The header's sender is compared only for the employer's SenderKind; from 4 the different
  // header is ignored.
  EXPECT_EQ(run(complete(a_sender), 4, "20190615", other.c_str()).codes, Codes());
  // SenderKind 15 also compares. Its other codes come from the employer record it sends, and
  // DSME080 and DSME234 stand for the blank VSNR with GD 10.
  EXPECT_EQ(run(complete(Rec(a_sender).put(24, "66667777")), 15, "20190615", other.c_str()).codes,
            Codes({"DSMEv18", "DSME080", "DSME237", "DSME234"}));
  // The header's number is compared only for an A number.
  EXPECT_EQ(run(complete(employer()), 3, "20190615", same.c_str()).codes, Codes());
  // A wrong A number: its own code, and the comparison still made.
  EXPECT_EQ(
      run(complete(employer().put(9, kANumberBad).put(259, kANumberBad)), 3, "20190615", other.c_str()).codes,
      Codes({"DSME024", "DSMEv18", "DSME648", "DSMEv15"}));
}

// Each insurance body's SenderKind expects its own sender number at byte 9 and gives DSME022 for
// any other. SenderKinds 8 and 9 also refuse the health insurer's GD, PERSGR and flags.
TEST(DsmeRules, SenderNumberOfAnInsuranceBody) {
  // DSME022 is added only when the number is valid but not the expected one. An invalid number
  // gets DSME020 instead, as the last case shows.
  expect_codes({
      {"employment agency",
       with_vsnr().put(9, "76641777"),
       8,
       "20190615",
       {"DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"employment agency, other number",
       with_vsnr(),
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 10", with_vsnr().put(9, "32349289"), 10, "20190615", {"DSME032", "DSME146"}},
      {"SenderKind 10, other number", with_vsnr(), 10, "20190615", {"DSME022", "DSME032", "DSME146"}},
      {"SenderKind 11", with_vsnr().put(9, "38065304"), 11, "20190615", {"DSME032", "DSME148"}},
      {"SenderKind 11, other number", with_vsnr(), 11, "20190615", {"DSME022", "DSME032", "DSME148"}},
      {"SenderKind 12, a 996 number",
       with_vsnr().put(9, kBbnr996),
       12,
       "20190615",
       {"DSME150", "DSME172", "DSME240"}},
      {"SenderKind 12, other number",
       with_vsnr(),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"SenderKind 13", with_vsnr().put(9, "28180427"), 13, "20190615", {"DSME154", "DSME172"}},
      {"SenderKind 13, other number", with_vsnr(), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"SenderKind 14",
       with_vsnr().put(9, "02998824"),
       14,
       "20190615",
       {"DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14, other number",
       with_vsnr(),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 7 takes any number", with_vsnr(), 7, "20190615", {"DSME032"}},
      {"a wrong number is not compared",
       with_vsnr().put(9, "76641778"),
       8,
       "20190615",
       {"DSME020", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
  });
  // Ordinary prefixes only: 101 is refused in ABSENDERNUMMER.
  EXPECT_EQ(codes_of(with_vsnr().put(9, kBbnr101), 4), Codes({"DSME020"}));
}

TEST(DsmeRules, ReceiverNumber) {
  // Byte 24 is the receiver. An A number there is accepted from 2018 and only its check digit is
  // tested (DSME034).
  expect_codes({
      {"A number from 2018", with_vsnr().put(24, kANumber), 4, "20190615", {}},
      {"A number with a wrong check digit", with_vsnr().put(24, kANumberBad), 4, "20190615", {"DSME034"}},
      // Nothing more is tested for an A number: neither the fixed receivers nor the bytes after it.
      {"A number from SenderKind 6", with_vsnr().put(24, kANumber), 6, "20190615", {}},
      {"A number, bytes 32-38 not blank", with_vsnr().put(24, kANumber).put(32, "X"), 4, "20190615", {}},
      {"A number before 2018", with_vsnr("20171231").put(24, kANumber), 4, "20171231", {"DSME030"}},
      {"wrong check digit", with_vsnr().put(24, "47110003"), 4, "20190615", {"DSME030"}},
      {"prefix 101", with_vsnr().put(24, kBbnr101), 4, "20190615", {"DSME030"}},
      {"bytes 32-38 not blank", with_vsnr().put(32, "X"), 4, "20190615", {"DSME030"}},
  });
  // The fixed receivers of some SenderKinds. The record is the health
  // insurer's, so the SenderKinds 8 to 15 also refuse its sender and the
  // fields they fill otherwise: those codes stand around DSME032.
  const Rec fixed = with_vsnr().put(24, "66667777");
  const Rec other = with_vsnr();
  // Codes of SenderKind 8 that do not depend on the receiver: the sender (DSME022) and the fields
  // it fills differently.
  const Codes of_8{"DSME022", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"};
  // SenderKind 9 expects no particular sender, so DSME022 is not among them.
  const Codes of_9{"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"};
  // Pairs of cases, one with the expected receiver and one without, that differ only by DSME032
  // for each SenderKind with a fixed receiver.
  expect_codes({
      {"66667777 from SenderKind 6", fixed, 6, "20190615", {}},
      {"other from SenderKind 6", other, 6, "20190615", {"DSME032"}},
      {"66667777 from SenderKind 7", fixed, 7, "20190615", {}},
      {"other from SenderKind 7", other, 7, "20190615", {"DSME032"}},
      {"66667777 from SenderKind 8", fixed, 8, "20190615", of_8},
      {"other from SenderKind 8",
       other,
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"66667777 from SenderKind 9", fixed, 9, "20190615", of_9},
      {"other from SenderKind 9",
       other,
       9,
       "20190615",
       {"DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"66667777 from SenderKind 10", fixed, 10, "20190615", {"DSME022", "DSME146"}},
      {"other from SenderKind 10", other, 10, "20190615", {"DSME022", "DSME032", "DSME146"}},
      {"66667777 from SenderKind 11", fixed, 11, "20190615", {"DSME022", "DSME148"}},
      {"other from SenderKind 11", other, 11, "20190615", {"DSME022", "DSME032", "DSME148"}},
      {"66667777 from SenderKind 15", fixed, 15, "20190615", {"DSME237"}},
      {"other from SenderKind 15", other, 15, "20190615", {"DSME032", "DSME237"}},
      {"66667777 from SenderKind 24", fixed, 24, "20190615", {}},
      {"other from SenderKind 24", other, 24, "20190615", {"DSME032"}},
      {"SenderKind 14",
       with_vsnr().put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14, other",
       fixed,
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 39", with_vsnr().put(24, "76641777"), 39, "20190615", {}},
      {"SenderKind 39, other", fixed, 39, "20190615", {"DSME032"}},
      {"SenderKind 4 takes any", other, 4, "20190615", {}},
  });
  // DASBV: the receiver must be a pension scheme.
  EXPECT_EQ(codes_of(dasbv().put(24, "47110002").put(112, "47110002"), 55), Codes({"DSMEx23", "DSMEx22"}));
  // With 89124095 DSMEx23 is absent and only the member-number mismatch (DSMEx22) remains.
  EXPECT_EQ(codes_of(dasbv().put(24, "89124095").put(112, "89124095"), 55), Codes({"DSMEx22"}));
}

// ---- version, length, creation date, error flags -----------------------------------------

TEST(DsmeRules, VersionWindows) {
  // One row per version and date on either side of each window edge, with whether the version is
  // accepted there.
  const struct {
    const char* version;
    const char* date;
    bool accepted;
  } cases[] = {
      {"01", "20110731", true}, {"01", "20110801", false}, {"02", "20110531", false},
      {"02", "20110601", true}, {"03", "20151231", false}, {"03", "20160101", true},
      {"03", "20180331", true}, {"03", "20180401", false}, {"04", "20171231", false},
      {"04", "20180101", true}, {"00", "20190615", false}, {"05", "20190615", false},
  };
  // The version and the creation date are changed on a record that is otherwise valid in some
  // window, so any refusal is the version's.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " on " + c.date);
    // The record of the version itself, valid in its own window.
    Rec fixed = std::string(c.version) <= "02" ? employer("20110701") : employer("20171231");
    // Versions 04, 05 and 00 start from the version-04 record of 2019, since 05 and 00 have no
    // record of their own.
    if (std::string(c.version) == "04" || std::string(c.version) == "05" || std::string(c.version) == "00")
      fixed = employer("20190615");
    fixed.put(39, c.version).put(41, std::string(c.date) + "080000000000");
    // For version 04 on dates before 2019, the DBKV flag is set to "N", so no DBKV is built for
    // those dates.
    if (std::string(c.version) == "04" && std::string(c.date) < "20190101") fixed.put(188, "N");
    const CheckResult r = run(complete(fixed, c.date), 3, c.date);
    // An accepted version gives no code at all; a refused one gives DSME042 alone.
    if (c.accepted)
      EXPECT_EQ(r.codes, Codes());
    else
      EXPECT_EQ(r.codes, Codes({"DSME042"}));
  }
}

TEST(DsmeRules, ShortenedVersion02) {
  // Versions 01/02 accept 184 bytes with RecordFlags 1; the length comes back as 190.
  CheckResult r = run(employer("20150615").resize(184), 3, "20150615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME930"}));
  EXPECT_EQ(r.length, 190);
  // One byte shorter than the allowed 184 is a length error, but the length reported is still 190.
  r = run(employer("20150615").resize(183), 3, "20150615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 190);
  // Without RecordFlags 1 even 189 bytes is too short.
  r = run(employer("20150615").resize(189), 3, "20150615");
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 190);
}

TEST(DsmeRules, ShortenedRecordWithoutBlocks) {
  // A version-04 report without blocks (GD 62) of 360 bytes: its tail reads as
  // blanks, and the walk ends inside the fixed part without a length error.
  const Rec fixed = flags_only_report().resize(360);
  // The bytes from 360 to 558 read as blanks and produce no codes. The reported length is the full
  // long form of 559.
  CheckResult r = run(fixed, 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 559);
  // MM-BMDATEN is the last byte that the shortest record holds.
  EXPECT_EQ(run(Rec(fixed).put(359, " "), 4, "20190615", nullptr, TVR_FLAG_SHORT).codes, Codes({"DSME655"}));
  // An error flag needs its DBFE blocks behind the full fixed part.
  r = run(Rec(fixed).put(61, "11"), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
}

TEST(DsmeRules, LengthAndVersionOfTheFixedPart) {
  // Too short for the head: nothing written back.
  CheckResult r = run(Rec("DSME0000000"), 3);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 11);
  // Version 02 until 20160331; a refused version leaves the length as given.
  EXPECT_EQ(run(dsme_v02(), 3, "20160331").codes, Codes());
  // One day later it is refused with DSME042, and the length written back is the record's own, not
  // a fixed-part length.
  r = run(dsme_v02(), 3, "20160401");
  EXPECT_EQ(r.codes, Codes({"DSME042"}));
  EXPECT_EQ(r.length, dsme_v02().size());
  // A version that is not two digits gets DSME040, while a valid but unaccepted one gets DSME042
  // (as the next case shows).
  EXPECT_EQ(run(Rec(dsme_v04()).put(39, "0X"), 3).codes, Codes({"DSME040"}));
  EXPECT_EQ(run(Rec(dsme_v04()).put(39, "03"), 3).codes, Codes({"DSME042"}));
  // Version 04 down to 360 bytes with RecordFlags 1; the announced DBME is then missing.
  r = run(dsme_fixed_v04().resize(360), 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME930"}));
  EXPECT_EQ(r.length, 559);
  // 359 bytes leaves out MM-BMDATEN at 359 and is a length error.
  r = run(dsme_fixed_v04().resize(359), 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 559);
  // Without RecordFlags 1 a long fixed part shorter than 559 is refused.
  EXPECT_EQ(run(dsme_fixed_v04().resize(500), 3).codes, Codes({"DSME910"}));
}

TEST(DsmeRules, CreatedLaterTheSameDay) {
  // Created at 13:00, checked at 12:00 of the same day.
  const auto later = [](Rec fixed, const std::string& date) { return fixed.put(41, date + "130000000000"); };
  // A later creation time is refused (DSME058) from SenderKinds 4 and 7, and from 15 only before
  // 2012. Employers and SenderKind 5 may send it. An equal time or an earlier day always passes.
  expect_codes({
      {"employer", later(employer(), "20190615"), 3, "20190615", {}},
      {"health insurer's pension desk", later(employer(), "20190615"), 5, "20190615", {}},
      {"health insurer", later(employer(), "20190615"), 4, "20190615", {"DSME058"}},
      {"SenderKind 7", later(with_vsnr().put(24, "66667777"), "20190615"), 7, "20190615", {"DSME058"}},
      {"SenderKind 15 before 2012",
       later(employer("20111231").put(24, "66667777"), "20111231"),
       15,
       "20111231",
       {"DSME058", "DSME080", "DSME237", "DSME234"}},
      {"SenderKind 15 from 2012",
       later(employer("20120101").put(24, "66667777"), "20120101"),
       15,
       "20120101",
       {"DSME080", "DSME237", "DSME234"}},
      {"same time", employer().put(41, "20190615120000000000"), 4, "20190615", {}},
      {"the day before", employer().put(41, "20190614130000000000"), 4, "20190615", {}},
  });
}

TEST(DsmeRules, ErrorFlagAndCount) {
  // A returned record carries its DBFE blocks behind the data blocks.
  const auto returned = [](const char* kz, const char* anzahl) {
    // FEHLER-KZ at 61 and its count at 62. complete() then appends as many DBFE blocks as the
    // count names.
    return with_vsnr().put(61, kz).put(62, anzahl);
  };
  // SenderKinds with a fixed receiver also need 66667777, so only the flag's codes differ between
  // cases.
  const auto to_pension = [&](const char* kz) { return returned(kz, "1").put(24, "66667777"); };
  // SenderKinds 8 to 16 and 59 refuse the health insurer's record in other
  // fields too: those codes stand around the flag's.
  expect_codes({
      {"2 from an employer", returned("2", "1"), 3, "20190615", {"DSMEv35", "DSMEv42"}},
      {"2 from a health insurer", returned("2", "1"), 4, "20190615", {"DSMEv42"}},
      {"2 from SenderKind 15", to_pension("2"), 15, "20190615", {"DSMEv42", "DSME237"}},
      {"2 from SenderKind 37", returned("2", "1"), 37, "20190615", {"DSMEv42"}},
      {"2 from SenderKind 5", returned("2", "1"), 5, "20190615", {}},
      {"3 from an employer", returned("3", "1"), 3, "20190615", {"DSMEv35", "DSMEv40"}},
      {"3 from SenderKind 4", returned("3", "1"), 4, "20190615", {}},
      {"3 from SenderKind 5", returned("3", "1"), 5, "20190615", {}},
      {"3 from SenderKind 6", to_pension("3"), 6, "20190615", {"DSMEv40"}},
      {"4 from another sender", returned("4", "1"), 4, "20190615", {"DSMEv48"}},
      {"4 from 90209055", returned("4", "1").put(9, "90209055"), 4, "20190615", {}},
      {"1 from SenderKind 4", returned("1", "1"), 4, "20190615", {}},
      {"1 from SenderKind 14",
       returned("1", "1"),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"1 from SenderKind 16", returned("1", "1"), 16, "20190615", {"DSMEv35", "DSME154"}},
      {"1 from SenderKind 24", to_pension("1"), 24, "20190615", {"DSMEv35"}},
      {"1 from DASBV", dasbv().put(61, "11"), 55, "20190615", {"DSMEx07", "DSMEx08"}},
      {"1 without count from DASBV", dasbv().put(61, "10"), 55, "20190615", {"DSMEx07", "DSMEv50"}},
      {"1 from SenderKind 59", dasbv().put(61, "11"), 59, "20190615", {"DSME080", "DSME234"}},
      {"1 from SenderKind 7", to_pension("1"), 7, "20190615", {"DSMEv35"}},
      {"1 from SenderKind 8",
       to_pension("1"),
       8,
       "20190615",
       {"DSME022", "DSMEv35", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"1 from SenderKind 9",
       to_pension("1"),
       9,
       "20190615",
       {"DSMEv35", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"1 from SenderKind 10", to_pension("1"), 10, "20190615", {"DSME022", "DSMEv35", "DSME146"}},
      {"1 from SenderKind 11", to_pension("1"), 11, "20190615", {"DSME022", "DSMEv35", "DSME148"}},
      {"1 from SenderKind 12",
       to_pension("1"),
       12,
       "20190615",
       {"DSME022", "DSMEv35", "DSME150", "DSME172", "DSME240"}},
      {"1 from SenderKind 13", to_pension("1"), 13, "20190615", {"DSME022", "DSMEv35", "DSME154", "DSME172"}},
  });
  // A count that is no digit is not tested against the flag; no DBFE block is then walked.
  EXPECT_EQ(codes_of(returned("1", "X"), 4), Codes({"DSME070"}));
  // A DBFE appended by hand is then surplus, because no DBFE is walked, and it gives DSME910 after
  // DSME070.
  EXPECT_EQ(run(complete(returned("1", "X")).append(Rec(76).put(0, "DBFE")), 4).codes,
            Codes({"DSME070", "DSME910"}));
  // An error flag that is no digit counts as 0: a count of 1 is then refused.
  EXPECT_EQ(codes_of(returned("X", "1"), 4), Codes({"DSME060", "DSME072"}));
}

// ---- VSNR ------------------------------------------------------------------------------

TEST(DsmeRules, BlankVsnr) {
  // A blank-VSNR GD 20 report as an employer sends it to the pension side: the receiver is
  // 66667777, DBNA, DBGB and DBAN are announced, and DBSO (byte 183) is set.
  const Rec gd_20 = employer().put(165, "20").put(24, "66667777").put(170, "NJJJNNNNNN").put(183, "J");
  // A blank VSNR is accepted with some GDs only. Where it is refused, DSME080 and DSME234 come
  // back, together with codes for the GD's own block rules.
  expect_codes({
      // GD 00 and 01 pass the first test only.
      {"GD 01 from an employer", employer().put(165, "01"), 3, "20190615", {"DSME232", "DSME234", "DSME246"}},
      {"GD 01 from SenderKind 7",
       employer().put(165, "01").put(24, "66667777"),
       7,
       "20190615",
       {"DSME080", "DSME232", "DSME234", "DSME246"}},
      {"GD 10 from SenderKind 4", employer(), 4, "20190615", {}},
      {"GD 10 from SenderKind 5", employer(), 5, "20190615", {}},
      {"GD 10 from SenderKind 16", employer(), 16, "20190615", {"DSME154"}},
      {"GD 10 from SenderKind 7", employer().put(24, "66667777"), 7, "20190615", {"DSME080", "DSME234"}},
      {"GD 13 from an employer", employer().put(165, "13"), 3, "20190615", {}},
      {"GD 20 from SenderKind 15", gd_20, 15, "20190615", {}},
      {"GD 20 from SenderKind 37",
       Rec(gd_20).put(24, "47110002").put(183, "N"),
       37,
       "20190615",
       {"DSME080", "DSME234"}},
      {"GD 30", employer().put(165, "30").put(172, "N"), 4, "20190615", {"DSME080", "DSME234", "DSME246"}},
      {"GD 99", employer().put(165, "99").put(170, "NJJJNNNNJN"), 4, "20190615", {"DSME080", "DSME234"}},
  });
  // GD 58 (health insurer's change of insurer) without VSNR: only before 2017.
  const auto gd_58 = [](const std::string& date) {
    // GD 58 announces only DBNA and DBKV. The employer's blank VSNR is kept, so only the date
    // decides.
    return employer(date).put(165, "58").put(170, "NJNNNNNNNN").put(188, "J");
  };
  // Until 20161231 GD 58 may come without a VSNR.
  EXPECT_EQ(codes_of(gd_58("20161231"), 3, "20161231"), Codes());
  // From 2017 the blank VSNR is refused and GD 58 without a VSNR breaks further rules (DSME246).
  EXPECT_EQ(codes_of(gd_58("20170101"), 3, "20170101"), Codes({"DSME080", "DSME234", "DSME246"}));
}

TEST(DsmeRules, OrdinaryVsnr) {
  // Only the 12-character VSNR at byte 63 is replaced; the rest stays the health insurer's valid
  // record.
  const auto vsnr = [](const char* number) { return with_vsnr().put(63, number); };
  // Each change hits one part of the VSNR: the check character, the day at bytes 2-3, the area at
  // bytes 0-1, the letter, or area 40 depending on the SenderKind.
  expect_codes({
      {"check digit", vsnr("65150785M013"), 4, "20190615", {"DSME088"}},
      {"check digit from SenderKind 12",
       vsnr("65150785M013")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(165, "30")
           .put(162, "207"),
       12,
       "20190615",
       {}},
      {"day 96", vsnr("65960785M012"), 4, "20190615", {"DSME086"}},
      {"area 67", vsnr("67150785M012"), 4, "20190615", {"DSME084"}},
      {"small letter", vsnr("65150785m012"), 4, "20190615", {"DSME082"}},
      {"area 40 from SenderKind 4", vsnr("40150785M012"), 4, "20190615", {"DSME085"}},
      // SenderKind 8 and 9 send interim numbers; area 40 is tested first.
      {"area 65 from SenderKind 8",
       vsnr(kVsnr)
           .put(9, "76641777")
           .put(24, "66667777")
           .put(165, "99")
           .put(162, "000")
           .put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME092"}},
      {"area 40 from SenderKind 8",
       vsnr("40150785M012")
           .put(9, "76641777")
           .put(24, "66667777")
           .put(165, "99")
           .put(162, "000")
           .put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME085"}},
  });
  // Area 40 is the pension scheme for artists: from SenderKind 14 and 45 it is an ordinary number.
  EXPECT_EQ(only(codes_of(vsnr("40150785M012").put(24, "90209055"), 14), {"DSME084", "DSME085", "DSME088"}),
            Codes());
  // SenderKind 45 accepts area 40. Its DSME159 comes from the establishment, which is not 90209055
  // (see ReportingEstablishment).
  EXPECT_EQ(codes_of(vsnr("40150785M012"), 45), Codes({"DSME159"}));
  // The check character is still tested for SenderKind 45.
  EXPECT_EQ(codes_of(vsnr("40150785M013"), 45), Codes({"DSME088", "DSME159"}));
  // From SenderKind 9 an ordinary VSNR still gives DSME092, which the filter keeps while the other
  // codes of that record are dropped.
  EXPECT_EQ(only(codes_of(vsnr(kVsnr).put(9, "76641777"), 9), {"DSME092"}), Codes({"DSME092"}));
}

TEST(DsmeRules, InterimVsnr) {
  // The same change of the VSNR as in OrdinaryVsnr, with areas whose numbers are treated as
  // interim numbers.
  const auto itvsnr = [](const char* number) { return with_vsnr().put(63, number); };
  // Interim numbers of the health insurer: check character, day and letter are tested as for
  // ordinary numbers, and employers get DSME090.
  expect_codes({
      {"area 77 from a health insurer", itvsnr("77150785M016"), 4, "20190615", {}},
      {"area 00", itvsnr("00150785M014"), 4, "20190615", {}},
      {"check digit", itvsnr("77150785M017"), 4, "20190615", {"DSME088"}},
      {"day 96", itvsnr("77960785M016"), 4, "20190615", {"DSME086"}},
      {"small letter", itvsnr("77150785m016"), 4, "20190615", {"DSME082"}},
      // A non-numeric area is read as an interim number of area 00.
      {"area 4X", itvsnr("4X150785M012"), 4, "20190615", {"DSME082", "DSME082"}},
      {"employer", itvsnr("77150785M017"), 3, "20190615", {"DSME090"}},
  });
  // Each case is GD 99 with DBNA, DBAN and DBVR and receiver 66667777, so that the SenderKind's
  // interim area is the only thing tested.
  const auto sender_kind_area = [&](int kind, const char* number, Codes codes) {
    return Case{"by SenderKind", itvsnr(number).put(24, "66667777").put(165, "99").put(170, "NJNJNNNNJN"),
                kind, "20190615", std::move(codes)};
  };
  // The filter keeps only the VSNR codes. The SenderKinds' refusals of the sender and other fields
  // (DSME022, DSME032 and so on) would otherwise differ from case to case.
  expect_codes(
      {
          {"SenderKind 15",
           itvsnr("77150785M016").put(24, "66667777").put(165, "20"),
           15,
           "20190615",
           {"DSME090"}},
          {"SenderKind 16", itvsnr("77150785M016"), 16, "20190615", {"DSME090"}},
          sender_kind_area(14, "41150785M013", {}),
          sender_kind_area(14, "77150785M016", {"DSME099"}),
          sender_kind_area(45, "41150785M013", {}),
          sender_kind_area(45, "00150785M014", {"DSME099"}),
          sender_kind_area(4, "41150785M013", {"DSME101"}),
          sender_kind_area(7, "41150785M013", {"DSME101", "DSME104"}),
          sender_kind_area(13, "77150785M016", {}),
          sender_kind_area(13, "83150785M014", {"DSME102"}),
          sender_kind_area(7, "83150785M014", {}),
          sender_kind_area(7, "87150785M018", {}),
          sender_kind_area(7, "88150785M019", {"DSME104"}),
          sender_kind_area(8, "88150785M019", {}),
          sender_kind_area(9, "88150785M019", {}),
          sender_kind_area(8, "77150785M016", {"DSME106"}),
          sender_kind_area(10, "91150785M014", {}),
          sender_kind_area(10, "92150785M015", {"DSME108"}),
          sender_kind_area(11, "92150785M015", {}),
          sender_kind_area(11, "91150785M014", {"DSME110"}),
          sender_kind_area(12, "94150785M017", {}),
          sender_kind_area(12, "91150785M014", {"DSME112"}),
          sender_kind_area(12, "94150785M018", {}),  // SenderKind 12 passes a wrong check digit
      },
      {"DSME082", "DSME086", "DSME088", "DSME090", "DSME099", "DSME100", "DSME101", "DSME102", "DSME104",
       "DSME106", "DSME108", "DSME110", "DSME112"});
  // Three senders send interim numbers of area 00 only.
  for (const char* sender : {"98000001", "98000006", "99086875"}) {
    // For these three senders an interim area other than 00 gives DSME100, while area 00 passes.
    SCOPED_TRACE(sender);
    EXPECT_EQ(codes_of(itvsnr("77150785M016").put(9, sender), 4), Codes({"DSME100"}));
    EXPECT_EQ(codes_of(itvsnr("00150785M014").put(9, sender), 4), Codes());
  }
}

// ---- carrier, establishments, member number ------------------------------------------------

TEST(DsmeRules, InsuranceCarrier) {
  // VSTR, the two bytes at offset 75, is replaced on the health insurer's valid record.
  const auto vstr = [](const char* value) { return with_vsnr().put(75, value); };
  // SenderKinds with a fixed receiver also get 66667777, so only VSTR is judged.
  const auto to_pension = [&](const char* value) { return vstr(value).put(24, "66667777"); };
  // The sender decides which accepted carriers may appear: DSME122 and DSME124 for the wrong side,
  // DSME132 for SenderKind 19. Some values also give DBME132 from DBME.
  expect_codes({
      {"blank from an employer", vstr("  "), 3, "20190615", {}},
      {"0G from an employer", vstr("0G"), 3, "20190615", {"DSME143", "DBME132"}},
      {"AB from an employer", vstr("AB"), 3, "20190615", {"DSME122", "DBME132"}},
      {"IL from an employer", vstr("IL"), 3, "20190615", {"DSME122"}},
      {"BC from SenderKind 5", vstr("BC"), 5, "20190615", {"DSME122"}},
      {"blank from SenderKind 5", vstr("  "), 5, "20190615", {}},
      {"blank from SenderKind 7", to_pension("  "), 7, "20190615", {"DSME124"}},
      {"BA from SenderKind 7", to_pension("BA"), 7, "20190615", {"DSME124"}},
      {"0C from SenderKind 7", to_pension("0C"), 7, "20190615", {}},
      {"PA from SenderKind 6", to_pension("PA"), 6, "20190615", {"DSME124"}},
      {"BA from SenderKind 13", vstr("BA"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"0A from SenderKind 19", vstr("0A"), 19, "20190615", {"DSME132"}},
      {"blank from SenderKind 19", vstr("  "), 19, "20190615", {"DSME132"}},
      {"BG from SenderKind 19", vstr("BG"), 19, "20190615", {"DBME132"}},
  });
  // Values that no sender may use get DSME120. The last case shows that the SenderKind rule
  // (DSME124) is then skipped.
  expect_codes({
      {"IL", vstr("IL"), 4, "20190615", {}},
      {"PG", vstr("PG"), 4, "20190615", {}},
      {"AA", vstr("AA"), 4, "20190615", {"DSME120"}},
      {"IA", vstr("IA"), 4, "20190615", {"DSME120"}},
      {"0D", vstr("0D"), 4, "20190615", {"DSME120"}},
      {"blank and A", vstr(" A"), 4, "20190615", {"DSME120"}},
      // A refused value is not tested against the SenderKind.
      {"0X from SenderKind 7", to_pension("0X"), 7, "20190615", {"DSME120"}},
  });
}

TEST(DsmeRules, ReportingEstablishment) {
  // PERSGR 205 may come without BBNRVU, except in DASBV mode.
  EXPECT_EQ(codes_of(with_vsnr().put(162, "205").put(77, "        "), 4), Codes());
  // In DASBV mode the same blank BBNRVU gives DSME140.
  EXPECT_EQ(codes_of(dasbv().put(162, "205").put(77, "        "), 55), Codes({"DSME140"}));
  EXPECT_EQ(codes_of(with_vsnr().put(77, kBbnr101), 4), Codes({"DSME142"}));
  // Numbers with a valid form that BBNRVU refuses with DSME141 alone.
  for (const char* placeholder : {"66662226", "77773336", "80000008", "80000031", "99999993"}) {
    SCOPED_TRACE(placeholder);
    EXPECT_EQ(codes_of(with_vsnr().put(77, placeholder), 4), Codes({"DSME141"}));
  }
  // VSTR 0C and 0G (the miners' insurance) need the miners' establishment.
  expect_codes({
      {"0C from an employer", employer().put(75, "0C"), 3, "20190615", {"DSME143"}},
      {"0G from an employer", employer().put(75, "0G"), 3, "20190615", {"DSME143", "DBME132"}},
      {"0C from SenderKind 5", employer().put(75, "0C"), 5, "20190615", {"DSME143"}},
      {"0C from DASBV", dasbv().put(75, "0C"), 55, "20190615", {"DSME143"}},
      {"0C from SenderKind 4", employer().put(75, "0C"), 4, "20190615", {}},
      {"0C with 980", employer().put(75, "0C").put(77, kBbnr980), 3, "20190615", {"DSME328"}},
      {"0G with 098", employer().put(75, "0G").put(77, kBbnr098), 3, "20190615", {"DBME132", "DSME328"}},
      {"0B with 098", employer().put(75, "0B").put(77, kBbnr098), 3, "20190615", {"DSME144", "DBME031", "DBME132", "DSME328"}},
      {"0A with 980", employer().put(75, "0A").put(77, kBbnr980), 4, "20190615", {"DSME144", "DSME328"}},
      {"a placeholder is not tested further",
       employer().put(75, "0C").put(77, "99999993"),
       3,
       "20190615",
       {"DSME141"}},
  });
  // Repeats the 0C-with-980 case outside the table, as a single direct comparison.
  EXPECT_EQ(codes_of(employer().put(75, "0C").put(77, kBbnr980), 3), Codes({"DSME328"}));
  // The establishments of the insurance bodies that report for themselves.
  const auto body = [](const char* bbnrvu) { return with_vsnr().put(77, bbnrvu).put(24, "66667777"); };
  // Each insurance body's SenderKind expects its own establishment, and another one gives that
  // SenderKind's code (DSME146, DSME148, DSME150, DSME154, DSME155, DSME159). DSME228 and DSME212
  // come from PERSGR 101 at 996 and at the artists' and seamen's insurers.
  expect_codes({
      {"SenderKind 10", body("32349289"), 10, "20190615", {"DSME022"}},
      {"SenderKind 10, other", body("12345671"), 10, "20190615", {"DSME022", "DSME146"}},
      {"SenderKind 11", body("38065304"), 11, "20190615", {"DSME022"}},
      {"SenderKind 11, other", body("12345671"), 11, "20190615", {"DSME022", "DSME148"}},
      {"SenderKind 12", body(kBbnr996), 12, "20190615", {"DSME022", "DSME172", "DSME228", "DSME240"}},
      {"SenderKind 12, other",
       body("12345671"),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"SenderKind 13", body("01085914"), 13, "20190615", {"DSME022", "DSME172", "DSME212"}},
      {"SenderKind 13, other", body("12345671"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"SenderKind 16", body("28180427"), 16, "20190615", {"DSME212"}},
      {"SenderKind 16, other", body("12345671"), 16, "20190615", {"DSME154"}},
      {"SenderKind 14", body("02998824"), 14, "20190615", {"DSME022", "DSME032", "DSME168", "DSME236"}},
      {"SenderKind 14, other",
       body("12345671"),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 45", body("90209055"), 45, "20190615", {}},
      {"SenderKind 45, other", body("12345671"), 45, "20190615", {"DSME159"}},
  });
}

TEST(DsmeRules, FileReferenceOfTheEmploymentAgency) {
  // GD 99 request of SenderKind 8: its sender 76641777, receiver 66667777, PERSGR 0 and the flags
  // DBNA, DBGB, DBAN and DBVR, with AZ-VU written at byte 92.
  const auto agency = [](const char* azvu) {
    return with_vsnr()
        .put(9, "76641777")
        .put(24, "66667777")
        .put(165, "99")
        .put(162, "000")
        .put(170, "NJJJNNNNJN")
        .put(92, azvu);
  };
  // From SenderKind 8, AZ-VU must be blank or begin with 8 digits, a capital letter and 3 digits;
  // anything may follow. Otherwise DSME160 is given. SenderKind 9 is not tested. DSME092 is the
  // VSNR code these records always carry.
  expect_codes({
      {"8 digits, a capital, 3 digits", agency("12345678A123"), 8, "20190615", {"DSME092"}},
      {"followed by more", agency("12345678A123XYZ"), 8, "20190615", {"DSME092"}},
      {"blank", agency("            "), 8, "20190615", {"DSME092"}},
      {"7 digits", agency("1234567A8123"), 8, "20190615", {"DSME092", "DSME160"}},
      {"small letter", agency("12345678a123"), 8, "20190615", {"DSME092", "DSME160"}},
      {"2 digits at the end", agency("12345678A12"), 8, "20190615", {"DSME092", "DSME160"}},
      {"other senders", agency("1234567A8123"), 9, "20190615", {"DSME092"}},
  });
}

TEST(DsmeRules, HealthInsurer) {
  // Byte 112 is the health insurer. Its check character, its prefix and bytes 120-126 give
  // DSME170, and placeholders give DSME171.
  expect_codes({
      {"wrong check digit", with_vsnr().put(112, "47110003"), 4, "20190615", {"DSME170"}},
      {"prefix 101", with_vsnr().put(112, kBbnr101), 4, "20190615", {"DSME170"}},
      {"placeholder", with_vsnr().put(112, "80000031"), 4, "20190615", {"DSME171"}},
      // A refused number is not tested further.
      {"placeholder from an employer", employer().put(112, "15000002"), 3, "20190615", {"DSME171"}},
      {"bytes 120-126", with_vsnr().put(120, "X"), 4, "20190615", {"DSME170"}},
      // An employer reports to the health insurer itself, but not to its central offices.
      {"central office", employer().put(112, "35382142").put(24, "35382142"), 3, "20190615", {"DSME174"}},
      {"central office, other receiver",
       employer().put(112, "47056789"),
       3,
       "20190615",
       {"DSME174", "DSME176"}},
      {"health insurer's pension desk", with_vsnr().put(112, "29999996"), 5, "20190615", {}},
  });
  // SenderKinds 12 and 13 must name their establishment as health insurer (DSME172). SenderKind 14
  // must leave it blank (DSME168). SenderKind 59 in DASBV mode need not name the receiver.
  expect_codes({
      {"SenderKind 14 names none",
       with_vsnr().put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14 without",
       with_vsnr().put(24, "90209055").put(112, "        "),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME236"}},
      {"SenderKind 12: the establishment",
       with_vsnr().put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996).put(112, kBbnr996),
       12,
       "20190615",
       {"DSME228", "DSME240"}},
      {"SenderKind 12: another",
       with_vsnr().put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996),
       12,
       "20190615",
       {"DSME172", "DSME228", "DSME240"}},
      {"SenderKind 13: another",
       with_vsnr().put(9, "28180427").put(77, "28180427"),
       13,
       "20190615",
       {"DSME172", "DSME212"}},
      {"DASBV: central office", dasbv().put(112, "15451439"), 55, "20190615", {"DSME174", "DSME176"}},
      {"SenderKind 59 need not name the receiver",
       dasbv().put(112, "47110002"),
       59,
       "20190615",
       {"DSME080", "DSME234"}},
  });
  // Without a health insurer: only the pension bodies' person groups and the
  // miners' interim numbers (area 88).
  const auto without = [](const char* persgr) { return with_vsnr().put(112, "        ").put(162, persgr); };
  // Only PERSGR 306 and the area-88 interim number pass without a health insurer. The others give
  // DSME170, DSME218 or DSME222 (the latter two from the person group's own rules).
  expect_codes({
      {"PERSGR 301", without("301"), 4, "20190615", {"DSME218"}},
      {"PERSGR 302", without("302"), 4, "20190615", {"DSME218"}},
      {"PERSGR 303", without("303"), 4, "20190615", {"DSME222"}},
      {"PERSGR 305", without("305"), 4, "20190615", {"DSME218"}},
      {"PERSGR 306", without("306"), 4, "20190615", {}},
      {"PERSGR 304", without("304"), 4, "20190615", {"DSME169", "DSME222"}},
      {"PERSGR 101", without("101"), 4, "20190615", {"DSME170"}},
      {"area 88", without("101").put(63, "88150785M019"), 4, "20190615", {}},
      {"GD 20", without("101").put(165, "20"), 4, "20190615", {"DSME233", "DSME248"}},
      {"SenderKind 14",
       without("101").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME236"}},
  });
}

TEST(DsmeRules, HealthInsurerAgainstTheFileHeaderInDasbvMode) {
  // The header's receiver is the acceptance office; the record's insurer may not repeat it.
  const std::string office = summary("AGBVD", "12345671", "17625773");
  const std::string scheme = summary("AGBVD", "12345671", kScheme1);
  // The record's insurer (kScheme1) differs from the header's receiver, so it passes.
  EXPECT_EQ(run(complete(dasbv()), 55, "20190615", office.c_str()).codes, Codes());
  // A header whose receiver equals the record's insurer gives DSME176.
  EXPECT_EQ(run(complete(dasbv()), 55, "20190615", scheme.c_str()).codes, Codes({"DSME176"}));
  // SenderKind 59 with the insurer equal to the office's number also gets DSME176. DSME080 and
  // DSME234 come from the blank VSNR.
  EXPECT_EQ(run(complete(dasbv().put(112, "17625773")), 59, "20190615", office.c_str()).codes,
            Codes({"DSME080", "DSME176", "DSME234"}));
  // Outside DASBV mode the header is not compared.
  EXPECT_EQ(run(complete(employer()), 3, "20190615", summary("AGDEU", "12345671", "47110002").c_str()).codes,
            Codes());
}

TEST(DsmeRules, MemberNumberOfThePensionScheme) {
  // Byte 127 in DASBV mode: blank, wrong check character and wrong length have their own codes. A
  // number of another scheme gives DSMEx22, and a blank AZ-VU with a matching number gives
  // DSMEx65. An employer's garbage there is not tested.
  expect_codes({
      {"blank", dasbv().put(127, "     "), 55, "20190615", {"DSMEx81"}},
      {"check digit", dasbv().put(127, "?0017"), 55, "20190615", {"DSMEx84"}},
      {"too short", dasbv().put(127, "0018 "), 55, "20190615", {"DSMEx82"}},
      {"another scheme", dasbv().put(127, kMnrScheme2), 55, "20190615", {"DSMEx22"}},
      {"without file reference", dasbv().put(92, "   "), 55, "20190615", {"DSMEx65"}},
      {"without file reference, no match",
       dasbv().put(92, "   ").put(127, kMnrScheme2),
       55,
       "20190615",
       {"DSMEx22"}},
      {"employer: not tested", employer().put(127, "garbage"), 3, "20190615", {}},
  });
  // From the scheme (SenderKind 59) the scheme need not be the receiver.
  EXPECT_EQ(codes_of(dasbv().put(127, kMnrScheme2), 59), Codes({"DSME080", "DSME234"}));
}

TEST(DsmeRules, OtherEstablishment) {
  // The other establishment at byte 147: a valid number passes; a bad check character, prefix 101
  // and a non-blank byte 155 give DSME190; a placeholder gives DSME195.
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110002"), 4), Codes());
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110003"), 4), Codes({"DSME190"}));
  EXPECT_EQ(codes_of(with_vsnr().put(147, kBbnr101), 4), Codes({"DSME190"}));
  EXPECT_EQ(codes_of(with_vsnr().put(147, "80000008"), 4), Codes({"DSME195"}));
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110002").put(155, "X"), 4), Codes({"DSME190"}));
}

// ---- PERSGR ---------------------------------------------------------------------------------

TEST(DsmeRules, PersonGroup) {
  // PERSGR at byte 162 on the health insurer's record of the given date.
  const auto persgr = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(162, value);
  };
  // An employer's person groups begin with 1 (versions 01/02: at the field itself).
  EXPECT_EQ(codes_of(employer("20150615").put(162, "205"), 3, "20150615"), Codes({"DSME202"}));
  EXPECT_EQ(codes_of(employer().put(162, "205"), 3), Codes({"DSME202"}));
  // Each person group needs its date, establishment or carrier. Before it is admitted, PERSGR
  // counts as 0, which brings DSME244 with GD 10. Some person groups also trigger DBME codes.
  expect_codes({
      // 121-123 and 144 only from December 2011; before, PERSGR counts as 0.
      {"121 before", persgr("121", "20111130"), 4, "20111130", {"DSME204", "DSME244"}},
      {"121 from", persgr("121", "20111201"), 4, "20111201", {"DBME043"}},
      {"144 before", persgr("144", "20111130").put(77, kBbnr099), 4, "20111130", {"DSME204", "DSME244"}},
      {"144 from", persgr("144", "20111201"), 4, "20111201", {"DSME209", "DBME043"}},
      {"150 before July 2017", persgr("150", "20170630"), 4, "20170630", {"DSME204"}},
      {"150 from July 2017", persgr("150", "20170701"), 4, "20170701", {"DSME209", "DBME108", "DSME325"}},
      {"150 with 099", persgr("150", "20170701").put(77, kBbnr099), 4, "20170701", {"DBME108", "DSME325"}},
      {"140 with 990", persgr("140").put(77, kBbnr990), 4, "20190615", {"DSME325"}},
      {"149", persgr("149"), 4, "20190615", {"DSME209", "DBME108", "DSME325"}},
      // The employers of the federal and state railway and post (985, 987).
      {"985 with 101", persgr("101").put(77, kBbnr985), 4, "20190615", {"DSME208", "DSME210"}},
      {"985 with 102", persgr("102").put(77, kBbnr985), 4, "20190615", {"DSME210"}},
      {"985 with 103", persgr("103").put(77, kBbnr985), 4, "20190615", {"DBME055"}},
      {"987 with 111", persgr("111").put(77, "98712347"), 4, "20190615", {}},
      {"985 with 0, version 04",
       persgr("000").put(77, kBbnr985).put(165, "60").put(170, "NJNJNNNNNN"),
       4,
       "20190615",
       {}},
      {"985 with 0, version 02",
       persgr("000", "20150615").put(77, kBbnr985).put(165, "60").put(170, "NJNJNNNNNN"),
       4,
       "20150615",
       {"DSME208"}},
      // The artists' and seamen's insurers.
      {"01085914 with 101", persgr("101").put(77, "01085914"), 4, "20190615", {"DSME212"}},
      {"28180427 with 203", persgr("203").put(77, "28180427"), 4, "20190615", {}},
      {"301 elsewhere", persgr("301"), 4, "20190615", {"DSME218"}},
      {"301", persgr("301").put(77, "32349289"), 4, "20190615", {}},
      {"305 elsewhere", persgr("305"), 4, "20190615", {"DSME218"}},
      {"303 elsewhere", persgr("303"), 4, "20190615", {"DSME222"}},
      {"304", persgr("304").put(77, "38065304"), 4, "20190615", {}},
      {"304 elsewhere", persgr("304"), 4, "20190615", {"DSME222"}},
      {"207 elsewhere", persgr("207"), 4, "20190615", {"DSME226"}},
      {"208 with 996", persgr("208").put(77, kBbnr996), 4, "20190615", {}},
      {"101 with 996", persgr("101").put(77, kBbnr996), 4, "20190615", {"DSME228"}},
  });
  // The employment agency reports without person group.
  EXPECT_EQ(only(codes_of(persgr("101").put(9, "76641777").put(24, "66667777"), 8), {"DSME216"}),
            Codes({"DSME216"}));
  // With PERSGR 000 the same record no longer gives DSME216.
  EXPECT_EQ(only(codes_of(persgr("000").put(9, "76641777").put(24, "66667777"), 8), {"DSME216"}), Codes());
}

TEST(DsmeRules, FileReferenceOfThePensionBodies) {
  // PERSGR 301-306: AZ-VU of 6 or 8 digits, a letter, 5 digits (until June 2018).
  const auto azvu = [](const char* value, const std::string& date = "20180630", const char* persgr = "301") {
    return with_vsnr(date).put(162, persgr).put(77, "32349289").put(92, value);
  };
  // Until June 2018, PERSGR 301, 302 and 306 need AZ-VU blank or "6 or 8 digits, a letter, 5
  // digits" (DSMEe60 otherwise). PERSGR 304 is not tested, and neither is 306 before December 2012
  // or any group from July 2018.
  expect_codes({
      {"6 digits", azvu("123456A12345"), 4, "20180630", {}},
      {"8 digits", azvu("12345678A12345"), 4, "20180630", {}},
      {"blank", azvu("              "), 4, "20180630", {}},
      {"7 digits", azvu("1234567A12345"), 4, "20180630", {"DSMEe60"}},
      {"more after", azvu("123456A12345X"), 4, "20180630", {"DSMEe60"}},
      {"digit for the letter", azvu("123456712345"), 4, "20180630", {"DSMEe60"}},
      {"from July 2018", azvu("1234567A12345", "20180701"), 4, "20180701", {}},
      {"PERSGR 302", azvu("1234567A12345", "20180630", "302"), 4, "20180630", {"DSMEe60"}},
      {"PERSGR 306",
       azvu("1234567A12345", "20180630", "306").put(77, "12345671"),
       4,
       "20180630",
       {"DSMEe60"}},
      {"PERSGR 304", azvu("1234567A12345", "20180630", "304").put(77, "38065304"), 4, "20180630", {}},
      {"PERSGR 306 before December 2012",
       azvu("1234567A12345", "20121130", "306").put(77, "12345671"),
       4,
       "20121130",
       {}},
  });
}

// ---- GD -------------------------------------------------------------------------------------

TEST(DsmeRules, ReasonForTheReport) {
  // GD at byte 165 on the health insurer's record of the given date.
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(165, value);
  };
  // Each case pairs a GD with the sender, date or person group that decides whether it is admitted
  // (DSME232, DSME233, DSME237, DSME205, DSMEe55). GD 92 in version 02 also counts as 0, so the
  // GD-0 codes of PERSGR and DBME follow.
  expect_codes({
      // GD 20 from the pension insurers' own employers (37) from 2019.
      {"GD 20 from 37 in 2018", gd("20", "20181231").put(170, "NJNNNNNNNN"), 37, "20181231", {"DSME233"}},
      {"GD 20 from 37 in 2019", gd("20", "20190101").put(170, "NJNNNNNNNN"), 37, "20190101", {}},
      {"GD 20 from an employer",
       gd("20").put(170, "NJNNNNNNNN").put(183, "J"),
       3,
       "20190615",
       {"DSME233", "DSME388"}},
      {"GD 10 from SenderKind 15", gd("10").put(24, "66667777"), 15, "20190615", {"DSME237"}},
      // GD 58 and 91 only from December 2011; before, GD counts as 0.
      {"GD 58 before", gd("58", "20111130").put(170, "NJNNNNNNNN"), 3, "20111130", {"DSME232"}},
      {"GD 91 before", gd("91", "20111130"), 4, "20111130", {"DSME232"}},
      {"GD 91 from, version 02", gd("91", "20111201"), 4, "20111201", {"DSME248"}},
      {"GD 91, version 04", gd("91"), 4, "20190615", {"DSME232"}},
      // GD 92 (accident-insurance annual report) from versions 03/04.
      {"GD 92, version 02",
       gd("92", "20150615").put(162, "000").put(170, "JNNNNJNNNN"),
       4,
       "20150615",
       {"DSME232", "DSME244", "DBME153", "DBME163"}},
      {"GD 92 with PERSGR", gd("92").put(170, "JNNNNJNNNN"), 4, "20190615", {"DSME205"}},
      {"GD 92 from SenderKind 5",
       gd("92").put(162, "000").put(170, "JNNNNJNNNN"),
       5,
       "20190615",
       {"DSMEe55"}},
      {"GD 92 from SenderKind 6",
       gd("92").put(162, "000").put(170, "JNNNNJNNNN").put(24, "66667777"),
       6,
       "20190615",
       {"DSMEe55"}},
  });
  // GD 92 with PERSGR 0, DBME and DBUV passes from a health insurer in version 04.
  EXPECT_EQ(codes_of(gd("92").put(162, "000").put(170, "JNNNNJNNNN"), 4), Codes());
  // GD 91 in version 02 needs DBUV, so adding flag 175 makes it pass.
  EXPECT_EQ(codes_of(gd("91", "20150615").put(175, "J"), 4, "20150615"), Codes());
  // In version 04 GD 91 is refused again.
  EXPECT_EQ(codes_of(gd("91"), 4), Codes({"DSME232"}));
  // Versions 03/04: an employer's person group begins with 1 for every GD but 92.
  EXPECT_EQ(codes_of(employer().put(162, "000").put(165, "92").put(170, "JNNNNJNNNN"), 3),
            Codes({"DSME080", "DSME234", "DSME246"}));
}

TEST(DsmeRules, ReasonBySenderCarrierAndPersonGroup) {
  // GD at 165 on the health insurer's valid record.
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(165, value);
  };
  // A report of the pension insurer 32349289: sender and establishment set to it, PERSGR 301, SASC
  // 000, and flags for DBME, DBNA and DBAN.
  const auto ba = [&](const char* value, const std::string& date = "20190615") {  // federal pension insurer
    return gd(value, date)
        .put(9, "32349289")
        .put(24, "66667777")
        .put(77, "32349289")
        .put(162, "301")
        .put(167, "000")
        .put(170, "JJNJNNNNNN");
  };
  // The GD admitted depends on PERSGR with the VSNR area (DSME235), on the requesting SenderKinds
  // (DSME236), on SenderKinds 10-12 and their dates (DSME238, DSME240) and on SenderKind 4
  // (DSME239).
  expect_codes({
      {"PERSGR 203, VSNR area 65", gd("10").put(162, "203"), 4, "20190615", {"DSME235"}},
      {"PERSGR 203, area 60", gd("10").put(162, "203").put(63, "60150785M017"), 4, "20190615", {}},
      {"PERSGR 203, area 61", gd("10").put(162, "203").put(63, "61150785M018"), 4, "20190615", {}},
      {"PERSGR 203 without VSNR", employer().put(162, "203"), 4, "20190615", {"DSME235"}},
      {"PERSGR 203 at the artists' insurer", gd("10").put(162, "203").put(77, "01085914"), 4, "20190615", {}},
      // Requests for an insurance number: GD 99.
      {"SenderKind 8 with GD 10",
       gd("10").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 9 with GD 10",
       gd("10").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 14 with GD 10",
       gd("10").put(9, "02998824").put(24, "90209055"),
       14,
       "20190615",
       {"DSME155", "DSME168", "DSME236"}},
      {"KVNR from SenderKind 8",
       gd("10").put(4, "KVNR ").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME010", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 14 with GD 99",
       gd("99").put(9, "02998824").put(24, "90209055").put(170, "NJNJNNNNJN"),
       14,
       "20190615",
       {"DSME155", "DSME168"}},
      // SenderKind 10 and 11: the reasons of the pension insurers.
      {"SenderKind 10, GD 49, before", ba("49", "20111130"), 10, "20111130", {"DSME238"}},
      {"SenderKind 10, GD 30, before", ba("30", "20111130"), 10, "20111130", {}},
      {"SenderKind 10, GD 49, version 02", ba("49", "20111201"), 10, "20111201", {}},
      {"SenderKind 10, GD 10, version 02", ba("10", "20111201"), 10, "20111201", {"DSME238"}},
      {"SenderKind 10, GD 10, version 04", ba("10"), 10, "20190615", {}},
      {"SenderKind 10, GD 57, version 04", ba("57"), 10, "20190615", {}},
      {"SenderKind 10, GD 11, version 04", ba("11"), 10, "20190615", {"DSME238"}},
      {"SenderKind 11, GD 50, version 04",
       ba("50").put(9, "38065304").put(77, "38065304").put(162, "303"),
       11,
       "20190615",
       {"DBME094"}},
      {"SenderKind 11, GD 50, version 02",
       ba("50", "20150615").put(9, "38065304").put(77, "38065304").put(162, "303"),
       11,
       "20150615",
       {"DSME238", "DBME094"}},
      {"GD 59 from SenderKind 4", gd("59").put(170, "JNNNNNNNNN"), 4, "20190615", {"DSME239", "DBME013"}},
      {"GD 59 from SenderKind 5", gd("59").put(170, "JNNNNNNNNN"), 5, "20190615", {"DBME013"}},
      {"SenderKind 12, GD 10",
       gd("10").put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996).put(112, kBbnr996).put(162, "207"),
       12,
       "20190615",
       {"DSME240"}},
      {"SenderKind 12, GD 61",
       gd("61")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(170, "NNNJNNNNNN"),
       12,
       "20190615",
       {}},
  });
  // Rules of GD against carrier, interim number and person group: DSME241 for carriers, DSME242
  // for interim numbers, DSME243 to DSME249 for person groups and senders.
  expect_codes({
      // GD 60, 61, 63, 80, 90, 99: carrier blank, 0A or 0C.
      {"GD 60 with 0A", gd("60").put(170, "NJNJNNNNNN"), 4, "20190615", {}},
      {"GD 60 with 0C", gd("60").put(170, "NJNJNNNNNN").put(75, "0C"), 4, "20190615", {}},
      {"GD 60 with blank", gd("60").put(170, "NJNJNNNNNN").put(75, "  "), 4, "20190615", {}},
      {"GD 60 with 0B", gd("60").put(170, "NJNJNNNNNN").put(75, "0B"), 4, "20190615", {"DSME241"}},
      {"GD 99 with BA", gd("99").put(170, "NJNJNNNNJN").put(75, "BA"), 4, "20190615", {"DSME241"}},
      {"GD 10 with 0B", gd("10").put(75, "0B"), 4, "20190615", {"DBME031", "DBME132"}},
      // Interim numbers only with GD 99, except from the employers' side.
      {"interim number from 7",
       gd("10").put(63, "83150785M014").put(24, "66667777"),
       7,
       "20190615",
       {"DSME242"}},
      {"interim number from 7, GD 99",
       gd("99").put(63, "83150785M014").put(24, "66667777").put(170, "NJNJNNNNJN"),
       7,
       "20190615",
       {}},
      {"interim number from 37", gd("10").put(63, "83150785M014"), 37, "20190615", {}},
      {"GD 56 with PERSGR 101", gd("56"), 4, "20190615", {"DSME243"}},
      {"GD 56 with PERSGR 103", gd("56").put(162, "103"), 4, "20190615", {"DBME055"}},
      {"GD 56 with PERSGR 142", gd("56").put(162, "142").put(77, kBbnr099), 4, "20190615", {"DBME055", "DSME325"}},
      {"PERSGR 0 with GD 10", gd("10").put(162, "000"), 4, "20190615", {"DSME244"}},
      {"PERSGR 0 with GD 61", gd("61").put(162, "000").put(170, "NNNJNNNNNN"), 4, "20190615", {}},
      {"PERSGR 107 with GD 10", gd("10").put(162, "107"), 4, "20190615", {"DSME245"}},
      {"PERSGR 204 with GD 10", gd("10").put(162, "204"), 4, "20190615", {"DSME245"}},
      {"PERSGR 204 at 987", gd("10").put(162, "204").put(77, "98712347"), 4, "20190615", {}},
      {"PERSGR 107 with GD 80", gd("80").put(162, "107").put(170, "NNNNNNNNNJ"), 5, "20190615", {}},
      {"PERSGR 202 with GD 63 from 7",
       gd("63", "20150615").put(162, "202").put(24, "66667777").put(170, "NNNNNNNNNN"),
       7,
       "20150615",
       {"DSME247"}},
      {"PERSGR 202 with GD 90 from 4",
       gd("90", "20150615").put(162, "202").put(170, "NJNJNNJNNN"),
       4,
       "20150615",
       {"DSME248"}},
      {"GD 94 from SenderKind 4", gd("94"), 4, "20190615", {"DSME249"}},
      {"GD 95 from SenderKind 5", gd("95"), 5, "20190615", {}},
  });
  // A blank VSNR only for GD 10-13, 20, 40, 99 (and 58 until 2016).
  EXPECT_EQ(codes_of(employer().put(165, "30").put(172, "N"), 3), Codes({"DSME080", "DSME234", "DSME246"}));
  // GD 99 from a health insurer with a blank VSNR is refused, although GD 99 is among the reasons
  // for which a blank VSNR is allowed.
  EXPECT_EQ(codes_of(employer().put(165, "99").put(170, "NJJJNNNNJN"), 4), Codes({"DSME080", "DSME234"}));
}

TEST(DsmeRules, ReasonsOfPersonGroup190) {
  // PERSGR 190 fixed, with only the GD changing.
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(162, "190").put(165, value);
  };
  // PERSGR 190 refuses some GDs with DSME251, with dates for GD 54 and GD 20. GD 30, 91 and 92
  // pass the person-group rule.
  expect_codes({
      {"GD 30", gd("30"), 4, "20190615", {}},
      {"GD 56", gd("56").put(162, "190"), 4, "20190615", {"DSME243", "DSME251"}},
      {"GD 54 before December 2011", gd("54", "20111130"), 4, "20111130", {"DBME071"}},
      {"GD 54 from December 2011", gd("54", "20111201"), 4, "20111201", {"DSME251", "DBME071"}},
      {"GD 20 before December 2010",
       gd("20", "20101130").put(170, "NJNNNNNNNN"),
       4,
       "20101130",
       {"DSME233", "DSME251"}},
      {"GD 20 from December 2010", gd("20", "20101201").put(170, "NJNNNNNNNN"), 4, "20101201", {"DSME233"}},
      {"GD 91 from December 2011", gd("91", "20111201"), 4, "20111201", {"DSME248"}},
      {"GD 92", gd("92").put(170, "JNNNNJNNNN"), 4, "20190615", {"DSME205"}},
      {"GD 70", gd("70"), 4, "20190615", {"DSME251"}},
      {"GD 80", gd("80").put(170, "NNNNNNNNNJ"), 5, "20190615", {"DSME251"}},
  });
}

TEST(DsmeRules, ChangeOfHealthInsurer) {
  // GD 58 from December 2011: not for PERSGR 109, 110, 190; only from some senders.
  const auto gd_58 = [](const std::string& date = "20190615") {
    // GD 58 with a VSNR, no blocks but DBKV at 188.
    return with_vsnr(date).put(165, "58").put(170, "NNNNNNNNNN").put(188, "J");
  };
  // GD 58 is refused (DSME229) from SenderKind 4 before July 2018 and from 7, and from PERSGR 109
  // and 190 (DSME231).
  expect_codes({
      {"employer", gd_58(), 3, "20190615", {}},
      {"SenderKind 5", gd_58(), 5, "20190615", {}},
      {"SenderKind 16", gd_58(), 16, "20190615", {"DSME154"}},
      {"SenderKind 4 before July 2018", gd_58("20180630"), 4, "20180630", {"DSME229"}},
      {"SenderKind 4 from July 2018", gd_58("20180701"), 4, "20180701", {}},
      {"SenderKind 7", gd_58().put(24, "66667777"), 7, "20190615", {"DSME229"}},
      {"PERSGR 109", gd_58().put(162, "109"), 3, "20190615", {"DSME231"}},
      {"PERSGR 190 from SenderKind 7",
       gd_58().put(162, "190").put(24, "66667777"),
       7,
       "20190615",
       {"DSME251", "DSME231"}},
  });
  // DASBV: a matching member number only for registrations (GD 10-13, 40), from July 2017.
  const auto scheme = [](const char* gd, const std::string& date) {
    // A DASBV report with a VSNR and a given GD. Its member number matches the scheme unless a
    // case changes it.
    return dasbv(date).put(63, kVsnr).put(165, gd);
  };
  // From July 2017 a matching member number goes only with the registrations. GD 30 then gives
  // DSMEx87. From SenderKind 59 with a non-matching number the rule does not apply.
  expect_codes({
      {"GD 30 before July 2017", scheme("30", "20170630"), 55, "20170630", {}},
      {"GD 30 from July 2017", scheme("30", "20170701"), 55, "20170701", {"DSMEx87"}},
      {"GD 10", scheme("10", "20190615"), 55, "20190615", {}},
      {"GD 40", scheme("40", "20190615"), 55, "20190615", {}},
      {"GD 30 without match", scheme("30", "20190615").put(127, kMnrScheme2), 59, "20190615", {"DSME248"}},
  });
}

// ---- SASC ---------------------------------------------------------------------------------

TEST(DsmeRules, Nationality) {
  // SASC at byte 167 on a GD 99 report with DBNA, DBAN and DBVR, so that a flag set for another GD
  // can be overridden by the case.
  const auto sasc = [](const char* value, const char* gd = "99", const std::string& date = "20190615") {
    return with_vsnr(date).put(167, value).put(165, gd).put(170, "NJNJNNNNJN");
  };
  // A blank SASC is allowed only with some GDs (DSME250 otherwise). Former states are admitted
  // with GD 63 and 99 only by the date's list (DSME253), and from July 2018 some codes are refused
  // outright (DSME252).
  expect_codes({
      {"blank, GD 20 with VSNR",
       with_vsnr().put(167, "   ").put(165, "20").put(170, "NJNNNNNNNN"),
       37,
       "20190615",
       {}},
      {"blank, GD 20 without VSNR",
       employer().put(167, "   ").put(165, "20").put(24, "66667777").put(170, "NJJJNNNNNN").put(183, "J"),
       15,
       "20190615",
       {"DSME250"}},
      {"blank, GD 60", sasc("   ", "60").put(170, "NJNJNNNNNN"), 4, "20190615", {}},
      {"blank, GD 61", sasc("   ", "61").put(170, "NNNJNNNNNN"), 4, "20190615", {}},
      {"blank at 996",
       sasc("   ", "10").put(170, "JJNJNNNNNN").put(77, kBbnr996).put(162, "207"),
       4,
       "20190615",
       {}},
      {"blank at 996 with GD 99", sasc("   ").put(77, kBbnr996).put(162, "207"), 4, "20190615", {"DSME250"}},
      {"blank, GD 99", sasc("   "), 4, "20190615", {"DSME250"}},
      // Former states: GD 63 and 99 only, by the list of the date.
      {"132, GD 99, 2017", sasc("132", "99", "20171231"), 4, "20171231", {"DSME253"}},
      {"132, GD 10", sasc("132", "10", "20171231").put(170, "JJNJNNNNNN"), 4, "20171231", {"DBME018"}},
      {"276 before December 2012", sasc("276", "63", "20121130").put(170, "NNNNNNNNNN"), 4, "20121130", {}},
      {"276 from December 2012",
       sasc("276", "63", "20121201").put(170, "NNNNNNNNNN"),
       4,
       "20121201",
       {"DSME253"}},
      {"527 before December 2013", sasc("527", "99", "20131130"), 4, "20131130", {}},
      {"527 from December 2013", sasc("527", "99", "20131201"), 4, "20131201", {"DSME253"}},
      {"465 before December 2013", sasc("465", "99", "20131130"), 4, "20131130", {}},
      {"465 from December 2013", sasc("465", "99", "20131201"), 4, "20131201", {"DSME253"}},
      {"465 in November 2014", sasc("465", "99", "20141130"), 4, "20141130", {"DSME253"}},
      {"465 from December 2014", sasc("465", "99", "20141201"), 4, "20141201", {}},
      {"199 before July 2018", sasc("199", "99", "20180630"), 4, "20180630", {"DSME253"}},
      {"525 before July 2018", sasc("525", "99", "20180630"), 4, "20180630", {}},
      {"195 from July 2018", sasc("195", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"276 from July 2018", sasc("276", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"599 from July 2018", sasc("599", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"465 from July 2018", sasc("465", "99", "20180701"), 4, "20180701", {}},
      {"not numeric", sasc("13X"), 4, "20190615", {"DSME252"}},
  });
  // SenderKind 10 and 11: SASC 000.
  const auto ba = [](const char* value) {
    // The pension insurer's record as in ReasonBySenderCarrierAndPersonGroup, with SASC as the
    // only change.
    return with_vsnr()
        .put(9, "32349289")
        .put(24, "66667777")
        .put(77, "32349289")
        .put(162, "301")
        .put(167, value);
  };
  // SenderKind 10 needs SASC 000, and any other gives DSME254.
  EXPECT_EQ(codes_of(ba("000"), 10), Codes());
  EXPECT_EQ(codes_of(ba("124"), 10), Codes({"DSME254"}));
  // For SenderKind 11 a blank SASC gives both DSME250 and DSME254. DSME022 and DSME148 come from
  // sender and establishment.
  EXPECT_EQ(codes_of(ba("   "), 11), Codes({"DSME022", "DSME148", "DSME250", "DSME254"}));
}

// ---- MM-flags -----------------------------------------------------------------------------

TEST(DsmeRules, FlagThatIsNeitherJNorN) {
  // Each flag has its own code and counts as "N" (its block is then not expected).
  const struct {
    // The flag's byte in the fixed part, with the codes expected once it holds "X".
    int offset;
    Codes codes;
  } cases[] = {
      {171, {"DSME270", "DSME248"}},
      {172, {"DSME280"}},
      {173, {"DSME290", "DSME248"}},
      {174, {"DSME300"}},
      {175, {"DSME316"}},
      {176, {"DSME320"}},
      {177, {"DSME330"}},
      {178, {"DSME340"}},
      {179, {"DSME350"}},
  };
  // Each flag is spoiled alone on the health insurer's GD 10 record. DBNA and DBAN are required
  // for GD 10, so their "X" also brings DSME248.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    // complete() appends no block for "X", so the refused flag leaves no block to look for.
    EXPECT_EQ(codes_of(with_vsnr().put(c.offset, "X"), 4), c.codes);
  }
}

TEST(DsmeRules, FlagsBySender) {
  // The employment agency's request: no DBME, but name, birth and address.
  const auto agency = [](const char* flags) {
    // The employment agency's GD 99 request with PERSGR 0 and a chosen flag string.
    return with_vsnr().put(9, "76641777").put(24, "66667777").put(165, "99").put(162, "000").put(170, flags);
  };
  // SenderKinds 8 and 9 need DBNA, DBGB, DBAN (DSME274, DSME284, DSME294) and DBVR (DSME344). DBME
  // is refused (DSME264).
  expect_codes({
      {"agency", agency("NJJJNNNNJN"), 8, "20190615", {"DSME092"}},
      {"agency with DBME", agency("JJJJNNNNJN"), 8, "20190615", {"DSME092", "DSME264", "DSME248"}},
      {"agency without DBNA", agency("NNJJNNNNJN"), 8, "20190615", {"DSME092", "DSME274"}},
      {"agency without DBGB", agency("NJNJNNNNJN"), 8, "20190615", {"DSME092", "DSME284"}},
      {"agency without DBAN", agency("NJJNNNNNJN"), 8, "20190615", {"DSME092", "DSME294"}},
      {"agency without DBVR", agency("NJJJNNNNNN"), 9, "20190615", {"DSME092", "DSME344", "DSME248"}},
  });
  // Flags limited by sender or by other fields: DBEU by nationality and date (DSME302) and from
  // SenderKind 10 (DSME304), DBUV by person group and sender, DBKS by SenderKind and
  // establishment, and DBSV, DBVR and DBRG by sender.
  expect_codes({
      // DBEU names a country of the EU: the nationality must be one.
      {"EU, Croatia before December 2014",
       employer("20141130").put(167, "130").put(174, "J"),
       3,
       "20141130",
       {"DSME302"}},
      {"EU, Croatia from December 2014",
       employer("20141201").put(167, "130").put(174, "J"),
       3,
       "20141201",
       {}},
      {"EU, France", employer().put(167, "129").put(174, "J"), 3, "20190615", {}},
      {"EU, blank nationality",
       employer().put(167, "   ").put(174, "J"),
       3,
       "20190615",
       {"DSME250", "DSME302"}},
      {"EU from SenderKind 10",
       employer().put(167, "129").put(174, "J").put(24, "66667777"),
       10,
       "20190615",
       {"DSME022", "DSME080", "DSME146", "DSME234", "DSME254", "DSME304"}},
      // DBUV: not for some person groups in versions 01/02; not from some senders.
      {"UV with PERSGR 108, version 02",
       with_vsnr("20150615").put(162, "108").put(175, "J"),
       4,
       "20150615",
       {"DSME317", "DSME248"}},
      {"UV with PERSGR 306, version 02",
       with_vsnr("20150615").put(162, "306").put(175, "J").put(112, "        "),
       4,
       "20150615",
       {"DSME317", "DSME248"}},
      {"UV with PERSGR 101, version 02", with_vsnr("20150615").put(175, "J"), 4, "20150615", {"DSME248"}},
      {"UV with PERSGR 108, version 04",
       with_vsnr().put(162, "108").put(175, "J"),
       4,
       "20190615",
       {"DSME248"}},
      {"UV from SenderKind 19",
       with_vsnr("20150615").put(175, "J").put(75, "BA"),
       19,
       "20150615",
       {"DSME318", "DSME248"}},
      {"UV from SenderKind 22", with_vsnr("20150615").put(175, "J"), 22, "20150615", {"DSME318", "DSME248"}},
      {"UV from SenderKind 15",
       with_vsnr("20150615").put(175, "J").put(24, "66667777"),
       15,
       "20150615",
       {"DSME237", "DSME248"}},
      // DBKS: the miners' insurance.
      {"KS from SenderKind 16", with_vsnr().put(176, "J"), 16, "20190615", {"DSME154", "DSME322"}},
      {"KS from SenderKind 8",
       with_vsnr().put(176, "J").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME322", "DSME344"}},
      {"KS from an employer", with_vsnr().put(176, "J"), 3, "20190615", {"DSME324"}},
      {"KS from an employer at 990",
       with_vsnr().put(176, "J").put(77, kBbnr990).put(162, "140"),
       3,
       "20190615",
       {}},
      {"KS from an employer at 099",
       with_vsnr().put(176, "J").put(77, kBbnr099).put(162, "140"),
       3,
       "20190615",
       {}},
      {"KS from an employer at 098",
       with_vsnr().put(176, "J").put(77, kBbnr098).put(75, "0C"),
       3,
       "20190615",
       {"DSME248"}},
      {"KS from an employer at 985",
       with_vsnr().put(176, "J").put(77, kBbnr985).put(162, "102"),
       3,
       "20190615",
       {"DSME324", "DSME210"}},
      {"KS from SenderKind 4", with_vsnr().put(176, "J"), 4, "20190615", {}},
      // DBSV, DBVR, DBRG by sender.
      {"SV from an employer", with_vsnr().put(177, "J"), 3, "20190615", {"DSME332", "DSME248"}},
      {"SV from SenderKind 5", with_vsnr().put(177, "J"), 5, "20190615", {"DSME332", "DSME248"}},
      {"SV from SenderKind 16", with_vsnr().put(177, "J"), 16, "20190615", {"DSME154", "DSME332", "DSME248"}},
      {"SV from SenderKind 4", with_vsnr().put(177, "J"), 4, "20190615", {"DSME248"}},
      {"VR from an employer", with_vsnr().put(178, "J"), 3, "20190615", {"DSME342", "DSME248"}},
      {"VR from SenderKind 16", with_vsnr().put(178, "J"), 16, "20190615", {"DSME154", "DSME342", "DSME248"}},
      {"VR from SenderKind 4", with_vsnr().put(178, "J"), 4, "20190615", {"DSME248"}},
      {"RG from SenderKind 4", with_vsnr().put(179, "J"), 4, "20190615", {"DSME352", "DSME248"}},
      {"RG from SenderKind 5", with_vsnr().put(179, "J"), 5, "20190615", {"DSME248"}},
      {"RG from SenderKind 38", with_vsnr().put(179, "J"), 38, "20190615", {"DSME248"}},
  });
}

TEST(DsmeRules, FlagsInDasbvMode) {
  // In DASBV mode with a matching member number, DBNA and DBGB are needed (DSMEx90, DSMEx91).
  // DBEU, DBUV, DBKS and DBKV are refused (DSMEx94 to DSMEx97).
  expect_codes({
      // With a matching member number the name and birth data belong to the report.
      {"without DBNA", dasbv().put(171, "N"), 55, "20190615", {"DSMEx90", "DSME248"}},
      {"without DBGB", dasbv().put(172, "N"), 55, "20190615", {"DSMEx91", "DSME248"}},
      {"without DBNA, no match",
       dasbv().put(171, "N").put(127, kMnrScheme2),
       59,
       "20190615",
       {"DSME080", "DSME234", "DSME248"}},
      // No data of the other insurances.
      {"DBEU", dasbv().put(174, "J").put(167, "129"), 55, "20190615", {"DSMEx94"}},
      {"DBUV", dasbv().put(175, "J"), 55, "20190615", {"DSMEx95", "DSME248"}},
      {"DBKS", dasbv().put(176, "J").put(77, kBbnr990).put(162, "140"), 55, "20190615", {"DSMEx96"}},
      {"DBKV", dasbv().put(188, "J"), 55, "20190615", {"DSMEx97", "DSME248"}},
  });
}

// ---- marks of bytes 180-189 ----------------------------------------------------------------

TEST(DsmeRules, TransitionMark) {
  // KENNZ-UEBERGANG at byte 180 on the health insurer's record of the given date.
  const auto mark = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(180, value);
  };
  // Mark A is admitted from June 2013, and "9" is never admitted (DSME360). Each other value is
  // limited by SenderKind (DSME361, DSME362, DSME365).
  expect_codes({
      {"A before June 2013", mark("A", "20130531"), 18, "20130531", {"DSME360"}},
      {"A from June 2013", mark("A", "20130601"), 18, "20130601", {}},
      {"A from an employer", mark("A"), 3, "20190615", {"DSME362"}},
      {"1 from SenderKind 8",
       mark("1").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"7 from SenderKind 39", mark("7").put(24, "76641777"), 39, "20190615", {}},
      {"3 from SenderKind 19", mark("3").put(75, "BA"), 19, "20190615", {}},
      {"3 from SenderKind 9",
       mark("3").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344", "DSME362"}},
      {"8 from SenderKind 9",
       mark("8").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"8 from SenderKind 38", mark("8"), 38, "20190615", {}},
      {"8 from SenderKind 39", mark("8").put(24, "76641777"), 39, "20190615", {"DSME365"}},
      {"8 from SenderKind 10",
       mark("8").put(24, "66667777"),
       10,
       "20190615",
       {"DSME022", "DSME146", "DSME361", "DSME365"}},
      {"1 from SenderKind 14",
       mark("1").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME361", "DSME362"}},
      {"blank from SenderKind 12",
       mark(" ").put(24, "66667777"),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"9", mark("9"), 18, "20190615", {"DSME360"}},
  });
}

TEST(DsmeRules, TransmissionMark) {
  // MM-UEBERMITTLUNG at byte 181.
  const auto mark = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(181, value);
  };
  // Returns the first text of the check, or an empty string when there is none, so substr and find
  // never run on a missing entry.
  const auto first_text = [](const Rec& fixed, int kind, const std::string& date) {
    const CheckResult r = run(complete(fixed, date), kind, date);
    return r.texts.empty() ? std::string() : r.texts[0];
  };
  // Mark 4 is admitted from June 2013 and 5 from December 2012, and "6" and "9" pass in version
  // 04. Mark 4 is refused from SenderKind 4 (DSME382) and mark 1 from SenderKinds 8 and 14
  // (DSME381).
  expect_codes({
      {"4 before June 2013", mark("4", "20130531"), 5, "20130531", {"DSME380"}},
      {"4 from June 2013", mark("4", "20130601"), 5, "20130601", {}},
      {"4 from SenderKind 6", mark("4").put(24, "66667777"), 6, "20190615", {}},
      {"4 from SenderKind 38", mark("4"), 38, "20190615", {}},
      {"4 from SenderKind 4", mark("4"), 4, "20190615", {"DSME382"}},
      {"5 before December 2012", mark("5", "20121130"), 4, "20121130", {"DSME380"}},
      {"5 from December 2012", mark("5", "20121201"), 4, "20121201", {}},
      {"6, version 04", mark("6"), 4, "20190615", {}},
      {"9", mark("9"), 4, "20190615", {}},
      {"1 from SenderKind 8",
       mark("1").put(9, "76641777").put(24, "66667777").put(165, "99").put(162, "000").put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME092", "DSME381"}},
      {"1 from SenderKind 14",
       mark("1").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME381"}},
      {"1 from SenderKind 13", mark("1"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
  });
  // The three texts of DSME380.
  EXPECT_EQ(first_text(mark("6", "20150615"), 4, "20150615").substr(0, 25), "DSME380 MM-UEBERMITTLUNG ");
  EXPECT_NE(first_text(mark("6", "20150615"), 4, "20150615").find("5, 6 oder 9"), std::string::npos);
  // From June 2013, within version 02, the text lists the admitted values without 6.
  EXPECT_EQ(first_text(mark("3", "20130601"), 4, "20130601"),
            "DSME380 MM-UEBERMITTLUNG ungleich Leerzeichen, 1, 2, 4, 5 oder 9");
  // Before June 2013 the text only states that the value is not admitted.
  EXPECT_EQ(first_text(mark("3", "20130531"), 4, "20130531"), "DSME380 MM-UEBERMITTLUNG unzulaessig");
  // In version 04 the text lists 6 among the admitted values.
  EXPECT_EQ(first_text(mark("3"), 4, "20190615"),
            "DSME380 MM-UEBERMITTLUNG ungleich Leerzeichen, 1, 2, 4, 5, 6 oder 9");
}

TEST(DsmeRules, CancellationOfARequestAndStatusMarks) {
  // GD 99 with DBNA, DBAN and DBVR on the health insurer's record.
  const auto gd_99 = [](const std::string& date = "20190615") {
    return with_vsnr(date).put(165, "99").put(170, "NJNJNNNNJN");
  };
  // "D" at byte 182 cancels a request. It is refused from SenderKinds 10 and 14 (DSME386) and,
  // from 14, with a GD other than 99 (DSME385). KENNZ-STATUS at 184 is refused from SenderKind 12
  // before December 2012 (DSME403) and with PERSGR 205 from that date (DSME402).
  expect_codes({
      {"D with GD 99", gd_99().put(182, "D"), 4, "20190615", {}},
      {"D from SenderKind 14",
       gd_99().put(182, "D").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME386"}},
      {"D from SenderKind 10",
       gd_99().put(182, "D").put(24, "66667777").put(9, "32349289").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME386"}},
      {"D with GD 10 from SenderKind 14",
       with_vsnr().put(182, "D").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME385"}},
      // KENNZ-STATUS: not from the pension bodies before December 2012.
      {"status from SenderKind 12 before",
       with_vsnr("20121130")
           .put(184, "1")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121130",
       {"DSME403", "DSME401"}},
      {"status from SenderKind 12 from",
       with_vsnr("20121201")
           .put(184, "1")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121201",
       {"DSME401", "DSME402"}},
      {"status 1 from SenderKind 4", with_vsnr().put(184, "1"), 4, "20190615", {}},
      {"status 2 with PERSGR 205", with_vsnr().put(184, "2").put(162, "205"), 4, "20190615", {"DSME402"}},
      {"status 2 with PERSGR 205 before December 2012",
       with_vsnr("20121130").put(184, "2").put(162, "205"),
       4,
       "20121130",
       {}},
      {"status 2 with PERSGR 0",
       with_vsnr().put(184, "2").put(162, "000").put(165, "40"),
       4,
       "20190615",
       {"DSME244"}},
  });
  // The status with a reason other than 10 and 40: version 02 at the field before
  // December 2011; from then after DBME, for a report that is no cancellation.
  const auto status = [](const std::string& date) { return with_vsnr(date).put(184, "1").put(165, "30"); };
  // Version 01 accepts the status with GD 30. Versions 02 and 04 give DSME401, and GD 40 is
  // admitted.
  expect_codes({
      {"version 02 before", status("20111130"), 4, "20111130", {"DSME401"}},
      {"version 02 from", status("20111201"), 4, "20111201", {"DSME401"}},
      {"version 01", status("20110531"), 4, "20110531", {}},
      {"version 04", status("20190615"), 4, "20190615", {"DSME401"}},
      {"GD 40", with_vsnr().put(184, "1").put(165, "40"), 4, "20190615", {}},
  });
  // A cancellation of DBME removes DSME401 in version 04, where the rule runs after DBME.
  EXPECT_EQ(run(cancelled(complete(status("20190615"))), 4).codes, Codes());
  // Before December 2011 the rule sits at the field itself, so cancelling DBME does not remove it.
  EXPECT_EQ(run(cancelled(complete(status("20111130"), "20111130")), 4, "20111130").codes,
            Codes({"DSME401"}));
}

TEST(DsmeRules, ReserveBeforeTheDbkvFlag) {
  // Before December 2011 bytes 188-189 are reserve.
  EXPECT_EQ(codes_of(with_vsnr("20111130").put(188, "N"), 4, "20111130"), Codes({"DSME410"}));
  EXPECT_EQ(codes_of(with_vsnr("20111130").put(189, "X"), 4, "20111130"), Codes({"DSME410"}));
  // From December 2011 byte 188 is the DBKV flag, and both blank and "N" pass.
  EXPECT_EQ(codes_of(with_vsnr("20111201").put(188, " "), 4, "20111201"), Codes());
  EXPECT_EQ(codes_of(with_vsnr("20111201").put(188, "N"), 4, "20111201"), Codes());
}

// ---- versions 03 and 04 ----------------------------------------------------------------

TEST(DsmeRules, LongFormFields) {
  // The processing date at byte 190 (20 characters, long form only) must be a date (DSME620), must
  // not be earlier than the check (DSME622) and must hold a valid time (DSME624). An all-zero date
  // with a valid time passes. Version 03's NEBENVERSIONS-NR and its reserve bytes follow.
  expect_codes({
      {"processing date not a date", with_vsnr().put(190, "20190631"), 4, "20190615", {"DSME620"}},
      {"processing date earlier", with_vsnr().put(190, "20190614235959000000"), 4, "20190615", {"DSME622"}},
      {"processing date later", with_vsnr().put(190, "20190616080000000000"), 4, "20190615", {}},
      {"processing date, time only", with_vsnr().put(190, "00000000120000000000"), 4, "20190615", {}},
      {"processing date, bad time only",
       with_vsnr().put(190, "00000000250000000000"),
       4,
       "20190615",
       {"DSME624"}},
      // NEBENVERSIONS-NR of version 03: 01 or 02 until June 2016.
      {"03 in June 2016", employer("20160630").put(210, "03"), 3, "20160630", {"DSME630"}},
      {"blank in June 2016", employer("20160630").put(210, "  "), 3, "20160630", {"DSME630"}},
      {"02 in June 2016", employer("20160630").put(210, "02"), 3, "20160630", {}},
      {"03 from July 2016", employer("20160701").put(210, "03"), 3, "20160701", {}},
      {"version 03: 259-358", employer("20170615").put(300, "X"), 3, "20170615", {"DSME650"}},
      {"version 03: ABSNRV is reserve",
       employer("20170615").put(259, "12345671"),
       3,
       "20170615",
       {"DSME650"}},
  });
  // ABSNRV of version 04.
  expect_codes({
      {"A number", with_vsnr().put(259, kANumber), 4, "20190615", {}},
      {"A number with a wrong check digit", with_vsnr().put(259, kANumberBad), 4, "20190615", {"DSME648"}},
      {"not readable", with_vsnr().put(259, "A12345X4"), 4, "20190615", {"DSME647"}},
      // Any prefix is accepted here.
      {"prefix 101", with_vsnr().put(259, kBbnr101), 4, "20190615", {}},
      {"other number from an employer", employer().put(259, "47110002"), 3, "20190615", {"DSMEv65"}},
      {"bytes 267-273", employer().put(267, "X"), 3, "20190615", {"DSMEv65", "DSME647"}},
      {"A number from an employer", employer().put(259, kANumber), 3, "20190615", {"DSMEv65"}},
      {"blank, PERSGR 205", with_vsnr().put(259, "        ").put(162, "205"), 4, "20190615", {}},
      {"blank, GD 94", with_vsnr().put(259, "        ").put(165, "94"), 5, "20190615", {}},
      {"blank, GD 95", with_vsnr().put(259, "        ").put(165, "95"), 5, "20190615", {}},
      {"blank, GD 30", with_vsnr().put(259, "        ").put(165, "30"), 5, "20190615", {"DSME646"}},
  });
  // MM-BMDATEN "J": not from employers, nor from July 2019 in DASBV mode.
  expect_codes({
      {"from SenderKind 4", with_vsnr().put(359, "J"), 4, "20190615", {}},
      {"from SenderKind 15",
       with_vsnr().put(359, "J").put(24, "66667777"),
       15,
       "20190615",
       {"DSME237", "DSME657"}},
      {"DASBV in June 2019", dasbv("20190630").put(359, "J"), 55, "20190630", {}},
      {"DASBV from July 2019", dasbv("20190701").put(359, "J"), 55, "20190701", {"DSME657"}},
      {"SenderKind 59 from July 2019",
       dasbv("20190701").put(359, "J"),
       59,
       "20190701",
       {"DSME080", "DSME234", "DSME657"}},
  });
}

// ---- the GD and the announced blocks (DSME248) -----------------------------------------------

// A health insurer's report with a VSNR, GD and flags ME NA GB AN EU UV KS SV VR RG.
Rec flags(const char* gd, const char* mm, const std::string& date = "20190615") {
  // The ten flags from byte 170 are, in order: ME NA GB AN EU UV KS SV VR RG. For example,
  // "JJNJNNNNNN" announces DBME, DBNA and DBAN.
  return with_vsnr(date).put(165, gd).put(170, mm);
}

TEST(DsmeRules, BlocksOfEachReason) {
  // The employer's GD 20 towards the pension side: blank VSNR, receiver 66667777 and DBSO, with
  // the flags as given.
  const auto gd_20 = [](const char* mm) {  // the employer's report towards the pension insurance
    return employer().put(24, "66667777").put(165, "20").put(170, mm).put(183, "J");
  };
  // A DASBV report with a VSNR and a given GD and flags.
  const auto s_mode = [](const char* gd, const char* mm) {
    return dasbv().put(63, kVsnr).put(165, gd).put(170, mm);
  };
  const Codes none;
  const Codes once{"DSME248"};
  // For each GD some blocks are required, some free and some refused. A breach gives DSME248, once
  // per record, beside other codes of the case. DBSO outside GD 20 also gives DSME388, and DBRG
  // from SenderKind 4 DSME352.
  expect_codes({
      // GD 10-13 and 40: DBME, DBNA, DBAN; DBGB only without VSNR (or at the miners' insurer, or S).
      {"10", flags("10", "JJNJNNNNNN"), 4, "20190615", {}},
      {"10 without DBME", flags("10", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 without DBNA", flags("10", "JNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 without DBAN", flags("10", "JJNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBGB", flags("10", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBEU", flags("10", "JJNJJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"10 with DBKS", flags("10", "JJNJNNJNNN"), 4, "20190615", {}},
      {"10 with DBSV", flags("10", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBVR", flags("10", "JJNJNNNNJN"), 4, "20190615", {"DSME248"}},
      {"10 with DBRG", flags("10", "JJNJNNNNNJ"), 5, "20190615", {"DSME248"}},
      {"10 with DBSO", flags("10", "JJNJNNNNNN").put(183, "J"), 4, "20190615", {"DSME388", "DSME248"}},
      {"10 with DBKV", flags("10", "JJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"10 without VSNR, without DBGB", employer().put(172, "N"), 4, "20190615", {"DSME248"}},
      {"10 without VSNR, with DBEU", employer().put(174, "J").put(167, "129"), 4, "20190615", {}},
      {"10 at the miners' insurer with DBGB",
       flags("10", "JJJJNNNNNN").put(77, kBbnr980).put(75, "0C"),
       4,
       "20190615",
       {"DSME328"}},
      {"10 at the miners' insurer without DBGB",
       flags("10", "JJNJNNNNNN").put(77, kBbnr980).put(75, "0C"),
       4,
       "20190615",
       {"DSME248", "DSME328"}},
      {"10 in S mode with DBGB", s_mode("10", "JJJJNNNNNN"), 55, "20190615", {}},
      {"13 without DBME", flags("13", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"40", flags("40", "JJNJNNNNNN"), 4, "20190615", {}},
      {"40 with DBGB", flags("40", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      // GD 20: the employer's report without VSNR names the person fully and comes with DBSO.
      {"20", gd_20("NJJJNNNNNN"), 15, "20190615", {}},
      {"20 with DBEU", gd_20("NJJJJNNNNN").put(167, "129"), 15, "20190615", {}},
      {"20 without DBNA", gd_20("NNJJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 without DBGB", gd_20("NJNJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 without DBAN", gd_20("NJJNNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBME", gd_20("JJJJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBKS", gd_20("NJJJNNJNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBSV", gd_20("NJJJNNNJNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBVR", gd_20("NJJJNNNNJN"), 15, "20190615", {"DSME248"}},
      {"20 with DBRG", gd_20("NJJJNNNNNJ"), 15, "20190615", {"DSME352", "DSME248"}},
      {"20 with DBKV", gd_20("NJJJNNNNNN").put(188, "J"), 15, "20190615", {"DSME248"}},
      {"20 without DBSO", gd_20("NJJJNNNNNN").put(183, "N"), 15, "20190615", {"DSME248"}},
      {"20 with VSNR", gd_20("NJNNNNNNNN").put(63, kVsnr), 15, "20190615", {}},
      {"20 with VSNR and DBAN", gd_20("NJNJNNNNNN").put(63, kVsnr), 15, "20190615", {"DSME248"}},
      {"20 with VSNR and DBGB", gd_20("NJJNNNNNNN").put(63, kVsnr), 15, "20190615", {"DSME248"}},
      {"20 with VSNR and DBEU",
       gd_20("NJNNJNNNNN").put(63, kVsnr).put(167, "129"),
       15,
       "20190615",
       {"DSME248"}},
      {"20 from others: DBNA, DBSO free", flags("20", "NNNNNNNNNN"), 37, "20190615", {}},
      {"20 from others: DBVR before December 2013",
       flags("20", "NNNNNNNNJN", "20131130"),
       4,
       "20131130",
       {"DSME233", "DSME248"}},
      {"20 from others: DBVR from December 2013",
       flags("20", "NNNNNNNNJN", "20131201"),
       4,
       "20131201",
       {"DSME233"}},
      // GD 30-36, 49-57, 70-72, 91, 94, 95: DBME, no DBGB.
      {"30", flags("30", "JJNJNNNNNN"), 4, "20190615", {}},
      {"30, name and address free", flags("30", "JNNNNNNNNN"), 4, "20190615", {}},
      {"30 with DBKS", flags("30", "JNNNNNJNNN"), 4, "20190615", {}},
      {"30 without DBME", flags("30", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBGB", flags("30", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBEU", flags("30", "JJNJJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"30 with DBSV", flags("30", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBVR", flags("30", "JJNJNNNNJN"), 4, "20190615", {"DSME248"}},
      {"30 with DBRG", flags("30", "JJNJNNNNNJ"), 5, "20190615", {"DSME248"}},
      {"30 with DBSO", flags("30", "JJNJNNNNNN").put(183, "J"), 4, "20190615", {"DSME388", "DSME248"}},
      {"30 with DBKV", flags("30", "JJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"30 in S mode", s_mode("30", "JJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"30 in S mode without DBNA",
       s_mode("30", "JNJJNNNNNN"),
       55,
       "20190615",
       {"DSMEx87", "DSMEx90", "DSME248"}},
      {"36 without DBME", flags("36", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"49 with DBGB", flags("49", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"57 without DBME", flags("57", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"70", flags("70", "JNNNNNNNNN"), 4, "20190615", {}},
      {"72 without DBME", flags("72", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"94 with DBGB", flags("94", "JJJJNNNNNN"), 5, "20190615", {"DSME248"}},
      {"91 in version 02 without DBME", flags("91", "NJNJNNNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      // GD 59: DBME and at most DBUV.
      {"59", flags("59", "JNNNNNNNNN"), 5, "20190615", {"DBME013"}},
      {"59 with DBNA", flags("59", "JJNNNNNNNN"), 5, "20190615", {"DSME248", "DBME013"}},
      {"59 with DBKS", flags("59", "JNNNNNJNNN"), 5, "20190615", {"DSME248", "DBME013"}},
      // GD 60: DBNA, no DBME; DBAN free.
      {"60", flags("60", "NJNNNNNNNN"), 4, "20190615", {}},
      {"60 with DBME", flags("60", "JJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 without DBNA", flags("60", "NNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBGB", flags("60", "NJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBKS", flags("60", "NJNJNNJNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBKV", flags("60", "NJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"60 in S mode with DBGB", s_mode("60", "NJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"60 in S mode without DBGB",
       s_mode("60", "NJNJNNNNNN"),
       55,
       "20190615",
       {"DSMEx87", "DSMEx91", "DSME248"}},
      // GD 61: DBAN alone.
      {"61", flags("61", "NNNJNNNNNN"), 4, "20190615", {}},
      {"61 without DBAN", flags("61", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 with DBNA", flags("61", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 with DBGB", flags("61", "NNJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 in S mode", s_mode("61", "NJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      // GD 62, 63: no blocks but DBUV; GD 80: DBRG.
      {"62", flags("62", "NNNNNNNNNN"), 4, "20190615", {}},
      {"62 with DBAN", flags("62", "NNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"63 with DBEU", flags("63", "NNNNJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"63 in S mode", s_mode("63", "NJJNNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"80", flags("80", "NNNNNNNNNJ"), 5, "20190615", {}},
      {"80 without DBRG", flags("80", "NNNNNNNNNN"), 5, "20190615", {"DSME248"}},
      {"80 with DBNA", flags("80", "NJNNNNNNNJ"), 5, "20190615", {"DSME248"}},
      // GD 90: DBSV with name and address.
      {"90", flags("90", "NJNJNNNJNN"), 4, "20190615", {}},
      {"90 without DBSV", flags("90", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"90 with DBGB", flags("90", "NJJJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"90 with DBME", flags("90", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      // GD 92: DBME and DBUV only.
      {"92", flags("92", "JNNNNJNNNN").put(162, "000"), 4, "20190615", {}},
      {"92 without DBUV", flags("92", "JNNNNNNNNN").put(162, "000"), 4, "20190615", {"DSME248"}},
      {"92 with DBNA", flags("92", "JJNNNJNNNN").put(162, "000"), 4, "20190615", {"DSME248"}},
      // GD 99: DBVR; name, birth, address, EU free.
      {"99", flags("99", "NNNNNNNNJN"), 4, "20190615", {}},
      {"99 with the person", flags("99", "NJJJJNNNJN").put(167, "129"), 4, "20190615", {}},
      {"99 without DBVR", flags("99", "NJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"99 with DBME", flags("99", "JNNNNNNNJN"), 4, "20190615", {"DSME248"}},
      {"99 with DBKS", flags("99", "NNNNNNJNJN"), 4, "20190615", {"DSME248"}},
      // A GD without a rule.
      {"37", flags("37", "NNNNNNNNNN"), 4, "20190615", {"DSME232"}},
      {"37 with all", flags("37", "JJJJNNJJJN"), 4, "20190615", {"DSME232"}},
  });
  // GD 59 may carry DBUV; in version 02 a report from 2009 on carries accident
  // data only as a cancellation (otherwise DBME records DSME248).
  const Rec dbuv_59 = flags("59", "JNNNNJNNNN", "20150615");
  EXPECT_EQ(run(cancelled(complete(dbuv_59, "20150615")), 5, "20150615").codes, Codes());
  // The same report, not cancelled, keeps DBME013 and adds DSME248.
  EXPECT_EQ(codes_of(dbuv_59, 5, "20150615"), Codes({"DBME013", "DSME248"}));
}

TEST(DsmeRules, BlocksOfTheChangeOfHealthInsurer) {
  // GD 58: DBKV and no DBME; before June 2015 without VSNR also DBGB and DBAN;
  // DBNA until 2017.
  const auto gd_58 = [](const char* mm, const std::string& date = "20190615") {
    // GD 58 from an employer with a VSNR and DBKV, with the flags as given.
    return employer(date).put(63, kVsnr).put(165, "58").put(170, mm).put(188, "J");
  };
  // GD 58 with the employer's blank VSNR, for the rules that changed in June 2015.
  const auto no_vsnr = [](const char* mm, const std::string& date) {
    return employer(date).put(165, "58").put(170, mm).put(188, "J");
  };
  const Codes once{"DSME248"};
  // GD 58 needs DBKV and no DBME, DBGB, DBAN, DBEU, DBUV, DBKS or DBSO. DBNA is required up to
  // 2017. Without a VSNR the DBGB and DBAN needs change in June 2015, and the version-02 DBKV then
  // adds its own DSME248.
  expect_codes({
      {"58", gd_58("NNNNNNNNNN"), 3, "20190615", {}},
      {"58 with DBNA", gd_58("NJNNNNNNNN"), 3, "20190615", {}},
      {"58 without DBKV", gd_58("NNNNNNNNNN").put(188, "N"), 3, "20190615", {"DSME248"}},
      {"58 with DBME", gd_58("JNNNNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBGB", gd_58("NNJNNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBAN", gd_58("NNNJNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBEU", gd_58("NNNNJNNNNN").put(167, "129"), 3, "20190615", {"DSME248"}},
      {"58 with DBUV, version 02", gd_58("NJNNNJNNNN", "20150615"), 3, "20150615", {"DSME248"}},
      {"58 with DBKS", gd_58("NNNNNNJNNN").put(77, kBbnr990).put(162, "140"), 3, "20190615", {"DSME248"}},
      {"58 with DBSO", gd_58("NNNNNNNNNN").put(183, "J"), 3, "20190615", {"DSME388", "DSME248"}},
      {"58 without DBNA in 2017", gd_58("NNNNNNNNNN", "20171231"), 3, "20171231", {"DSME248"}},
      {"58 without DBNA in 2018", gd_58("NNNNNNNNNN", "20180101"), 3, "20180101", {}},
      // In version 02 the long DBKV of a period from 2015 without VSNR records
      // DSME248 itself, once more after the GD rules' one.
      {"58 without VSNR before June 2015", no_vsnr("NJJJNNNNNN", "20150531"), 3, "20150531", once},
      {"58 without VSNR before June 2015, no DBGB",
       no_vsnr("NJNJNNNNNN", "20150531"),
       3,
       "20150531",
       {"DSME248", "DSME248"}},
      {"58 without VSNR from June 2015", no_vsnr("NJNNNNNNNN", "20150601"), 3, "20150601", once},
      {"58 without VSNR from June 2015, with DBGB",
       no_vsnr("NJJJNNNNNN", "20150601"),
       3,
       "20150601",
       {"DSME248", "DSME248"}},
  });
}

TEST(DsmeRules, AccidentDataOnlyInTheAnnualReport) {
  // Versions 03/04: DBUV only with GD 92, recorded even after the GD rule's DSME248.
  EXPECT_EQ(codes_of(flags("60", "NJNNNJNNNN"), 4), Codes({"DSME248"}));
  // With DBGB as well, DSME248 comes from the GD rule and again from the DBUV rule.
  EXPECT_EQ(codes_of(flags("60", "NJJNNJNNNN"), 4), Codes({"DSME248", "DSME248"}));
  // In version 02 the same report gives DSME248 from the side-value rule for reports without DBME.
  EXPECT_EQ(codes_of(flags("60", "NJNNNJNNNN", "20150615"), 4, "20150615"),
            Codes({"DSME248"}));  // version 02: from the side value (no DBME)
}

TEST(DsmeRules, BlocksOfMinersBeforeJune2011) {
  // Before June 2011, a report of the miners' person groups or of the miners'
  // insurer without DBKS is refused for every GD but 20, 59-63, 80, 90, 99.
  const auto miners = [](const char* persgr, const char* bbnrvu, const std::string& date = "20110531") {
    // GD 10 with DBME, DBNA and DBAN of the given date, with PERSGR and BBNRVU chosen by the case.
    return flags("10", "JJNJNNNNNN", date).put(162, persgr).put(77, bbnrvu);
  };
  const Codes once{"DSME248"};
  // Before June 2011, the miners' person groups and the miners' insurer need DBKS with GD 10 and
  // 30, but not with 60 and 99. DSME248 is recorded once even when another block is wrong, and
  // PERSGR 109 and 110 are left to DBME133.
  expect_codes({
      {"140", miners("140", kBbnr099), 4, "20110531", {"DSME248"}},
      {"140 on 20110601", miners("140", kBbnr099, "20110601"), 4, "20110601", {}},
      {"140 with DBKS", miners("140", kBbnr099).put(176, "J"), 4, "20110531", {}},
      {"140 with DBGB too: once", miners("140", kBbnr099).put(172, "J"), 4, "20110531", {"DSME248"}},
      {"143", miners("143", kBbnr099), 4, "20110531", {"DSME248", "DBME108"}},
      {"149", miners("149", kBbnr099), 4, "20110531", {"DSME248", "DBME108"}},
      {"101 at the miners' insurer",
       miners("101", kBbnr980).put(75, "0C").put(172, "J"),
       4,
       "20110531",
       {"DSME248"}},
      {"109 at the miners' insurer", miners("109", kBbnr980).put(75, "0C").put(172, "J"), 4, "20110531", {"DBME133"}},
      {"110 at the miners' insurer", miners("110", kBbnr980).put(75, "0C").put(172, "J"), 4, "20110531", {"DBME133"}},
      {"140 with GD 60", miners("140", kBbnr099).put(165, "60").put(170, "NJNJNNNNNN"), 4, "20110531", {}},
      {"140 with GD 99", miners("140", kBbnr099).put(165, "99").put(170, "NJNJNNNNJN"), 4, "20110531", {}},
      {"140 with GD 30", miners("140", kBbnr099).put(165, "30"), 4, "20110531", {"DSME248"}},
  });
}

TEST(DsmeRules, SideValueWithoutDbme) {
  // Versions 01/02: for the reasons whose side value is the DBUV flag, a report
  // without DBME but with DBUV is refused, except in DASBV mode.
  const Codes once{"DSME248"};
  // In version 01 or 02, a report without DBME that announces DBUV gives DSME248 for GD 20, 60,
  // 61, 63, 80, 90 and 99. In DASBV mode only DSMEx95 is given.
  expect_codes({
      {"60 with DBUV", flags("60", "NJNJNJNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"60 without DBUV", flags("60", "NJNJNNNNNN", "20150615"), 4, "20150615", {}},
      {"63 with DBUV", flags("63", "NNNNNJNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"80 with DBUV", flags("80", "NNNNNJNNNJ", "20150615"), 5, "20150615", {"DSME248"}},
      {"90 with DBUV", flags("90", "NJNJNJNJNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"99 with DBUV", flags("99", "NNNNNJNNJN", "20150615"), 4, "20150615", {"DSME248"}},
      {"20 with DBUV",
       employer("20150615").put(24, "66667777").put(165, "20").put(170, "NJJJNJNNNN").put(183, "J"),
       15,
       "20150615",
       {"DSME248"}},
      {"version 01", flags("61", "NNNJNJNNNN", "20110531"), 4, "20110531", {"DSME248"}},
      {"DASBV",
       dasbv("20150615").put(63, kVsnr).put(165, "60").put(170, "NJJJNJNNNN"),
       55,
       "20150615",
       {"DSMEx95"}},
  });
}

// ---- rules between the blocks ---------------------------------------------------------------

TEST(DsmeRules, MinersFlagsAfterDbme) {
  // DSME326: DBKS with PERSGR 109, 110, 190 (and 0 in versions 03/04), for a
  // report that is no cancellation (version 02: from December 2012).
  const auto ks = [](const char* persgr, const std::string& date, const char* gd = "10") {
    // GD 10 with DBME, DBNA, DBAN and DBKS, PERSGR as given.
    return flags(gd, "JJNJNNJNNN", date).put(162, persgr);
  };
  // Runs the completed record, cancelled or not, and keeps only DSME326.
  const auto codes = [](const Rec& fixed, const std::string& date, bool cancel) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, 4, date).codes, {"DSME326"});
  };
  const Codes dsme326{"DSME326"};
  // Before December 2012 the rule holds even for a cancellation. From then on only a report that
  // is no cancellation is refused. PERSGR 0 is refused in version 04 only, and PERSGR 101 never.
  EXPECT_EQ(codes(ks("109", "20121130"), "20121130", true), dsme326);
  EXPECT_EQ(codes(ks("109", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(codes(ks("109", "20121201"), "20121201", false), dsme326);
  EXPECT_EQ(codes(ks("110", "20150615"), "20150615", false), dsme326);
  EXPECT_EQ(codes(ks("000", "20150615", "30"), "20150615", false), Codes());
  EXPECT_EQ(codes(ks("000", "20190615", "30"), "20190615", false), dsme326);
  EXPECT_EQ(codes(ks("190", "20190615"), "20190615", false), dsme326);
  EXPECT_EQ(codes(ks("190", "20190615"), "20190615", true), Codes());
  EXPECT_EQ(codes(ks("101", "20190615"), "20190615", false), Codes());

  // DSME325: the miners' person groups without DBKS (not in DASBV mode).
  const auto group = [](const char* persgr, const std::string& date) {
    // GD 10 without DBKS at the 099 establishment, PERSGR as given.
    return flags("10", "JJNJNNNNNN", date).put(162, persgr).put(77, kBbnr099);
  };
  // Keeps only DSME325, for the chosen SenderKind.
  const auto c325 = [&](const Rec& fixed, const std::string& date, bool cancel, int kind = 4) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, kind, date).codes, {"DSME325"});
  };
  const Codes dsme325{"DSME325"};
  // The rule starts in June 2012 and holds even for cancellations until December 2012. PERSGR 150
  // counts from July 2017. DBKS or DASBV mode removes it.
  EXPECT_EQ(c325(group("140", "20120531"), "20120531", false), Codes());
  EXPECT_EQ(c325(group("140", "20120601"), "20120601", false), dsme325);
  EXPECT_EQ(c325(group("140", "20120601"), "20120601", true), dsme325);
  EXPECT_EQ(c325(group("140", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(c325(group("144", "20190615"), "20190615", false), dsme325);
  EXPECT_EQ(c325(group("150", "20170630"), "20170630", false), Codes());
  EXPECT_EQ(c325(group("150", "20170701"), "20170701", false), dsme325);
  EXPECT_EQ(c325(group("140", "20190615").put(176, "J"), "20190615", false), Codes());
  EXPECT_EQ(c325(dasbv().put(162, "140").put(77, kBbnr099), "20190615", false, 55), Codes());

  // DSME328: the miners' insurer without DBKS (versions 03/04: PERSGR above 0).
  const auto miners = [](const char* persgr, const std::string& date, const char* gd = "10",
                         const char* mm = "JJJJNNNNNN") {
    // GD 10 at the miners' insurer with VSTR 0C and no DBKS.
    return flags(gd, mm, date).put(162, persgr).put(77, kBbnr980).put(75, "0C");
  };
  // Keeps only DSME328.
  const auto c328 = [&](const Rec& fixed, const std::string& date, bool cancel, int kind = 4) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, kind, date).codes, {"DSME328"});
  };
  const Codes dsme328{"DSME328"};
  // The rule starts in June 2012 and holds for cancellations until December 2012. PERSGR 0 counts
  // only in version 02 and PERSGR 109 not at all. DBKS removes it, and 0G with 098 is refused too.
  // DASBV mode is exempt.
  EXPECT_EQ(c328(miners("101", "20120531"), "20120531", false), Codes());
  EXPECT_EQ(c328(miners("101", "20120601"), "20120601", false), dsme328);
  EXPECT_EQ(c328(miners("101", "20121130"), "20121130", true), dsme328);
  EXPECT_EQ(c328(miners("101", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(c328(miners("000", "20150615", "30", "JJNJNNNNNN"), "20150615", false), dsme328);
  EXPECT_EQ(c328(miners("000", "20190615", "30", "JJNJNNNNNN"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("109", "20190615"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("101", "20190615").put(176, "J"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("101", "20190615").put(77, kBbnr098).put(75, "0G"), "20190615", false), dsme328);
  EXPECT_EQ(c328(dasbv().put(77, kBbnr980).put(75, "0C"), "20190615", false, 55), Codes());

  // DSME327: DBKS at the miners' establishments only for the miners' person groups.
  const auto at_990 = [](const char* persgr, const std::string& date) {
    // GD 10 with DBKS at the 990 establishment.
    return flags("10", "JJNJNNJNNN", date).put(162, persgr).put(77, kBbnr990);
  };
  // Collects the texts that begin with DSME327, so the two wordings can be told apart.
  const auto texts327 = [&](const Rec& fixed, const std::string& date, bool cancel) {
    const Rec rec = complete(fixed, date);
    const CheckResult r = run(cancel ? cancelled(rec) : rec, 4, date);
    std::vector<std::string> texts;
    for (const std::string& t : r.texts)
      if (t.rfind("DSME327", 0) == 0) texts.push_back(t);
    return texts;
  };
  // The wording before July 2017, which names 140 to 144 and 149.
  const std::vector<std::string> old_text{
      "DSME327 MMKS = J nur bei PERSGR 140,141,142,143,144 oder 149 zulaessig"};
  // The wording from July 2017, which adds 150.
  const std::vector<std::string> new_text{
      "DSME327 MMKS = J nur bei PERSGR 140 bis 144, 149 oder 150 zulaessig"};
  // The rule starts in June 2012, and cancellations are refused until December 2012. PERSGR 150 is
  // refused under the old list and accepted under the new. The miners' groups with 099 pass.
  EXPECT_EQ(texts327(at_990("101", "20120531"), "20120531", false), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("101", "20120601"), "20120601", false), old_text);
  EXPECT_EQ(texts327(at_990("101", "20121130"), "20121130", true), old_text);
  EXPECT_EQ(texts327(at_990("101", "20121201"), "20121201", true), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("150", "20170630"), "20170630", false), old_text);
  EXPECT_EQ(texts327(at_990("101", "20170701"), "20170701", false), new_text);
  EXPECT_EQ(texts327(at_990("101", "20170701"), "20170701", true), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("150", "20170701"), "20170701", false), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("142", "20190615").put(77, kBbnr099), "20190615", false),
            std::vector<std::string>());
}

TEST(DsmeRules, ReferencesAfterDbme) {
  // From June 2012, for a report that is no cancellation: AZ-VU with reference characters only.
  const auto azvu = [](const std::string& date) { return with_vsnr(date).put(92, "AZ*1"); };
  // Before June 2012 the rule does not exist.
  EXPECT_EQ(codes_of(azvu("20120531"), 4, "20120531"), Codes());
  // From June 2012 a report that is no cancellation gets DSME161.
  EXPECT_EQ(codes_of(azvu("20120601"), 4, "20120601"), Codes({"DSME161"}));
  EXPECT_EQ(run(cancelled(complete(azvu("20120601"), "20120601")), 4, "20120601").codes, Codes());
  // Letters, digits, blank, "-", "/" and "." are accepted in AZ-VU.
  EXPECT_EQ(codes_of(with_vsnr().put(92, "AZ-1/2.3 b"), 4), Codes());
  // Versions 03/04: DATENSATZ-ID for everyone, the software identifiers for employers.
  expect_codes({
      {"version 03, DATENSATZ-ID", employer("20170615").put(227, "ID#"), 3, "20170615", {"DSME645"}},
      {"version 03, product", employer("20170615").put(212, "       "), 3, "20170615", {"DSME635"}},
      {"version 03, modification", employer("20170615").put(219, "        "), 3, "20170615", {"DSME640"}},
      {"version 04, product from SenderKind 4", with_vsnr().put(212, "       "), 4, "20190615", {}},
      {"version 04, DATENSATZ-ID from SenderKind 4", with_vsnr().put(227, "ID#"), 4, "20190615", {"DSME645"}},
      {"version 04, both from SenderKind 15",
       employer()
           .put(24, "66667777")
           .put(212, "       ")
           .put(219, "        ")
           .put(165, "20")
           .put(170, "NJJJNNNNNN")
           .put(183, "J"),
       15,
       "20190615",
       {"DSME635", "DSME640"}},
  });
}

TEST(DsmeRules, TransmissionAndStatusAfterDbme) {
  // MM-UEBERMITTLUNG 2 at byte 181.
  const auto mm2 = [](const std::string& date) { return with_vsnr(date).put(181, "2"); };
  // Before December 2012 mark 2 passes, and from then on it gives DSME384 unless DBME is
  // cancelled.
  EXPECT_EQ(codes_of(mm2("20121130"), 4, "20121130"), Codes());
  EXPECT_EQ(codes_of(mm2("20121201"), 4, "20121201"), Codes({"DSME384"}));
  EXPECT_EQ(run(cancelled(complete(mm2("20121201"), "20121201")), 4, "20121201").codes, Codes());
  // Without DBME (and without DBSO and DBKV) the rule is not applied.
  EXPECT_EQ(codes_of(mm2("20190615").put(165, "60").put(170, "NJNJNNNNNN"), 4), Codes());
  // DSME210: the railway and post employers' registrations.
  const auto post = [](const std::string& date, const char* gd = "10") {
    // The 985 establishment with PERSGR 102 and a chosen GD.
    return with_vsnr(date).put(77, kBbnr985).put(162, "102").put(165, gd);
  };
  // From December 2014 the registrations GD 10 and 40 give DSME210. GD 30, PERSGR 107 and 204, and
  // a cancellation do not.
  EXPECT_EQ(codes_of(post("20141130"), 4, "20141130"), Codes());
  EXPECT_EQ(codes_of(post("20141201"), 4, "20141201"), Codes({"DSME210"}));
  EXPECT_EQ(codes_of(post("20190615", "40"), 4), Codes({"DSME210"}));
  EXPECT_EQ(codes_of(post("20190615", "30"), 4), Codes());
  EXPECT_EQ(codes_of(post("20190615").put(162, "107"), 4), Codes());
  EXPECT_EQ(codes_of(post("20190615").put(162, "204"), 4), Codes());
  EXPECT_EQ(run(cancelled(complete(post("20190615"))), 4).codes, Codes());
}

TEST(DsmeRules, PeriodBeginAfterTheBirthDate) {
  // From 2019, for a registration that is no cancellation, ZEITRAUM-BEGINN may
  // not lie before the birth date of DBGB (19850715).
  const auto begin = [](const char* zrbg, const std::string& date = "20190615", const char* gd = "10") {
    // Completes the employer's registration first, then patches DBME in place, at offset 559 of
    // the long form.
    Rec rec = complete(employer(date).put(165, gd), date);
    // A period before 2011: no care insurance before 1995, no occupation key, no KENNZSAN.
    return rec.put(559 + 6, zrbg).put(559 + 31, "1110").fill(559 + 35, 9, ' ').put(559 + 47, " ");
  };
  // In 2018 the period begin may lie before the birth date.
  EXPECT_EQ(run(begin("19800101", "20181231"), 3, "20181231").codes, Codes());
  const CheckResult r = run(begin("19800101"), 3);
  // From 2019 it gives DBME045 alone, with its own text.
  EXPECT_EQ(r.codes, Codes({"DBME045"}));
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DBME045 ZEITRAUM-BEGINN muss groesser GBDT im DBGB sein");
  // One day before the birth date 19850715 is refused, and the birth date itself passes.
  EXPECT_EQ(run(begin("19850714"), 3).codes, Codes({"DBME045"}));
  EXPECT_EQ(run(begin("19850715"), 3).codes, Codes());
  // GD 40 and 13 are registrations too, and only DBME045 of GD 40 is checked.
  EXPECT_EQ(only(run(begin("19800101", "20190615", "40"), 3).codes, {"DBME045"}), Codes({"DBME045"}));
  EXPECT_EQ(run(begin("19800101", "20190615", "13"), 3).codes, Codes({"DBME045"}));
  // Cancelling DBME (its byte 4) removes the rule.
  EXPECT_EQ(run(begin("19800101").put(559 + 4, "J"), 3).codes, Codes());
  // GD 30 is no registration, so DBME045 is absent.
  EXPECT_EQ(only(run(begin("19800101", "20190615", "30"), 3).codes, {"DBME045"}), Codes());
  // An invalid date gives DBME034, and no comparison is made.
  EXPECT_EQ(run(begin("19800231"), 3).codes, Codes({"DBME034"}));  // not a date: no comparison
}

TEST(DsmeRules, RulesAfterDbsoAndDbkv) {
  // An employer's report with DBME and DBSO: the reference rules after each block.
  const auto with_dbso = [](const std::string& date) {
    // An employer's GD 11 with DBSO, AZ-VU "AZ*1", MM-UEBERMITTLUNG 2 and KENNZ-STATUS 1.
    return employer(date).put(183, "J").put(92, "AZ*1").put(181, "2").put(184, "1").put(165, "11");
  };
  // DSME161, DSME384 and DSME401 follow DBME and again DBSO. DSME388 and DSME248 come from DBSO in
  // an employer's GD 11.
  EXPECT_EQ(codes_of(with_dbso("20190615"), 3),
            Codes({"DSME388", "DSME248", "DSME161", "DSME384", "DSME401", "DSME161", "DSME384", "DSME401"}));
  // DBSO is the last block, 13 bytes long, so its cancellation mark is 13 - 4 bytes before the
  // end.
  Rec cancelled_dbso = complete(with_dbso("20190615"));
  cancelled_dbso.put(cancelled_dbso.size() - 13 + 4, "J");
  // A cancelled DBSO keeps only the rules after DBME.
  EXPECT_EQ(run(cancelled_dbso, 3).codes, Codes({"DSME388", "DSME248", "DSME161", "DSME384", "DSME401"}));
  // Before December 2012 only after DBME (from June 2012 its AZ-VU rule).
  EXPECT_EQ(codes_of(with_dbso("20121130"), 3, "20121130"),
            Codes({"DSME388", "DSME248", "DSME161", "DSME401"}));

  // A change of health insurer (GD 58) has DBKV and no DBME: the rules after
  // DBKV, but not the status rule.
  const auto with_dbkv = [](const std::string& date) {
    // GD 58 with DBKV, no DBME, and the same three marks as with_dbso.
    return employer(date)
        .put(63, kVsnr)
        .put(165, "58")
        .put(170, "NJNNNNNNNN")
        .put(188, "J")
        .put(92, "AZ*1")
        .put(181, "2")
        .put(184, "1");
  };
  // Rules after DBKV: DSME161 and DSME384, and DSME635 for the blank product; the status rule is
  // not run.
  EXPECT_EQ(codes_of(with_dbkv("20190615").put(212, "       "), 3), Codes({"DSME161", "DSME635", "DSME384"}));
  // DBKV is the last block, 150 bytes long, and its cancellation mark is its fifth byte.
  Rec cancelled_dbkv = complete(with_dbkv("20190615").put(212, "       "));
  cancelled_dbkv.put(cancelled_dbkv.size() - 150 + 4, "J");
  // A cancelled DBKV removes all three codes.
  EXPECT_EQ(run(cancelled_dbkv, 3).codes, Codes());
  // Before December 2012 the rules are not run after DBKV.
  EXPECT_EQ(codes_of(with_dbkv("20121130"), 3, "20121130"), Codes());
  EXPECT_EQ(codes_of(with_dbkv("20121201"), 3, "20121201"), Codes({"DSME161", "DSME384"}));
}

// ---- the chain, DBFE blocks and tail ---------------------------------------------------------

TEST(DsmeRules, EachAnnouncedBlockMissing) {
  // The flag's byte and the code of its missing block.
  const struct {
    int offset;
    const char* code;
  } cases[] = {
      {170, "DSME930"}, {171, "DSME931"}, {172, "DSME932"}, {173, "DSME933"},
      {174, "DSME934"}, {175, "DSME935"}, {176, "DSME936"}, {177, "DSME937"},
      {178, "DSME938"}, {179, "DSME939"}, {183, "DSME940"}, {188, "DSME941"},
  };
  // Each block is left out on its own, with a GD that gives DSME248 anyway, so the record is never
  // clean.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The flag says "J" but the block is not there: the error ends the check.
    Rec fixed = flags("99", "NNNNNNNNNN").put(c.offset, "N");
    Rec rec = complete(fixed);
    // The flag is then set to "J": the walk looks for a block that is not there.
    rec.put(c.offset, "J");
    const Codes codes = run(rec, 5).codes;
    // The missing block's code comes last, and only one DSME9xx code appears, so the walk stops
    // there.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), c.code);
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(),
                            [](const std::string& s) { return s.rfind("DSME9", 0) == 0; }),
              1);
  }
  // DBBF (before 2018) and DBBM (from 2018): the two entries of DSME942.
  Rec dbbf = complete(with_vsnr("20170615"), "20170615");
  dbbf.put(359, "J");
  // Before 2018 the text names DBBF.
  CheckResult r = run(dbbf, 4, "20170615");
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DSME942 DBBF - DBBF fehlt oder an falscher Stelle");
  // In 2019 the text names DBBM.
  Rec dbbm = complete(with_vsnr());
  dbbm.put(359, "J");
  r = run(dbbm, 4);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DSME942 DBBM - Bestandsabweichung Meldeverf. fehlt o. an falscher Stelle");
}

TEST(DsmeRules, BlocksInTheWrongOrder) {
  // DBAN before DBGB gives DSME932, since DBGB is looked for where DBAN stands.
  Rec rec = employer().append(dbme_v04()).append(dbna()).append(dban()).append(dbgb());
  EXPECT_EQ(run(rec, 3).codes, Codes({"DSME932"}));
}

TEST(DsmeRules, ShortBlockBeforeTheEnd) {
  // DBGB of 100 bytes where DBAN should follow: DBGB's own length error; the
  // walk moves on by 117 and misses DBAN.
  Rec rec = employer().append(dbme_v04()).append(dbna()).append(dbgb().resize(100));
  CheckResult r = run(rec, 3);
  // The short DBGB gives DBGB910. The walk moves on by 117, past the end, and DBAN is not found
  // (DSME933).
  EXPECT_EQ(r.codes, Codes({"DBGB910", "DSME933"}));
  // The length adds the full DBGB length: 559 + 147 + 125 + 117 = 948.
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117);
  // With RecordFlags 1 the short DBGB passes, but the walk still moves on by 117.
  r = run(rec, 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME933"}));
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117);
}

TEST(DsmeRules, LengthOfTheWholeChain) {
  // Every block of a version-03 report from 2017 (DBBF with two entries).
  Rec fixed = employer("20170615")
                  .put(63, kVsnr)
                  .put(165, "37")
                  .put(170, "JJJJJJJJJJ")
                  .put(167, "129")
                  .put(183, "J")
                  .put(188, "J")
                  .put(359, "J");
  Rec rec = complete(fixed, "20170615");
  // Removes the DBBF that complete() built: a 20-byte head and one 72-byte entry.
  const int without_dbbf = rec.size() - (20 + 72);
  // A DBBF with two entries: 20 + 2 × 72 = 164 bytes.
  rec.resize(without_dbbf).append(Rec(20 + 2 * 72).put(0, "DBBF2"));
  const CheckResult r = run(rec, 5, "20170615");
  // GD 37 (DSME232), DBSV from SenderKind 5 (DSME332), DBSO (DSME388) and DSME248 are the only
  // codes.
  EXPECT_EQ(r.codes, Codes({"DSME232", "DSME332", "DSME388", "DSME248"}));
  // The sum of each block's length in flag order: 559 fixed, 147 DBME, 125 DBNA, 117 DBGB, 133
  // DBAN, 27 DBEU, 91 DBUV, 220 DBKS, 5 DBSV, 20 DBVR, 208 DBRG, 13 DBSO, 150 DBKV and 164 DBBF,
  // 1979 in all.
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117 + 133 + 27 + 91 + 220 + 5 + 20 + 208 + 13 + 150 + 164);
  EXPECT_EQ(r.length, rec.size());
  // DBKV in December 2014: the long form when the block holds more than 82 bytes.
  const auto dbkv = [](int length) {
    // The long form of a period before 2015 has its earnings of each branch at 0.
    Rec block = dbkv_for("02", 20141215);
    // The long form of 150 bytes takes 24 zeros from byte 73.
    if (length == 150) block.resize(150).put(73, "000000000000000000000000");
    return complete(with_vsnr("20141215"), "20141215").append(block);
  };
  // The flag is set after completing, so the only DBKV is the appended one.
  Rec long_form = dbkv(150);
  long_form.put(188, "J");
  // Both forms are walked to the end, so the length equals the record's size. The DSME248 comes
  // from GD 10 with DBKV.
  EXPECT_EQ(run(long_form, 4, "20141215").length, long_form.size());
  EXPECT_EQ(run(long_form, 4, "20141215").codes, Codes({"DSME248"}));
  Rec short_form = dbkv(82);
  short_form.put(188, "J");
  EXPECT_EQ(run(short_form, 4, "20141215").length, short_form.size());
  EXPECT_EQ(run(short_form, 4, "20141215").codes, Codes({"DSME248"}));
}

TEST(DsmeRules, DbfeBlocks) {
  // A 76-byte DBFE block: its identifier, then an error code and its text.
  const Rec dbfe = Rec(76).put(0, "DBFEDSME050 DATUM-ERSTELLUNG nicht numerisch");
  // The complete base record, with FEHLER-KZ 0 and no DBFE.
  const Rec base = complete(with_vsnr());
  const auto returned = [&](const char* kz_anzahl) {
    Rec rec = base;
    return rec.put(61, kz_anzahl);
  };
  // Two announced, two there: each adds 76.
  CheckResult r = run(Rec(returned("12")).append(dbfe).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 152);
  // Two announced, one there.
  r = run(Rec(returned("12")).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, base.size() + 76);
  // The second one with another identifier.
  r = run(Rec(returned("12")).append(dbfe).append(Rec(76).put(0, "DBFX")), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  // A DBFE block that is too short: its own length error, and the length names the full block.
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(50)), 4);
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  EXPECT_EQ(r.length, base.size() + 76);
  // With RecordFlags 1 a DBFE block of at least 11 bytes passes.
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(11)), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 76);
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(10)), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  // An error flag without count: no DBFE block is walked, so one that is there is surplus.
  r = run(Rec(returned("10")).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes({"DSMEv50", "DSME910"}));
  EXPECT_EQ(r.length, base.size());
  // Blanks after the DBFE blocks only with RecordFlags 2.
  r = run(Rec(returned("11")).append(dbfe).append("    "), 4, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 76);
  // Without RecordFlags 2 the same blanks give DSME910.
  r = run(Rec(returned("11")).append(dbfe).append("    "), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  // A DBFE beyond the count is not blanks, so RecordFlags 2 does not accept it.
  r = run(Rec(returned("11")).append(dbfe).append(dbfe), 4, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
}

TEST(DsmeRules, TailBehindTheBlocks) {
  // The whole version-04 record with its blocks.
  const int whole = dsme_v04().size();
  // A DBFE block on a record without FEHLER-KZ.
  EXPECT_EQ(run(Rec(dsme_v04()).append(Rec(76).put(0, "DBFEDSME050")), 3).codes, Codes({"DSME910"}));
  // Blanks only with RecordFlags 2, and nothing else.
  EXPECT_EQ(run(Rec(dsme_v04()).append("   "), 3).codes, Codes({"DSME910"}));
  // With RecordFlags 2 the trailing blanks give no error, and the length ignores them.
  const CheckResult r = run(Rec(dsme_v04()).append("   "), 3, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, whole);
  // Any non-blank character in the tail gives DSME910.
  EXPECT_EQ(run(Rec(dsme_v04()).append("  x"), 3, "20190615", nullptr, TVR_FLAG_LONG).codes,
            Codes({"DSME910"}));
}

TEST(DsmeRules, ShortLastBlockEndsWithItsOwnLengthError) {
  const int whole = dsme_v04().size();
  // The last 40 bytes are cut off, so the last block (DBAN) is short.
  const CheckResult r = run(Rec(dsme_v04()).resize(whole - 40), 3);
  // The short last block gives its own DBAN910, and the length names the full record.
  EXPECT_EQ(r.codes, Codes({"DBAN910"}));
  EXPECT_EQ(r.length, whole);
}

TEST(DsmeRules, SenderRulesOfAMarkSeeItsOwnValue) {
  // The sender rules of the one-character marks (and of SASC) are applied to
  // the value as it stands, also when the value itself was refused; VSTR, the
  // establishment numbers and the flags are not tested further.
  expect_codes({
      {"KENNZ-UEBERGANG 9 from SenderKind 10",
       with_vsnr().put(180, "9").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME360", "DSME361"}},
      {"KENNZ-UEBERGANG A before June 2013 from an employer",
       employer("20130531").put(180, "A"),
       3,
       "20130531",
       {"DSME360", "DSME362"}},
      {"MM-UEBERMITTLUNG 3 from SenderKind 10",
       with_vsnr().put(181, "3").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME380", "DSME381"}},
      {"KENNZ-STATUS X from SenderKind 12 before December 2012",
       with_vsnr("20121130")
           .put(184, "X")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121130",
       {"DSME400", "DSME403"}},
      {"SASC 9X9 from SenderKind 10",
       with_vsnr().put(167, "9X9").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME252", "DSME254"}},
      {"VSTR XX from SenderKind 7",
       with_vsnr().put(75, "XX").put(24, "66667777"),
       7,
       "20190615",
       {"DSME120"}},
  });
}

TEST(DsmeRules, CancellationMarkThatIsNeitherJNorN) {
  // An invalid KENNZ-STORNO of DBME counts as neither: the rules for reports
  // that are no cancellation are not applied.
  Rec rec = complete(with_vsnr().put(92, "AZ*1"));
  // DBME's KENNZ-STORNO at 559 + 4 set to neither "J" nor "N".
  rec.put(559 + 4, "X");
  // Only DBME010 is given; the AZ-VU rule (DSME161) is not run.
  EXPECT_EQ(run(rec, 4).codes, Codes({"DBME010"}));
  // The same for version 02, where DBME starts at byte 190.
  rec = complete(with_vsnr("20121130").put(92, "AZ*1"), "20121130");
  rec.put(190 + 4, "X");
  EXPECT_EQ(run(rec, 4, "20121130").codes, Codes({"DBME010"}));
}

TEST(DsmeRules, NinthErrorInsideABlockEndsTheRecord) {
  // Eight errors in the fixed part, then DBNA's: the ninth ends the check
  // before DBGB is looked for.
  Rec fixed = employer()
                  .put(61, "X")
                  .put(62, "X")
                  .put(75, "0X")
                  .put(77, "1234567X")
                  .put(147, "1234567X")
                  .put(167, "001")
                  .put(180, "9")
                  .put(182, "X");
  // DBNA with refused names follows DBME, and 10 bytes stand in place of DBGB.
  Rec rec = fixed;
  rec.append(dbme_v04()).append(dbna().put(4, "Mu--ller").put(34, "Ma--x")).append(Rec(10));
  // The ninth error, DBNA010, ends the check, so DBGB is never looked for and the 10 bytes give no
  // code.
  const CheckResult r = run(rec, 3);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSME060", "DSME070", "DSME120", "DSME142", "DSME190", "DSME252", "DSME360",
                            "DSME383", "DBNA010"}));
}

}  // namespace
}  // namespace tvr::testkit
