// The working-time and period blocks DBZA, DBZE, DBFZ, DBAW and DBEE, in
// offset order. DBZA hands its second and third period's start on to DBAW and
// DBUN as its rules read them.
//
// As in DBAE: a date that fails its test counts as -1, a count as -1 (a key
// as 0 where its rule says so); tests for zero read the value as it stands,
// and order is compared only between two dates.
#include "insured/eel/working_time_blocks.h"

namespace tvr::eel {
namespace {

// ---- DBZA --------------------------------------------------------------------------

// DBZA's fields in one version (AZBEGINN-1 and AZENDE-1 in versions 05 and 06
// only).
struct DbzaFields {
  Field kennung;
  Field anzahl_std;
  Field reg_az;
  Field azbeginn_1;
  Field azende_1;
  Field mamonat_1;
  Field azbeginn_2;
  Field azende_2;
  Field mamonat_2;
  Field azbeginn_3;
  Field azende_3;
  Field mamonat_3;
};
template <class Layout>
constexpr DbzaFields dbza_fields(const Layout& l) noexcept {
  DbzaFields f{};
  f.kennung = l.kennung;
  f.anzahl_std = l.anzahl_std;
  f.reg_az = l.reg_az;
  if constexpr (requires { l.azbeginn_1; }) {
    f.azbeginn_1 = l.azbeginn_1;
    f.azende_1 = l.azende_1;
  }
  f.mamonat_1 = l.mamonat_1;
  f.azbeginn_2 = l.azbeginn_2;
  f.azende_2 = l.azende_2;
  f.mamonat_2 = l.mamonat_2;
  f.azbeginn_3 = l.azbeginn_3;
  f.azende_3 = l.azende_3;
  f.mamonat_3 = l.mamonat_3;
  return f;
}
constexpr DbzaFields kDbzaFieldsV05 = dbza_fields(kDbzaV05);  // versions 05 and 06
constexpr DbzaFields kDbzaFieldsV07 = dbza_fields(kDbzaV07);  // versions 07 to 09

// ---- DBZE --------------------------------------------------------------------------

// DBZE's fields in one version: the three periods and ANZAHL-AT in versions
// 05 and 06, KUERZFAKTOR in version 07.
struct DbzeFields {
  Field kennung;
  Field bruttoaezw;
  Field anztage;
  Field atbeginn_1;
  Field atende_1;
  Field atanzahl_1;
  Field atbeginn_2;
  Field atende_2;
  Field atanzahl_2;
  Field atbeginn_3;
  Field atende_3;
  Field atanzahl_3;
  Field kuerz_ae;
  Field anzahl_at;
  Field kuerzfaktor;
};
template <class Layout>
constexpr DbzeFields dbze_fields(const Layout& l) noexcept {
  DbzeFields f{};
  f.kennung = l.kennung;
  f.bruttoaezw = l.bruttoaezw;
  f.anztage = l.anztage;
  if constexpr (requires { l.atbeginn_1; }) {
    f.atbeginn_1 = l.atbeginn_1;
    f.atende_1 = l.atende_1;
    f.atanzahl_1 = l.atanzahl_1;
    f.atbeginn_2 = l.atbeginn_2;
    f.atende_2 = l.atende_2;
    f.atbeginn_3 = l.atbeginn_3;
    f.atende_3 = l.atende_3;
    f.anzahl_at = l.anzahl_at;
  }
  f.atanzahl_2 = l.atanzahl_2;
  f.atanzahl_3 = l.atanzahl_3;
  f.kuerz_ae = l.kuerz_ae;
  if constexpr (requires { l.kuerzfaktor; }) f.kuerzfaktor = l.kuerzfaktor;
  return f;
}
constexpr DbzeFields kDbzeFieldsV05 = dbze_fields(kDbzeV05);  // versions 05 and 06
constexpr DbzeFields kDbzeFieldsV07 = dbze_fields(kDbzeV07);

// A second or third period of DBZE (versions 05 and 06): its start and end
// must be those of DBAE's settlement period, and it stands only behind a
// first period.
struct DbzePeriodCodes {
  int start_invalid, start_without_first, start_other;
  int end_invalid, end_without_start, end_other;
};
constexpr DbzePeriodCodes kDbzePeriod2{DBZE070, DBZE071, DBZE072, DBZE080, DBZE081, DBZE082};
constexpr DbzePeriodCodes kDbzePeriod3{DBZE100, DBZE101, DBZE102, DBZE110, DBZE111, DBZE112};

int check_dbze_period(CheckState& st, const char* block, Field start_field, Field end_field, int first_start,
                      int eaz_start, int eaz_end, const DbzePeriodCodes& k, int* start) noexcept {
  *start = read_date_or_zero(field_at(block, start_field));
  if (*start < 0) TVR_RECORD(st, k.start_invalid);
  if (first_start == 0 && *start != 0) TVR_RECORD(st, k.start_without_first);
  if (*start > 0 && *start != eaz_start) TVR_RECORD(st, k.start_other);
  const int end = read_date_or_zero(field_at(block, end_field));
  if (end < 0) TVR_RECORD(st, k.end_invalid);
  if (*start == 0 && end != 0) TVR_RECORD(st, k.end_without_start);
  if (end > 0 && end != eaz_end) TVR_RECORD(st, k.end_other);
  return st.count;
}

// ATANZAHL-2 and ATANZAHL-3: two digits up to 31; version 07 counts days of
// DBAE's settlement period, versions 05 and 06 of their own period.
struct DbzeCountCodes {
  int invalid, without_start, zero, above_31, without_eaz;
};
constexpr DbzeCountCodes kDbzeCount2{DBZE090, DBZE091, DBZE092, DBZE093, DBZE094};
constexpr DbzeCountCodes kDbzeCount3{DBZE120, DBZE121, DBZE122, DBZE123, DBZE124};

int check_dbze_count(CheckState& st, const FieldBytes& field, int version, int start, int eaz_start,
                     const DbzeCountCodes& k) noexcept {
  const int days = field.digits();
  if (days < 0) TVR_RECORD(st, k.invalid);
  if (version >= 7) {
    if (days > 31) TVR_RECORD(st, k.above_31);
    if (days != 0 && eaz_start == 0) TVR_RECORD(st, k.without_eaz);
  } else {
    if (start == 0 && days != 0) TVR_RECORD(st, k.without_start);
    if (start > 0 && days == 0) TVR_RECORD(st, k.zero);
    if (start > 0 && days > 31) TVR_RECORD(st, k.above_31);
  }
  return st.count;
}

// ---- DBFZ and DBAW -----------------------------------------------------------------

// DBAW's fields in one version (the periods in version 06 only).
struct DbawFields {
  Field kennung;
  Field beginn_1;
  Field ende_1;
  Field tage_1;
  Field beginn_2;
  Field ende_2;
  Field tage_2;
  Field beginn_3;
  Field ende_3;
  Field tage_3;
};
template <class Layout>
constexpr DbawFields dbaw_fields(const Layout& l) noexcept {
  DbawFields f{};
  f.kennung = l.kennung;
  if constexpr (requires { l.beginn_1; }) {
    f.beginn_1 = l.beginn_1;
    f.ende_1 = l.ende_1;
    f.beginn_2 = l.beginn_2;
    f.ende_2 = l.ende_2;
    f.beginn_3 = l.beginn_3;
    f.ende_3 = l.ende_3;
  }
  f.tage_1 = l.tage_1;
  f.tage_2 = l.tage_2;
  f.tage_3 = l.tage_3;
  return f;
}
constexpr DbawFields kDbawFieldsV06 = dbaw_fields(kDbfz);
constexpr DbawFields kDbawFieldsV07 = dbaw_fields(kDbawV07);  // versions 07 to 09

// Days of a period: two digits up to 31.
bool valid_days(int days) noexcept { return days >= 0 && days <= 31; }

// One period of DBFZ: a real start and end, each the date of DBAE's
// settlement period of the same number, and its days.
struct DbfzPeriod {
  Field beginn, ende, tage;
  int beginn_invalid, beginn_other, ende_invalid, ende_other, tage_invalid;
};
constexpr DbfzPeriod kDbfzPeriods[] = {
    {kDbfz.beginn_1, kDbfz.ende_1, kDbfz.tage_1, DBFZ020, DBFZ021, DBFZ030, DBFZ031, DBFZ040},
    {kDbfz.beginn_2, kDbfz.ende_2, kDbfz.tage_2, DBFZ050, DBFZ051, DBFZ060, DBFZ061, DBFZ070},
    {kDbfz.beginn_3, kDbfz.ende_3, kDbfz.tage_3, DBFZ080, DBFZ081, DBFZ090, DBFZ091, DBFZ100},
};

}  // namespace

namespace {

// DBZA of version V read through the fields of its layout: every offset and
// width, and every test on the version, is then a constant of its instance.
template <int V>
int check_dbza_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr int v = V;
  constexpr const DbzaFields& f = V <= 6 ? kDbzaFieldsV05 : kDbzaFieldsV07;
  if (!field_at(block, f.kennung).equals("DBZA")) return record_error(st, DBZA010);
  const DslwEarningsContext& e = c.earnings;

