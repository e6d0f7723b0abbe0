// The DEUEV person blocks: DBNA (name), DBGB (birth data) and DBAN (address).
// Each is a sequence of the common name, place and address checks, whose
// results map to the block's own error numbers, one switch per field.
#include "insured/dua/person_blocks.h"

#include <cstring>

#include "core/charset.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/field_scan.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// From this processing date a name's first character has a code of its own
// per field, the names of one or two letters need no rule of their own and the
// address supplement is no longer checked.
inline constexpr int kNameRules2014 = 20140601;
// A person born after October 2013 may be reported with sex "X" on GD 99.
inline constexpr int kSexXBornAfter = 20131100;
// From this processing date SenderKinds 68-71 may give an address without fixed abode.
inline constexpr int kOfwForUnnamedKinds = 20141201;
// From this processing date "SUD" is a former country code.
inline constexpr int kSudFormer = 20121201;

// The adjacent fields from first to last as one field, for a test of the
// whole run (most of the optional name parts are blank together).
constexpr Field run_of(Field first, Field last) noexcept { return {first.offset, last.end() - first.offset}; }

// ---- DBNA --------------------------------------------------------------------

int fmna_code(FamiliennameResult r, int date) noexcept {
  using R = FamiliennameResult;
  switch (r) {
    case R::valid:
    case R::lone_plus: return kNoCode;
    case R::blank: return DBNA005;
    case R::doubled_special: return DBNA010;
    case R::three_equal: return DBNA011;
    case R::blank_next_to_hyphen: return DBNA012;
    case R::bad_char: return DBNA014;
    case R::split_digits: return DBNA015;
    case R::bad_dot: return DBNA016;
    case R::digits_without_blank: return DBNA018;
    case R::bad_first: return from(date, kNameRules2014) ? DBNA020_FMNA : DBNA020;
    case R::bad_last: return DBNA022;
    case R::plus_not_alone: return DBNA021;
  }
  return kNoCode;
}

int vona_code(VornameResult r, int date) noexcept {
  using R = VornameResult;
  const int invalid = from(date, kNameRules2014) ? DBNA036_VONA : DBNA036;
  switch (r) {
    case R::valid:
    case R::lone_plus: return kNoCode;
    case R::blank: return DBNA028;
    case R::doubled_special: return DBNA030;
    case R::three_equal: return DBNA031;
    case R::blank_next_to_hyphen: return DBNA032;
    case R::bad_char: return DBNA034;
    case R::bad_first: return invalid;
    case R::bad_last: return invalid;
    case R::refused_word: return DBNA038;
    case R::placeholder: return DBNA035;
    case R::plus_not_alone: return DBNA037;
  }
  return kNoCode;
}

// The codes of a prefix word or name suffix: (doubled, character, first, dot, not listed).
struct ListedWordCodes {
  int doubled_special, bad_char, bad_first, dot_not_after_letter, not_listed;
};
constexpr ListedWordCodes kDbnaVosa{DBNA040, DBNA044, DBNA046, DBNA048, DBNA050};
constexpr ListedWordCodes kDbnaNazu{DBNA060, DBNA064, DBNA066, DBNA068, DBNA070};
constexpr ListedWordCodes kDbgbVosa{DBGB040, DBGB044, DBGB046, DBGB048, DBGB050};
constexpr ListedWordCodes kDbgbNazu{DBGB060, DBGB064, DBGB066, DBGB068, DBGB070};

int listed_word_code(ListedWordResult r, const ListedWordCodes& codes) noexcept {
  using R = ListedWordResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return codes.doubled_special;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::dot_not_after_letter: return codes.dot_not_after_letter;
    case R::not_listed: return codes.not_listed;
  }
  return kNoCode;
}

// VOSA and NAZU of a name or birth name: each blank or a word of its list.
int check_prefix_and_suffix(CheckState& st, FieldBytes vosa, FieldBytes nazu, int charset,
                            const ListedWordCodes& vosa_codes, const ListedWordCodes& nazu_codes) noexcept {
  TVR_STOP_AT_NINE(record_mapped(st, listed_word_code(check_vorsatzwort(vosa, vosa.width, charset), vosa_codes)));
  return record_mapped(st, listed_word_code(check_namenszusatz(nazu, nazu.width, charset), nazu_codes));
}

int titel_code(TitelResult r) noexcept {
  using R = TitelResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return DBNA080;
    case R::three_equal: return DBNA081;
    case R::blank_next_to_hyphen: return DBNA082;
    case R::bad_char: return DBNA084;
    case R::bad_first: return DBNA086;
    case R::dot_not_after_letter: return DBNA088;
    case R::bad_last: return DBNA089;
  }
  return kNoCode;
}

// ---- DBGB --------------------------------------------------------------------

