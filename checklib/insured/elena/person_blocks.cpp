// The ELENA person blocks: DBNA and DBAN, the shared name and address block
// checks driven by ELENA's profiles; DBGB, the birth data, ELENA's own.
#include "insured/elena/person_blocks.h"

#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "insured/elena/elena.h"

namespace tvr::elena {
namespace {

// Before this processing date a DSVV's family name has at least two characters.
inline constexpr int kShortNamesUntil = 20140601;
// A processing date no record reaches: a rule in force at every date.
inline constexpr int kEveryDate = 99999999;

// ---- DBNA --------------------------------------------------------------------

// The short names are refused in a DSVV only.
bool from_dsvv(const PersonBlockArgs& a) noexcept { return a.mode == kFromDsvv; }

// RESERVE (byte 124): blank.
int reserve_code(char value, const PersonBlockArgs&) noexcept { return value == ' ' ? kNoCode : DBNA900; }

// FMNA and VONA leave a lone "+" and a "+" among other characters
// unanswered; VOSA and NAZU answer every fault with one code each.
constexpr DbnaProfile kElenaDbna{
    .minimum = kDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameElena,
    .codes =
        {
            .fmna = {DBNA005, DBNA010, DBNA011, DBNA012, DBNA014, DBNA015, DBNA016, DBNA018, DBNA020, DBNA022,
                     kNoCode},
            .vona = {DBNA028, DBNA030, DBNA031, DBNA032, DBNA034, DBNA036, DBNA036, DBNA038, DBNA035, kNoCode},
            .vosa = {DBNA050, DBNA050, DBNA050, DBNA050, DBNA050},
            .nazu = {DBNA070, DBNA070, DBNA070, DBNA070, DBNA070},
            .titel = {DBNA080, DBNA081, DBNA082, DBNA084, DBNA086, DBNA088, DBNA089},
        },
    .short_name_senders = from_dsvv,
    .short_family_name = DBNA007,
    .short_family_name_before = kShortNamesUntil,
    .kennzab = reserve_code,
    .short_family_name_unanswered_only = true,
};

// ---- DBGB --------------------------------------------------------------------

// GBNA leaves a blank name and a "+" among other characters unanswered;
// GBVOSA and GBNAZU answer every fault with one code each.
constexpr FamilyNameCodes kGbnaCodes{kNoCode, DBGB010, DBGB011, DBGB012, DBGB014, DBGB015,
                                     DBGB016, DBGB018, DBGB020, DBGB022, kNoCode};
constexpr ListedWordCodes kGbvosaCodes{DBGB050, DBGB050, DBGB050, DBGB050, DBGB050};
constexpr ListedWordCodes kGbnazuCodes{DBGB070, DBGB070, DBGB070, DBGB070, DBGB070};
constexpr BirthplaceCodes kGbotCodes = TVR_GBORT_CODES;

// GBDT: digits, a date whose day (and month) may be 00, not in the future,
// not more than 150 years back; a German's birth date in full before
// 20100701 or from an employer's DSVV file.
int check_gbdt(CheckState& st, FieldBytes gbdt, int date, const int* nationality, int sender_kind) noexcept {
  if (!gbdt.numeric()) return record_error(st, DBGB100);
  const int born = parse_date_day_zero(gbdt, kDateYmd);
  if (born < 0) return record_error(st, DBGB104);
  if (born > date) TVR_RECORD(st, DBGB107);
  if (born < date_minus_150_years(date)) TVR_RECORD(st, DBGB106);
  if (nationality && *nationality == 0 && (before(date, kJul2010) || sender_kind == kAgenr) &&
      (month_of(born) == 0 || day_of(born) == 0))
    TVR_RECORD(st, DBGB102);
  return st.count;
}

// ---- DBAN --------------------------------------------------------------------

// Every sender may give an address without fixed abode.
bool any_sender(const PersonBlockArgs&) noexcept { return true; }

// LDKZ: an unlisted code and a former state ("YU...", "SCG"); PLZ, ORT,
// STRASSE, NR and ADRZU as every address block answers them.
constexpr DbanProfile kElenaDban{
    .minimum = kDbanMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes =
        {
            .laenderkennz = {DBAN012, DBAN013, kNoCode},
            .plz = {DBAN018, DBAN020, DBAN022, DBAN024, DBAN026},
            .ort = {DBAN120, DBAN121, DBAN124, DBAN130, DBAN126, DBAN140, DBAN128, DBAN132, DBAN144, DBAN118},
            .strasse = {DBAN158, DBAN150, DBAN151, DBAN156, DBAN160, DBAN162, DBAN164, DBAN166, DBAN168, DBAN154},
            .hausnummer = {DBAN170, DBAN174, DBAN176},
            .adrzu = {DBAN180, DBAN181, DBAN184, DBAN185, DBAN188},
        },
    .no_abode_senders = any_sender,
    .sud_former_from = kEveryDate,
    .adrzu_before = kEveryDate,
};

}  // namespace

int check_elena_dbna(CheckState& st, const char* block, int remaining, int mode, int date) noexcept {
  return check_dbna<kElenaDbna>(st, block, remaining, {.date = date, .mode = mode}, nullptr);
}

int check_elena_dbgb(CheckState& st, const char* block, int remaining, int date, const int* nationality, int,
                     int mode, int sender_kind) noexcept {
  if (!check_block_length(st, remaining, kDbgbLength, kDbgbMinimum, DBGB910)) return st.count;
  const PaddedView<kDbgbLength> b(block, remaining);
  if (!b.field(kDbgb.kennung).equals("DBGB")) return record_error(st, DBGB001);
  const int charset = st.charset;

  // GBNA, tested also when blank; a DSVV's birth name has two characters or more.
  const FieldBytes gbna = b.field(kDbgb.gbna);
  const int gbna_code = family_name_code(check_familienname(gbna, gbna.width, charset, date, kNameElena), kGbnaCodes);
  TVR_STOP_AT_NINE(record_mapped(st, gbna_code));
  if (gbna_code == kNoCode && mode == kFromDsvv && trimmed_length(gbna, gbna.width) < 2)
    TVR_STOP_AT_NINE(record_error(st, DBGB007));
  if (!b.field(run_of(kDbgb.gbvosa, kDbgb.gbnazu)).blank())
    TVR_STOP_AT_NINE(check_name_prefix_and_suffix(st, b.field(kDbgb.gbvosa), b.field(kDbgb.gbnazu), kGbvosaCodes,
                                                  kGbnazuCodes));
  TVR_STOP_AT_NINE(check_gbdt(st, b.field(kDbgb.gbdt), date, nationality, sender_kind));
  const char sex = b.field(kDbgb.geschlecht).ch();
  if (sex != 'M' && sex != 'W') TVR_RECORD(st, DBGB120);

  // GBOT: a DSVV names the birthplace; "deutschland" is refused for a German.
  const FieldBytes gbot = b.field(kDbgb.gbot);
  if (gbot.blank()) {
    if (mode == kFromDsvv) TVR_RECORD(st, DBGB125);
    return st.count;
  }
  const int key = nationality ? *nationality : -1;
  return record_mapped(st, birthplace_code(check_geburtsort(gbot, gbot.width, charset, key, date), kGbotCodes));
}

int check_elena_dban(CheckState& st, const char* block, int remaining, int date) noexcept {
  return check_dban<kElenaDban>(st, block, remaining, {.date = date});
}

}  // namespace tvr::elena