  // ANZAHL-STD: hours above 0. REG-AZ: the regular working time (0 when no digits).
  if (field_at(block, f.anzahl_std).digits() <= 0) TVR_RECORD(st, v == 9 ? DBZA020_gt_ : DBZA020);
  int reg_az = field_at(block, f.reg_az).digits();
  if (reg_az < 0) {
    reg_az = 0;
    TVR_RECORD(st, DBZA030);
  }

  // The first working-time period (versions 05 and 06): DBAE's first
  // settlement period. From version 07 there is none; its rules do not apply.
  int beginn_1 = 0;
  if constexpr (in_version(f.azbeginn_1)) {
    beginn_1 = read_date_like<true>(field_at(block, f.azbeginn_1), e.eaz_beginn1, e.eaz_beginn1_bytes);
    if (beginn_1 < 0) TVR_RECORD(st, DBZA040);
    if (beginn_1 == 0 && reg_az == 0) TVR_RECORD(st, DBZA041);
    if (e.present == 1 && e.eaz_beginn1 > 0 && beginn_1 != 0 && beginn_1 != e.eaz_beginn1) TVR_RECORD(st, DBZA042);
    const int ende_1 = read_date_like<true>(field_at(block, f.azende_1), e.eaz_ende1, e.eaz_ende1_bytes);
    if (ende_1 < 0) TVR_RECORD(st, DBZA050);
    if (beginn_1 == 0) {
      if (ende_1 != 0) TVR_RECORD(st, DBZA051);
    } else if (e.eaz_ende1 != -1 && ende_1 != e.eaz_ende1) {
      TVR_RECORD(st, DBZA052);
    }
  }
  const int mamonat_1 = field_at(block, f.mamonat_1).digits();
  if (mamonat_1 < 0) TVR_RECORD(st, DBZA060);
  if (v <= 6 && beginn_1 == 0 && mamonat_1 != 0) TVR_RECORD(st, DBZA061);
  if (v <= 6 && beginn_1 > 0 && mamonat_1 == 0) TVR_RECORD(st, DBZA062);

