// ANMEL's body: the reporting key MESC and the rules of the reported period
// that read it, the person, the address, the bank data and the occupation.
#include <gtest/gtest.h>

#include <string>

#include "audit/sokabau/sokabau_cases.h"

namespace tvr::testkit {
namespace {

// The ANMEL with another MESC and reported period (blank: "").
Rec reporting(const char* mesc, const char* mebeg, const char* meend) {
  // Blanks MEBEG (100-107) and MEEND (108-115) before writing them, so that an empty argument
  // leaves its field blank instead of keeping the value anmel() gave it; reporting("0020",
  // "20190501", "") gives MESC 0020, MEBEG 20190501 and an MEEND of eight blanks.
  return anmel().put(96, mesc).put(100, std::string(16, ' ')).put(100, mebeg).put(108, meend);
}

// Each case changes one field of the valid ANMEL and names every code expected, in field order.
// The birth-date pair marks the age bound: 20051231 (14 years) passes and 20060101 (13 years)
// gives ANME171. The blank address passes with MESC 20 but gives all three address codes with MESC
// 76, so the address rules depend on the reporting key.
TEST(SokabauAnmel, Fields) {
  // A case's code list must match exactly, so a case also shows that no other rule fired;
  // "GESCHLECHT X" writes two fields and expects both codes, ANME240 before ANME280.
  expect_bodies(tvr_dtval_sokabau_anmel,
                {
                    {"valid", anmel(), {}},
                    {"ANNR not digits", with(anmel(), 82, "X"), {"ANME090"}},
                    {"ANNR without a date", with(anmel(), 70, "880432"), {"ANME091"}},
                    {"ANGR not digits", with(anmel(), 116, "000X"), {"ANME140"}},
                    {"ANGR 3", with(anmel(), 116, "0003"), {"ANME140"}},
                    {"ANGR 1005 with MESC 20", with(reporting("0020", "20190501", ""), 116, "1005"), {}},
                    {"FMNA blank", with(anmel(), 120, std::string(30, ' ')), {"ANME150"}},
                    {"VONA blank", with(anmel(), 150, std::string(30, ' ')), {"ANME160"}},
                    {"GBD not digits", with(anmel(), 180, "1988041 "), {"ANME170"}},
                    {"GBD no date", with(anmel(), 180, "19880230"), {"ANME170"}},
                    {"GBD of day 00", with(anmel(), 180, "19880400"), {}},
                    {"born 14 years before the processing year", with(anmel(), 180, "20051231"), {}},
                    {"born 13 years before it", with(anmel(), 180, "20060101"), {"ANME171"}},
                    {"GBORT Unbekannt in capitals", with(anmel(), 188, "UNBEKANNT"), {"ANME181"}},
                    {"GBORT Unbekannt and more", with(anmel(), 188, "Unbekannter Ort"), {"ANME181"}},
                    {"GBORT blank", with(anmel(), 188, std::string(30, ' ')), {}},
                    {"STR blank", with(anmel(), 218, std::string(30, ' ')), {"ANME192"}},
                    {"PLZ blank", with(anmel(), 248, std::string(7, ' ')), {"ANME202"}},
                    {"ORT blank", with(anmel(), 255, std::string(25, ' ')), {"ANME211"}},
                    {"the address blank with MESC 20",
                     with(reporting("0020", "20190501", ""), 218, std::string(62, ' ')), {}},
                    {"the address blank with MESC 76",
                     with(reporting("0076", "20190501", ""), 218, std::string(62, ' ')),
                     {"ANME192", "ANME202", "ANME211"}},
                    {"LDKZ blank", with(anmel(), 280, "   "), {"ANME220"}},
                    {"LDKZ unknown", with(anmel(), 280, "XYZ"), {"ANME221"}},
                    {"LDKZ of no fixed abode", with(anmel(), 280, "OFW"), {}},
                    {"LDKZ abroad", with(anmel(), 280, "USA"), {}},
                    {"GESCHLECHT w", with(anmel(), 333, "w"), {}},
                    {"GESCHLECHT X, then the bank data", with(with(anmel(), 333, "X"), 344, "2005055 "),
                     {"ANME240", "ANME280"}},
                    {"the reserve after GESCHLECHT", with(anmel(), 337, "X"), {"ANME250"}},
                    {"bytes 338-343 hold anything", with(anmel(), 338, "#*#*#*"), {}},
                    {"BKNR not digits", with(anmel(), 352, "123456789 "), {"ANME290"}},
                    {"the reserve after BKNR", with(anmel(), 362, "X"), {"ANME300"}},
                    {"LDKZAL", with(anmel(), 370, "D"), {"ANME310"}},
                    {"the reserve after LDKZAL", with(anmel(), 373, "X"), {"ANME320"}},
                    {"BKNRAL", with(anmel(), 374, "X"), {"ANME330"}},
                    {"the reserve at 409", with(anmel(), 438, "X"), {"ANME340"}},
                    {"the reserve at 439", with(anmel(), 439, "X"), {"ANME350"}},
                    {"the reserve at 442", with(anmel(), 449, "X"), {"ANME360"}},
                    {"TTSC not digits", with(anmel(), 458, " "), {"ANME370"}},
                    {"TTSC no occupation", with(anmel(), 450, "000001111"), {"ANME370"}},
                    {"bytes 459-503 hold anything", with(anmel(), 459, "#* anything *#"), {}},
                });
}

// MESC with MEBEG and MEEND: the key's rules come in the order of the
// fields, MEBEG's before MEEND's.
TEST(SokabauAnmel, ReportingKeyAndPeriod) {
  // An unlisted MESC (48) gives only ANME114, with none of the key's date rules after it. Zeros in
  // MEBEG or MEEND count as missing: MESC 10 gives ANME122 for zeros as for blanks, and MESC 42's
  // zero end gives ANME132. The processing date is 20190615, so MEBEG 20190615 passes and 20190616
  // gives ANME121.
  expect_bodies(tvr_dtval_sokabau_anmel,
                {
                    {"MESC not digits", with(anmel(), 96, "00A0"), {"ANME110"}},
                    {"MESC 0", with(anmel(), 96, "0000"), {"ANME110"}},
                    {"MESC 48 is unlisted, then none of the key's rules", reporting("0048", "", ""),
                     {"ANME114"}},
                    {"MESC 11 with a begin", reporting("0011", "20190501", "20190531"), {"ANME111"}},
                    {"MESC 11 without dates", reporting("0011", "", ""), {"ANME132"}},
                    {"MESC 42 with a begin and no end", reporting("0042", "20190501", "00000000"),
                     {"ANME112", "ANME132"}},
                    {"MESC 10 without dates", reporting("0010", "", ""), {"ANME122"}},
                    {"MESC 10 with zeros as dates", reporting("0010", "00000000", "00000000"), {"ANME122"}},
                    {"MESC 27 without dates", reporting("0027", "", ""), {"ANME123", "ANME132"}},
                    {"MESC 72 without a begin", reporting("0072", "", "20190531"), {"ANME123"}},
                    {"MESC 15 without dates", reporting("0015", "", ""), {}},
                    {"a cancellation key", reporting("9010", "20190501", ""), {"ANME115"}},
                    {"a cancellation key with ANGR 1001", with(reporting("9010", "20190501", ""), 116, "1001"),
                     {"ANME115", "ANME141"}},
                    {"ANGR 1001 with MESC 10", with(anmel(), 116, "1001"), {"ANME141"}},
                    {"MEBEG no date", reporting("0020", "20190230", ""), {"ANME120"}},
                    {"MEBEG not digits", reporting("0020", "2019050 ", ""), {"ANME120"}},
                    {"MEBEG after the processing date", reporting("0020", "20190616", ""), {"ANME121"}},
                    {"MEBEG on the processing date", reporting("0020", "20190615", ""), {}},
                    {"MEEND no date", reporting("0020", "20190501", "20190431"), {"ANME130"}},
                    {"MEEND two weeks before MEBEG", reporting("0020", "20190515", "20190501"), {"ANME133"}},
                    {"MEEND on MEBEG", reporting("0020", "20190515", "20190515"), {}},
                    {"MEEND without MEBEG", reporting("0020", "", "20190501"), {}},
                });
}

// The cancellation keys are refused from 1 January 2015 on.
TEST(SokabauAnmel, CancellationKeysUntil2015) {
  // MEBEG 20141201 lies before both timestamps below, so no ANME121 can come up and only the
  // cancellation key's ANME115 separates the two runs.
  const Rec cancelled = reporting("9010", "20141201", "").put(38, "20141201");
  // The two timestamps are one day apart: the last day accepted and the first day refused.
  for (const auto& [timestamp, codes] : {std::pair{"20141231120000", Codes{}},
                                         std::pair{"20150101120000", Codes{"ANME115"}}}) {
    SCOPED_TRACE(timestamp);
    // A separate handle for each run, so its timestamp sets the processing date for that run
    // alone.
    HandlePtr handle = make_handle(1, 0, timestamp);
    EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_anmel, cancelled, handle.get()).codes, codes);
  }
}