int gbna_code(FamiliennameResult r, int date) noexcept {
  using R = FamiliennameResult;
  switch (r) {
    case R::valid:
    case R::lone_plus:
    case R::blank: return kNoCode;  // a blank birth name is not checked
    case R::doubled_special: return DBGB010;
    case R::three_equal: return DBGB011;
    case R::blank_next_to_hyphen: return DBGB012;
    case R::bad_char: return DBGB014;
    case R::split_digits: return DBGB015;
    case R::bad_dot: return DBGB016;
    case R::digits_without_blank: return DBGB018;
    case R::bad_first: return from(date, kNameRules2014) ? DBGB020_GBNA : DBGB020;
    case R::bad_last: return DBGB022;
    case R::plus_not_alone: return DBGB021;
  }
  return kNoCode;
}

int gbort_code(PlaceResult r) noexcept {
  using R = PlaceResult;
  switch (r) {
    case R::doubled_special: return DBGB130;
    case R::three_equal: return DBGB131;
    case R::bad_first: return DBGB136;
    case R::too_short: return DBGB138;
    case R::bad_char: return DBGB134;
    case R::bad_last: return DBGB142;
    case R::placeholder: return DBGB140;
    case R::valid:
    case R::bad_char_foreign:
    case R::dot_not_after_letter:
    case R::bad_last_foreign:
    case R::missing:
    case R::bad_last_agort:
    case R::bad_char_agort: return kNoCode;  // not answered for a birthplace
  }
  return kNoCode;
}

// ---- DBAN --------------------------------------------------------------------

int plz_code(PostcodeResult r) noexcept {
  using R = PostcodeResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::missing: return DBAN018;
    case R::malformed: return DBAN020;
    case R::bad_char: return DBAN022;
    case R::double_hyphen: return DBAN024;
    case R::pattern_not_met: return DBAN026;
  }
  return kNoCode;
}

int ort_code(PlaceResult r) noexcept {
  using R = PlaceResult;
  switch (r) {
    case R::doubled_special: return DBAN120;
    case R::three_equal: return DBAN121;
    case R::bad_first: return DBAN124;
    case R::too_short: return DBAN130;
    case R::bad_char: return DBAN126;
    case R::bad_char_foreign: return DBAN140;
    case R::dot_not_after_letter: return DBAN128;
    case R::bad_last: return DBAN132;
    case R::bad_last_foreign: return DBAN144;
    case R::missing: return DBAN118;
    case R::valid:
    case R::placeholder:
    case R::bad_last_agort:
    case R::bad_char_agort: return kNoCode;  // not answered for an address's place
  }
  return kNoCode;
}

int strasse_code(StrasseResult r) noexcept {
  using R = StrasseResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::missing: return DBAN154;
    case R::single_not_capital: return DBAN158;
    case R::doubled_special: return DBAN150;
    case R::three_equal: return DBAN151;
    case R::bad_char: return DBAN156;
    case R::bad_first: return DBAN160;
    case R::bad_after_leading_digits: return DBAN162;
    case R::bad_before_digits: return DBAN164;
    case R::dot_not_after_letter_or_digit: return DBAN166;
    case R::bad_last: return DBAN168;
  }
  return kNoCode;
}

int hausnummer_code(HausnummerResult r) noexcept {
  using R = HausnummerResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return DBAN170;
    case R::bad_char: return DBAN174;
    case R::bad_first:
    case R::bad_last: return DBAN176;
  }
  return kNoCode;
}

int adrzu_code(AdrzuResult r) noexcept {
  using R = AdrzuResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return DBAN180;
    case R::three_equal: return DBAN181;
    case R::bad_char: return DBAN184;
    case R::bad_first: return DBAN185;
    case R::dot_not_after_letter_or_digit: return DBAN188;
  }
  return kNoCode;
}

// The senders that may give an address without fixed abode ("OFW").
bool ofw_sender(int kind, int date) noexcept {
  return kind_in(kind, kWltkv, kKttrv) || kind == kBftds || kind == kDstbf || kind_in(kind, kRvtkv, kRvtkt) ||
         (from(date, kOfwForUnnamedKinds) && kind_in(kind, kUnnamedKindFirst, kUnnamedKindLast));
}

}  // namespace

