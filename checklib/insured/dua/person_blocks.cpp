// The DEUEV person blocks: DBNA (name), DBGB (birth data) and DBAN (address).
// DBNA and DBAN are the shared name and address block checks driven by
// DEUEV's profiles; DBGB is DEUEV's own, mapping its name fields through the
// shared code tables.
#include "insured/dua/person_blocks.h"

#include <cstring>

#include "core/charset.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/field_scan.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/person_blocks.h"
#include "core/person_codes.h"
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

// ---- DBNA --------------------------------------------------------------------

// The insurance bodies towards the pension insurance (SenderKinds 6-15) give
// names of at least two characters.
bool short_names_refused(const PersonBlockArgs& a) noexcept { return kind_in(a.sender_kind, kKvtwl, kAgtrv); }

// KENNZAB: blank, "A" or "M"; an employer gives no "M".
int kennzab_code(char ab, const PersonBlockArgs& a) noexcept {
  if (ab != ' ' && ab != 'A' && ab != 'M') return DBNA090;
  if (ab == 'M' && a.sender_kind == kAgdeu) return DBNA092;
  return kNoCode;
}

constexpr DbnaProfile kDeuevDbna{
    .minimum = 34,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameDeuev,
    .codes = TVR_DBNA_CODES(DBNA020, DBNA036),
    // From 20140601 a bad first (or, in VONA, last) character has a text of
    // its own per field.
    .codes_switch = kNameRules2014,
    .codes_from_switch = TVR_DBNA_CODES(DBNA020_FMNA, DBNA036_VONA),
    .both_plus = DBNA039,
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .short_family_name_before = kNameRules2014,
    .short_first_name = DBNA029,
    .kennzab = kennzab_code,
};

// ---- DBGB --------------------------------------------------------------------

// GBNA: a blank birth name is not checked; from 20140601 a bad first
// character has the field's own text.
constexpr FamilyNameCodes gbna_codes(int bad_first) noexcept {
  return {kNoCode, DBGB010, DBGB011, DBGB012, DBGB014, DBGB015, DBGB016, DBGB018, bad_first, DBGB022, DBGB021};
}
constexpr FamilyNameCodes kDbgbGbna = gbna_codes(DBGB020);
constexpr FamilyNameCodes kDbgbGbnaFrom2014 = gbna_codes(DBGB020_GBNA);
constexpr ListedWordCodes kDbgbVosa{DBGB040, DBGB044, DBGB046, DBGB048, DBGB050};
constexpr ListedWordCodes kDbgbNazu{DBGB060, DBGB064, DBGB066, DBGB068, DBGB070};

constexpr BirthplaceCodes kDbgbGbort = TVR_GBORT_CODES;

// ---- DBAN --------------------------------------------------------------------

// The senders that may give an address without fixed abode ("OFW").
bool ofw_sender(const PersonBlockArgs& a) noexcept {
  const int kind = a.sender_kind;
  return kind_in(kind, kWltkv, kKttrv) || kind == kBftds || kind == kDstbf || kind_in(kind, kRvtkv, kRvtkt) ||
         (from(a.date, kOfwForUnnamedKinds) && kind_in(kind, kUnnamedKindFirst, kUnnamedKindLast));
}

constexpr DbanProfile kDeuevDban{
    .minimum = 4,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = TVR_DBAN_CODES,
    .no_abode_senders = ofw_sender,
    .sud_former_from = kSudFormer,
    .adrzu_before = kNameRules2014,
};

}  // namespace

int check_dua_dbna(CheckState& st, const char* block, int remaining, PersonContext& ctx) noexcept {
  return check_dbna<kDeuevDbna>(st, block, remaining, {ctx.sender_kind, ctx.date, ctx.version},
                                &ctx.first_name_plus);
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
    TVR_STOP_AT_NINE(
        record_mapped(st, family_name_code(name, from(date, kNameRules2014) ? kDbgbGbnaFrom2014 : kDbgbGbna)));
    if (before(date, kNameRules2014) && kind_in(kind, kKvtrv, kAgtrv) &&
        (!char_is_letter(gbna.ch(0), charset) || !char_is_letter(gbna.ch(1), charset)))
      TVR_RECORD(st, DBGB007);
  }
  // VOSA and NAZU: each passes when blank, and most birth names have neither.
  if (!b.field(run_of(kDbgb.vosa, kDbgb.nazu)).blank())
    TVR_STOP_AT_NINE(check_name_prefix_and_suffix(st, b.field(kDbgb.vosa), b.field(kDbgb.nazu), kDbgbVosa, kDbgbNazu));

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
    TVR_STOP_AT_NINE(record_mapped(st, birthplace_code(check_geburtsort(gbort, gbort.width, charset, ctx.sasc, date), kDbgbGbort)));
  }
  return st.count;
}

int check_dua_dban(CheckState& st, const char* block, int remaining, const PersonContext& ctx) noexcept {
  return check_dban<kDeuevDban>(st, block, remaining, {ctx.sender_kind, ctx.date, ctx.version});
}

}  // namespace tvr::dua
