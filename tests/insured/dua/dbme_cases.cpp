// The DBME suites' reports and runner (described in dbme_cases.h).
#include "insured/dua/dbme_cases.h"

#include <gtest/gtest.h>

namespace tvr::testkit::dua_dbme {

Report reg() { return Report{}; }

Report miners(Report r) {
  // Setting offsets 172 and 176 to J makes record() append DBGB and DBKS to the DBME.
  return r.in_fixed(77, "98000017").in_fixed(75, "0C").in_fixed(172, "J").in_fixed(176, "J");
}

Report seamen(Report r) {
  return r.sender(13).in_fixed(9, "28180427").in_fixed(77, "28180427").in_fixed(112, "28180427");
}

Report care(Report r) {
  return r.sender(12)
      .reason("30")
      .group("207")
      .in_fixed(9, "99612348")
      .in_fixed(77, "99612348")
      .in_fixed(112, "99612348")
      .with(31, "0100");
}

Report dasbv(Report r) {
  // A J at 171 and 172 makes record() append DBNA and DBGB.
  return r.sender(55)
      .in_fixed(171, "J")
      .in_fixed(172, "J")
      .in_fixed(24, "66040483")
      .in_fixed(112, "66040483")
      .in_fixed(127, "?0018")
      .in_fixed(92, "AZ1");
}

Report dereg() { return Report{}.reason("30"); }

// 20150615 falls in version() "02" (from 20110601 to before 20160101), while v01's 20100615 gives
// "01".
Report v02() { return Report{}.at("20150615"); }

Report v01() { return Report{}.at("20100615"); }

// GD 92 makes fixed_part() set PERSGR 000 and mark 175, so record() also appends a DBUV.
Report annual_accident() { return Report{}.reason("92").sender(4); }

Codes names(const CheckResult& r) {
  Codes out;
  for (const std::string& text : r.texts) {
    // A text that matches no table entry keeps its first seven characters plus "?", so a stray
    // wording shows up in the expectation.
    std::string found = text.substr(0, 7) + "?";
    for (int i = 0; i < dua::kMsgCount; ++i) {
      std::string m = dua::kMessageTexts[i];
      // Each table text is put in the form the caller sees: eighth character blanked, cut to 72
      // and trailing blanks trimmed; a match yields the full name up to its first space, suffix
      // included.
      if (m.size() > 7) m[7] = ' ';
      m = m.substr(0, 72);
      while (!m.empty() && m.back() == ' ') m.pop_back();
      if (m == text) {
        const std::string full = dua::kMessageTexts[i];
        found = full.substr(0, full.find(' '));
        break;
      }
    }
    out.push_back(found);
  }
  return out;
}

CheckResult run(const Report& report, const Rec& record) {
  // The timestamp is noon on the report's date; the string lives until run_check returns, so its
  // c_str pointer stays valid for the call.
  const std::string timestamp = report.date + "120000";
  Options o;
  // Kind 0 picks the employer (3) for a PERSGR beginning with 1 and otherwise a health insurer
  // (4), e.g. PERSGR 301 gives 4.
  o.sender_kind = report.kind != 0 ? report.kind : (report.persgr[0] == '1' ? 3 : 4);
  o.timestamp = timestamp.c_str();
  o.flags = report.flags;
  o.summary = report.summary;
  return run_check(tvr_dtval_dua_dsme, record, o);
}

Codes codes(const Report& report) { return names(run(report, report.record())); }

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The comparison is of the whole ordered list, so a missing, extra or reordered code fails the
    // case.
    EXPECT_EQ(codes(c.report), c.codes);
  }
}

}  // namespace tvr::testkit::dua_dbme