int check_dua_dbna(CheckState& st, const char* block, int remaining, PersonContext& ctx) noexcept {
  if (!check_block_length(st, remaining, kDbnaLength, kDbnaMinimum, DBNA910)) return st.count;
  const PaddedView<kDbnaLength> b(block, remaining);
  if (!b.field(kDbna.kennung).equals("DBNA")) {
    TVR_RECORD(st, DBNA001);
    return st.count;
  }
  const int charset = st.charset;
  const int date = ctx.date;
  const bool insurer = kind_in(ctx.sender_kind, kKvtwl, kAgtrv);

  const FieldBytes fmna = b.field(kDbna.fmna);
  const FamiliennameResult family = check_familienname(fmna, fmna.width, charset, date, kNameDeuev);
  TVR_STOP_AT_NINE(record_mapped(st, fmna_code(family, date)));
  if (before(date, kNameRules2014) && insurer && trimmed_length(fmna, fmna.width) < 2) TVR_RECORD(st, DBNA007);

  // VONA: the refused placeholder words apply when the first name repeats the
  // family name.
  const FieldBytes vona = b.field(kDbna.vona);
  const bool same_as_family_name = scan::same_bytes(fmna, vona, vona.width);
  const VornameResult first = check_vorname(vona, vona.width, same_as_family_name ? 1 : 0, charset, date);
  if (first == VornameResult::lone_plus) {
    if (family == FamiliennameResult::lone_plus)
      TVR_RECORD(st, DBNA039);
    else
      ctx.first_name_plus = 1;
  }
  TVR_STOP_AT_NINE(record_mapped(st, vona_code(first, date)));
  if (insurer && trimmed_length(vona, vona.width) < 2) TVR_RECORD(st, DBNA029);

  // VOSA, NAZU and TITEL: each passes when blank, and most names have none.
  if (!b.field(run_of(kDbna.vosa, kDbna.titel)).blank()) {
    TVR_STOP_AT_NINE(
        check_prefix_and_suffix(st, b.field(kDbna.vosa), b.field(kDbna.nazu), charset, kDbnaVosa, kDbnaNazu));
    const FieldBytes titel = b.field(kDbna.titel);
    TVR_STOP_AT_NINE(record_mapped(st, titel_code(check_namenstitel(titel, titel.width, charset))));
  }

  // KENNZAB, only when the block holds it.
  if (remaining >= kDbna.kennzab.end()) {
    const char ab = b.field(kDbna.kennzab).ch();
    if (ab != ' ' && ab != 'A' && ab != 'M') TVR_RECORD(st, DBNA090);
    if (ab == 'M' && ctx.sender_kind == kAgdeu) TVR_RECORD(st, DBNA092);
  }
  return st.count;
}

int check_dua_dbgb(CheckState& st, const char* block, int remaining, PersonContext& ctx) noexcept {
  if (!check_block_length(st, remaining, kDbgbLength, kDbgbMinimum, DBGB910)) return st.count;
  const PaddedView<kDbgbLength> b(block, remaining);
  if (!b.field(kDbgb.kennung).equals("DBGB")) {
    TVR_RECORD(st, DBGB001);
    return st.count;
  }
  const int charset = st.charset;
  const int date = ctx.date;
  const int kind = ctx.sender_kind;

  // GBNA, the birth name (blank when it equals the family name).
  const FieldBytes gbna = b.field(kDbgb.gbna);
  if (!gbna.blank()) {
    const FamiliennameResult name = check_familienname(gbna, gbna.width, charset, date, kNameDeuev);
    if (name == FamiliennameResult::lone_plus && ctx.first_name_plus == 1) TVR_RECORD(st, DBGB024);
    TVR_STOP_AT_NINE(record_mapped(st, gbna_code(name, date)));
    if (before(date, kNameRules2014) && kind_in(kind, kKvtrv, kAgtrv) &&
        (!char_is_letter(gbna.ch(0), charset) || !char_is_letter(gbna.ch(1), charset)))
      TVR_RECORD(st, DBGB007);
  }
  // VOSA and NAZU: each passes when blank, and most birth names have neither.
  if (!b.field(run_of(kDbgb.vosa, kDbgb.nazu)).blank())
    TVR_STOP_AT_NINE(
        check_prefix_and_suffix(st, b.field(kDbgb.vosa), b.field(kDbgb.nazu), charset, kDbgbVosa, kDbgbNazu));

  // GBDT: day 00 (and then month 00) allowed.
  const FieldBytes gbdt = b.field(kDbgb.gbdt);
  if (!gbdt.numeric()) {
    ctx.birth_date = 0;
    TVR_RECORD(st, DBGB100);
  } else {
    const int born = parse_date_day_zero(gbdt, kDateYmd);
    ctx.birth_date = born;
    if (born < 0) {
      TVR_RECORD(st, DBGB104);
    } else {
      if (born > date) TVR_RECORD(st, DBGB107);
      if (born < date_minus_150_years(date)) TVR_RECORD(st, DBGB106);
      if (ctx.sasc == 0 && (month_of(born) == 0 || day_of(born) == 0)) TVR_RECORD(st, DBGB102);
    }
  }
  // An interim number carries the birth date: year, month and day.
  const auto same = [](FieldBytes a, FieldBytes b2) {
    return std::memcmp(a, b2, static_cast<std::size_t>(a.width)) == 0;
  };
  if (ctx.itvsnr && ctx.vsnr &&
      !(same(field_at(gbdt, kDateYmdField.year), field_at(ctx.vsnr, kVsnr.year)) &&
        same(field_at(gbdt, kDateYmdField.month), field_at(ctx.vsnr, kVsnr.month)) &&
        same(field_at(gbdt, kDateYmdField.day), field_at(ctx.vsnr, kVsnr.day))))
    TVR_RECORD(st, DBGB110);

  // GESCHLECHT; an interim number's serial digits follow the sex.
  const char sex = b.field(kDbgb.geschlecht).ch();
  if ((sex != 'M' && sex != 'W' && sex != 'X') || (sex == 'X' && ctx.version <= 2)) {
    TVR_RECORD(st, DBGB120);
  } else {
    if (ctx.itvsnr && ctx.vsnr) {
      const FieldBytes serial_field = field_at(ctx.vsnr, kVsnr.serial);
      const int serial = serial_field.numeric() ? serial_field.digits() : -1;
      if (sex == 'M' && !(serial >= 0 && serial <= 49)) TVR_RECORD(st, DBGB122);
      if (sex != 'M' && !(serial >= 50 && serial <= 99)) TVR_RECORD(st, DBGB124);
    }
    if (ctx.version >= 3 && sex == 'X' && kind != kAgdeu && kind != kAgtrv && kind != kAgbvd &&
        !(ctx.birth_date > kSexXBornAfter && ctx.gd == 99))
      TVR_RECORD(st, DBGB126);
  }

  // GB-ORT, the place of birth.
  const FieldBytes gbort = b.field(kDbgb.gbort);
  if (gbort.blank()) {
    ctx.birth_place_given = 0;
    if (!(ctx.match > 0 || ctx.gd == 99 || ctx.blank_place_passes)) TVR_RECORD(st, DBGB128);
  } else {
    ctx.birth_place_given = 1;
    TVR_STOP_AT_NINE(record_mapped(st, gbort_code(check_geburtsort(gbort, gbort.width, charset, ctx.sasc, date))));
  }
  return st.count;
}

