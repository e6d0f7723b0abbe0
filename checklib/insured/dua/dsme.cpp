// DSME, the DEUEV report on an insured person's employment: the record head,
// the fixed part field by field, the rules that tie the reason for the report
// (GD) to the announced data blocks, the data-block chain and the rules that
// run between the blocks.
#include "insured/dua/dsme.h"

#include <cstring>

#include "core/betriebsnummer.h"
#include "core/charset.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/keys.h"
#include "core/record_head.h"
#include "core/record_view.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

using Rec = PaddedView<kDsmeLongLength>;

constexpr bool in(int value, int first, int last) noexcept { return value >= first && value <= last; }
template <typename... T>
constexpr bool one_of(int value, T... candidates) noexcept {
  return ((value == candidates) || ...);
}

int two_digits(const char* p) noexcept { return (p[0] - '0') * 10 + (p[1] - '0'); }
int three_digits(const char* p) noexcept { return (p[0] - '0') * 100 + two_digits(p + 1); }
int eight_digits(const char* p) noexcept {
  int value = 0;
  for (int i = 0; i < 8; ++i) value = value * 10 + (p[i] - '0');
  return value;
}

// Establishment numbers that no report may name.
constexpr bool is_placeholder_bbnr(int number) noexcept {
  return one_of(number, 15000002, 33333330, 80000008, 80000031, 99999993);
}

// ---- steps 2-5: SenderKind, VERFAHREN, sender and receiver ------------------------------

bool sender_kind_accepted(int kind) noexcept {
  return in(kind, 3, 20) || kind == 22 || kind == 24 || kind == 25 || in(kind, 36, 46) ||
         kind == kAgbvd || kind == kBvagd;
}

int check_head(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  if (!rec.equals(0, "DSME")) TVR_RECORD(st, DSMEv01);
  if (!sender_kind_accepted(kind)) TVR_RECORD(st, DSME004);

  // VERFAHREN: DEUEV, "KVNR " for the health insurers' requests, "RVSNR".
  if (rec.equals(4, "DEUEV")) {
    c.verfahren = 0;
  } else if (rec.equals(4, "KVNR ")) {
    c.verfahren = 1;
    if (!one_of(kind, 5, 6, 7, 38)) TVR_RECORD(st, DSME010);
  } else if (rec.equals(4, "RVSNR")) {
    c.verfahren = 2;
    if (kind == 7 || in(kind, 9, 14)) TVR_RECORD(st, DSMEv06);
  } else {
    c.verfahren = 0;
    TVR_RECORD(st, DSMEv05);
  }

  // ABSENDERNUMMER.
  const NumberField sender = read_number_field(rec.at(9), c.date);
  c.sender = sender.value;
  if (!sender.readable()) {
    TVR_RECORD(st, DSME020);
  } else if (sender.a_number) {
    if (check_a_number(sender.value) != 0) TVR_RECORD(st, DSME024);
    if (c.employer && c.summary && std::memcmp(rec.at(9), c.summary + 5, 8) != 0) TVR_RECORD(st, DSMEv18);
  } else if (check_betriebsnummer(sender.value, kBbnrOrdinaryPrefix, 0) != 0) {
    TVR_RECORD(st, DSME020);
  } else {
    const int n = sender.value;
    const bool ok = (kind != 8 || n == 76641777) && (kind != 10 || n == 32349289) &&
                    (kind != 11 || n == 38065304) && (kind != 12 || n / 100000 == 996) &&
                    (kind != 13 || n == 28180427) && (kind != 14 || n == 2998824);
    if (!ok) TVR_RECORD(st, DSME022);
  }
  if (!sender.tail_blank) TVR_RECORD(st, DSME020);

  // EMPFAENGERNUMMER.
  const NumberField receiver = read_number_field(rec.at(24), c.date);
  c.receiver = receiver.value;
  if (!receiver.readable()) {
    TVR_RECORD(st, DSME030);
  } else if (receiver.a_number) {
    if (check_a_number(receiver.value) != 0) TVR_RECORD(st, DSME034);
  } else if (check_betriebsnummer(receiver.value, kBbnrOrdinaryPrefix, 0) != 0) {
    TVR_RECORD(st, DSME030);
  } else {
    const int n = receiver.value;
    if ((one_of(kind, 6, 7, 8, 9, 10, 11, 15, 24) && n != 66667777) || (kind == 14 && n != 90209055) ||
        (kind == 39 && n != 76641777))
      TVR_RECORD(st, DSME032);
    if (kind == kAgbvd && bv_scheme_of_betriebsnummer(n) < 0) TVR_RECORD(st, DSMEx23);
  }
  if (!receiver.a_number && !receiver.tail_blank) TVR_RECORD(st, DSME030);
  return st.count;
}

// ---- steps 7-9: creation date and the error flags --------------------------------------

int check_creation_and_error_flags(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const CreationStamp stamp = read_creation_stamp(rec.at(kCreationStampField.offset));
  if (!stamp.digits) {
    TVR_RECORD(st, DSME050);
  } else {
    c.created = stamp.date;
    if (c.created < 0) {
      TVR_RECORD(st, DSME052);
    } else if (c.created > c.date) {
      TVR_RECORD(st, DSME054);
    }
    const int created_time = stamp.time;
    if (created_time < 0) {
      TVR_RECORD(st, DSME056);
    } else if (c.created == c.date && created_time > c.time) {
      // Employers' programs may stamp the record later the same day.
      const bool exempt = kind == 5 || kind == 3 || (kind == 15 && c.date >= 20120101);
      if (!exempt) TVR_RECORD(st, DSME058);
    }
  }

  // FEHLER-KZ 0-4: 0 none, 1 and 2 returned records, 3 and 4 special returns.
  const unsigned char kz = rec.byte(61);
  c.fehler_kz = 0;
  if (!is_digit(kz)) {
    TVR_RECORD(st, DSME060);
  } else {
    c.fehler_kz = kz - '0';
    if (c.fehler_kz > 4) TVR_RECORD(st, DSME062);
  }
  if (c.fehler_kz != 0) {
    if (kind == 3 || in(kind, 7, 13) || kind == 16 || kind == 24) TVR_RECORD(st, DSMEv35);
    if (kind == kAgbvd) TVR_RECORD(st, DSMEx07);
  }
  if (c.fehler_kz == 2 && one_of(kind, 3, 4, 15, 37)) TVR_RECORD(st, DSMEv42);
  if (c.fehler_kz == 3 && kind != 4 && kind != 5) TVR_RECORD(st, DSMEv40);
  if (c.fehler_kz == 4 && c.sender != 90209055) TVR_RECORD(st, DSMEv48);

  const unsigned char anzahl = rec.byte(62);
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, DSME070);
  } else {
    c.fehler_anzahl = anzahl - '0';
    if (c.fehler_kz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, DSME072);
    if (c.fehler_kz > 0 && c.fehler_anzahl == 0) TVR_RECORD(st, DSMEv50);
    if (c.fehler_kz > 0 && c.fehler_anzahl != 0 && kind == kAgbvd) TVR_RECORD(st, DSMEx08);
  }
  return st.count;
}

// ---- steps 11-13: VSNR --------------------------------------------------------------------

