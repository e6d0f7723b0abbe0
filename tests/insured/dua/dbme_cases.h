// The DBME suites' reports: a DSME as the DBME rules see it (Report), built
// for the processing date, the reason and the person group with the kit's
// passing DBME, changed field by field, and the runner that names each code
// with its suffix.
#ifndef TVR_TESTS_INSURED_DUA_DBME_CASES_H
#define TVR_TESTS_INSURED_DUA_DBME_CASES_H

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dbme {

inline constexpr const char* kVsnr = "65150785M012";  // born 15.07.1985
inline constexpr const char* kVsnr1930 = "65150730M016";
inline constexpr const char* kVsnr1960 = "65150760M013";

using Puts = std::vector<std::pair<int, std::string>>;

// A DSME as the DBME rules see it. The fixed part is an employer's report in
// the version that the processing date accepts, created on that date; its
// DBME is the kit's passing one for it, then changed by `dbme` (offsets in the
// block); `fixed` changes the fixed part after GD and PERSGR are set.
struct Report {
  std::string date = "20190615";
  std::string gd = "10";
  std::string persgr = "101";
  bool vsnr = true;
  int kind = 0;  // 0: the employer (3) for PERSGR 1xx, else a health insurer (4)
  Puts fixed;
  Puts dbme;
  int flags = 0;
  const char* summary = nullptr;

  Report& at(const std::string& d) {
    date = d;
    return *this;
  }
  Report& reason(const std::string& g) {
    gd = g;
    return *this;
  }
  Report& group(const std::string& p) {
    persgr = p;
    return *this;
  }
  Report& sender(int k) {
    kind = k;
    return *this;
  }
  Report& in_fixed(int offset, const std::string& text) {
    fixed.emplace_back(offset, text);
    return *this;
  }
  Report& with(int offset, const std::string& text) {
    dbme.emplace_back(offset, text);
    return *this;
  }
  Report& no_vsnr() {
    vsnr = false;
    return *this;
  }
  Report& cancellation() { return with(4, "J"); }

  std::string version() const {
    if (date >= "20180101") return "04";
    if (date >= "20160101") return "03";
    if (date >= "20110601") return "02";
    return "01";
  }
  bool registration() const { return gd == "10" || gd == "11" || gd == "12" || gd == "13" || gd == "40"; }

  Rec fixed_part() const {
    const std::string v = version();
    Rec r = (v == "04" || v == "03") ? dsme_fixed_v04() : dsme_fixed_v02();
    r.put(39, v).put(41, date + "080000000000").put(162, persgr).put(165, gd);
    if (v == "03") r.put(210, "01").fill(259, 15, ' ');
    if (date < "20111201") r.put(188, " ");
    if (vsnr) r.put(63, kVsnr);
    // Registrations: DBME, DBNA, DBAN (and DBGB without VSNR); other reports DBME alone.
    r.put(170, registration() ? (vsnr ? "JJNJNNNNNN" : "JJJJNNNNNN") : "JNNNNNNNNN");
    if (gd == "92") r.put(162, "000").put(175, "J");
    // The insurer that each special person group reports to.
    if (persgr == "301" || persgr == "302" || persgr == "305") r.put(77, "32349289");
    if (persgr == "303" || persgr == "304") r.put(77, "38065304");
    if (persgr == "207" || persgr == "208") r.put(77, "99612348");
    if (persgr >= "140" && persgr <= "144") r.put(77, "09900008").put(176, "J");
    if (persgr == "203") r.put(77, "28180427");
    if (persgr == "107" || persgr == "204") r.put(77, "98512345");
    for (const auto& [offset, text] : fixed) r.put(offset, text);
    return r;
  }

  Rec block() const {
    Rec b = dbme_for(fixed_part());
    for (const auto& [offset, text] : dbme) b.put(offset, text);
    return b;
  }

  Rec record() const {
    const Rec f = fixed_part();
    Rec r = f;
    r.append(block());
    const auto on = [&](int offset) { return f.at(offset, 1) == "J"; };
    if (on(171)) r.append(dbna());
    if (on(172)) r.append(dbgb());
    if (on(173)) r.append(dban());
    if (on(175)) r.append(version() == "01" ? dbuv_v01() : dbuv(1, version() == "02" ? 2 : 4));
    if (on(176)) r.append(dbks());
    return r;
  }
};

Report reg();

// A registration at the miners' insurer: its carrier 0C, DBGB and DBKS.
Report miners(Report r);

// A report of the seamen's insurer (SenderKind 13): sender, establishment and
// health insurer are its own number.
Report seamen(Report r);

// A deregistration from the care insurers' pension office (SenderKind 12) for
// PERSGR 207.
Report care(Report r);

// The report in DASBV mode from the employer to its pension scheme: the
// receiver and the health insurer are the scheme, the member number matches it.
Report dasbv(Report r);

Report dereg();
Report v02();
Report v01();
Report annual_accident();

// The code of each entry with its suffix, as the message table names it
// ("DBME126_BEITRAGSGRUPPE-AlV"), read back from the texts the caller got.
Codes names(const CheckResult& r);

CheckResult run(const Report& report, const Rec& record);
Codes codes(const Report& report);

struct Case {
  const char* what;
  Report report;
  Codes codes;
};

void expect_cases(const std::vector<Case>& cases);

}  // namespace tvr::testkit::dua_dbme

#endif