int check_dua_dban(CheckState& st, const char* block, int remaining, const PersonContext& ctx) noexcept {
  if (!check_block_length(st, remaining, kDbanLength, kDbanMinimum, DBAN910)) return st.count;
  const PaddedView<kDbanLength> b(block, remaining);
  if (!b.field(kDban.kennung).equals("DBAN")) {
    TVR_RECORD(st, DBAN001);
    return st.count;
  }
  const int charset = st.charset;
  const int date = ctx.date;

  // LAENDER-KENNZ: its kind (0 Germany, 1 abroad, 2 no fixed abode) steers
  // the postcode, place and street rules.
  const FieldBytes country_field = b.field(kDban.laenderkennz);
  int code_length = country_field.width;
  int country_kind = 0;
  switch (check_laenderkennzeichen(country_field, &code_length, &country_kind, date)) {
    case CountryCodeResult::unlisted: TVR_RECORD(st, DBAN012); break;
    case CountryCodeResult::no_abode:
      if (!ofw_sender(ctx.sender_kind, date)) TVR_RECORD(st, DBAN014);
      break;
    case CountryCodeResult::listed: {
      const bool former = (code_length >= 2 && country_field.equals("YU")) ||
                          (code_length == 3 && country_field.equals("SCG")) ||
                          (from(date, kSudFormer) && code_length == 3 && country_field.equals("SUD"));
      if (former) TVR_RECORD(st, DBAN013);
      break;
    }
  }

  const FieldBytes plz = b.field(kDban.plz);
  TVR_STOP_AT_NINE(
      record_mapped(st, plz_code(check_postleitzahl(plz, plz.width, country_field, code_length, charset, date))));
  const FieldBytes ort = b.field(kDban.ort);
  TVR_STOP_AT_NINE(record_mapped(st, ort_code(check_ort(ort, ort.width, country_kind, charset))));
  const FieldBytes strasse = b.field(kDban.strasse);
  TVR_STOP_AT_NINE(
      record_mapped(st, strasse_code(check_strasse(strasse, strasse.width, country_kind, charset, date))));
  const FieldBytes nr = b.field(kDban.hausnummer);
  TVR_STOP_AT_NINE(record_mapped(st, hausnummer_code(check_hausnummer(nr, nr.width, charset))));
  if (before(date, kNameRules2014)) {
    const FieldBytes adrzu = b.field(kDban.adrzu);
    TVR_STOP_AT_NINE(record_mapped(st, adrzu_code(check_adrzu(adrzu, adrzu.width, charset))));
  }
  return st.count;
}

}  // namespace tvr::dua
