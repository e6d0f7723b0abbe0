// DBKE, the notice and dismissal block: the end of the employment, a fixed
// term, the notice, compensation and the end of benefits. The fields behind
// AVAMDAT stand at other offsets in the two versions; the rules read them
// through one table of those fields per version, and version 01's free texts
// and version 02's keys have their own rules where they differ.
#include "insured/elena/dbke.h"

#include "core/framing.h"
#include "core/keys.h"
#include "insured/elena/block_fields.h"
#include "insured/elena/elena.h"

namespace tvr::elena {
namespace {

inline constexpr int kJul09_2010 = 20100709;  // VWIVER must be blank after this processing date
inline constexpr int kJun2011End = 20110600;  // KF 000 passes with KAU "J" after this processing date

// The fields behind AVAMDAT that both versions hold, at their offsets in one version.
struct DbkeShared {
  Field avkuezvb;
  Field saw;
  Field agkueam;
  Field agkuezu;
  Field kf;
  Field kfze;
  Field kfbz;
  Field ka;
  Field kau;
  Field okgl;
  Field okglfg;
  Field avenlz;
  Field bvegen;
  Field bvegenb;
  Field avenuag;
  Field bvenur;
  Field avenvl;
  Field avenvgb;
  Field avenvg;
  Field abfmonat;
  Field abfgez;
};

template <class Layout>
constexpr DbkeShared shared_fields(const Layout& l) noexcept {
  return {l.avkuezvb, l.saw,     l.agkueam, l.agkuezu, l.kf,      l.kfze,   l.kfbz,
          l.ka,       l.kau,     l.okgl,    l.okglfg,  l.avenlz,  l.bvegen, l.bvegenb,
          l.avenuag,  l.bvenur,  l.avenvl,  l.avenvgb, l.avenvg,  l.abfmonat, l.abfgez};
}
constexpr DbkeShared kSharedV01 = shared_fields(kDbkeV01);
constexpr DbkeShared kSharedV02 = shared_fields(kDbkeV02);

// The MVDS's values and the ones the block's rules hand each other.
struct DbkeContext {
  bool beam_j;
  int dbse_kind;
  int avbeg;
  int date;
  bool cancellation;
  int version;
  int avend = -1;     // AVEND: the date, 0 for zeros, -1 otherwise (no rule compares with those two)
  char avbfr = 'N';   // "J", "N" or "Z"; anything refused counts as "N"
  int avkueam = -1;   // AVKUEAM: the date, 0 for zeros, -1 otherwise
  int avkuedu = -1;   // who gave notice, -1 when no digit 0 to 6
  char avkueal = ' ';
};

bool given(int date) noexcept { return date > 0; }

// A J/N/blank mark: its first code for any other character, its second when
// it is blank and `needed`.
int check_mark(CheckState& st, char mark, bool needed, int invalid_code, int blank_code) noexcept {
  if (!is_jn_or_blank(mark)) return record_error(st, invalid_code);
  if (mark == ' ' && needed) return record_error(st, blank_code);
  return st.count;
}

// A date field of zeros or a valid date: `invalid_code` otherwise; zeros
// refused where `date_needed` (`zeros_code`).
int check_date_or_zeros(CheckState& st, const FieldBytes& f, bool date_needed, int invalid_code,
                        int zeros_code) noexcept {
  const int value = read_date_or_zeros(f);
  if (value < 0) return record_error(st, invalid_code);
  if (value == 0 && date_needed) return record_error(st, zeros_code);
  return st.count;
}

// AVEND up to AVKUEDU: the fields both versions hold at the same offsets.
int check_notice(CheckState& st, const char* b, DbkeContext& c) noexcept {
  const DbkeHead& h = kDbkeV02;
  const FieldBytes avend = field_at(b, h.avend);
  c.avend = read_date_or_zeros(avend);
  if (c.avend <= 0) {
    TVR_RECORD(st, DBKE022);
  } else if (c.avend < kJan2010) {
    TVR_RECORD(st, DBKE024);
  }

  const char avbfr = field_at(b, h.avbfr).ch();
  if (avbfr == 'J' || avbfr == 'N' || (avbfr == 'Z' && from(c.date, kJul2010))) {
    c.avbfr = avbfr;
  } else {
    TVR_RECORD(st, DBKE010);
  }
  const bool fixed = c.avbfr == 'J' || c.avbfr == 'Z';
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, h.avbfschr).ch(), fixed, DBKE030, DBKE020));

  const FieldBytes ursp = field_at(b, h.avbfursp);
  if (!ursp.numeric()) {
    TVR_RECORD(st, DBKE040);
  } else if (c.avbfr == 'N' && read_date_or_zeros(ursp) != 0) {
    TVR_RECORD(st, DBKE044);
  } else if (c.avbfr == 'J' && read_date(ursp) < 0) {
    TVR_RECORD(st, DBKE042);
  }
  const FieldBytes abschl = field_at(b, h.avbfabschl);
  if (!abschl.numeric()) {
    TVR_RECORD(st, DBKE050);
  } else if (read_date(abschl) < 0 && (c.avbfr == 'J' || (c.avbfr == 'Z' && from(c.date, kJun2011)))) {
    TVR_RECORD(st, DBKE052);
  }
  const FieldBytes abvl = field_at(b, h.avbfabvl);
  if (!abvl.numeric()) {
    TVR_RECORD(st, DBKE060);
  } else if (const int value = read_date_or_zeros(abvl); value < 0 || (c.avbfr == 'N' && value != 0)) {
    TVR_RECORD(st, DBKE062);
  }
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, h.avbfrl).ch(), c.avbfr == 'J', DBKE070, DBKE075));

  // AVKUEAM: before 20100701 a notice date lies within the employment, as
  // far as AVBEG and AVEND are dates.
  c.avkueam = read_date_or_zeros(field_at(b, h.avkueam));
  if (c.avkueam < 0) {
    TVR_RECORD(st, DBKE078);
  } else if (given(c.avkueam) && before(c.date, kJul2010) &&
             (c.avkueam < c.avbeg || (given(c.avend) && c.avkueam > c.avend))) {
    TVR_RECORD(st, DBKE082);
  }

  const char uwfwz = field_at(b, h.avuwfwz).ch();
  if (uwfwz != 'J' && uwfwz != 'N') TVR_RECORD(st, DBKE085);
  TVR_STOP_AT_NINE(check_date_or_zeros(st, field_at(b, h.avuwfwzbeg), uwfwz == 'J', DBKE086, DBKE087));
  TVR_STOP_AT_NINE(check_date_or_zeros(st, field_at(b, h.avuwfwzend), uwfwz == 'J', DBKE088, DBKE089));

  // AVLETZTRL, a month JJJJMM; "000000" (none) from 20101201. Not after
  // AVEND's month when AVEND is a date.
  const FieldBytes letztrl = field_at(b, h.avletztrl);
  const int month = letztrl.numeric() ? parse_date(letztrl, kDateYm) : -1;
  const bool none = letztrl.equals("000000") && from(c.date, kDec2010);
  if (month < 0 && !none) {
    TVR_RECORD(st, DBKE092);
  } else if (month > 0 && given(c.avend) && month > c.avend / 100 * 100) {
    TVR_RECORD(st, DBKE094);
  }
  return st.count;
}

