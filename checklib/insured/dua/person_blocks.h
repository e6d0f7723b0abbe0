// The DEUEV person blocks DBNA (name), DBGB (birth data) and DBAN (address):
// the birth block's layout (the name and address blocks have the layouts of
// core/person_blocks.h), the values they read and hand back, and their
// checks. DSME calls them in its chain; the other reports that carry them
// fill the context with their own values.
#ifndef TVR_INSURED_DUA_PERSON_BLOCKS_H
#define TVR_INSURED_DUA_PERSON_BLOCKS_H

#include "core/frame.h"
#include "core/person_blocks.h"
#include "core/record_view.h"

namespace tvr::dua {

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