  // The second period: version 05 compares it with DBAE's (a start other than
  // DBAE's counts as -1 from then on), versions 07 to 09 with its own start
  // and DBAE's first period, which it must precede. Its start is handed on.
  int beginn_2 = read_date_like<true>(field_at(block, f.azbeginn_2), e.eaz_beginn2, e.eaz_beginn2_bytes);
  if (beginn_2 < 0) TVR_RECORD(st, DBZA070);
  if (v <= 6 && beginn_1 == 0 && beginn_2 != 0) TVR_RECORD(st, DBZA071);
  if (v == 5 && e.eaz_beginn2 != -1 && beginn_2 != e.eaz_beginn2) {
    beginn_2 = -1;
    TVR_RECORD(st, DBZA072);
  }
  c.azbeginn_2 = beginn_2;
  const int ende_2 = read_date_like<true>(field_at(block, f.azende_2), e.eaz_ende2, e.eaz_ende2_bytes);
  if (ende_2 < 0) TVR_RECORD(st, DBZA080);
  if (beginn_2 == 0 && ende_2 != 0) TVR_RECORD(st, DBZA081);
  if (v == 5 && e.eaz_ende2 != -1 && ende_2 != e.eaz_ende2) TVR_RECORD(st, DBZA082);
  if (v >= 7) {
    if (both_dates(ende_2, beginn_2) && ende_2 < beginn_2) TVR_RECORD(st, DBZA082_minus_);
    if (both_dates(e.eaz_beginn1, ende_2) && e.eaz_beginn1 <= ende_2) TVR_RECORD(st, DBZA083);
  }
  const int mamonat_2 = field_at(block, f.mamonat_2).digits();
  if (mamonat_2 < 0) TVR_RECORD(st, DBZA090);
  if (beginn_2 == 0 && mamonat_2 != 0) TVR_RECORD(st, DBZA091);
  if (beginn_2 > 0 && mamonat_2 == 0) TVR_RECORD(st, DBZA092);