// AVKUEDU and the marks of the notice up to AVAMDAT.
int check_notice_giver(CheckState& st, const char* b, DbkeContext& c) noexcept {
  const DbkeHead& h = kDbkeV02;
  const int kuedu = digit_of(field_at(b, h.avkuedu).ch());
  if (!in(kuedu, 0, 6)) {
    TVR_RECORD(st, DBKE102);
  } else {
    c.avkuedu = kuedu;
    if (kuedu == 0 && given(c.avkueam)) TVR_RECORD(st, DBKE104);
  }
  if (c.avkueam == 0 && c.avbfr == 'N' && (before(c.date, kSep14_2010) || c.avkuedu != 6))
    TVR_RECORD(st, DBKE080);
  const int du = c.avkuedu;
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, h.avkuesch).ch(), du == 1, DBKE110, DBKE112));
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, h.avkuebetr).ch(), one_of(du, 1, 3, 5), DBKE120, DBKE122));
  const char schukl = field_at(b, h.avkueschukl).ch();
  if (!is_jnu_or_blank(schukl)) {
    TVR_RECORD(st, DBKE130);
  } else if (schukl == ' ' && du == 1) {
    TVR_RECORD(st, DBKE132);
  }
  const char zust = field_at(b, h.avkuezust).ch();
  if (zust != '0' && zust != '1' && zust != '2') {
    TVR_RECORD(st, DBKE142);
  } else if (zust == '0' && du == 1) {
    TVR_RECORD(st, DBKE140);
  }
  c.avkueal = field_at(b, h.avkueal).ch();
  const bool al_needed = one_of(du, 1, 3, 5, 6) &&
                         (before(c.date, kJul2010) ? du != 3 : !c.cancellation);
  TVR_STOP_AT_NINE(check_mark(st, c.avkueal, al_needed, DBKE150, DBKE152));
  const char alam = field_at(b, h.avkuealam).ch();
  TVR_STOP_AT_NINE(check_mark(st, alam, c.avkueal == 'J' && !c.beam_j, DBKE160, DBKE162));
  const FieldBytes amdat = field_at(b, h.avamdat);
  if (!amdat.numeric()) {
    TVR_RECORD(st, DBKE170);
  } else if (alam == 'J' && read_date(amdat) < 0) {
    TVR_RECORD(st, DBKE172);
  }
  return st.count;
}

