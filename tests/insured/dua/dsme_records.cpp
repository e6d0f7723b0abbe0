// The record builders of the DSME suites and benchmarks (declared and
// described in dsme_records.h), compiled once into the record kit.
#include "insured/dua/dsme_records.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tvr::testkit {

// The record is 559 bytes. Each put writes its text at that byte offset. dbme_for and complete
// read fields back from these offsets: the version at 39, the creation timestamp at 41, the BBNRVU
// at 77, the PERSGR at 162, the GD at 165 and the MM-flags from 170. Here they give version "04",
// creation 20190601, PERSGR 101 and GD 10.
Rec dsme_fixed_v04() {
  return Rec(559)
      .put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002").put(39, "04")
      .put(41, "20190601080000000000").put(61, "00")
      .put(75, "0A").put(77, "12345671").put(112, "47110002")
      .put(162, "101").put(165, "10").put(167, "000")
      .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N")
      .put(190, "00000000000000000000").put(212, "PROD001").put(219, "MOD00001")
      .put(227, "DSID0000000000000000000000000001").put(259, "12345671").put(359, "N");
}

// Up to byte 189 the offsets are the same as in version 04, so the same readers work on both
// forms. At 190 bytes the record ends before the long-form fields, so complete's on(359) is false
// for it.
Rec dsme_fixed_v02() {
  return Rec(190)
      .put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002").put(39, "02")
      .put(41, "20150601080000000000").put(61, "00")
      .put(75, "0A").put(77, "12345671").put(112, "47110002")
      .put(162, "101").put(165, "10").put(167, "000")
      .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N");
}

// dbme_for falls back to this fixed DBME when the fixed part's date, GD or PERSGR is not numeric.
// Bytes 46 and 47 exist only in this 147-byte form.
Rec dbme_v04() {
  return Rec(147)
      .put(0, "DBME").put(4, "N").put(6, "20190601").put(14, "00000000").put(22, "00")
      .put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W").put(45, "N")
      .put(46, "0").put(47, "N");
}

// This holds the same fields as dbme_v04 without bytes 46-47, sized 46 bytes for versions 01/02.
Rec dbme_v02() {
  return Rec(46)
      .put(0, "DBME").put(4, "N").put(6, "20150601").put(14, "00000000").put(22, "00")
      .put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W").put(45, "N");
}