  // The third period, likewise; from version 07 only behind a second (else
  // its start counts as -1). Its start is handed on.
  int beginn_3 = read_date_like<true>(field_at(block, f.azbeginn_3), e.eaz_beginn3, e.eaz_beginn3_bytes);
  if (beginn_3 < 0) TVR_RECORD(st, DBZA100);
  if (v <= 6 && beginn_1 == 0 && beginn_3 != 0) TVR_RECORD(st, DBZA101);
  if (v == 5 && e.eaz_beginn3 != -1 && beginn_3 != e.eaz_beginn3) TVR_RECORD(st, DBZA102);
  if (v >= 7 && beginn_3 > 0 && beginn_2 == 0) {
    beginn_3 = -1;
    TVR_RECORD(st, DBZA101);
  }
  c.azbeginn_3 = beginn_3;
  const int ende_3 = read_date_like<true>(field_at(block, f.azende_3), e.eaz_ende3, e.eaz_ende3_bytes);
  if (ende_3 < 0) TVR_RECORD(st, DBZA110);
  if (beginn_3 == 0 && ende_3 != 0) TVR_RECORD(st, DBZA111);
  if (v == 5 && e.eaz_ende3 != -1 && ende_3 != e.eaz_ende3) TVR_RECORD(st, DBZA112);
  if (v >= 7 && beginn_3 > 0) {
    if (both_dates(ende_3, beginn_3) && ende_3 < beginn_3) TVR_RECORD(st, DBZA112_minus_);
    if (both_dates(ende_3, beginn_2) && ende_3 >= beginn_2) TVR_RECORD(st, DBZA113);
  }
  const int mamonat_3 = field_at(block, f.mamonat_3).digits();
  if (mamonat_3 < 0) TVR_RECORD(st, DBZA120);
  if (beginn_3 > 0 && mamonat_3 == 0) TVR_RECORD(st, DBZA122);
  if (beginn_3 == 0 && mamonat_3 > 0) TVR_RECORD(st, DBZA121);
  return st.count;
}

}  // namespace

int check_eel_dbza(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbza_length(v), dbza_length(v), v <= 6 ? DBZA910 : DBZA910_minus_))
    return st.count;
  switch (v) {
    case 5: return check_dbza_fields<5>(st, block, c);
    case 6: return check_dbza_fields<6>(st, block, c);
    case 7: return check_dbza_fields<7>(st, block, c);
    case 8: return check_dbza_fields<8>(st, block, c);
    default: return check_dbza_fields<9>(st, block, c);
  }
}

namespace {

// DBZE read through the fields of its layout F, a template argument.
template <const DbzeFields& F>
int check_dbze_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  const int v = c.version;
  constexpr const DbzeFields& f = F;
  if (!field_at(block, f.kennung).equals("DBZE")) return record_error(st, DBZE010);
  const DslwEarningsContext& e = c.earnings;

  // BRUTTOAEZW (0 when refused) and ANZTAGE: 1 to 31 days for the keys 1 and
  // 2; key 3 wants 30 (version 06 before 20130101: 1 to 30; a cancellation
  // from then on any number).
  const char key = field_at(block, f.bruttoaezw).ch();
  const int bruttoaezw = key >= '1' && key <= '3' ? key - '0' : 0;
  if (bruttoaezw == 0) TVR_RECORD(st, DBZE020);
  const int anztage = field_at(block, f.anztage).digits();
  if (anztage < 0) TVR_RECORD(st, DBZE030);
  if ((bruttoaezw == 1 || bruttoaezw == 2) && anztage >= 0 && (anztage < 1 || anztage > 31)) TVR_RECORD(st, DBZE030);
  if (bruttoaezw == 3) {
    bool fits = false;
    if (v == 5) {
      fits = anztage == 30;
    } else if (v == 6 && before(c.date, kJan2013)) {
      fits = anztage >= 1 && anztage <= 30;
    } else {
      fits = anztage == 30 || c.cancelled();
    }
    if (!fits) TVR_RECORD(st, DBZE031);
  }