// Version 01's free text of a rule that, before 20100701, must be filled
// when `needed` and from then must be blank: `code` otherwise.
int check_early_text(CheckState& st, const FieldBytes& text, bool needed, const DbkeContext& c,
                     int code) noexcept {
  const bool refused = before(c.date, kJul2010) ? (needed && text.blank()) : !text.blank();
  return refused ? record_error(st, code) : st.count;
}

// AVKUEZVB to OKGLFG.
int check_compensation(CheckState& st, const char* b, const DbkeShared& f, const DbkeContext& c) noexcept {
  const int du = c.avkuedu;
  if (c.version == 1) {
    // VWIVER: filled with AVKUEAL "J" before 20100701, blank after 20100709.
    const FieldBytes vwiver = field_at(b, kDbkeV01.vwiver);
    const bool refused = before(c.date, kJul2010) ? (c.avkueal == 'J' && vwiver.blank())
                                                  : (after(c.date, kJul09_2010) && !vwiver.blank());
    if (refused) TVR_RECORD(st, DBKE180);
  }
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, f.avkuezvb).ch(), in(du, 1, 5), DBKE190, DBKE192));
  const int saw = digit_of(field_at(b, f.saw).ch());
  if (!in(saw, 0, 3)) {
    TVR_RECORD(st, DBKE202);
  } else if (saw == 0 && one_of(du, 1, 4, 5)) {
    TVR_RECORD(st, DBKE200);
  }
  if (c.version == 1) {
    if (after(c.date, kJul2010 - 1) && !c.cancellation && !field_at(b, kDbkeV01.sawprna).blank())
      TVR_RECORD(st, DBKE210);
  } else {
    const int office = field_at(b, kDbkeV02.sawprsc).digits();
    if (office < 0 || (office != 0 && is_dienststellenschluessel(office) == 0)) TVR_RECORD(st, DBKE210_SAWPRSC);
  }

  // AGKUEAM and AGKUEZU: up to 20100700 a date was needed when the employer
  // gave notice (AVKUEDU 2 or 4).
  const bool by_employer = one_of(du, 2, 4);
  const FieldBytes agkueam = field_at(b, f.agkueam);
  if (after(c.date, kJul2010 - 1)) {
    if (read_date_or_zeros(agkueam) < 0) TVR_RECORD(st, DBKE220);
  } else if (!agkueam.numeric()) {
    TVR_RECORD(st, DBKE220);
  } else if (const int value = read_date_or_zeros(agkueam); value == 0 && by_employer) {
    TVR_RECORD(st, DBKE222);
  } else if (value < 0) {
    TVR_RECORD(st, DBKE220);
  }
  const FieldBytes agkuezu = field_at(b, f.agkuezu);
  if (from(c.date, kJul2010)) {
    if (read_date_or_zeros(agkuezu) < 0) TVR_RECORD(st, DBKE230);
  } else if (!agkuezu.numeric()) {
    TVR_RECORD(st, DBKE230);
  } else if (const int value = read_date_or_zeros(agkuezu); (value == 0 && by_employer) || value < 0) {
    TVR_RECORD(st, DBKE232);
  }

  // KF, the compensation; the KF rule reads KAU, which stands later.
  const int kf = field_at(b, f.kf).digits();
  const char kau = field_at(b, f.kau).ch();
  if (kf < 0) {
    TVR_RECORD(st, DBKE240);
  } else if (kf == 0 && !c.beam_j && given(c.avkueam) && from(c.date, kSep14_2010) &&
             !(after(c.date, kJun2011End) && kau == 'J')) {
    TVR_RECORD(st, DBKE242);
  }
  // KFZE 0 goes with KF 000 alone: a KF of other bytes (DBKE240) is no 000.
  const int kfze = digit_of(field_at(b, f.kfze).ch());
  if (!in(kfze, 0, 4)) {
    TVR_RECORD(st, DBKE252);
  } else if (kfze == 0 && kf != 0) {
    TVR_RECORD(st, DBKE250);
  }
  const int kfbz = digit_of(field_at(b, f.kfbz).ch());
  if (!in(kfbz, 0, 5)) {
    TVR_RECORD(st, DBKE262);
  } else if (kfbz == 0) {
    if (!c.beam_j && given(c.avkueam) && before(c.date, kSep14_2010)) TVR_RECORD(st, DBKE260);
    if (kf > 0 && after(c.date, kJul2010 - 1) && !c.cancellation) TVR_RECORD(st, DBKE264);
  }

  // KA and OKGL are needed with BEAM "N" and AVKUEDU 1, and from 20100701
  // with AVKUEDU 1 to 5 whatever BEAM.
  const bool notice_marks_needed = (!c.beam_j && du == 1) || (from(c.date, kJul2010) && in(du, 1, 5));
  const char ka = field_at(b, f.ka).ch();
  TVR_STOP_AT_NINE(check_mark(st, ka, notice_marks_needed, DBKE270, DBKE272));
  TVR_STOP_AT_NINE(check_mark(st, kau, ka == 'J', DBKE280, DBKE281));
  if (c.version == 1) {
    TVR_STOP_AT_NINE(check_early_text(st, field_at(b, kDbkeV01.kauaug), kau == 'J', c, DBKE282));
    TVR_STOP_AT_NINE(check_early_text(st, field_at(b, kDbkeV01.kabgg), ka == 'J' && kau != 'J', c, DBKE284));
  } else if (!is_jn_or_blank(field_at(b, kDbkeV02.kauaug).ch())) {
    TVR_RECORD(st, DBKE282_KAUAUG);
  }
  const char okgl = field_at(b, f.okgl).ch();
  TVR_STOP_AT_NINE(check_mark(st, okgl, notice_marks_needed, DBKE290, DBKE291));
  TVR_STOP_AT_NINE(check_mark(st, field_at(b, f.okglfg).ch(), okgl == 'J', DBKE292, DBKE293));
  return st.count;
}