// The SenderKinds and reasons for which a report may come without a VSNR;
// records `code` once per condition that a GD 40 report fails.
int check_blank_vsnr(CheckState& st, const DsmeContext& c, int gd, int persgr, bool gd_00_01,
                     int code) noexcept {
  const int kind = c.sender_kind;
  const bool registering_kind = one_of(kind, 3, 4, 5, 16, kAgbvd);
  if (gd == 40) {
    if (!(persgr == 110 || persgr == 210)) TVR_RECORD(st, code);
    if (!one_of(kind, 3, 4, 5, kAgbvd)) TVR_RECORD(st, code);
    return st.count;
  }
  const bool allowed = (registering_kind && ((gd_00_01 && (gd == 0 || gd == 1)) || in(gd, 10, 13))) ||
                       (registering_kind && gd == 58 && c.date < 20170101) ||
                       (gd == 20 && kind == 15);
  if (!allowed) TVR_RECORD(st, code);
  return st.count;
}

// The VSNR check's codes for a number (ordinary or interim).
int record_vsnr_result(CheckState& st, int rc, int sender_kind) noexcept {
  switch (rc) {
    case 0: break;
    case -4:
      if (sender_kind != 12) TVR_RECORD(st, DSME088);
      break;
    case -3: TVR_RECORD(st, DSME086); break;
    case -2: TVR_RECORD(st, DSME084); break;
    case -1: TVR_RECORD(st, DSME082); break;
    default: TVR_RECORD(st, DSME080); break;
  }
  return st.count;
}

constexpr bool is_interim_area(int area) noexcept {
  return one_of(area, 0, 41, 77, 91, 92, 94) || in(area, 83, 88);
}

int check_vsnr_field(CheckState& st, const Rec& rec, DsmeContext& c, int raw_gd, int raw_persgr) noexcept {
  const int kind = c.sender_kind;
  c.vsnr = rec.at(63);
  c.vsnr_given = !rec.blank(63, 12);
  if (!c.vsnr_given) return check_blank_vsnr(st, c, raw_gd, raw_persgr, true, DSME080);
  if (is_blocked_vsnr(c.vsnr)) {
    TVR_RECORD(st, DSME089);
    return st.count;
  }
  if (!rec.numeric(63, 2)) {
    TVR_RECORD(st, DSME082);
    c.vsnr_area = 0;
  } else {
    c.vsnr_area = two_digits(rec.at(63));
  }
  c.itvsnr = is_interim_area(c.vsnr_area);
  if (!c.itvsnr) {
    if (c.vsnr_area == 40 && kind != 14 && kind != 45) {
      TVR_RECORD(st, DSME085);
    } else if (kind == 8 || kind == 9) {
      TVR_RECORD(st, DSME092);
    } else {
      int birth = 0;
      TVR_STOP_AT_NINE(record_vsnr_result(st, check_vsnr(c.vsnr, kind, &birth, c.date), kind));
      // A birth month 00 stands for July 1st, a birth day 00 for the 15th.
      if (birth > 0) {
        if (month_of(birth) == 0)
          birth = make_date(year_of(birth), 7, 1);
        else if (day_of(birth) == 0)
          birth = make_date(year_of(birth), month_of(birth), 15);
      }
      c.birth_date = birth;
    }
    return st.count;
  }

  // Interim number (ITVSNR) of an insurance body.
  if (c.employer || kind == 16) {
    TVR_RECORD(st, DSME090);
    return st.count;
  }
  TVR_STOP_AT_NINE(record_vsnr_result(st, check_vsnr_no_area(c.vsnr), kind));
  const int area = c.vsnr_area;
  if (one_of(c.sender, 98000001, 98000006, 99086875) && area != 0) TVR_RECORD(st, DSME100);
  if (kind == 14 || kind == 45) {
    if (area != 41) TVR_RECORD(st, DSME099);
  } else if (area == 41) {
    TVR_RECORD(st, DSME101);
  }
  if (kind == 13 && area != 77) TVR_RECORD(st, DSME102);
  if (kind == 7 && !in(area, 83, 87)) TVR_RECORD(st, DSME104);
  if ((kind == 8 || kind == 9) && area != 88) TVR_RECORD(st, DSME106);
  if (kind == 10 && area != 91) TVR_RECORD(st, DSME108);
  if (kind == 11 && area != 92) TVR_RECORD(st, DSME110);
  if (kind == 12 && area != 94) TVR_RECORD(st, DSME112);
  return st.count;
}

// ---- steps 14-19: carrier, establishments, member number ------------------------------------

bool vstr_is(const DsmeContext& c, const char* two) noexcept { return c.vstr[0] == two[0] && c.vstr[1] == two[1]; }

int check_vstr(CheckState& st, DsmeContext& c) noexcept {
  const unsigned char a = static_cast<unsigned char>(c.vstr[0]);
  const unsigned char b = static_cast<unsigned char>(c.vstr[1]);
  const bool blank = a == ' ' && b == ' ';
  const bool valid = blank || ((a == '0' || a == 'B' || a == 'P') && (b == 'A' || b == 'B' || b == 'C' || b == 'G')) ||
                     (a == 'A' && (b == 'B' || b == 'C' || b == 'G')) || (a == 'I' && b == 'L');
  if (!valid) {
    TVR_RECORD(st, DSME120);
    return st.count;
  }
  const bool zero_row = a == '0';  // 0A, 0B, 0C, 0G
  const int kind = c.sender_kind;
  if ((kind == 3 || kind == 5) && !(blank || zero_row)) TVR_RECORD(st, DSME122);
  if (in(kind, 6, 12) && !zero_row) TVR_RECORD(st, DSME124);
  if (kind == 19 && a != 'B') TVR_RECORD(st, DSME132);
  return st.count;
}

int check_bbnrvu(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const bool digits = rec.numeric(77, 8);
  c.bbnrvu = digits ? eight_digits(rec.at(77)) : 0;
  c.bbnrvu_prefix = c.bbnrvu / 100000;
  if (!digits || check_betriebsnummer(c.bbnrvu, kBbnrOrdinaryPrefix, 0) != 0) {
    if (!rec.blank(77, 15)) {
      TVR_RECORD(st, DSME142);
    } else if (!(c.persgr == 205 && !c.dasbv)) {
      TVR_RECORD(st, DSME140);
    }
  } else {
    const int n = c.bbnrvu;
    const bool miners = c.bbnrvu_prefix == 980 || c.bbnrvu_prefix == 98;
    if (one_of(n, 15000002, 33333330, 66662226, 77773336, 80000008, 80000031, 99999993)) {
      TVR_RECORD(st, DSME141);
    } else {
      if (one_of(kind, 3, 5, kAgbvd) && (vstr_is(c, "0C") || vstr_is(c, "0G")) && !miners)
        TVR_RECORD(st, DSME143);
      if (kind == 10 && n != 32349289) TVR_RECORD(st, DSME146);
      if (kind == 11 && n != 38065304) TVR_RECORD(st, DSME148);
      if (kind == 12 && c.bbnrvu_prefix != 996) TVR_RECORD(st, DSME150);
      if ((kind == 13 || kind == 16) && n != 1085914 && n != 28180427) TVR_RECORD(st, DSME154);
      if (kind == 14 && n != 2998824) TVR_RECORD(st, DSME155);
      if (kind == 45 && n != 90209055) TVR_RECORD(st, DSME159);
    }
    if (miners && (vstr_is(c, "0A") || vstr_is(c, "0B"))) TVR_RECORD(st, DSME144);
  }
  if (!rec.blank(85, 7)) TVR_RECORD(st, DSME140);
  return st.count;
}