// With RecordFlags 1 an ANMEL of 459 to 503 bytes is checked whole in place;
// a shorter one, or a short one without the flag, is refused.
TEST(SokabauAnmel, ShorterRecords) {
  // TTSC spans 450-458, so a cut to 459 bytes still holds the whole faulty field and gives
  // ANME370, while a cut to 458 leaves it incomplete and gives ANME910.
  const Rec faulty = with(anmel(), 450, "000001111");  // an error in the last field examined
  // Each case cuts the record to `size` bytes and checks it under `flags`.
  const struct {
    int size;
    int flags;
    Codes codes;
  } cases[] = {
      {470, TVR_FLAG_SHORT, {"ANME370"}},
      {459, TVR_FLAG_SHORT, {"ANME370"}},
      {458, TVR_FLAG_SHORT, {"ANME910"}},
      {470, 0, {"ANME910"}},
  };
  // With TVR_FLAG_SHORT, 470 and 459 bytes are checked as far as TTSC. Without the flag, 470 bytes
  // is refused as a whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    HandlePtr handle = make_handle(1, c.flags, kSokabauDate);
    // The record is cut by taking a prefix of the faulty record's text, so every byte before the
    // cut stays as anmel() wrote it.
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_anmel,
                                        Rec(faulty.str().substr(0, static_cast<std::size_t>(c.size))), handle.get());
    EXPECT_EQ(r.codes, c.codes);
    // The reported length is 504 in every case, whether the cut record was checked or refused.
    EXPECT_EQ(r.length, 504);
  }
}

}  // namespace
}  // namespace tvr::testkit