// AVENLZ: before 20100701 a digit 1 to 3; from then "J", "N", "U", in
// version 01 also the digits 1 to 3. Answers the code to record, kNoCode
// when it passes.
int avenlz_code(char avenlz, const DbkeContext& c) noexcept {
  const bool digit_1_to_3 = avenlz >= '1' && avenlz <= '3';
  if (before(c.date, kJul2010)) return digit_1_to_3 ? kNoCode : DBKE302;
  if (avenlz == 'J' || avenlz == 'N' || avenlz == 'U') return kNoCode;
  if (c.version == 1) return digit_1_to_3 ? kNoCode : DBKE302;
  return digit_of(avenlz) >= 0 ? DBKE302_AVENLZ : DBKE302;
}

// AVENLZ to ABFGEZ, the end of benefits, with the two rules that span them.
int check_benefits(CheckState& st, const char* b, const DbkeShared& f, const DbkeContext& c) noexcept {
  const bool early = before(c.date, kJul2010);
  const char avenlz = field_at(b, f.avenlz).ch();
  TVR_STOP_AT_NINE(record_mapped(st, avenlz_code(avenlz, c)));
  const bool lz_1_early = early && avenlz == '1';
  if (c.version == 1) {
    const FieldBytes text = field_at(b, kDbkeV01.avenlzg);
    const bool refused = early ? (avenlz == '3' && text.blank()) : (!c.cancellation && !text.blank());
    if (refused) TVR_RECORD(st, DBKE304);
  } else if (!in(field_at(b, kDbkeV02.avenlzg).digits(), 0, 4)) {
    TVR_RECORD(st, DBKE304_AVENLZG);
  }

  const char bvegen = field_at(b, f.bvegen).ch();
  if (!is_jnu_or_blank(bvegen)) {
    TVR_RECORD(st, DBKE310);
  } else if (bvegen == ' ' && lz_1_early) {
    TVR_RECORD(st, DBKE311);
  }
  const FieldBytes bvegenb = field_at(b, f.bvegenb);
  if (!bvegenb.numeric()) {
    TVR_RECORD(st, DBKE312);
  } else if (const int value = read_date(bvegenb); value < 0) {
    if (bvegen == 'J') TVR_RECORD(st, DBKE314);
  } else if (given(c.avend) && value <= c.avend) {
    TVR_RECORD(st, DBKE315);
  }

  const char avenuag = field_at(b, f.avenuag).ch();
  const bool avenuag_ok = avenuag == 'J' || avenuag == 'N' ||
                          (after(c.date, kJul2010 - 1) && (avenuag == 'U' || avenuag == ' '));
  if (!avenuag_ok) TVR_RECORD(st, DBKE320);
  const FieldBytes bvenur = field_at(b, f.bvenur);
  if (!bvenur.numeric()) {
    TVR_RECORD(st, early ? DBKE322 : DBKE324);
  } else if (const int value = read_date_or_zeros(bvenur); value == 0) {
    if (avenuag == 'J') TVR_RECORD(st, DBKE323);
  } else if (value < 0) {
    TVR_RECORD(st, DBKE324);
  } else if (given(c.avend) && value <= c.avend) {
    TVR_RECORD(st, DBKE321);
  }

  const char avenvl = field_at(b, f.avenvl).ch();
  if (!(avenvl == 'J' || avenvl == 'N' || avenvl == ' ' || (avenvl == 'U' && after(c.date, kJul2010 - 1)))) {
    TVR_RECORD(st, DBKE330);
  } else if (avenvl == ' ' && lz_1_early) {
    TVR_RECORD(st, DBKE331);
  }
  // The rules that span AVENLZ, AVENLZG, BVEGEN, AVENUAG and AVENVL.
  if (c.version != 1 && field_at(b, kDbkeV02.avenlzg).equals("00") &&
      (avenlz == 'U' || bvegen == 'U' || avenuag == 'U' || avenvl == 'U'))
    TVR_RECORD(st, DBKE305);
  if (early && avenlz != '1' && (avenuag == 'J' || bvegen == 'J' || avenvl == 'J')) TVR_RECORD(st, DBKE303);

  const FieldBytes avenvgb = field_at(b, f.avenvgb);
  if (!avenvgb.numeric()) {
    TVR_RECORD(st, DBKE332);
  } else if (avenvl == 'J' && read_date(avenvgb) < 0) {
    TVR_RECORD(st, DBKE334);
  }
  // AVENVG, a percentage in hundredths: 00100 to 10000 lie in 1.00 to 100.00.
  const int percentage = field_at(b, f.avenvg).digits();
  if (percentage < 0) {
    TVR_RECORD(st, DBKE340);
  } else if (percentage == 0) {
    if (avenvl == 'J') TVR_RECORD(st, DBKE341);
  } else if (!in(percentage, 100, 10000)) {
    TVR_RECORD(st, DBKE342);
  }

  // ABFMONAT and ABFGEZ, missing under RecordFlags 1, read as blanks.
  const char abfmonat = field_at(b, f.abfmonat).ch();
  if (abfmonat != 'J' && abfmonat != 'N' && (early || abfmonat != ' ')) TVR_RECORD(st, DBKE350);
  const char abfgez = field_at(b, f.abfgez).ch();
  TVR_STOP_AT_NINE(check_mark(st, abfgez, c.dbse_kind == 7 && early, DBKE352, DBKE353));
  return st.count;
}

