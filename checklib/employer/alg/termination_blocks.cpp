// The ALG termination blocks DBKE (behind a DSAB) and DBKU (behind a DSEU):
// how and when the employment ended. Their fields are read in offset order,
// each rule applied with the answers of the fields before it (a field in
// error is unknown for the rules after it); the rules that join several
// fields stand where the last field they need is read. At the end both
// compare the end dates with the pay months and absences the certificate
// collected.
#include "employer/alg/termination_blocks.h"

#include <cstdint>
#include <initializer_list>

#include "core/dates.h"
#include "core/framing.h"
#include "core/keys.h"
#include "employer/alg/alg.h"

namespace tvr::alg {
namespace {

// The characters an answer accepts ("JN ", "JNU"...), taken at compile time
// into one bit per character from ' ' (0x20) to '_' (0x5F), where every
// answer character lies; the test of a field is then one shift.
struct Accepted {
  std::uint64_t bits = 0;
  consteval Accepted(const char* accepted) {
    for (const char* a = accepted; *a; ++a) {
      if (*a < 0x20 || *a > 0x5F) throw "an answer character outside ' ' to '_'";
      bits |= std::uint64_t{1} << (*a - 0x20);
    }
  }
};

// An answer of one character: the character when `accepted` lists it, else
// 0 (refused, unknown for the rules after it).
char answer(FieldBytes f, Accepted accepted) noexcept {
  const char c = f.ch();
  const unsigned bit = static_cast<unsigned char>(c) - 0x20u;
  return bit < 64 && ((accepted.bits >> bit) & 1u) != 0 ? c : 0;
}

bool yes_or_fixed(char avbfr) noexcept { return avbfr == 'J' || avbfr == 'Z'; }

// A date field of eight digits: valid or zeros (0), -1 otherwise.
int date_or_zero(FieldBytes f) noexcept { return ymd_digits_date_or_zero(f); }

// A numeric field's value, -1 otherwise (ten digits saturate; only their
// zero test counts).
int number(FieldBytes f) noexcept { return f.numeric() ? f.digits() : -1; }

// An answer of J, N or blank whose blank is refused under `blank_refused`:
// the answer, or 0 after recording `blank_code` or `other_code`.
struct Answered {
  char value;
  int code;  // the code to record, kNoCode for none
};
Answered yes_no_blank(FieldBytes f, Accepted accepted, bool blank_refused, int blank_code,
                      int other_code) noexcept {
  const char c = answer(f, accepted);
  if (c == 0) return {0, other_code};
  if (c == ' ' && blank_refused) return {0, blank_code};
  return {c, kNoCode};
}

// AVKUEDU among the listed kinds (1 to 6).
bool kind_among(int avkuedu, std::initializer_list<int> kinds) noexcept {
  for (int k : kinds)
    if (avkuedu == k) return true;
  return false;
}

// ABFHOE beside ABF: digits, an amount with severance pay ("J") and from
// 20150101 none without it ("N", "U"), each refusal with the block's code.
struct SeveranceCodes {
  int not_numeric, zeros_with_severance, amount_without;
};
int check_severance_amount(CheckState& st, FieldBytes abfhoe_field, char abf, bool from_2015,
                           const SeveranceCodes& codes) noexcept {
  const int abfhoe = number(abfhoe_field);
  if (abfhoe < 0)
    TVR_RECORD(st, codes.not_numeric);
  else if (abfhoe == 0 && abf == 'J')
    TVR_RECORD(st, codes.zeros_with_severance);
  else if (from_2015 && abfhoe > 0 && (abf == 'N' || abf == 'U'))
    TVR_RECORD(st, codes.amount_without);
  return st.count;
}

// The end of employment against the collected pay months: with AVEND a
// date, each month beginning after it records `begin_code`, each ending
// after it `end_code`; unknown dates are skipped.
int compare_pay_months(CheckState& st, const CollectedLists& lists, int avend, int begin_code,
                       int end_code) noexcept {
  if (avend <= 0) return st.count;
  for (int i = 0; i < lists.month_count; ++i) {
    const PayMonth& m = lists.months[i];
    if (m.begin >= 0 && avend < m.begin) TVR_RECORD(st, begin_code);
    if (m.end >= 0 && avend < m.end) TVR_RECORD(st, end_code);
  }
  return st.count;
}

// An absence with a known end after BVEND or after AVEND as a date: DBFZ120,
// once.
int compare_absences(CheckState& st, const CollectedLists& lists, int bvend, int avend) noexcept {
  for (int i = 0; i < lists.absence_count; ++i) {
    const int end = lists.absences[i].end;
    if (end > 0 && ((bvend > 0 && end > bvend) || (avend > 0 && end > avend))) return record_error(st, DBFZ120);
  }
  return st.count;
}

#define TVR_ANSWER(var, answered)                   \
  const Answered var##_read = (answered);           \
  const char var = var##_read.value;                \
  if (var##_read.code != kNoCode) TVR_RECORD(st, var##_read.code)

// ---- DBKE --------------------------------------------------------------------------------

template <typename Layout>
int check_dbke_fields(CheckState& st, const PaddedView<kDbkeV02Length>& b, const Layout& l,
                      const CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const bool fehlart_11 = c.lists.fehlart_11;
  const auto f = [&b](Field field) noexcept { return b.field(field); };

  const int avend = date_or_zero(f(l.avend));
  if (avend < 0) TVR_RECORD(st, DBKE022);
  const int bvend = ymd_digits_date(f(l.bvend));
  if (bvend < 0) TVR_RECORD(st, DBKE025);
  const char avbfr = answer(f(l.avbfr), "JNZ");
  if (avbfr == 0) TVR_RECORD(st, DBKE010);
  const bool fixed_term = yes_or_fixed(avbfr);
  TVR_ANSWER(avbfschr, yes_no_blank(f(l.avbfschr), "JN ", fixed_term, DBKE011, DBKE012));
  (void)avbfschr;
  const int avbfursp = date_or_zero(f(l.avbfursp));
  if (avbfursp < 0 || (avbfursp == 0 && fixed_term)) TVR_RECORD(st, DBKE042);
  const int avbfabschl = date_or_zero(f(l.avbfabschl));
  if (avbfabschl < 0 || (avbfabschl == 0 && fixed_term)) TVR_RECORD(st, DBKE052);
  TVR_ANSWER(vlbav, yes_no_blank(f(l.vlbav), "JN ", fixed_term, DBKE056, DBKE054));
  const int avbfabvl = date_or_zero(f(l.avbfabvl));
  if (avbfabvl < 0)
    TVR_RECORD(st, DBKE062);
  else if (avbfabvl == 0 && vlbav == 'J')
    TVR_RECORD(st, DBKE065);
  TVR_ANSWER(avbfrl, yes_no_blank(f(l.avbfrl), "JN ", fixed_term, DBKE075, DBKE070));
  (void)avbfrl;
  const int avkueam = date_or_zero(f(l.avkueam));
  if (avkueam < 0) TVR_RECORD(st, DBKE078);
  const char avuwfwz = answer(f(l.avuwfwz), "JN ");
  if (avuwfwz == 0) TVR_RECORD(st, DBKE085);
  // AVUWFWZBEG, then the end of the relationship left open: from 20150101
  // zeros in both need an absence of FEHLART 11.
  const int avuwfwzbeg = date_or_zero(f(l.avuwfwzbeg));
  if (avuwfwzbeg < 0) {
    TVR_RECORD(st, DBKE086);
  } else if (avuwfwzbeg == 0) {
    if (avuwfwz == 'J') TVR_RECORD(st, DBKE087);
  } else if (!from_2015 && avend == 0) {
    TVR_RECORD(st, DBKE021);
  }
  if (from_2015 && avend == 0 && avuwfwzbeg == 0 && !fehlart_11) TVR_RECORD(st, DBKE023);
  // AVLETZTRL: a month not after the end's month.
  const FieldBytes last_month_field = f(l.avletztrl);
  const int last_month = last_month_field.numeric() ? parse_date(last_month_field, kDateYm) : -1;
  if (last_month < 0)
    TVR_RECORD(st, DBKE092);
  else if (!from_2015 && avend >= 0 && avend / 100 < last_month / 100)
    TVR_RECORD(st, DBKE094);
  else if (from_2015 && bvend >= 0 && bvend / 100 < last_month / 100)
    TVR_RECORD(st, DBKE096);
  // AVKUEDU: "0" only without a date of notice; then the notice left open.
  const char kind_char = f(l.avkuedu).ch();
  int avkuedu = -1;
  if (kind_char >= '1' && kind_char <= '6')
    avkuedu = kind_char - '0';
  else if (kind_char == '0' && avkueam <= 0)
    avkuedu = 0;
  else if (kind_char == '0')
    TVR_RECORD(st, DBKE104);
  else
    TVR_RECORD(st, DBKE102);
  if (avkueam == 0) {
    if (from_2015 && !fehlart_11) {
      const bool refused = c.version == 3 ? (avkuedu != 6 && !fixed_term) : (avkuedu != 6 || !fixed_term);
      if (refused) TVR_RECORD(st, DBKE082);
    } else if (!from_2015 && avbfr == 'N' && avkuedu >= 0 && avkuedu != 6) {
      TVR_RECORD(st, DBKE080);
    }
  }
  TVR_ANSWER(avkuesch, yes_no_blank(f(l.avkuesch), "JN ", avkuedu == 1, DBKE112, DBKE110));
  (void)avkuesch;
  TVR_ANSWER(avkuebetr, yes_no_blank(f(l.avkuebetr), "JN ", kind_among(avkuedu, {1, 3, 5}), DBKE122, DBKE120));
  (void)avkuebetr;
  TVR_ANSWER(avkueschukl, yes_no_blank(f(l.avkueschukl), "JNU ", avkuedu == 1, DBKE132, DBKE130));
  (void)avkueschukl;
  const char zust = f(l.avkuezust).ch();
  if (zust == '0' ? avkuedu == 1 : (zust < '0' || zust > '9'))
    TVR_RECORD(st, DBKE140);
  else if (zust >= '3' && zust <= '9')
    TVR_RECORD(st, DBKE142);
  TVR_ANSWER(avkueal, yes_no_blank(f(l.avkueal), "JN ", kind_among(avkuedu, {1, 3, 5}), DBKE152, DBKE150));
  TVR_ANSWER(avkuealam, yes_no_blank(f(l.avkuealam), "JN ", avkueal == 'J', DBKE162, DBKE160));
  const int avamdat = date_or_zero(f(l.avamdat));
  if (avamdat < 0)
    TVR_RECORD(st, DBKE174);
  else if (avamdat == 0 && avkuealam == 'J')
    TVR_RECORD(st, DBKE172);
  TVR_ANSWER(avkuezvb, yes_no_blank(f(l.avkuezvb), "JN ", in(avkuedu, 1, 5), DBKE192, DBKE190));
  (void)avkuezvb;
  TVR_ANSWER(saw, yes_no_blank(f(l.saw), "JNE ", kind_among(avkuedu, {1, 4, 5}), DBKE202, DBKE200));
  // SAWPRSC: an office key of the agency before 20150101, digits from then.
  const FieldBytes office = f(l.sawprsc);
  if (!office.blank()) {
    if (!from_2015) {
      if (is_dienststellenschluessel_text(office) == 0) TVR_RECORD(st, DBKE210);
    } else {
      if (!office.numeric()) TVR_RECORD(st, DBKE212);
      if (saw == 'N' || saw == 'E') TVR_RECORD(st, DBKE214);
    }
  }
  const int agkueam = date_or_zero(f(l.agkueam));
  if (agkueam < 0)
    TVR_RECORD(st, DBKE220);
  else if (from_2015 && agkueam == 0 && (avkuedu == 3 || avkuedu == 5))
    TVR_RECORD(st, DBKE222);
  const int agkuezu = date_or_zero(f(l.agkuezu));
  if (agkuezu < 0)
    TVR_RECORD(st, DBKE230);
  else if (from_2015 && agkuezu == 0 && agkueam > 0)
    TVR_RECORD(st, DBKE235);
  // KF: blank (none) or digits before 20150101; digits from then, "000" none.
  // `kf_given` is 1 for a notice period, 0 for none, -1 unknown.
  const FieldBytes kf_field = f(l.kf);
  int kf_given = -1;
  if (kf_field.numeric())
    kf_given = from_2015 ? (kf_field.digits() > 0 ? 1 : 0) : 1;
  else if (!from_2015 && kf_field.blank())
    kf_given = 0;
  else
    TVR_RECORD(st, DBKE240);
  const char kfze = f(l.kfze).ch();
  if (kfze == '0' ? kf_given == 1 : (kfze < '1' || kfze > '4')) TVR_RECORD(st, kfze == '0' ? DBKE250 : DBKE252);
  const char kfbz = f(l.kfbz).ch();
  if (kfbz == '0' ? kf_given == 1 : (kfbz < '1' || kfbz > '7')) TVR_RECORD(st, kfbz == '0' ? DBKE264 : DBKE262);
  TVR_ANSWER(ka, yes_no_blank(f(l.ka), "JN ", in(avkuedu, 1, 5), DBKE272, DBKE270));
  TVR_ANSWER(kau, yes_no_blank(f(l.kau), "JN ", ka == 'J', DBKE281, DBKE280));
  const bool kf_none_with_notice = kf_given == 0 && avkueam > 0;
  if (!from_2015 && kau == 'N' && kf_none_with_notice) TVR_RECORD(st, DBKE242);
  if (from_2015 && kf_none_with_notice && (kau == 'N' || kau == ' ')) TVR_RECORD(st, DBKE242);
  TVR_ANSWER(kauaug, yes_no_blank(f(l.kauaug), "JN ", kau == 'J', DBKE284, DBKE282));
  if (from_2015 && kauaug == 'J' && kf_none_with_notice && kau == 'J') TVR_RECORD(st, DBKE244);
  TVR_ANSWER(okgl, yes_no_blank(f(l.okgl), "JN ", in(avkuedu, 1, 5), DBKE291, DBKE290));
  TVR_ANSWER(okglfg, yes_no_blank(f(l.okglfg), "JN ", okgl == 'J', DBKE293, DBKE292));
  (void)okglfg;
  const char avenlz = answer(f(l.avenlz), "JNU");
  if (avenlz == 0) TVR_RECORD(st, DBKE302);
  const int avenlzg = number(f(l.avenlzg));
  if (avenlzg < 0 || avenlzg > 4) TVR_RECORD(st, DBKE304);
  // ABF with its amount and BETZU.
  const char abf = answer(f(l.abf), "JNU");
  if (abf == 0) TVR_RECORD(st, DBKE306);
  TVR_STOP_AT_NINE(check_severance_amount(st, f(l.abfhoe), abf, from_2015, {DBKE311, DBKE307, DBKE309}));
  const FieldBytes betzu = f(l.betzu);
  if (abf == 'J' && (betzu.blank() || betzu.equals("00")))
    TVR_RECORD(st, DBKE308);
  else if (!betzu.numeric())
    TVR_RECORD(st, DBKE313);
  const char bvegen = answer(f(l.bvegen), "JNU");
  if (bvegen == 0) TVR_RECORD(st, DBKE310);
  const int bvegenb = date_or_zero(f(l.bvegenb));
  if (bvegenb < 0)
    TVR_RECORD(st, from_2015 ? DBKE317 : DBKE314);
  else if (bvegenb > 0 && bvend >= 0 && bvegenb <= bvend)
    TVR_RECORD(st, DBKE315);
  else if (bvegenb == 0 && bvegen == 'J')
    TVR_RECORD(st, DBKE314);
  const char avenuag = answer(f(l.avenuag), "JNU");
  if (avenuag == 0) TVR_RECORD(st, DBKE320);
  const int bvenur = date_or_zero(f(l.bvenur));
  if (bvenur < 0)
    TVR_RECORD(st, DBKE324);
  else if (bvenur > 0 && avend > 0 && bvenur <= avend)
    TVR_RECORD(st, DBKE321);
  else if (bvenur == 0 && avenuag == 'J')
    TVR_RECORD(st, DBKE323);
  const char avenvl = answer(f(l.avenvl), "JNU");
  if (avenvl == 0) TVR_RECORD(st, DBKE330);
  if (avenlzg == 0 && (avenlz == 'U' || bvegen == 'U' || avenuag == 'U' || avenvl == 'U')) TVR_RECORD(st, DBKE305);
  const int avenvgb = date_or_zero(f(l.avenvgb));
  if (avenvgb < 0 || (avenvgb == 0 && avenvl == 'J')) TVR_RECORD(st, DBKE334);
  const int avenvg = number(f(l.avenvg));
  if (avenvg < 0)
    TVR_RECORD(st, DBKE340);
  else if (avenvg == 0 && avenvl == 'J')
    TVR_RECORD(st, DBKE341);
  if (answer(f(l.abfmonat), "JN ") == 0) TVR_RECORD(st, DBKE350);
  const char abfgez = answer(f(l.abfgez), "JN ");
  if (abfgez == 0)
    TVR_RECORD(st, DBKE352);
  else if (abfgez == ' ' && !from_2015 && avkuedu == 1)
    TVR_RECORD(st, DBKE354);
  else if (abfgez == ' ' && from_2015 && abf == 'J' && in(avkuedu, 2, 5))
    TVR_RECORD(st, DBKE355);
  if constexpr (requires { l.bfhg; }) {
    const int bfhg = date_or_zero(f(l.bfhg));
    if (bfhg < 0)
      TVR_RECORD(st, DBKE359);
    else if (bfhg == 0 && avbfabvl > 0)
      TVR_RECORD(st, DBKE357);
  }
  // The pay months, then the absences, against the ends.
  TVR_STOP_AT_NINE(compare_pay_months(st, c.lists, avend, DBEN616, DBEN625));
  return compare_absences(st, c.lists, bvend, avend);
}

// ---- DBKU --------------------------------------------------------------------------------

template <typename Layout>
int check_dbku_fields(CheckState& st, const char* block, const Layout& l, const CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const bool fehlart_11 = c.lists.fehlart_11;
  const auto f = [block](Field field) noexcept { return field_at(block, field); };

  const int avend = date_or_zero(f(l.avend));
  if (avend < 0) TVR_RECORD(st, DBKU022);
  const int bvend = ymd_digits_date(f(l.bvend));
  if (bvend < 0) TVR_RECORD(st, DBKU025);
  const char avbfr = answer(f(l.avbfr), "JNZ");
  if (avbfr == 0) TVR_RECORD(st, DBKU010);
  if constexpr (requires { l.avbfursp; }) {
    const int avbfursp = date_or_zero(f(l.avbfursp));
    if (avbfursp < 0)
      TVR_RECORD(st, DBKU013);
    else if (avbfursp == 0 && yes_or_fixed(avbfr))
      TVR_RECORD(st, DBKU012);
  }
  const char avuwfwz = answer(f(l.avuwfwz), "JN ");
  if (avuwfwz == 0) TVR_RECORD(st, DBKU085);
  // AVUWFWZBEG; from 20150101 zeros beside AVEND zeros need an absence of
  // FEHLART 11 (one code for the zeros: DBKU087 stands for both).
  const int avuwfwzbeg = date_or_zero(f(l.avuwfwzbeg));
  bool zeros_refused = false;
  if (avuwfwzbeg < 0) {
    TVR_RECORD(st, DBKU086);
  } else if (avuwfwzbeg > 0 && !from_2015 && avend == 0) {
    TVR_RECORD(st, DBKU021);
  } else if (avuwfwzbeg == 0 && avuwfwz == 'J') {
    zeros_refused = true;
    TVR_RECORD(st, DBKU087);
  }
  if (from_2015 && !fehlart_11 && avend == 0 && avuwfwzbeg == 0 && !zeros_refused) TVR_RECORD(st, DBKU023);
  int avkueam = -1;
  if constexpr (requires { l.avkueam; }) {
    avkueam = date_or_zero(f(l.avkueam));
    if (avkueam < 0) TVR_RECORD(st, DBKU090);
  }
  // AVKUEDU: "1" to "6" before 20150101, "0" to "6" from then ("0" only
  // without a date of notice); then the notice left open.
  const char kind_char = f(l.avkuedu).ch();
  int avkuedu = -1;
  if (!from_2015) {
    if (kind_char >= '1' && kind_char <= '6')
      avkuedu = kind_char - '0';
    else
      TVR_RECORD(st, DBKU102);
  } else if (kind_char < '0' || kind_char > '6') {
    TVR_RECORD(st, DBKU103);
  } else if (kind_char == '0' && avkueam > 0) {
    TVR_RECORD(st, DBKU104);
  } else {
    avkuedu = kind_char - '0';
  }
  if (from_2015 && !fehlart_11 && avkueam == 0 && !(yes_or_fixed(avbfr) && avkuedu == 6)) TVR_RECORD(st, DBKU094);
  TVR_ANSWER(avkuebetr, yes_no_blank(f(l.avkuebetr), "JN ", kind_among(avkuedu, {1, 3, 5}), DBKU122, DBKU120));
  (void)avkuebetr;
  TVR_ANSWER(avkueschukl, yes_no_blank(f(l.avkueschukl), "JNU ", avkuedu == 1, DBKU132, DBKU130));
  (void)avkueschukl;
  TVR_ANSWER(avkueal, yes_no_blank(f(l.avkueal), "JN ", kind_among(avkuedu, {1, 3, 5}), DBKU152, DBKU150));
  (void)avkueal;
  const char avenlz = answer(f(l.avenlz), "JNU");
  if (avenlz == 0) TVR_RECORD(st, DBKU302);
  const int avenlzg = number(f(l.avenlzg));
  if (avenlzg < 0 || avenlzg > 4) TVR_RECORD(st, DBKU304);
  const char abf = answer(f(l.abf), "JNU");
  if (abf == 0) TVR_RECORD(st, DBKU306);
  TVR_STOP_AT_NINE(check_severance_amount(st, f(l.abfhoe), abf, from_2015, {DBKU311, DBKU308, DBKU309}));
  if constexpr (requires { l.betzu; }) {
    const int betzu = number(f(l.betzu));
    if (betzu < 0)
      TVR_RECORD(st, DBKU303);
    else if (betzu == 0 && abf == 'J')
      TVR_RECORD(st, DBKU307);
  }
  const char bvegen = answer(f(l.bvegen), "JNU");
  if (bvegen == 0) TVR_RECORD(st, DBKU310);
  const int bvegenb = date_or_zero(f(l.bvegenb));
  if (bvegenb < 0)
    TVR_RECORD(st, DBKU317);
  else if (bvegenb > 0 && bvend >= 0 && bvegenb <= bvend)
    TVR_RECORD(st, DBKU315);
  else if (bvegenb == 0 && bvegen == 'J')
    TVR_RECORD(st, from_2015 ? DBKU316 : DBKU314);
  const char avenuag = answer(f(l.avenuag), "JNU");
  if (avenuag == 0) TVR_RECORD(st, DBKU320);
  if (avenlzg == 0 && (avenuag == 'U' || avenlz == 'U' || bvegen == 'U')) TVR_RECORD(st, DBKU305);
  const int urltageav = number(f(l.urltageav));
  if (urltageav < 0 || (urltageav < 1 && avenuag == 'J')) TVR_RECORD(st, DBKU325);
  if constexpr (requires { l.avenur; }) {
    const int avenur = date_or_zero(f(l.avenur));
    if (avenur < 0)
      TVR_RECORD(st, DBKU334);
    else if (avenur > 0 && avend > 0 && avenur <= avend)
      TVR_RECORD(st, DBKU338);
    else if (avenur == 0 && avenuag == 'J')
      TVR_RECORD(st, DBKU336);
    const int uaghoe = number(f(l.uaghoe));
    if (uaghoe < 0)
      TVR_RECORD(st, DBKU342);
    else if (uaghoe == 0 && avenuag == 'J')
      TVR_RECORD(st, DBKU340);
    const char avverz = f(l.avverz).ch();
    if (avverz < '0' || avverz > '7') TVR_RECORD(st, DBKU332);
    const int kf = number(f(l.kf));
    if (kf < 0)
      TVR_RECORD(st, DBKU350);
    else if (kf == 0 && avkueam > 0)
      TVR_RECORD(st, DBKU351);
    const char kfze = f(l.kfze).ch();
    if (kfze < '0' || kfze > '4')
      TVR_RECORD(st, DBKU354);
    else if (kfze == '0' && kf > 0)
      TVR_RECORD(st, DBKU352);
    const char kfbz = f(l.kfbz).ch();
    if (kfbz < '0' || kfbz > '7')
      TVR_RECORD(st, DBKU356);
    else if (kfbz == '0' && kf > 0)
      TVR_RECORD(st, DBKU358);
  } else {
    const char avverz = f(l.avverz).ch();
    if (avverz < '0' || avverz > '3') TVR_RECORD(st, DBKU331);
  }
  // The absences, then the pay months, against the ends.
  TVR_STOP_AT_NINE(compare_absences(st, c.lists, bvend, avend));
  return compare_pay_months(st, c.lists, avend, DBEE616, DBEE625);
}

#undef TVR_ANSWER

}  // namespace

int check_alg_dbke(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  if (!check_block_length(st, remaining, from_2015 ? kDbkeV02Length : kDbkeV01Length,
                          from_2015 ? kDbkeV02Length : kDbkeV01Minimum, DBKE910))
    return st.count;
  // A shortened block (before 20150101) reads as blanks past the bytes remaining.
  const PaddedView<kDbkeV02Length> b(block, remaining);
  if (!b.field(kDbkeV02.kennung).equals("DBKE")) return record_error(st, DBKE001);
  return from_2015 ? check_dbke_fields(st, b, kDbkeV02, c) : check_dbke_fields(st, b, kDbkeV01, c);
}

int check_alg_dbku(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int full = !from_2015 ? kDbkuV01Length : (c.version == 3 ? kDbkuV03Length : kDbkuV02Length);
  if (!check_block_length(st, remaining, full, full, DBKU910)) return st.count;
  if (!field_at(block, kDbkuV02.kennung).equals("DBKU")) return record_error(st, DBKU001);
  if (!from_2015) return check_dbku_fields(st, block, kDbkuV01, c);
  return c.version == 3 ? check_dbku_fields(st, block, kDbkuV03, c) : check_dbku_fields(st, block, kDbkuV02, c);
}

}  // namespace tvr::alg
