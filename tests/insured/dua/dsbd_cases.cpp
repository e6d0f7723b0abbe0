// The DSBD suites' records and runner (described in dsbd_cases.h).
#include "insured/dua/dsbd_cases.h"

namespace tvr::testkit::dua_dsbd {

Rec dsbd_v2(const char* verfahren, const char* gd, const char* mmka, const char* mmtn) {
  // The values at 9 and 63 are the same number that dbtn() uses for its BBNR fields, which the
  // DBTN cases accept.
  Rec r = Rec(541)
              .put(0, "DSBD")
              .put(4, verfahren)
              .put(9, "12345671")
              .put(24, "66667777")
              .put(39, "022019060108000000000000")
              .put(63, "12345671")
              .put(104, gd)
              .put(111, "Muster Bau GmbH")
              .put(201, "10115")
              .put(211, "Berlin")
              .put(245, "Hauptstrasse")
              .put(278, "12a")
              .put(307, "A")
              .put(323, "M")
              .put(394, "info@muster-bau.de")
              .put(534, mmka)
              .put(535, mmtn);
  // The employer names its payroll program, the insurers do not.
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  // Only a BTRAG report carries the 15-character entry at 519; every other procedure leaves it
  // unset.
  return r;
}

Rec dsbd_v3(const char* verfahren, const char* ereignis, const char* gd, const char* wukl,
            const char* kennzend, const char* mmpa, const char* mmtn) {
  // Compared with dsbd_v2, this adds the event date at 78, WUKL at 106, a contact name at 324, two
  // phone numbers at 354 and 374, and the change marks "JNN" at 516. The marks at 534 and 535
  // decide whether DBPA and DBTN must follow.
  Rec r = Rec(541)
              .put(0, "DSBD")
              .put(4, verfahren)
              .put(9, "12345671")
              .put(24, "66667777")
              .put(39, "032019070108000000000000")
              .put(63, "12345671")
              .put(78, ereignis)
              .put(104, gd)
              .put(106, wukl)
              .put(111, "Muster Bau GmbH")
              .put(201, "10115")
              .put(211, "Berlin")
              .put(245, "Hauptstrasse")
              .put(278, "12a")
              .put(307, kennzend)
              .put(323, "W")
              .put(324, "Erika Muster")
              .put(354, "030 1234567")
              .put(374, "030 1234568")
              .put(394, "info@muster-bau.de")
              .put(516, "JNN")
              .put(534, mmpa)
              .put(535, mmtn);
  // The same rule as in dsbd_v2 applies, so BTRAG differs from the other procedures only at offset
  // 519.
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  return r;
}

Rec dbka() {
  // The block is 208 bytes. Offsets from 180 on are left unset, so PLZPO and the reserve at 207
  // stay empty; the tests treat that as passing.
  return Rec(208)
      .put(0, "DBKA")
      .put(4, "Muster Bau Lager")
      .put(94, "20095")
      .put(104, "Hamburg")
      .put(138, "Jungfernstieg")
      .put(171, "7");
}

Rec dbpa() {
  // This has the same size and layout as DBKA. LDKZPA at 200 and KENNZLPA at 203 stay unset, so
  // the tests read the default as a German address without the letter mark.
  return Rec(208)
      .put(0, "DBPA")
      .put(4, "Muster Bau GmbH")
      .put(94, "10117")
      .put(104, "Berlin")
      .put(138, "Friedrichstrasse")
      .put(171, "5");
}

Rec dbtn() {
  Rec r = Rec(108).put(0, "DBTN");
  // Each group gets flag "J", decision date 20190101 and valid-from date 20190201 as one 17-byte
  // string, then the 8-digit number at at+17. The last 7 bytes of each number field and the
  // reserve stay unset.
  for (int at : {4, 36, 68}) r.put(at, "J2019010120190201").put(at + 17, "12345671");
  return r;
}

Rec v2_btrag() { return dsbd_v2("BTRAG", "11", "J", "N").append(dbka()); }

Rec v2_btrkv() { return dsbd_v2("BTRKV", "03", "N", "J").append(dbtn()); }

Rec v3_btrag() { return dsbd_v3("BTRAG", "20190701", "  ", "     ", " ", "J", "N").append(dbpa()); }

// This report has no blocks: both marks are "N". It is the only one with a nonzero WUKL and
// KENNZEND "B".
Rec v3_btrks() { return dsbd_v3("BTRKS", "00000000", "02", "12345", "B", "N", "N"); }

// Each message text is cut to 72 characters and its byte 7 is blanked, and the result is trimmed
// to match how an entry shows it. For example, "DSBD200_GD ..." becomes "DSBD200 GD ...", and on a
// match the text up to its first blank, "DSBD200_GD", is returned.
std::string code_of(const std::string& entry_text) {
  for (int i = 0; i < dua::kMsgCount; ++i) {
    std::string shown = std::string(dua::kMessageTexts[i]).substr(0, 72);
    if (shown.size() > 7) shown[7] = ' ';
    // For an all-blank string, find_last_not_of gives npos, and npos + 1 wraps to 0, leaving the
    // string empty.
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (shown == entry_text)
      return std::string(dua::kMessageTexts[i]).substr(0, std::string(dua::kMessageTexts[i]).find(' '));
  }
  // An unmatched entry text is returned unchanged, so the test's comparison shows the text itself.
  return entry_text;
}

CheckResult check(const Rec& rec, const char* timestamp, int kind, int flags,
                  const char* summary) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.summary = summary;
  CheckResult r = run_check(tvr_dtval_dua_dsbd, rec, o);
  // Codes are renamed pairwise from their texts, so codes that share the first 7 characters become
  // distinct. Any codes beyond the number of texts keep what run_check returned.
  for (std::size_t i = 0; i < r.codes.size() && i < r.texts.size(); ++i) r.codes[i] = code_of(r.texts[i]);
  return r;
}

void run_cases(const std::vector<Case>& cases) {
  // Only record, timestamp and SenderKind come from the case; flags stay 0 and no summary is
  // passed.
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.date.c_str(), c.kind).codes; });
}

}  // namespace tvr::testkit::dua_dsbd