  // Versions 05 and 06: the first period, DBAE's first settlement period
  // (needed when DBAE has a third period or ENTGART 3), with its days; the
  // second period behind it.
  int beginn_1 = 0;
  int beginn_2 = 0;
  if constexpr (in_version(f.atbeginn_1)) {
    beginn_1 = read_date_or_zero(field_at(block, f.atbeginn_1));
    if (beginn_1 < 0) TVR_RECORD(st, DBZE040);
    if (beginn_1 == 0 && (e.bruttoae_3 != 0 || e.entgart == 3)) TVR_RECORD(st, DBZE042);
    if (beginn_1 > 0 && e.eaz_beginn1 > 0 && beginn_1 != e.eaz_beginn1) TVR_RECORD(st, DBZE041);
    const int ende_1 = read_date_or_zero(field_at(block, f.atende_1));
    if (ende_1 < 0) TVR_RECORD(st, DBZE050);
    if (beginn_1 == 0 && ende_1 != 0) TVR_RECORD(st, DBZE051);
    if (ende_1 > 0 && e.eaz_ende1 != -1 && ende_1 != e.eaz_ende1) TVR_RECORD(st, DBZE052);
    const int days_1 = field_at(block, f.atanzahl_1).digits();
    if (days_1 < 0) TVR_RECORD(st, DBZE060);
    if (beginn_1 == 0 && days_1 != 0) TVR_RECORD(st, DBZE061);
    if (beginn_1 > 0 && days_1 == 0 && before(c.date, kJan2013)) TVR_RECORD(st, DBZE062);
    if (beginn_1 > 0 && days_1 > 31) TVR_RECORD(st, DBZE063);
    TVR_STOP_AT_NINE(check_dbze_period(st, block, f.atbeginn_2, f.atende_2, beginn_1, e.eaz_beginn2, e.eaz_ende2,
                                       kDbzePeriod2, &beginn_2));
  }
  TVR_STOP_AT_NINE(check_dbze_count(st, field_at(block, f.atanzahl_2), v, beginn_2, e.eaz_beginn2, kDbzeCount2));
  int beginn_3 = 0;
  if constexpr (in_version(f.atbeginn_3)) {
    TVR_STOP_AT_NINE(check_dbze_period(st, block, f.atbeginn_3, f.atende_3, beginn_1, e.eaz_beginn3, e.eaz_ende3,
                                       kDbzePeriod3, &beginn_3));
  }
  TVR_STOP_AT_NINE(check_dbze_count(st, field_at(block, f.atanzahl_3), v, beginn_3, e.eaz_beginn3, kDbzeCount3));

  // KUERZ-AE (0 when refused; version 07 also 4), then ANZAHL-AT (versions 05
  // and 06: 1 to 31 for key 1, 0 for keys 2 and 3) or KUERZFAKTOR (version
  // 07: whole hundredths for keys 1 to 3).
  const char reduction = field_at(block, f.kuerz_ae).ch();
  const char last_key = v >= 7 ? '4' : '3';
  const int kuerz_ae = reduction >= '1' && reduction <= last_key ? reduction - '0' : 0;
  if (kuerz_ae == 0) TVR_RECORD(st, DBZE130);
  if constexpr (in_version(f.anzahl_at)) {
    const int anzahl_at = field_at(block, f.anzahl_at).digits();
    if (anzahl_at < 0) TVR_RECORD(st, DBZE140);
    if ((kuerz_ae == 2 || kuerz_ae == 3) && anzahl_at != 0) TVR_RECORD(st, DBZE141);
    if (kuerz_ae == 1 && (anzahl_at < 1 || anzahl_at > 31)) TVR_RECORD(st, DBZE142);
  }
  if constexpr (in_version(f.kuerzfaktor)) {
    const int factor = field_at(block, f.kuerzfaktor).digits();
    if (factor < 0) TVR_RECORD(st, DBZE140_minus_);
    if (kuerz_ae >= 1 && kuerz_ae <= 3 && factor >= 0 && factor % 100 != 0) TVR_RECORD(st, DBZE141_minus_);
  }
  return st.count;
}

}  // namespace