int check_fields(CheckState& st, const char* b, const DbkeShared& f, DbkeContext& c) noexcept {
  TVR_STOP_AT_NINE(check_notice(st, b, c));
  TVR_STOP_AT_NINE(check_notice_giver(st, b, c));
  TVR_STOP_AT_NINE(check_compensation(st, b, f, c));
  return check_benefits(st, b, f, c);
}

}  // namespace

int check_elena_dbke(CheckState& st, const char* block, int remaining, bool beam_j, int dbse_kind, int avbeg,
                     int date, bool cancellation, int version) noexcept {
  const int full = version == 1 ? kDbkeV01Length : kDbkeV02Length;
  const int minimum = version == 1 ? kDbkeV01Minimum : kDbkeV02Minimum;
  if (!check_block_length(st, remaining, full, minimum, DBKE910)) return st.count;
  if (!field_at(block, kDbkeV01.kennung).equals("DBKE")) return record_error(st, DBKE001);
  // A cancellation after 20100913: nothing more is tested.
  if (cancellation && after(date, kSep13_2010)) return st.count;
  DbkeContext c{beam_j, dbse_kind, avbeg, date, cancellation, version};
  // A block cut before ABFMONAT and ABFGEZ (RecordFlags 1) is read through a
  // blank-padded copy, so that the two read as blanks.
  if (version == 1) {
    const PaddedView<kDbkeV01Length> view(block, remaining);
    return check_fields(st, view.at(0), kSharedV01, c);
  }
  const PaddedView<kDbkeV02Length> view(block, remaining);
  return check_fields(st, view.at(0), kSharedV02, c);
}

}  // namespace tvr::elena