int check_azvu_kk_mnr_as(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  // AZ-VU of the employment agency: 8 digits, a capital, 3 digits.
  c.azvu = rec.at(92);
  if (kind == 8 && !rec.blank(92, 20)) {
    const bool ok = rec.numeric(92, 8) && is_ascii_upper(rec.byte(100)) && rec.numeric(101, 3);
    if (!ok) TVR_RECORD(st, DSME160);
  }

  // BBNR-KK: the health insurer.
  if (!rec.blank(112, 15)) {
    const bool digits = rec.numeric(112, 8);
    c.bbnr_kk = digits ? eight_digits(rec.at(112)) : 0;
    if (!digits) {
      TVR_RECORD(st, DSME170);
    } else if (kind == 14) {
      TVR_RECORD(st, DSME168);
    } else if (check_betriebsnummer(c.bbnr_kk, kBbnrOrdinaryPrefix, 0) != 0) {
      TVR_RECORD(st, DSME170);
    } else if (is_placeholder_bbnr(c.bbnr_kk)) {
      TVR_RECORD(st, DSME171);
    } else {
      if ((kind == 12 || kind == 13) && c.bbnr_kk != c.bbnrvu) TVR_RECORD(st, DSME172);
      if (kind == 3 || kind == kAgbvd) {
        if (one_of(c.bbnr_kk, 35382142, 15451439, 32023311, 37912580, 47056789)) TVR_RECORD(st, DSME174);
        if (c.bbnr_kk != c.receiver) TVR_RECORD(st, DSME176);
      }
      if (c.dasbv && c.summary && std::memcmp(rec.at(112), c.summary + 20, 15) == 0) TVR_RECORD(st, DSME176);
    }
  } else if (c.gd != 20 && kind != 14) {
    if (c.persgr == 304) {
      TVR_RECORD(st, DSME169);
    } else if (!one_of(c.persgr, 301, 302, 303, 305, 306) && c.vsnr_area != 88) {
      TVR_RECORD(st, DSME170);
    }
  }
  if (!rec.blank(120, 7)) TVR_RECORD(st, DSME170);

  // MITGLIEDSNUMMER with a professional pension scheme (DASBV mode only).
  if (c.dasbv) {
    const char* mnr = rec.at(127);
    if (rec.blank(127, 20)) {
      TVR_RECORD(st, DSMEx81);
    } else {
      int scheme = -1;
      const int rc = check_mnr_bv(mnr, &scheme);
      if (rc == -2) TVR_RECORD(st, DSMEx84);
      if (rc == -1) TVR_RECORD(st, DSMEx82);
      if (rc == 0 && kind == kAgbvd && bv_betriebsnummer_of_scheme(scheme) != c.receiver) TVR_RECORD(st, DSMEx22);
    }
    c.match = bv_mnr_matches_betriebsnummer(c.receiver, mnr);
    if (c.match == 1 && rec.blank(92, 20)) TVR_RECORD(st, DSMEx65);
  } else {
    c.match = -1;
  }

  // BBNR-AS.
  if (!rec.blank(147, 15)) {
    const bool digits = rec.numeric(147, 8);
    const int n = digits ? eight_digits(rec.at(147)) : 0;
    if (!digits || check_betriebsnummer(n, kBbnrOrdinaryPrefix, 0) != 0) {
      TVR_RECORD(st, DSME190);
    } else if (is_placeholder_bbnr(n)) {
      TVR_RECORD(st, DSME195);
    }
    if (!rec.blank(155, 7)) TVR_RECORD(st, DSME190);
  }
  return st.count;
}

// ---- step 20: PERSGR ------------------------------------------------------------------------

bool azvu_pension_form(const char* a, int charset) noexcept {
  // 6 digits, a letter, 5 digits and 8 blanks, or 8 digits, a letter, 5 digits and 6 blanks.
  const auto form = [&](int lead) {
    return is_numeric(a, lead) && char_is_letter(a[lead], charset) && is_numeric(a + lead + 1, 5) &&
           is_blank(a + lead + 6, 20 - lead - 6);
  };
  return form(6) || form(8);
}

int check_persgr(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  if (!rec.numeric(162, 3)) {
    c.persgr = 0;
    TVR_RECORD(st, DSME200);
    return st.count;
  }
  c.persgr = three_digits(rec.at(162));
  int& p = c.persgr;
  const bool old_version = c.version <= 2;
  if (old_version && kind == 3 && rec.ch(162) != '1') TVR_RECORD(st, DSME202);
  if (p != 0 && check_personengruppe(p, c.date) != 0) TVR_RECORD(st, DSME204);
  if ((in(p, 121, 123) || p == 144) && c.date < 20111201) {
    TVR_RECORD(st, DSME204);
    p = 0;
  }
  const int prefix = c.bbnrvu_prefix;
  if ((prefix == 985 || prefix == 987) && !one_of(p, 102, 103, 107, 111, 121, 122, 204) && (old_version || p > 0))
    TVR_RECORD(st, DSME208);
  const bool mining_group = in(p, 140, 144) || p == 149 || (p == 150 && c.date >= 20170701);
  if (mining_group && !(prefix == 99 || in(prefix, 990, 992))) TVR_RECORD(st, DSME209);
  if ((c.bbnrvu == 1085914 || c.bbnrvu == 28180427) && p != 0 && p != 203) TVR_RECORD(st, DSME212);
  if ((kind == 8 || kind == 9) && p != 0) TVR_RECORD(st, DSME216);
  if (one_of(p, 301, 302, 305) && c.bbnrvu != 32349289) TVR_RECORD(st, DSME218);
  if ((p == 303 || p == 304) && c.bbnrvu != 38065304) TVR_RECORD(st, DSME222);
  if ((p == 207 || p == 208) && prefix != 996) TVR_RECORD(st, DSME226);
  if (p > 0 && p != 207 && p != 208 && prefix == 996) TVR_RECORD(st, DSME228);
  const bool pension_group = one_of(p, 301, 302, 303, 305) || (p == 306 && c.date >= 20121201);
  if (pension_group && c.date < 20180701 && !rec.blank(92, 20) && !azvu_pension_form(rec.at(92), c.charset))
    TVR_RECORD(st, DSMEe60);
  return st.count;
}

// ---- steps 21-27: GD --------------------------------------------------------------------------

bool gd_listed(int gd) noexcept {
  return in(gd, 10, 13) || gd == 20 || in(gd, 30, 36) || gd == 40 || in(gd, 49, 63) || in(gd, 70, 72) ||
         gd == 80 || in(gd, 90, 92) || gd == 94 || gd == 95 || gd == 99;
}