int check_eel_dbze(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbze_length(v), dbze_length(v), v <= 6 ? DBZE910 : DBZE910_minus_))
    return st.count;
  return v <= 6 ? check_dbze_fields<kDbzeFieldsV05>(st, block, c) : check_dbze_fields<kDbzeFieldsV07>(st, block, c);
}

int check_eel_dbfz(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbfzLength, kDbfzLength, DBFZ910)) return st.count;
  if (!field_at(block, kDbfz.kennung).equals("DBFZ")) return record_error(st, DBFZ010);
  // Each period: DBAE's settlement period of its number, with real dates,
  // and its days; days in the second or third period need DBAE's amounts
  // of that period.
  const DslwEarningsContext& e = c.earnings;
  const int eaz[3][2] = {{e.eaz_beginn1, e.eaz_ende1}, {e.eaz_beginn2, e.eaz_ende2}, {e.eaz_beginn3, e.eaz_ende3}};
  const int gross[3] = {1, e.bruttoae_2, e.bruttoae_3};
  const int net[3] = {1, e.nettoae_2, e.nettoae_3};
  constexpr int kGrossCode[3] = {0, DBAE153, DBAE193};
  constexpr int kNetCode[3] = {0, DBAE163, DBAE203};
  for (int i = 0; i < 3; ++i) {
    const DbfzPeriod& p = kDbfzPeriods[i];
    const int beginn = read_date(field_at(block, p.beginn));
    if (beginn < 0) TVR_RECORD(st, p.beginn_invalid);
    if (beginn != eaz[i][0]) TVR_RECORD(st, p.beginn_other);
    const int ende = read_date(field_at(block, p.ende));
    if (ende < 0) TVR_RECORD(st, p.ende_invalid);
    if (ende != eaz[i][1]) TVR_RECORD(st, p.ende_other);
    const int days = field_at(block, p.tage).digits();
    if (!valid_days(days)) TVR_RECORD(st, p.tage_invalid);
    if (i > 0 && days != 0 && gross[i] == 0) TVR_RECORD(st, kGrossCode[i]);
    if (i > 0 && days != 0 && net[i] == 0) TVR_RECORD(st, kNetCode[i]);
  }
  return st.count;
}

namespace {

// DBAW read through the fields of its layout F, a template argument.
template <const DbawFields& F>
int check_dbaw_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr const DbawFields& f = F;
  if (!field_at(block, f.kennung).equals("DBAW")) return record_error(st, DBAW010);
  const DslwEarningsContext& e = c.earnings;
  constexpr bool with_periods = in_version(f.beginn_1);

  // Version 06: the first period is DBAE's first settlement period.
  if constexpr (with_periods) {
    const int beginn = read_date_like<false>(field_at(block, f.beginn_1), e.eaz_beginn1, e.eaz_beginn1_bytes);
    if (beginn < 0) TVR_RECORD(st, DBAW020);
    if (e.eaz_beginn1 > 0 && beginn != e.eaz_beginn1) TVR_RECORD(st, DBAW021);
    const int ende = read_date_like<false>(field_at(block, f.ende_1), e.eaz_ende1, e.eaz_ende1_bytes);
    if (ende < 0) TVR_RECORD(st, DBAW030);
    if (e.eaz_ende1 != -1 && ende != e.eaz_ende1) TVR_RECORD(st, DBAW031);
  }
  if (!valid_days(field_at(block, f.tage_1).digits())) TVR_RECORD(st, DBAW040);

  // The second and third period: version 06 with dates or zero; from version
  // 07 days only where DBAE has the period (ENTGART 2 and 3) or DBZA does
  // (ENTGART 1).
  if constexpr (with_periods) {
    if (read_date_like<true>(field_at(block, f.beginn_2), e.eaz_beginn2, e.eaz_beginn2_bytes) < 0)
      TVR_RECORD(st, DBAW050);
    if (read_date_like<true>(field_at(block, f.ende_2), e.eaz_ende2, e.eaz_ende2_bytes) < 0) TVR_RECORD(st, DBAW060);
  }
  const int days_2 = field_at(block, f.tage_2).digits();
  if (!valid_days(days_2)) TVR_RECORD(st, DBAW070);
  if (!with_periods && days_2 > 0) {
    if ((e.entgart == 2 || e.entgart == 3) && e.eaz_beginn2 == 0) TVR_RECORD(st, DBAW071);
    if (e.entgart == 1 && c.azbeginn_2 == 0) TVR_RECORD(st, DBAW072);
  }
  if constexpr (with_periods) {
    if (read_date_like<true>(field_at(block, f.beginn_3), e.eaz_beginn3, e.eaz_beginn3_bytes) < 0)
      TVR_RECORD(st, DBAW080);
    if (read_date_like<true>(field_at(block, f.ende_3), e.eaz_ende3, e.eaz_ende3_bytes) < 0) TVR_RECORD(st, DBAW090);
  }
  const int days_3 = field_at(block, f.tage_3).digits();
  if (!valid_days(days_3)) TVR_RECORD(st, DBAW100);
  if (!with_periods && days_3 > 0) {
    if ((e.entgart == 2 || e.entgart == 3) && e.eaz_beginn3 == 0) TVR_RECORD(st, DBAW101);
    if (e.entgart == 1 && c.azbeginn_3 == 0) TVR_RECORD(st, DBAW102);
  }
  return st.count;
}

}  // namespace

