// The DEUEV person blocks DBNA (name), DBGB (birth data) and DBAN (address):
// their layouts, the values they read and hand back, and their checks. DSME
// calls them in its chain; the other reports that carry them fill the context
// with their own values.
#ifndef TVR_INSURED_DUA_PERSON_BLOCKS_H
#define TVR_INSURED_DUA_PERSON_BLOCKS_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::dua {

// DBNA, the name.
struct DbnaLayout {
  Field kennung{0, 4};
  Field fmna{4, 30};     // family name
  Field vona{34, 30};    // first names
  Field vosa{64, 20};    // prefix word
  Field nazu{84, 20};    // name suffix
  Field titel{104, 20};
  Field kennzab{124, 1};  // the kind of name: blank, "A" or "M"
};
inline constexpr DbnaLayout kDbna{};
inline constexpr int kDbnaLength = 125;
inline constexpr int kDbnaMinimum = 34;
static_assert(fields_chain(kDbna, kDbnaLength));

// DBGB, the birth data.
struct DbgbLayout {
  Field kennung{0, 4};
  Field gbna{4, 30};  // birth name (blank: the family name)
  Field vosa{34, 20};
  Field nazu{54, 20};
  Field gbdt{74, 8};  // birth date JJJJMMTT, day (and month) 00 allowed
  Field geschlecht{82, 1};
  Field gbort{83, 34};  // place of birth
};
inline constexpr DbgbLayout kDbgb{};
inline constexpr int kDbgbLength = 117;
inline constexpr int kDbgbMinimum = 82;
static_assert(fields_chain(kDbgb, kDbgbLength));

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
inline constexpr int kDbanMinimum = 4;
static_assert(fields_chain(kDban, kDbanLength));

// What the person blocks read of their record, and what they hand on: DBNA's
// lone "+" to DBGB, DBGB's birth date and place to the record.
struct PersonContext {
  int sender_kind = 0;
  int date = 0;                     // the processing date
  int version = 0;                  // the record's version
  const char* vsnr = nullptr;       // the record's 12 VSNR bytes, or null
  bool itvsnr = false;              // the VSNR is an interim number
  int sasc = -1;                    // nationality key, -1 blank
  int match = -1;                   // pension-scheme match of the member number, -1 none
  int gd = 0;                       // reason for the report
  bool blank_place_passes = false;  // a blank GB-ORT is accepted whatever the reason

  // Handed on.
  int first_name_plus = 0;    // DBNA: the first name is "+" alone
  int birth_date = 0;         // DBGB: GBDT (0 not numeric, -1 invalid)
  int birth_place_given = -1; // DBGB: GB-ORT given (1), blank (0)
};

// Each answers the error count, 9 at the ninth error.
int check_dua_dbna(CheckState& st, const char* block, int remaining, PersonContext& ctx) noexcept;
int check_dua_dbgb(CheckState& st, const char* block, int remaining, PersonContext& ctx) noexcept;
int check_dua_dban(CheckState& st, const char* block, int remaining, const PersonContext& ctx) noexcept;

}  // namespace tvr::dua

#endif
