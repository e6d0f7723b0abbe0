// The name block DBNA and the address block DBAN that the insured-person
// reports carry in one layout: their fields, and the two block checks that
// every procedure drives with a constant description of its own (a profile):
// the least bytes it accepts with RecordFlags 1, its codes for each field
// result (person_codes.h) and the few rules in which procedures differ, as
// options and small hooks. The profile is a template argument, so each
// procedure's check is compiled with its codes and hooks inlined.
//
//   constexpr DbnaProfile kMyDbna{.minimum = 36, ...};
//   int check_my_dbna(CheckState& st, const char* block, int remaining, ...) noexcept {
//     return check_dbna<kMyDbna>(st, block, remaining, {kind, date, version}, nullptr);
//   }
#ifndef TVR_CORE_PERSON_BLOCKS_H
#define TVR_CORE_PERSON_BLOCKS_H

#include "core/countries.h"
#include "core/dates.h"
#include "core/field_scan.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/person_codes.h"
#include "core/record_view.h"
#include "core/text.h"

namespace tvr {

// ---- layouts ----------------------------------------------------------------------------

// DBNA, the name.
struct DbnaLayout {
  Field kennung{0, 4};
  Field fmna{4, 30};   // family name
  Field vona{34, 30};  // first names
  Field vosa{64, 20};  // prefix word
  Field nazu{84, 20};  // name suffix
  Field titel{104, 20};
  Field kennzab{124, 1};  // the kind of name (or a reserve byte), by procedure
};
inline constexpr DbnaLayout kDbna{};
inline constexpr int kDbnaLength = 125;
static_assert(fields_chain(kDbna, kDbnaLength));

// DBAN, the address.
struct DbanLayout {
  Field kennung{0, 4};
  Field laenderkennz{4, 3};  // country code
  Field plz{7, 10};
  Field ort{17, 34};
  Field strasse{51, 33};
  Field hausnummer{84, 9};
  Field adrzu{93, 40};  // address supplement
};
inline constexpr DbanLayout kDban{};
inline constexpr int kDbanLength = 133;
static_assert(fields_chain(kDban, kDbanLength));

// The adjacent fields from first to last as one field, for a test of the
// whole run (most of the optional name parts are blank together).
constexpr Field run_of(Field first, Field last) noexcept { return {first.offset, last.end() - first.offset}; }

// ---- what a record hands the blocks ----------------------------------------------------

struct PersonBlockArgs {
  int sender_kind = 0;
  int date = 0;     // the processing date
  int version = 0;  // the calling record's version
  int mode = 0;     // which record calls the block, where a procedure's rules depend on it
};

// A rule that holds for some senders (and dates, versions) only.
using PersonBlockRule = bool (*)(const PersonBlockArgs& args) noexcept;

// ---- DBNA -------------------------------------------------------------------------------

struct DbnaCodes {
  FamilyNameCodes fmna;
  FirstNameCodes vona;
  ListedWordCodes vosa;
  ListedWordCodes nazu;
  TitleCodes titel;
};

// The codes of the name fields, named alike in the message table of every
// procedure that checks the name block: expanded inside a module's
// namespace, the macro gives that module's DbnaCodes. The code of a bad first
// character of FMNA and the one of a bad first or last character of VONA
// are the caller's (some procedures change their texts by date).
#define TVR_DBNA_CODES(fmna_bad_first, vona_bad_first_or_last)                                                  \
  DbnaCodes {                                                                                                   \
    .fmna = {DBNA005, DBNA010, DBNA011, DBNA012, DBNA014, DBNA015, DBNA016, DBNA018, (fmna_bad_first), DBNA022, \
             DBNA021},                                                                                          \
    .vona = {DBNA028, DBNA030, DBNA031, DBNA032, DBNA034, (vona_bad_first_or_last), (vona_bad_first_or_last),  \
             DBNA038, DBNA035, DBNA037},                                                                        \
    .vosa = {DBNA040, DBNA044, DBNA046, DBNA048, DBNA050}, .nazu = {DBNA060, DBNA064, DBNA066, DBNA068, DBNA070}, \
    .titel = {DBNA080, DBNA081, DBNA082, DBNA084, DBNA086, DBNA088, DBNA089},                                   \
  }

struct DbnaProfile {
  int minimum;          // the least bytes with RecordFlags 1
  int length_code;      // too few bytes: the check ends
  int identifier_code;  // KENNUNG not "DBNA": the check ends
  int name_kind;        // the procedure kind of check_familienname
  DbnaCodes codes;
  // Where the procedure's texts change at a processing date: from
  // `codes_switch` on the codes of `codes_from_switch` (0: no change).
  int codes_switch = 0;
  DbnaCodes codes_from_switch{};
  // FMNA and VONA both "+" alone (a lone "+" in one of them passes).
  int both_plus = kNoCode;
  // The names of fewer than two characters that `short_name_senders`
  // refuse: the family name before `short_family_name_before`, the first
  // name at any date.
  PersonBlockRule short_name_senders = nullptr;
  int short_family_name = kNoCode;
  int short_family_name_before = 0;
  int short_first_name = kNoCode;
  // KENNZAB (byte 124), tested only when the block holds it: the code its
  // value records, kNoCode when it passes (null: no rule).
  int (*kennzab)(char value, const PersonBlockArgs& args) noexcept = nullptr;
  // The short family name is refused only after an FMNA result that its
  // codes leave unanswered (false: after any result).
  bool short_family_name_unanswered_only = false;
  // The short first name's code from `codes_switch` on (kNoCode:
  // short_first_name at every date).
  int short_first_name_from_switch = kNoCode;
  // The short family name as KSK reads it, before this processing date (0:
  // no such rule): a name whose second character is blank, after any FMNA
  // result but a lone "+"; short_family_name_before then stays 0.
  int second_blank_family_name_before = 0;
  // VONA "+" alone records this code whatever FMNA is (kNoCode: the lone
  // "+" is judged with FMNA through both_plus).
  int lone_first_name_plus = kNoCode;
};

// VOSA and NAZU of a name or a birth name: each blank or a word of its list.
// Answers the count, 9 at the ninth error.
inline int check_name_prefix_and_suffix(CheckState& st, FieldBytes vosa, FieldBytes nazu,
                                        const ListedWordCodes& vosa_codes,
                                        const ListedWordCodes& nazu_codes) noexcept {
  TVR_STOP_AT_NINE(record_mapped(st, listed_word_code(check_vorsatzwort(vosa, vosa.width, st.charset), vosa_codes)));
  return record_mapped(st, listed_word_code(check_namenszusatz(nazu, nazu.width, st.charset), nazu_codes));
}

// The name block of a procedure. Sets *first_name_plus (when given) to 1 when
// VONA is "+" alone and FMNA is not, and leaves it otherwise. Answers the
// count, 9 at the ninth error.
template <const DbnaProfile& P>
int check_dbna(CheckState& st, const char* block, int remaining, const PersonBlockArgs& args,
               int* first_name_plus) noexcept {
  if (!check_block_length(st, remaining, kDbnaLength, P.minimum, P.length_code)) return st.count;
  const PaddedView<kDbnaLength> b(block, remaining);
  if (!b.field(kDbna.kennung).equals("DBNA")) {
    TVR_RECORD(st, P.identifier_code);
    return st.count;
  }
  const int charset = st.charset;
  const int date = args.date;
  const DbnaCodes& codes = P.codes_switch != 0 && from(date, P.codes_switch) ? P.codes_from_switch : P.codes;
  const bool short_names_refused = P.short_name_senders != nullptr && P.short_name_senders(args);

  const FieldBytes fmna = b.field(kDbna.fmna);
  const FamiliennameResult family = check_familienname(fmna, fmna.width, charset, date, P.name_kind);
  TVR_STOP_AT_NINE(record_mapped(st, family_name_code(family, codes.fmna)));
  if (short_names_refused && before(date, P.short_family_name_before) && trimmed_length(fmna, fmna.width) < 2 &&
      (!P.short_family_name_unanswered_only || family_name_code(family, codes.fmna) == kNoCode))
    TVR_STOP_AT_NINE(record_mapped(st, P.short_family_name));
  if (short_names_refused && before(date, P.second_blank_family_name_before) && fmna.ch(1) == ' ' &&
      family != FamiliennameResult::lone_plus)
    TVR_STOP_AT_NINE(record_mapped(st, P.short_family_name));

  // VONA: the refused placeholder words apply when the first name repeats the
  // family name.
  const FieldBytes vona = b.field(kDbna.vona);
  const bool same_as_family_name = scan::same_bytes(fmna, vona, vona.width);
  const VornameResult first = check_vorname(vona, vona.width, same_as_family_name ? 1 : 0, charset, date);
  if (first == VornameResult::lone_plus && P.lone_first_name_plus != kNoCode) {
    TVR_STOP_AT_NINE(record_mapped(st, P.lone_first_name_plus));
  } else if (first == VornameResult::lone_plus) {
    if (family == FamiliennameResult::lone_plus)
      TVR_STOP_AT_NINE(record_mapped(st, P.both_plus));
    else if (first_name_plus)
      *first_name_plus = 1;
  }
  TVR_STOP_AT_NINE(record_mapped(st, first_name_code(first, codes.vona)));
  if (short_names_refused && trimmed_length(vona, vona.width) < 2)
    TVR_STOP_AT_NINE(record_mapped(st, P.short_first_name_from_switch != kNoCode && from(date, P.codes_switch)
                                           ? P.short_first_name_from_switch
                                           : P.short_first_name));

  // VOSA, NAZU and TITEL: each passes when blank, and most names have none.
  if (!b.field(run_of(kDbna.vosa, kDbna.titel)).blank()) {
    TVR_STOP_AT_NINE(check_name_prefix_and_suffix(st, b.field(kDbna.vosa), b.field(kDbna.nazu), codes.vosa,
                                                  codes.nazu));
    const FieldBytes titel = b.field(kDbna.titel);
    TVR_STOP_AT_NINE(record_mapped(st, title_code(check_namenstitel(titel, titel.width, charset), codes.titel)));
  }

  // KENNZAB, only when the block holds it (a plain test the optimiser folds:
  // see walk_step in framing.h for why not `if constexpr`).
  if (P.kennzab != nullptr) {
    if (remaining >= kDbna.kennzab.end())
      TVR_STOP_AT_NINE(record_mapped(st, P.kennzab(b.field(kDbna.kennzab).ch(), args)));
  }
  return st.count;
}

// ---- DBAN -------------------------------------------------------------------------------

// LAENDER-KENNZ: a code not in the list of the date, the code of a former
// state, "OFW" (no fixed abode) from a sender that may not give it.
struct CountryCodes {
  int unlisted, former, no_abode;
};

struct DbanCodes {
  CountryCodes laenderkennz;
  PostcodeCodes plz;
  PlaceCodes ort;
  StreetCodes strasse;
  HouseNumberCodes hausnummer;
  AdrzuCodes adrzu;
};

// The codes of the address fields, named alike in the message table of
// every procedure that checks the address block: expanded inside a module's
// namespace, the macro gives that module's DbanCodes.
#define TVR_DBAN_CODES                                                                                 \
  DbanCodes {                                                                                          \
    .laenderkennz = {DBAN012, DBAN013, DBAN014}, .plz = {DBAN018, DBAN020, DBAN022, DBAN024, DBAN026}, \
    .ort = {DBAN120, DBAN121, DBAN124, DBAN130, DBAN126, DBAN140, DBAN128, DBAN132, DBAN144, DBAN118}, \
    .strasse = {DBAN158, DBAN150, DBAN151, DBAN156, DBAN160, DBAN162, DBAN164, DBAN166, DBAN168,       \
                DBAN154},                                                                              \
    .hausnummer = {DBAN170, DBAN174, DBAN176}, .adrzu = {DBAN180, DBAN181, DBAN184, DBAN185, DBAN188},  \
  }

struct DbanProfile {
  int minimum;          // the least bytes with RecordFlags 1
  int length_code;      // too few bytes: the check ends
  int identifier_code;  // KENNUNG not "DBAN": the check ends
  DbanCodes codes;
  // The senders that may give an address without fixed abode ("OFW").
  PersonBlockRule no_abode_senders;
  // "YU..." and "SCG" are former states at any date, "SUD" from this
  // processing date.
  int sud_former_from;
  // ADRZU is tested before this processing date only.
  int adrzu_before;
  // A wrong KENNUNG ends the check (false: it is recorded and the check goes on).
  bool identifier_ends = true;
  // After the STR check: a STR that is not blank, shorter than 2 characters
  // and not beginning with a capital A-Z records this code, also when the
  // STR check gave it already (kNoCode: no such rule).
  int short_street = kNoCode;
};

// A listed country code that names a former state: a code beginning "YU",
// "SCG", and (with `sud_former`) "SUD". `length` is the code's trimmed length.
bool former_country_code(FieldBytes code, int length, bool sud_former) noexcept;

// The address block of a procedure. Answers the count, 9 at the ninth error.
template <const DbanProfile& P>
int check_dban(CheckState& st, const char* block, int remaining, const PersonBlockArgs& args) noexcept {
  if (!check_block_length(st, remaining, kDbanLength, P.minimum, P.length_code)) return st.count;
  const PaddedView<kDbanLength> b(block, remaining);
  if (!b.field(kDban.kennung).equals("DBAN")) {
    TVR_RECORD(st, P.identifier_code);
    if (P.identifier_ends) return st.count;
  }
  const int charset = st.charset;
  const int date = args.date;
  const DbanCodes& codes = P.codes;

  // LAENDER-KENNZ: its kind (0 Germany, 1 abroad, 2 no fixed abode) steers
  // the postcode, place and street rules.
  const FieldBytes country_field = b.field(kDban.laenderkennz);
  int code_length = country_field.width;
  int country_kind = 0;
  switch (check_laenderkennzeichen(country_field, &code_length, &country_kind, date)) {
    case CountryCodeResult::unlisted: TVR_STOP_AT_NINE(record_mapped(st, codes.laenderkennz.unlisted)); break;
    case CountryCodeResult::no_abode:
      if (!P.no_abode_senders(args)) TVR_STOP_AT_NINE(record_mapped(st, codes.laenderkennz.no_abode));
      break;
    case CountryCodeResult::listed:
      if (former_country_code(country_field, code_length, from(date, P.sud_former_from)))
        TVR_STOP_AT_NINE(record_mapped(st, codes.laenderkennz.former));
      break;
  }

  const FieldBytes plz = b.field(kDban.plz);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(check_postleitzahl(plz, plz.width, country_field, code_length, charset, date), codes.plz)));
  const FieldBytes ort = b.field(kDban.ort);
  TVR_STOP_AT_NINE(record_mapped(st, place_code(check_ort(ort, ort.width, country_kind, charset), codes.ort)));
  const FieldBytes strasse = b.field(kDban.strasse);
  TVR_STOP_AT_NINE(record_mapped(
      st, street_code(check_strasse(strasse, strasse.width, country_kind, charset, date), codes.strasse)));
  if constexpr (P.short_street != kNoCode) {
    const int street_length = trimmed_length(strasse, strasse.width);
    if (street_length > 0 && street_length < 2 && !(strasse.ch() >= 'A' && strasse.ch() <= 'Z'))
      TVR_STOP_AT_NINE(record_mapped(st, P.short_street));
  }
  const FieldBytes nr = b.field(kDban.hausnummer);
  TVR_STOP_AT_NINE(record_mapped(st, house_number_code(check_hausnummer(nr, nr.width, charset), codes.hausnummer)));
  if (before(date, P.adrzu_before)) {
    const FieldBytes adrzu = b.field(kDban.adrzu);
    TVR_STOP_AT_NINE(record_mapped(st, adrzu_code(check_adrzu(adrzu, adrzu.width, charset), codes.adrzu)));
  }
  return st.count;
}

}  // namespace tvr

#endif