int check_eel_dbaw(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbaw_length(v), dbaw_length(v), v <= 6 ? DBAW910 : DBAW910_minus_))
    return st.count;
  return v <= 6 ? check_dbaw_fields<kDbawFieldsV06>(st, block, c) : check_dbaw_fields<kDbawFieldsV07>(st, block, c);
}

int check_eel_dbee(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbeeLength, kDbeeLength, DBEE910)) return st.count;
  if (!field_at(block, kDbee.kennung).equals("DBEE")) return record_error(st, DBEE010);
  // An employer's report on ABGABEGRUND 42 names no end of the benefit.
  const bool employer_gd42 = c.sender_kind == kAgeel && c.gd == 42;

  // EEL-ABAG: a date (from 20180701 zero with ABGABEGRUND 62).
  const int abag = read_date_or_zero(field_at(block, kDbee.eel_abag));
  if (abag < 0 || (abag == 0 && before(c.date, kJul2018))) {
    TVR_RECORD(st, DBEE020);
  } else if (abag == 0 && c.gd != 62) {
    TVR_RECORD(st, DBEE022);
  }
  // EEL-ABSV: a date or zero, not the day of EEL-ABAG.
  const int absv = read_date_or_zero(field_at(block, kDbee.eel_absv));
  if (absv < 0) TVR_RECORD(st, DBEE030);
  if (absv > 0 && employer_gd42) TVR_RECORD(st, DBEE032);
  if (absv > 0 && abag > 0 && absv == abag) TVR_RECORD(st, DBEE034);
  // EEL-ENDE: a date within five years of the processing date and not before
  // EEL-ABSV, zero, or 99999999 (not ended yet).
  const FieldBytes ende_field = field_at(block, kDbee.eel_ende);
  const int ende = ende_field.equals("99999999") ? kOpenEnd : read_date_or_zero(ende_field);
  const bool ende_date = ende > 0 && ende != kOpenEnd;
  if (ende < 0) TVR_RECORD(st, DBEE040);
  if (ende_date && beyond_five_years(ende, c.date)) TVR_RECORD(st, DBEE041);
  if (ende != 0 && employer_gd42) TVR_RECORD(st, DBEE042);
  if (ende_date && absv > 0 && ende < absv) TVR_RECORD(st, DBEE044);

  // EEL-ENDE-GRUND: 00 to 05 (version 09: 06) or 99; then the first rule
  // that its value breaks.
  const int grund = field_at(block, kDbee.eel_ende_grund).digits();
  const int last_grund = c.version == 8 ? 5 : 6;
  if (grund < 0 || (grund > last_grund && grund != 99)) return record_error(st, c.version == 8 ? DBEE050 : DBEE050_gt_);
  if (ende_date && grund == 0) {
    TVR_RECORD(st, DBEE052);
  } else if (ende == kOpenEnd && grund != 2) {
    TVR_RECORD(st, DBEE054);
  } else if (employer_gd42 && grund != 0) {
    TVR_RECORD(st, DBEE056);
  } else if (grund == 1 && ende > 0 && c.sender_kind != kAgeel) {
    TVR_RECORD(st, DBEE046);
  } else if (ende == 0 && c.sender_kind != kAgeel && grund != 0 && grund != 1) {
    TVR_RECORD(st, DBEE048);
  }
  return st.count;
}

}  // namespace tvr::eel