int check_gd(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const bool old_version = c.version <= 2;
  int& gd = c.gd;
  if (!rec.numeric(165, 2)) {
    gd = 0;
    TVR_RECORD(st, DSME230);
  } else {
    gd = two_digits(rec.at(165));
    if (!gd_listed(gd)) TVR_RECORD(st, DSME232);
    if (gd == 20 && !(kind == 15 || (kind == 37 && c.date >= 20190101))) TVR_RECORD(st, DSME233);
    if (gd != 20 && kind == 15) TVR_RECORD(st, DSME237);
    if ((gd == 58 || gd == 91) && c.date < 20111201) {
      TVR_RECORD(st, DSME232);
      gd = 0;
    }
    if (gd == 92) {
      if (old_version) {
        TVR_RECORD(st, DSME232);
        gd = 0;
      } else {
        if (c.persgr != 0) TVR_RECORD(st, DSME205);
        if (kind == 5 || kind == 6) TVR_RECORD(st, DSMEe55);
      }
    }
  }
  if (gd != 92) {
    if (!old_version && kind == 3 && !in(c.persgr, 100, 199)) TVR_RECORD(st, DSME202);
    if (gd == 91 && !old_version) {
      TVR_RECORD(st, DSME232);
      gd = 0;
    }
  }

  // Step 22: a blank VSNR, tested again without the exemption of GD 00 and 01.
  if (!c.vsnr_given) TVR_STOP_AT_NINE(check_blank_vsnr(st, c, gd, c.persgr, false, DSME234));

  // Step 23.
  if (c.persgr == 203 && !one_of(c.vsnr_area, 60, 61, 90, 99) && c.bbnrvu != 1085914 && c.bbnrvu != 28180427)
    TVR_RECORD(st, DSME235);

  // Step 24: requests for an insurance number.
  if ((c.verfahren == 1 || one_of(kind, 8, 9, 14)) && gd != 99) TVR_RECORD(st, DSME236);

  // Step 25: reasons by sender, carrier and person group.
  if (kind == 10 || kind == 11) {
    bool ok;
    if (c.date < 20111201)
      ok = gd == 30 || gd == 99;
    else if (!old_version)
      ok = one_of(gd, 10, 30, 49, 50, 57, 99);
    else
      ok = one_of(gd, 30, 49, 99);
    if (!ok) TVR_RECORD(st, DSME238);
  }
  if (gd == 59 && !one_of(kind, 5, 6, 7, 18, 19)) TVR_RECORD(st, DSME239);
  if (kind == 12 && !one_of(gd, 30, 50, 57, 60, 61, 99)) TVR_RECORD(st, DSME240);
  if (one_of(gd, 60, 61, 63, 80, 90, 99) && !(vstr_is(c, "  ") || vstr_is(c, "0A") || vstr_is(c, "0C")))
    TVR_RECORD(st, DSME241);
  if (c.itvsnr && gd != 99 && !one_of(kind, 3, 4, 15, 37)) TVR_RECORD(st, DSME242);
  if (gd == 56 && c.persgr != 103 && c.persgr != 142) TVR_RECORD(st, DSME243);
  if (c.persgr == 0 && !(one_of(gd, 20, 60, 61, 90, 99) || (gd == 92 && !old_version))) TVR_RECORD(st, DSME244);
  if ((c.persgr == 107 || c.persgr == 204) && !one_of(gd, 60, 61, 80, 90, 99) && c.bbnrvu_prefix != 985 &&
      c.bbnrvu_prefix != 987)
    TVR_RECORD(st, DSME245);
  if (!c.vsnr_given && !(in(gd, 10, 13) || gd == 20 || gd == 40 || gd == 99 || (gd == 58 && c.date <= 20170100)))
    TVR_RECORD(st, DSME246);
  if (c.persgr == 202 && (gd == 63 || gd == 90) && !one_of(kind, 3, 4, 15, 37)) TVR_RECORD(st, DSME247);
  if ((gd == 94 || gd == 95) && !one_of(kind, 5, 6, 7, 18, 19)) TVR_RECORD(st, DSME249);

  // Step 26: the reasons of person group 190.
  if (c.persgr == 190) {
    bool ok = in(gd, 10, 13) || in(gd, 30, 55) || in(gd, 60, 63) || gd == 71 || gd == 94 || gd == 95 || gd == 99 ||
              (gd == 20 && c.date >= 20101201);
    if (c.date >= 20111201) {
      if (gd == 91 || gd == 92) ok = true;
      if (gd == 54) ok = false;
    }
    if (!ok) TVR_RECORD(st, DSME251);
  }

  // Step 27.
  if (gd == 58 && c.date >= 20111201) {
    if (one_of(c.persgr, 109, 110, 190)) {
      TVR_RECORD(st, DSME231);
    } else if (!(one_of(kind, 3, 5, 16) || (kind == 4 && c.date >= 20180701))) {
      TVR_RECORD(st, DSME229);
    }
  }
  if (c.dasbv && c.date >= 20170701 && c.match == 1 && !(in(gd, 10, 13) || gd == 40)) TVR_RECORD(st, DSMEx87);
  return st.count;
}

// ---- step 28: SASC ------------------------------------------------------------------------------

// Nationality keys of states that no longer exist, refused for reports of
// GD 63 and 99 (the list grew with the processing date).
bool former_state_key(int key, int date) noexcept {
  if (date >= 20180701) return is_former_staatsangehoerigkeit(key, 0) != 0;
  if (one_of(key, 132, 133, 138, 195, 199, 295, 299, 395, 399, 495, 499, 595, 599)) return true;
  if (key == 276) return date >= 20121201;
  if (key == 527 || key == 533) return date >= 20131201;
  if (key == 465) return date >= 20131201 && date <= 20141200;
  return false;
}

int check_sasc(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int gd = c.gd;
  if (rec.blank(167, 3)) {
    c.sasc = -1;
    const bool ok = (gd == 20 && c.vsnr_given) || gd == 60 || gd == 61 || gd == 92 ||
                    (c.bbnrvu_prefix == 996 && gd != 99);
    if (!ok) TVR_RECORD(st, DSME250);
  } else {
    if (!rec.numeric(167, 3)) {
      c.sasc = 0;
      TVR_RECORD(st, DSME252);
    } else {
      c.sasc = three_digits(rec.at(167));
      if (check_staatsschluessel(c.sasc, c.date) != 0) {
        TVR_RECORD(st, DSME252);
      }
    }
    if ((gd == 63 || gd == 99) && former_state_key(c.sasc, c.date)) TVR_RECORD(st, DSME253);
  }
  if ((c.sender_kind == 10 || c.sender_kind == 11) && !rec.equals(167, "000")) TVR_RECORD(st, DSME254);
  return st.count;
}

// ---- step 29: the MM-flags -----------------------------------------------------------------------

// A flag "J" (1) or "N" (0); anything else records its code and counts as
// "N" for the rules that follow.
int read_flag(CheckState& st, const Rec& rec, int offset, int code, int* flag) noexcept {
  const char ch = rec.ch(offset);
  *flag = ch == 'J' ? 1 : 0;
  if (ch != 'J' && ch != 'N') TVR_RECORD(st, code);
  return st.count;
}

// Nationality keys of the states of the European Union and the EEA that DBEU
// may name.
bool eu_key(int key, int date) noexcept {
  return in(key, 124, 129) || key == 131 || in(key, 134, 137) || key == 139 || in(key, 141, 143) ||
         key == 145 || key == 148 || key == 149 || in(key, 151, 155) || key == 157 || key == 161 ||
         key == 164 || key == 165 || key == 168 || key == 181 || (key == 130 && date >= 20141201);
}