namespace {

// The number that the digits give, -1 when one is not a digit.
int digits_value(const std::string& text) {
  // An empty string gives 0 because the loop never runs, and one non-digit anywhere gives -1. For
  // example, "0A" gives -1 and "101" gives 101.
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return value;
}

// Left-pads with zeros to eight characters, so 0 becomes "00000000" (no end date) and 20190601
// stays as it is. The min caps the padding at zero, so longer text is kept whole, not cut.
std::string eight(int date) {
  std::string text = std::to_string(date);
  return std::string(8 - std::min<std::size_t>(8, text.size()), '0') + text;
}

bool one_of(int value, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Only the fixed part's fields decide the DBME: version "03"/"04" picks the 147-byte long form,
// and the others pick the 46-byte form.
Rec dbme_for(const Rec& fixed) {
  const std::string version = fixed.at(39, 2);
  const bool v34 = version == "03" || version == "04";
  const int created = digits_value(fixed.at(41, 8));
  const int gd = digits_value(fixed.at(165, 2));
  const int persgr = digits_value(fixed.at(162, 3));
  // A creation date that is not numeric gives -1, so the 19730101 bound also catches it and the
  // version's standard DBME is returned.
  if (created < 19730101 || gd < 0 || persgr < 0) return v34 ? dbme_v04() : dbme_v02();
  // The year and month come from the creation date, e.g. 20190601 gives year 2019 and month 6.
  const int year = created / 10000;
  const int month = created / 100 % 100;
  // Byte 175 is the sixth MM-flag (UV), so "J" means the report also carries DBUV.
  const bool uv = fixed.at(175, 1) == "J";

  // The period.
  int begin = year * 10000 + month * 100 + 1;
  // An end of 0 is written as eight zeros by eight(), meaning no end date. The begin defaults to
  // the 1st of the creation month, e.g. 20190601 for a registration.
  int end = 0;
  const int last_year = year - 1;
  // This is the month before creation in yyyymm00 form, and January rolls back to December. For
  // example, created 20190115 gives 20181200.
  const int prev_month = month == 1 ? (year - 1) * 10000 + 1200 : year * 10000 + (month - 1) * 100;
  // These GDs report the whole previous calendar year, e.g. created in 2019 gives 20180101 to
  // 20181231.
  if (one_of(gd, {50, 70, 92})) {
    begin = last_year * 10000 + 101;
    end = last_year * 10000 + 1231;
  } else if (!(gd <= 1 || (gd >= 10 && gd <= 13))) {
    // February has 28 days here, and the leap test below adds the 29th.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int m = prev_month / 100 % 100;
    const int y = prev_month / 10000;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    begin = prev_month + 1;
    // GDs other than 0-1, 10-13, 50, 70 and 92 cover the previous month. For example, created
    // 20190315 gives prev_month 20190200, m 2 and no leap year, so the period is 20190201 to
    // 20190228.
    end = prev_month + kDays[m - 1] + (m == 2 && leap ? 1 : 0);
    // Without accident data the short versions report such periods up to 2008 only.
    const bool needs_uv = (gd >= 30 && gd <= 55) || gd == 57 || gd == 71;
    // The long versions, reports with the UV flag and the listed person groups keep the month
    // computed above. Otherwise the period is set to December 2008 whatever the creation date.
    if (!v34 && !uv && needs_uv && begin > 20081231 &&
        !one_of(persgr, {108, 111, 143, 203, 204, 205, 207, 208, 209, 210, 301, 302, 303, 304, 305, 306})) {
      begin = 20081201;
      end = 20081231;
    }
  }
  // PERSGR 205 reports periods up to 2010 only.
  if (persgr == 205 && begin > 20110100) {
    // Both dates move back by the creation year minus 2010, not by their own year. For example,
    // created 20190601 with GD 10 gives 20100601, and GD 50 gives 20090101 to 20091231. The end is
    // shifted only when it is set, so 0 stays "no end".
    begin -= (year - 2010) * 10000;
    if (end != 0) end -= (year - 2010) * 10000;
  }

  // With no earnings, byte 24 is blank and byte 25 is "000000"; otherwise byte 24 is "E" and byte
  // 25 is "001000".
  const bool no_amount = (gd >= 10 && gd <= 13) || one_of(gd, {91, 92, 94, 95}) ||
                         one_of(persgr, {110, 190, 202, 210, 301, 303, 304, 306});
  // The first matching branch wins. So PERSGR 210 and 304, which appear in more than one list, get
  // "0000", and a long-form GD 92 gets "0000" whatever its PERSGR.
  std::string bygr = "1111";
  if (one_of(persgr, {110, 190, 202, 210, 304, 306}) || (v34 && gd == 92))
    bygr = "0000";
  else if (one_of(persgr, {207, 208, 108, 116}))
    bygr = "0100";
  else if (one_of(persgr, {301, 302, 303, 305}))
    bygr = "0110";
  else if (persgr == 109)
    bygr = "6500";

  // The occupation key: the old form before December 2011, none for the
  // groups without one, the 2010 form otherwise.
  const bool old_period = begin < 20111201 && end < 20111201;
  // These are the first three digits of the BBNRVU. A non-numeric prefix gives -1 and so matches
  // neither 985 nor 987.
  const int prefix = digits_value(fixed.at(77, 3));
  const bool keyless = one_of(persgr, {108, 116, 203, 205, 207, 208, 209, 210, 301, 302, 303, 304, 305, 306}) ||
                       (one_of(persgr, {107, 111, 204}) && created < 20141201) ||
                       (one_of(persgr, {102, 121, 122}) && (prefix == 985 || prefix == 987));
  // With no end date (0), only the begin decides old_period. Created 20100615 with GD 30 and
  // PERSGR 101 gives the period 20100501-20100531 and so "78113    ". Created 20190601 with GD 10
  // keeps "431021111".
  std::string key = "431021111";
  if (old_period && created < 20111201)
    key = gd == 92 || persgr == 205 || (persgr >= 301 && persgr <= 305) ? "         " : "78113    ";
  else if (gd == 92 || keyless || old_period)
    key = "         ";

  // The length comes from the version, matching dbme_v04 and dbme_v02.
  Rec r(v34 ? 147 : 46);
  // Byte 22 is "01" only for PERSGR 202 outside GD 92. Byte 44 is blank for PERSGR 304 and for GD
  // 92, otherwise "W".
  r.put(0, "DBME").put(4, "N").put(5, "0").put(6, eight(begin)).put(14, eight(end))
      .put(22, persgr == 202 && gd != 92 ? "01" : "00").put(24, no_amount ? " " : "E")
      .put(25, no_amount ? "000000" : "001000").put(31, bygr).put(35, key)
      .put(44, persgr == 304 || gd == 92 ? " " : "W").put(45, "N");
  if (v34) {
    r.put(46, "0");
    // Of the contribution groups built above, only "1111" begins with a digit from 1 to 3. So byte
    // 47 is "N" only for a version-04 GD 10/40 report from 2018 whose PERSGR fell to the default
    // group.
    const bool san = version == "04" && begin >= 20180101 && (gd == 10 || gd == 40) && bygr[0] >= '1' && bygr[0] <= '3';
    r.put(47, san ? "N" : " ");
  }
  return r;
}

Rec dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Max"); }

Rec dbgb() {
  return Rec(117).put(0, "DBGB").put(4, "Mustermann").put(74, "19850715").put(82, "M").put(83, "Berlin");
}

Rec dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

Rec dbeu() { return Rec(27).put(0, "DBEU").put(4, "129"); }

// The insurer is written twice, at 3 and 38. Only version 2 gets the working hours at 67, and
// other versions leave those bytes as the Rec was built.
Rec dbuv_entry(int version) {
  Rec entry = Rec(71).put(3, kUvInsurer).put(18, "123456").put(38, kUvInsurer).put(53, "01").put(61, "001000");
  if (version == 2) entry.put(67, "0040");
  return entry;
}

// This is a 20-byte head with the count as decimal text at 4, followed by count entries. A count
// of 0 gives the head alone.
Rec dbuv(int count, int version) {
  Rec block = Rec(20).put(0, "DBUV").put(4, std::to_string(count));
  for (int i = 0; i < count; ++i) block.append(dbuv_entry(version));
  return block;
}

// A 41-byte head carries the insurer, member number and position, followed by exactly one 33-byte
// entry.
Rec dbuv_v01() {
  return Rec(41).put(0, "DBUV").put(4, kUvInsurer).put(19, "123456").put(39, "01")
      .append(Rec(33).put(0, kUvInsurer).put(15, "77777777").put(23, "001000").put(29, "0040"));
}

Rec dbks() { return Rec(220).put(0, "DBKS").put(4, "K"); }

Rec dbsv() { return Rec(5).put(0, "DBSVJ"); }

Rec dbvr() { return Rec(20).put(0, "DBVR").put(4, "01").put(6, "00"); }

Rec dbrg() { return Rec(208).put(0, "DBRG").put(206, "01"); }

Rec dbso(const std::string& begin) { return Rec(13).put(0, "DBSON").put(5, begin); }

// This starts from the employer's version-04 fixed part. It overwrites the VSNR at 63, the GD at
// 165 and the ten MM-flags from 170; gd must be two characters and flags ten, so that they fill
// those fields whole.
Rec dsme_fixed_v04_kv(const char* gd, const char* flags) {
  return dsme_fixed_v04().put(63, kReportVsnr).put(165, gd).put(170, flags);
}

// No occupation key at 35 and nothing at 44 or 47 is written; those bytes keep what the Rec was
// built with.
Rec dbme_gd92(const std::string& year) {
  return Rec(147)
      .put(0, "DBME").put(4, "N").put(5, "0").put(6, year + "0101").put(14, year + "1231").put(22, "00")
      .put(25, "000000").put(31, "0000").put(45, "N").put(46, "0");
}

// PERSGR "000" is used with the flags ME and UV, and the appended DBME and DBUV match exactly
// those two flags.
Rec dsme_gd92(int count, const std::string& year) {
  return dsme_fixed_v04_kv("92", "JNNNNJNNNN").put(162, "000").append(dbme_gd92(year)).append(dbuv(count));
}

// dbme_for traces this as follows: created 20100615 and GD 30 give the period 20100501-20100531.
// The UV flag is "J", so there is no move to 2008, and the creation date is before December 2011,
// so the key is "78113    ". Byte 188 is blank because it is reserve in version 01.
Rec dsme_gd30_v01() {
  const Rec fixed = dsme_fixed_v02()
                        .put(39, "01").put(41, "20100615080000000000").put(188, " ")
                        .put(63, kReportVsnr).put(165, "30").put(170, "JNNNNJNNNN");
  // The copy keeps the const fixed part for dbme_for, and the blocks follow it in the order of its
  // flags.
  return Rec(fixed).append(dbme_for(fixed)).append(dbuv_v01());
}

// The flags announce NA, GB, AN, EU and VR. The PERSGR is left at 101, and byte 167 is set to the
// DBEU's 129.
Rec dsme_gd99() {
  return dsme_fixed_v04_kv("99", "NJJJJNNNJN").put(167, "129")
      .append(dbna()).append(dbgb()).append(dban()).append(dbeu()).append(dbvr());
}

// The flags JJNJNNJNNN announce ME, NA, AN and KS, which are the four blocks appended in that
// order.
Rec dsme_with_dbks() {
  return dsme_fixed_v04_kv("10", "JJNJNNJNNN").append(dbme_v04()).append(dbna()).append(dban()).append(dbks());
}

Rec dsme_with_dbsv() {
  return dsme_fixed_v04_kv("90", "NJNJNNNJNN").append(dbna()).append(dban()).append(dbsv());
}

Rec dsme_with_dbrg() { return dsme_fixed_v04_kv("80", "NNNNNNNNNJ").append(dbrg()); }

// The sender at 24 changes, and byte 183 "J" announces the DBSO appended last, after NA, GB and
// AN.
Rec dsme_gd20() {
  return dsme_fixed_v04().put(24, "66667777").put(165, "20").put(170, "NJJJNNNNNN").put(183, "J")
      .append(dbna()).append(dbgb()).append(dban()).append(dbso());
}

Rec dbkv_for(const std::string& version, int date) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The period is the month of the date, clamped to January 2012. For example, 20190615 gives
  // 20190601-20190630, 20111130 gives 20120101-20120131, and 20160215 gives 20160201-20160229
  // because of the leap year.
  const int month_start = std::max(date / 100 * 100 + 1, 20120101);
  const int y = month_start / 10000;
  const int m = month_start / 100 % 100;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  const int month_end = month_start - 1 + kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  const bool v34 = version == "03" || version == "04";
  // The date alone picks the long 150-byte form from 2015; the version does not.
  const bool long_form = date >= 20150101;
  Rec r(long_form ? 150 : 82);
  r.put(0, "DBKVN").put(5, "00").put(7, "30").put(9, eight(month_start)).put(17, eight(month_end))
      .put(25, long_form ? "00000000" : "00300000").put(33, "00000000");
  if (long_form) r.put(68, "1111").put(72, "W").put(73, "003000000030000000300000");
  // Versions 03/04 stop here, without the old fields at 41-51.
  if (v34) return r;
  r.put(41, "00000000").put(49, "0");
  // Before December 2012 the old fields end with "NN" at 50, and nothing more is written.
  if (date < 20121201) return r.put(50, "NN");
  // The short form from 2013 gets numeric old fields and BYGR "1111" with "W" at the same offsets
  // as the long form.
  if (!long_form && month_start >= 20130101) r.put(52, "0000000000000000").put(68, "1111").put(72, "W");
  return r;
}

// This is built like dbuv: a 20-byte head with the count, followed by count 72-byte entries that
// carry only "DSME050".
Rec dbbf(int count) {
  Rec block = Rec(20).put(0, "DBBF").put(4, std::to_string(count));
  for (int i = 0; i < count; ++i) block.append(Rec(72).put(0, "DSME050"));
  return block;
}

Rec dbbm_for(const Rec& fixed, int date) {
  // A registration means GD 10 to 13, tested as first character "1" and second at most "3".
  const bool registration = fixed.at(165, 1) == "1" && fixed.at(166, 1) <= "3";
  const std::string sasc = fixed.at(167, 3);
  Rec r(611);
  // A non-numeric SASC is written blank. The begin at 26 is that of dbme_for's DBME when the ME
  // flag is set, and zeros otherwise. From 20180701 a registration gets blank earnings at 42.
  r.put(0, "DBBMN").put(17, fixed.at(162, 3)).put(20, fixed.at(165, 2))
      .put(22, digits_value(sasc) >= 0 ? sasc : "   ").put(25, "0")
      .put(26, fixed.at(170, 1) == "J" ? dbme_for(fixed).at(6, 8) : "00000000").put(34, "00000000")
      .put(42, date >= 20180701 && registration ? "      " : "000000")
      .put(61, "WN").put(63, "0000000000000000");
  return r;
}

// No block flag is set, and only byte 188 announces the DBKV.
Rec dsme_gd58_v04() {
  return dsme_fixed_v04_kv("58", "NNNNNNNNNN").put(188, "J").append(dbkv_for("04", 20190615));
}

Rec dsme_gd58_v02(int date) {
  // The date is moved to the 1st of its month, e.g. 20150615 gives "20150601080000000000".
  const std::string created = eight(date / 100 * 100 + 1) + "080000000000";
  return dsme_fixed_v02().put(41, created).put(63, kReportVsnr).put(165, "58").put(170, "NJNNNNNNNN").put(188, "J")
      .append(dbna()).append(dbkv_for("02", date));
}

Rec dsme_v03_with_dbbf(int count) {
  // Version 03 takes the long fixed part with sub-version "01" and bytes 259-273 blank. Byte 359
  // "J" announces the DBBF appended last.
  const Rec fixed = dsme_fixed_v04_kv("10", "JJNJNNNNNN")
                        .put(39, "03").put(41, "20170601080000000000").put(210, "01").fill(259, 15, ' ')
                        .put(359, "J");
  return Rec(fixed).append(dbme_for(fixed)).append(dbna()).append(dban()).append(dbbf(count));
}

Rec dsme_with_dbbm() {
  // The DBME is the fixed dbme_v04, but dbbm_for still calls dbme_for for its begin. Created
  // 20190601 with GD 10 gives 20190601 there as well.
  const Rec fixed = dsme_fixed_v04_kv("10", "JJNJNNJNNN").put(359, "J");
  return Rec(fixed).append(dbme_v04()).append(dbna()).append(dban()).append(dbks()).append(dbbm_for(fixed, 20190615));
}

Rec dsme_v04() { return dsme_fixed_v04().append(dbme_v04()).append(dbna()).append(dbgb()).append(dban()); }

Rec dsme_v04_nine_errors() {
  return dsme_fixed_v04()
      .put(75, "0X").put(77, "1234567X").put(167, "001").put(180, "9")
      .append(dbme_v04())
      .append(dbna().put(4, "Mu  ster").put(34, std::string(30, ' ')))
      .append(dbgb().put(74, "19851315").put(82, "Q"))
      .append(dban().put(7, "1011 ").put(51, "3"));
}

Rec dsme_v02() { return dsme_fixed_v02().append(dbme_v02()).append(dbna()).append(dbgb()).append(dban()); }

dua::DsmeContext report_context(int version, int date) {
  // The creation date equals the processing date here.
  dua::DsmeContext c;
  c.version = version;
  c.date = date;
  c.created = date;
  c.sender_kind = 3;
  c.bbnrvu = 12345671;
  c.bbnrvu_prefix = 123;
  c.persgr = 101;
  c.gd = 10;
  return c;
}

// The timestamp pointer is stored in the options as given, so it must stay valid until run_check
// returns.
CheckResult run_dsme(const Rec& rec, int sender_kind, const char* timestamp, int flags) {
  Options o;
  o.sender_kind = sender_kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

}  // namespace tvr::testkit
