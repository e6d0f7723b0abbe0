// The records and runners of the DSME rule suites (described in
// dsme_rule_cases.h), compiled once into the test kit.
#include "insured/dua/dsme_rule_cases.h"

#include <algorithm>
#include <string>

#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {

// Dates compare as eight-character strings, so the order is that of the calendar. For example,
// "20171231" gives "03" and "20110531" gives "01".
const char* version_for(const std::string& date) {
  if (date >= "20180101") return "04";
  if (date >= "20160101") return "03";
  if (date >= "20110601") return "02";
  return "01";
}

Rec employer(const std::string& date) {
  const std::string version = version_for(date);
  // Version 03 reuses the 559-byte fixed part, and version 01 the 190-byte one.
  Rec r = (version == "04" || version == "03") ? dsme_fixed_v04() : dsme_fixed_v02();
  r.put(39, version).put(41, date + "080000000000");
  // Version 03 has a sub-version at 210 and blanks bytes 259-273.
  if (version == "03") r.put(210, "01").fill(259, 15, ' ');
  if (date < "20111201") r.put(188, " ");  // before the DBKV flag: reserve
  return r;
}

// The version is chosen for 20171231, so it stays 03 whatever creation date follows.
Rec employer_v03(const std::string& date) { return employer("20171231").put(41, date + "080000000000"); }

// The VSNR goes in, and flag 172 (GB) goes off.
Rec with_vsnr(const std::string& date) { return employer(date).put(63, kVsnr).put(172, "N"); }

Rec dasbv(const std::string& date) {
  return employer(date).put(24, kScheme1).put(112, kScheme1).put(127, kMnrScheme1).put(92, "AZ1");
}

Rec flags(const char* gd, const char* mm, const std::string& date) { return with_vsnr(date).put(165, gd).put(170, mm); }

Rec flags_only_report() { return with_vsnr().put(165, "62").put(170, "NNNNNNNNNN"); }

bool long_form(const Rec& fixed) { return fixed.at(39, 2) == "03" || fixed.at(39, 2) == "04"; }
int fixed_length(const Rec& fixed) { return long_form(fixed) ? 559 : 190; }

// Blocks are appended in the order of their flag bytes. on() checks the size first, so byte 359
// counts as unset in a 190-byte fixed part.
Rec complete(const Rec& fixed, const std::string& date) {
  Rec rec = fixed;
  const std::string& f = fixed.str();
  const auto on = [&](int offset) {
    return offset < fixed.size() && f[static_cast<std::size_t>(offset)] == 'J';
  };
  const bool v34 = long_form(fixed);
  if (on(170)) rec.append(dbme_for(fixed));
  if (on(171)) rec.append(dbna());
  if (on(172)) rec.append(dbgb());
  if (on(173)) rec.append(dban());
  if (on(174)) rec.append(dbeu());
  if (on(175)) {
    const std::string version = fixed.at(39, 2);
    // Version 01 takes the one-entry DBUV, version 02 the entries with working hours, and any
    // other version the entries of version 4.
    rec.append(version == "01" ? dbuv_v01() : dbuv(1, version == "02" ? 2 : 4));
  }
  // The seamen's insurers (990-992) report "S", the others "K".
  const std::string prefix = fixed.at(77, 3);
  if (on(176)) rec.append(prefix >= "990" && prefix <= "992" ? dbks().put(4, "S").put(7, "01") : dbks());
  if (on(177)) rec.append(dbsv());
  if (on(178)) rec.append(dbvr());
  if (on(179)) rec.append(dbrg());
  if (on(183)) rec.append(dbso());
  // Before December 2011 byte 188 is reserve, so no DBKV is added even when it holds "J".
  if (date >= "20111201" && on(188)) rec.append(dbkv_for(fixed.at(39, 2), std::stoi(date)));
  // Before 2018 the flag at 359 brings a DBBF, from then a DBBM.
  if (v34 && on(359)) rec.append(date < "20180101" ? dbbf() : dbbm_for(fixed, std::stoi(date)));
  const char kz = f[61];
  const char anzahl = f[62];
  // When bytes 61 and 62 both hold 1 to 9, byte 62 gives the number of 76-byte error blocks, e.g.
  // "13" adds three. The default "00" adds none.
  if (kz >= '1' && kz <= '9' && anzahl >= '1' && anzahl <= '9')
    for (int i = 0; i < anzahl - '0'; ++i)
      rec.append(Rec(76).put(0, "DBFEDSME050 DATUM-ERSTELLUNG nicht numerisch"));
  return rec;
}

// Byte 4 of the first block after the fixed part (DBME's "N") becomes "J", e.g. byte 563 in
// version 04 or 194 in version 02.
Rec cancelled(Rec rec) { return rec.put(fixed_length(rec) + 4, "J"); }

CheckResult run(const Rec& rec, int kind, const std::string& date, const char* summary, int flags) {
  // The local string outlives run_check, which is given its c_str().
  const std::string timestamp = date + "120000";
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp.c_str();
  o.summary = summary;
  o.flags = flags;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

Codes codes_of(const Rec& fixed, int kind, const std::string& date, const char* summary) {
  return run(complete(fixed, date), kind, date, summary).codes;
}

bool has(const Codes& codes, const char* code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string summary(const std::string& vfmm, const std::string& sender, const std::string& receiver) {
  Rec s(49);
  s.put(0, vfmm).put(5, sender).put(20, receiver).put(35, "20190601").put(43, "000001");
  return s.str();
}

// Each case's fixed part is completed at its own date before its codes are compared.
void expect_codes(const std::vector<Case>& cases, std::initializer_list<const char*> filter) {
  testkit::expect_codes(cases, [](const Case& c) { return codes_of(c.fixed, c.kind, c.date); }, filter);
}

}  // namespace tvr::testkit::dsme_rules