int check_mm_flags(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const bool from_8_or_9 = kind == 8 || kind == 9;
  const bool s = c.dasbv && c.match == 1;

  TVR_STOP_AT_NINE(read_flag(st, rec, 170, DSME260, &c.me));
  if (from_8_or_9 && c.me == 1) TVR_RECORD(st, DSME264);

  TVR_STOP_AT_NINE(read_flag(st, rec, 171, DSME270, &c.na));
  if (from_8_or_9 && c.na == 0) TVR_RECORD(st, DSME274);
  if (s && c.na == 0) TVR_RECORD(st, DSMEx90);

  TVR_STOP_AT_NINE(read_flag(st, rec, 172, DSME280, &c.gb));
  if (from_8_or_9 && c.gb == 0) TVR_RECORD(st, DSME284);
  if (s && c.gb == 0) TVR_RECORD(st, DSMEx91);

  TVR_STOP_AT_NINE(read_flag(st, rec, 173, DSME290, &c.an));
  if (from_8_or_9 && c.an == 0) TVR_RECORD(st, DSME294);

  TVR_STOP_AT_NINE(read_flag(st, rec, 174, DSME300, &c.eu));
  if (c.eu == 1) {
    if (!eu_key(c.sasc, c.date)) TVR_RECORD(st, DSME302);
    if (kind == 10 || kind == 11) TVR_RECORD(st, DSME304);
    if (c.dasbv) TVR_RECORD(st, DSMEx94);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec, 175, DSME316, &c.uv));
  if (c.uv == 1) {
    if (c.version <= 2 && one_of(c.persgr, 108, 143, 203, 204, 205, 207, 208, 209, 210, 301, 304, 305, 306))
      TVR_RECORD(st, DSME317);
    if (in(kind, 10, 14) || kind == 19 || kind == 20 || kind == 22) TVR_RECORD(st, DSME318);
    if (c.dasbv) TVR_RECORD(st, DSMEx95);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec, 176, DSME320, &c.ks));
  if (c.ks == 1) {
    if (in(kind, 8, 13) || kind == 16) TVR_RECORD(st, DSME322);
    if (kind == 3 && !one_of(c.bbnrvu_prefix, 98, 99, 980, 990, 991, 992)) TVR_RECORD(st, DSME324);
    if (c.dasbv) TVR_RECORD(st, DSMEx96);
  }

  TVR_STOP_AT_NINE(read_flag(st, rec, 177, DSME330, &c.sv));
  if (c.sv == 1 && (kind == 3 || kind == 5 || in(kind, 8, 13) || kind == 16)) TVR_RECORD(st, DSME332);

  TVR_STOP_AT_NINE(read_flag(st, rec, 178, DSME340, &c.vr));
  if (c.vr == 1 && (kind == 3 || kind == 16)) TVR_RECORD(st, DSME342);
  if (c.vr == 0 && from_8_or_9) TVR_RECORD(st, DSME344);

  TVR_STOP_AT_NINE(read_flag(st, rec, 179, DSME350, &c.rg));
  if (c.rg == 1 && kind != 5 && kind != 38) TVR_RECORD(st, DSME352);
  return st.count;
}

// ---- steps 30-37: marks of bytes 180-189 -----------------------------------------------------------

int check_marks(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  const int kind = c.sender_kind;
  const bool old_version = c.version <= 2;

  // KENNZ-UEBERGANG.
  const char ue = rec.ch(180);
  const bool ue_listed = ue == ' ' || (ue >= '1' && ue <= '8') || (ue == 'A' && c.date >= 20130601);
  if (!ue_listed) TVR_RECORD(st, DSME360);
  if (one_of(kind, 10, 11, 12, 14) && ue != ' ') TVR_RECORD(st, DSME361);
  if (((ue >= '1' && ue <= '7') || ue == 'A') && !one_of(kind, 8, 18, 19, 39)) TVR_RECORD(st, DSME362);
  if (ue == '8' && !one_of(kind, 9, 18, 19, 38)) TVR_RECORD(st, DSME365);

  // MM-UEBERMITTLUNG.
  const char mu = rec.ch(181);
  c.mm_uebermittlung = static_cast<unsigned char>(mu);
  switch (mu) {
    case ' ': case '1': case '2': case '9':
      break;
    case '4':
      if (c.date < 20130601) {
        TVR_RECORD(st, DSME380);
      } else if (!(one_of(kind, 5, 6, 7, 38) || (kind == 19 && c.date >= 20131201))) {
        TVR_RECORD(st, DSME382);
      }
      break;
    case '5':
      if (c.date < 20121201) TVR_RECORD(st, DSME380);
      break;
    case '6':
      if (old_version) TVR_RECORD(st, DSME380_dot_MM_UEBERMITTLUNG);
      break;
    default:
      if (!old_version)
        TVR_RECORD(st, DSME380_dot_MM_UEBERMITTLUNG);
      else if (c.date >= 20130601)
        TVR_RECORD(st, DSME380_MM_UEBERMITTLUNG);
      else
        TVR_RECORD(st, DSME380);
      break;
  }
  if ((in(kind, 8, 12) || kind == 14) && mu != ' ') TVR_RECORD(st, DSME381);

  // KENNZUP: "D" for a cancellation of a request, with GD 99 only.
  const char up = rec.ch(182);
  if (up == 'D') {
    if (c.gd != 99)
      TVR_RECORD(st, DSME385);
    else if (in(kind, 8, 12) || kind == 14)
      TVR_RECORD(st, DSME386);
  } else if (up != ' ') {
    TVR_RECORD(st, DSME383);
  }

  // MMSO: the immediate report block.
  const char so = rec.ch(183);
  c.so = so == 'J' ? 1 : 0;
  if (so != 'J' && so != 'N') TVR_RECORD(st, DSME387);
  if (so == 'J' && kind != 15) TVR_RECORD(st, DSME388);

  // KENNZ-STATUS.
  const char sta = rec.ch(184);
  c.kennzsta = static_cast<unsigned char>(sta);
  const bool sta_set = sta == '1' || sta == '2';
  if (sta != ' ' && !sta_set) TVR_RECORD(st, DSME400);
  if (c.version == 2 && c.date < 20111201 && sta_set && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
  if (c.date < 20121201 && one_of(kind, 10, 11, 12) && sta != ' ') TVR_RECORD(st, DSME403);

  // MMUE.
  const char mmue = rec.ch(185);
  if (mmue == 'J' && kind != 19) TVR_RECORD(st, DSME542);
  if (mmue != ' ' && mmue != 'N' && mmue != 'J') TVR_RECORD(st, DSME500);

  // VERNRKP.
  if (!rec.blank(186, 2)) {
    if (!rec.numeric(186, 2)) TVR_RECORD(st, DSME550);
    if (kind < 7 || kind > 15) TVR_RECORD(st, DSME555);
  }

  // MMKV (from 20111201) and byte 189.
  if (c.date < 20111201) {
    c.kv = 0;
    if (!rec.blank(188, 2)) TVR_RECORD(st, DSME410);
  } else {
    const char kv = rec.ch(188);
    c.kv = kv == 'J' ? 1 : 0;
    c.mmkv_blank = kv == ' ';
    if (kv == 'J') {
      if (c.dasbv) TVR_RECORD(st, DSMEx97);
    } else if (kv != 'N' && kv != ' ') {
      TVR_RECORD(st, DSME560);
    }
    if (rec.ch(189) != ' ') TVR_RECORD(st, DSME610);
  }
  return st.count;
}

// ---- step 38: versions 03 and 04 -----------------------------------------------------------------

int check_long_form(CheckState& st, const Rec& rec, DsmeContext& c) noexcept {
  // DATUM-VERARBEITUNG: zeros, or a date and time not before the creation.
  if (!rec.numeric(190, 20)) {
    TVR_RECORD(st, DSME620);
  } else {
    const int processed = parse_date_or_zero(rec.at(190), kDateYmd);
    if (processed < 0) {
      TVR_RECORD(st, DSME620);
    } else if (processed > 0 && c.created > 0 && processed < c.created) {
      TVR_RECORD(st, DSME622);
    }
    if (parse_time(rec.at(198)) < 0) TVR_RECORD(st, DSME624);
  }

  // NEBENVERSIONS-NR (version 03) or RESERVE (version 04).
  if (c.version == 3) {
    if (c.date < 20160701 && !(rec.equals(210, "01") || rec.equals(210, "02"))) TVR_RECORD(st, DSME630);
  } else if (!rec.blank(210, 2)) {
    TVR_RECORD(st, DSME630_RESERVE);
  }

  c.produkt_blank = rec.blank(212, 7);
  c.modifikation_blank = rec.blank(219, 8);
  c.datensatz_id_refused = check_reference_chars(rec.at(227), 32) != 0;

  if (c.version == 3) {
    if (!rec.blank(259, 100)) TVR_RECORD(st, DSME650);
  } else {
    // ABSNRV: the sender number towards the pension insurance.
    if (!rec.blank(259, 15)) {
      const char* absnrv = rec.at(259);
      const int value = parse_sender_number(absnrv, 8);
      if (value < 0) {
        TVR_RECORD(st, DSME647);
      } else if (absnrv[0] == 'A') {
        if (check_a_number(value) != 0) TVR_RECORD(st, DSME648);
      } else if (check_betriebsnummer(value, kBbnrAnyPrefix, 0) != 0) {
        TVR_RECORD(st, DSME647);
      }
      if (c.employer && std::memcmp(absnrv, rec.at(9), 15) != 0) TVR_RECORD(st, DSMEv65);
      if (!rec.blank(267, 7)) TVR_RECORD(st, DSME647);
    } else if (in(c.persgr, 100, 199) && c.gd != 94 && c.gd != 95) {
      TVR_RECORD(st, DSME646);
    }
    if (!rec.blank(274, 85)) TVR_RECORD(st, DSME650);
  }

  // MM-BMDATEN: DBBF (before 2018) or DBBM follows.
  const char bm = rec.ch(359);
  c.bm_daten = bm == 'J';
  if (bm != 'J' && bm != 'N') TVR_RECORD(st, DSME655);
  if (bm == 'J' && (c.employer || (c.dasbv && c.date >= 20190701))) TVR_RECORD(st, DSME657);

  if (!rec.blank(360, 99)) TVR_RECORD(st, DSME660);
  if (!rec.blank(459, 100)) TVR_RECORD(st, DSME670);
  return st.count;
}

// ---- the GD and the announced blocks (DSME248) -------------------------------------------------

// The value of a flag that a GD demands: -1 free.
struct FlagRule {
  int me = -1, na = -1, gb = -1, an = -1, eu = -1, uv = -1, ks = -1, sv = -1, vr = -1, rg = -1, so = -1, kv = -1;
  static FlagRule all(int v) {
    FlagRule r;
    r.me = r.na = r.gb = r.an = r.eu = r.uv = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = v;
    return r;
  }
  bool met_by(const DsmeContext& c) const {
    const auto ok = [](int want, int have) { return want < 0 || want == have; };
    return ok(me, c.me) && ok(na, c.na) && ok(gb, c.gb) && ok(an, c.an) && ok(eu, c.eu) && ok(uv, c.uv) &&
           ok(ks, c.ks) && ok(sv, c.sv) && ok(vr, c.vr) && ok(rg, c.rg) && ok(so, c.so) && ok(kv, c.kv);
  }
};

// The flags a GD demands; false when the GD has no rule.
bool gd_flag_rule(const DsmeContext& c, FlagRule& r) noexcept {
  const int gd = c.gd;
  const bool v = c.vsnr_given;
  const bool s = c.dasbv && c.match == 1;
  const bool rr = is_r_bbnrvu(c.bbnrvu);
  // "All N except UV": the reasons without reporting facts.
  const auto all_but_uv = [&]() {
    r = FlagRule::all(0);
    r.uv = -1;
    if (s) r.na = r.gb = 1;
  };
  if (in(gd, 10, 13) || gd == 40) {
    r.me = r.na = r.an = 1;
    r.sv = r.vr = r.rg = r.so = r.kv = 0;
    if (v) r.eu = 0;
    r.gb = (v && !rr && !s) ? 0 : 1;
  } else if (gd == 20) {
    r.me = r.ks = r.sv = r.rg = r.kv = 0;
    if (v) {
      r.an = r.eu = 0;
      r.gb = s ? 1 : 0;
    } else {
      r.gb = r.an = 1;
    }
    if (c.employer) {
      r.na = r.so = 1;
      r.vr = 0;
    } else if (c.date < 20131201) {
      r.vr = 0;
    }
  } else if (in(gd, 30, 36) || in(gd, 49, 57) || in(gd, 70, 72) || gd == 91 || gd == 94 || gd == 95) {
    r.me = 1;
    r.gb = 0;
    if (s) r.na = r.gb = 1;
    r.eu = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 58) {
    if (c.date < 20111201) return false;
    r.me = 0;
    r.kv = 1;
    r.uv = r.ks = r.sv = r.vr = r.rg = r.so = 0;
    if (v || c.date >= 20150601) {
      r.gb = r.an = r.eu = 0;
    } else {
      r.gb = r.an = 1;
    }
    if (c.date < 20180101) r.na = 1;
  } else if (gd == 59) {
    all_but_uv();
    r.me = 1;
  } else if (gd == 60) {
    r.me = 0;
    r.na = 1;
    r.gb = s ? 1 : 0;
    r.eu = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 61) {
    r.me = 0;
    r.an = 1;
    r.na = r.gb = s ? 1 : 0;
    r.eu = r.ks = r.sv = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 62 || gd == 63) {
    all_but_uv();
  } else if (gd == 80) {
    all_but_uv();
    r.rg = 1;
  } else if (gd == 90) {
    r.sv = r.na = r.an = 1;
    r.gb = s ? 1 : 0;
    r.me = r.eu = r.ks = r.vr = r.rg = r.so = r.kv = 0;
  } else if (gd == 92) {
    r = FlagRule::all(0);
    r.me = r.uv = 1;
  } else if (gd == 99) {
    r.vr = 1;
    r.me = r.ks = r.sv = r.rg = r.so = r.kv = 0;
  } else {
    return false;
  }
  return true;
}

// The 0/1 value handed to DBME: whether the report may need accident data.
int side_value_of(const DsmeContext& c) noexcept {
  const int gd = c.gd;
  if (in(gd, 10, 13) || gd == 20 || in(gd, 59, 63) || gd == 80 || gd == 90 || gd == 99) return c.uv;
  if (one_of(gd, 56, 70, 72, 94, 95)) return c.uv;
  if (gd == 91) return 1 - c.uv;
  if (in(gd, 30, 36) || in(gd, 49, 55) || gd == 57 || gd == 71 || gd == 40) {
    if (one_of(c.persgr, 108, 111, 143, 203, 204, 205, 207, 208, 209, 210, 301, 302, 303, 304, 305)) return 0;
    if (c.uv == 1) return 0;
    return c.date < 20110601 ? 1 : 0;
  }
  return 0;
}

int check_gd_and_blocks(CheckState& st, DsmeContext& c) noexcept {
  const bool old_version = c.version <= 2;
  bool step1 = false;
  if (c.date < 20110601) {
    const bool group = in(c.persgr, 140, 143) || c.persgr == 149 ||
                       (is_r_bbnrvu(c.bbnrvu) && c.persgr != 109 && c.persgr != 110);
    const bool free_gd = c.gd == 20 || in(c.gd, 59, 63) || c.gd == 80 || c.gd == 90 || c.gd == 99;
    if (group && c.ks == 0 && !free_gd) {
      TVR_RECORD(st, DSME248);
      step1 = true;
    }
  }
  if (st.last_error() != DSME248) {
    FlagRule rule;
    if (gd_flag_rule(c, rule) && !rule.met_by(c)) TVR_RECORD(st, DSME248);
  }
  if (!old_version && c.gd != 92 && c.uv == 1) TVR_RECORD(st, DSME248);
  c.side_value = (!old_version || step1) ? 0 : side_value_of(c);
  return st.count;
}

// ---- rules between the blocks ------------------------------------------------------------------

// AZ-VU, DATENSATZ-ID and the software identifiers of a report that is no
// cancellation, and a MM-UEBERMITTLUNG 2.
int check_reference_rules(CheckState& st, const DsmeContext& c, bool with_identifiers) noexcept {
  if (!is_blank(c.azvu, 20) && check_reference_chars(c.azvu, 20) != 0) TVR_RECORD(st, DSME161);
  if (with_identifiers && c.version >= 3) {
    if (c.datensatz_id_refused) TVR_RECORD(st, DSME645);
    if (c.employer && c.produkt_blank) TVR_RECORD(st, DSME635);
    if (c.employer && c.modifikation_blank) TVR_RECORD(st, DSME640);
  }
  return st.count;
}

int after_dbme(CheckState& st, DsmeContext& c) noexcept {
  const int p = c.persgr;
  const int prefix = c.bbnrvu_prefix;
  const bool active = c.cancel == 0;
  if (c.ks == 1) {
    if (c.version == 2 && one_of(p, 109, 110, 190) && (c.date < 20121201 || active)) TVR_RECORD(st, DSME326);
    if (c.version >= 3 && one_of(p, 109, 110, 190, 0) && active) TVR_RECORD(st, DSME326);
  }
  if (c.date >= 20120601 && active) TVR_STOP_AT_NINE(check_reference_rules(st, c, true));
  if (c.date >= 20120601 && c.ks == 0 && !one_of(p, 109, 110, 190) && !c.dasbv) {
    const bool cancel_ok = c.date < 20121201 || active;
    if (in(p, 140, 144) || p == 149 || p == 150) {
      if (cancel_ok && (p != 150 || c.date >= 20170701)) TVR_RECORD(st, DSME325);
    } else if ((c.version <= 2 || p != 0) && (prefix == 98 || prefix == 980) && cancel_ok) {
      TVR_RECORD(st, DSME328);
    }
  }
  if (c.date >= 20120601 && c.ks == 1 && (prefix == 99 || in(prefix, 990, 992))) {
    if (c.date < 20170701) {
      if (!(in(p, 140, 144) || p == 149) && (c.date < 20121201 || active)) TVR_RECORD(st, DSME327);
    } else if (!(in(p, 140, 144) || p == 149 || p == 150) && active) {
      TVR_RECORD(st, DSME327_MMKS);
    }
  }
  if (c.date >= 20111201 && active) {
    if (c.date >= 20121201 && c.mm_uebermittlung == '2') TVR_RECORD(st, DSME384);
    const bool sta_set = c.kennzsta == '1' || c.kennzsta == '2';
    if (sta_set && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
    if (c.date >= 20121201 && sta_set && p > 0 && !in(p, 100, 199)) TVR_RECORD(st, DSME402);
  }
  if (c.date >= 20141201 && active && (prefix == 985 || prefix == 987) && (in(c.gd, 10, 13) || c.gd == 40) &&
      !one_of(p, 103, 107, 111, 204))
    TVR_RECORD(st, DSME210);
  return st.count;
}

int after_dbgb(CheckState& st, DsmeContext& c) noexcept {
  if (c.date >= 20190101 && c.cancel == 0 && (in(c.gd, 10, 13) || c.gd == 20 || c.gd == 40) && c.me == 1 &&
      c.zrbg >= 0 && c.zrbg < c.dbgb_birth_date)
    TVR_RECORD(st, DBME045_ZEITRAUM_BEGINN);
  return st.count;
}

// After DBSO and DBKV the reference rules run again with the cancellation mark
// that block gave.
int after_cancellable_block(CheckState& st, DsmeContext& c, bool with_status) noexcept {
  if (c.date < 20121201 || c.cancel != 0) return st.count;
  TVR_STOP_AT_NINE(check_reference_rules(st, c, true));
  if (c.mm_uebermittlung == '2') TVR_RECORD(st, DSME384);
  if (with_status && (c.kennzsta == '1' || c.kennzsta == '2') && c.gd != 10 && c.gd != 40) TVR_RECORD(st, DSME401);
  return st.count;
}
int after_dbso(CheckState& st, DsmeContext& c) noexcept { return after_cancellable_block(st, c, true); }
int after_dbkv(CheckState& st, DsmeContext& c) noexcept { return after_cancellable_block(st, c, false); }

// ---- the DataBlockChain --------------------------------------------------------------------------

int walk_dbme(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = c.version <= 2 ? 46 : 147;
  return check_dua_dbme(st, b, r, c);
}
int walk_dbna(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 125;
  return check_dua_dbna(st, b, r, c.sender_kind, c.date, &c.first_name_plus);
}
int walk_dbgb(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 117;
  return check_dua_dbgb(st, b, r, c.sender_kind, c.date, c.vsnr, &c.dbgb_birth_date, &c.dbgb_place_given,
                        c.itvsnr ? 1 : 0, c.cancel, c.sasc, c.match, c.gd, c.first_name_plus, c.version, 0);
}
int walk_dban(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 133;
  return check_dua_dban(st, b, r, c.sender_kind, c.date);
}
int walk_dbeu(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 27;
  return check_dua_dbeu(st, b, r, c.date);
}
int walk_dbuv(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  int count = 0;
  int rc;
  if (c.version == 1) {
    rc = check_dua_dbuv_v01(st, b, r, &count, c.sender_kind, c.created, c.cancel);
    *len = 41 + 33 * count;
  } else {
    rc = check_dua_dbuv_v02(st, b, r, &count, c.sender_kind, c.bbnrvu, c.cancel, c.gd, c.zrbg, c.zren, c.date,
                            c.version);
    *len = 20 + 71 * count;
  }
  return rc;
}
int walk_dbks(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 220;
  return check_dua_dbks(st, b, r, c.sender_kind, c.bbnrvu, c.sender, c.bbnr_kk, c.persgr, c.zrbg, c.date);
}
int walk_dbsv(CheckState& st, const char* b, int r, DsmeContext&, int* len) noexcept {
  *len = 5;
  return check_dua_dbsv(st, b, r);
}
int walk_dbvr(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 20;
  return check_dua_dbvr(st, b, r, c.sender_kind, c.date, c.dbgb_birth_date, c.vsnr_area, c.dbgb_place_given,
                        c.itvsnr ? 1 : 0, c.match, c.gd);
}
int walk_dbrg(CheckState& st, const char* b, int r, DsmeContext&, int* len) noexcept {
  *len = 208;
  return check_dua_dbrg(st, b, r);
}
int walk_dbso(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 13;
  return check_dua_dbso(st, b, r, &c.cancel, c.date);
}
int walk_dbkv(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  c.dbkv_long_form = 0;
  const int rc = check_dua_dbkv(st, b, r, &c.cancel, c.persgr, c.bbnrvu, c.date, c.created, c.vsnr_given ? 1 : 0,
                                &c.dbkv_long_form, c.version);
  *len = (c.date >= 20150101 || c.dbkv_long_form) ? 150 : 82;
  return rc;
}
int walk_dbbf(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  int count = 0;
  const int rc = check_dua_dbbf(st, b, r, c.sender_kind, c.date, &count);
  *len = 20 + 72 * count;
  return rc;
}
int walk_dbbm(CheckState& st, const char* b, int r, DsmeContext& c, int* len) noexcept {
  *len = 611;
  return check_dua_dbbm(st, b, r, c.persgr, c.gd, c.me, c.kv, c.sender_kind, c.date);
}

bool has_dbbf(const DsmeContext& c) noexcept { return c.version >= 3 && c.bm_daten && c.date < 20180101; }
bool has_dbbm(const DsmeContext& c) noexcept { return c.version >= 3 && c.bm_daten && c.date >= 20180101; }

// The chain of DSME in its order: identifier, condition, missing-block code,
// block check, rule after the block.
constexpr ChainStep<DsmeContext> kDsmeChain[] = {
    {"DBME", [](const DsmeContext& c) noexcept { return c.me == 1; }, DSME930, walk_dbme, after_dbme},
    {"DBNA", [](const DsmeContext& c) noexcept { return c.na == 1; }, DSME931, walk_dbna, nullptr},
    {"DBGB", [](const DsmeContext& c) noexcept { return c.gb == 1; }, DSME932, walk_dbgb, after_dbgb},
    {"DBAN", [](const DsmeContext& c) noexcept { return c.an == 1; }, DSME933, walk_dban, nullptr},
    {"DBEU", [](const DsmeContext& c) noexcept { return c.eu == 1; }, DSME934, walk_dbeu, nullptr},
    {"DBUV", [](const DsmeContext& c) noexcept { return c.uv == 1; }, DSME935, walk_dbuv, nullptr},
    {"DBKS", [](const DsmeContext& c) noexcept { return c.ks == 1; }, DSME936, walk_dbks, nullptr},
    {"DBSV", [](const DsmeContext& c) noexcept { return c.sv == 1; }, DSME937, walk_dbsv, nullptr},
    {"DBVR", [](const DsmeContext& c) noexcept { return c.vr == 1; }, DSME938, walk_dbvr, nullptr},
    {"DBRG", [](const DsmeContext& c) noexcept { return c.rg == 1; }, DSME939, walk_dbrg, nullptr},
    {"DBSO", [](const DsmeContext& c) noexcept { return c.so == 1; }, DSME940, walk_dbso, after_dbso},
    // A missing DBKV records the entry after DSME940, a missing DBBF the one after that.
    {"DBKV", [](const DsmeContext& c) noexcept { return c.kv == 1; }, DSME941, walk_dbkv, after_dbkv},
    {"DBBF", has_dbbf, DSME942, walk_dbbf, nullptr},
    {"DBBM", has_dbbm, DSME942_DBBM, walk_dbbm, nullptr},
};

}  // namespace

bool is_r_bbnrvu(int bbnrvu) noexcept {
  return in(bbnrvu, 9800000, 9899999) || in(bbnrvu, 98000000, 98099999);
}

int check_dua_dsme(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsmeContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.flags = st.flags;
  c.charset = st.charset;
  c.sender_kind = sender_kind;
  c.summary = summary;
  c.dasbv = sender_kind == kAgbvd || sender_kind == kBvagd;
  c.employer = is_employer(sender_kind);

  const RecordArg arg(record, length);
  if (arg.given < 41) {
    record_error(st, DSME910);
    return st.count;
  }
  const Rec rec(arg.data, arg.given);
  TVR_STOP_AT_NINE(check_head(st, rec, c));

  // VERSIONS-NR: each version in its window of processing dates.
  if (!rec.numeric(39, 2)) {
    record_error(st, DSME040);
    return st.count;
  }
  c.version = two_digits(rec.at(39));
  const bool accepted = (c.version == 1 && c.date < 20110801) || (c.version == 2 && in(c.date, 20110601, 20160331)) ||
                        (c.version == 3 && in(c.date, 20160101, 20180331)) || (c.version == 4 && c.date >= 20180101);
  if (!accepted) {
    record_error(st, DSME042);
    return st.count;
  }
  const int full = c.version <= 2 ? kDsmeShortLength : kDsmeLongLength;
  const int minimum = c.version <= 2 ? kDsmeShortMinimum : kDsmeLongMinimum;
  if (!check_record_length(st, arg, full, minimum, false, DSME910)) return st.count;

  TVR_STOP_AT_NINE(check_creation_and_error_flags(st, rec, c));
  // PERSGR and GD, read ahead for the VSNR rules.
  c.persgr = rec.numeric(162, 3) ? three_digits(rec.at(162)) : 0;
  c.gd = rec.numeric(165, 2) ? two_digits(rec.at(165)) : 0;
  TVR_STOP_AT_NINE(check_vsnr_field(st, rec, c, c.gd, c.persgr));
  c.vstr = rec.at(75);
  TVR_STOP_AT_NINE(check_vstr(st, c));
  TVR_STOP_AT_NINE(check_bbnrvu(st, rec, c));
  TVR_STOP_AT_NINE(check_azvu_kk_mnr_as(st, rec, c));
  TVR_STOP_AT_NINE(check_persgr(st, rec, c));
  TVR_STOP_AT_NINE(check_gd(st, rec, c));
  TVR_STOP_AT_NINE(check_sasc(st, rec, c));
  TVR_STOP_AT_NINE(check_mm_flags(st, rec, c));
  TVR_STOP_AT_NINE(check_marks(st, rec, c));
  if (c.version >= 3) TVR_STOP_AT_NINE(check_long_form(st, rec, c));
  TVR_STOP_AT_NINE(check_gd_and_blocks(st, c));

  // Without DBME the side value stands alone.
  if (c.me == 0 && c.side_value == 1 && st.last_error() != DSME248 && !c.dasbv) TVR_RECORD(st, DSME248);

  ChainCursor chain(arg.data, arg.given, full);
  if (!walk_chain(st, arg, chain, kDsmeChain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSME910);
}

}  // namespace tvr::dua
