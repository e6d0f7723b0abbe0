// The AAG blocks that follow a claim (DSER) and, DBNA, an answer (DSRA): the
// bank details DBBV, the insured person's name DBNA and address DBAN, the
// employer's contact person DBAA and the stock errors DBBF. Each check takes
// the block, the bytes from its start and the values of its record
// (AagBlockContext, filled once by the record check) and answers the error
// count, 9 when the ninth error ended it. A length error ends a block check
// (with RecordFlags 1 a block may be shorter down to its minimum, its missing
// tail read as blanks); a wrong identifier ends it too, except DBAN's.
#ifndef TVR_EMPLOYER_AAG_BLOCKS_H
#define TVR_EMPLOYER_AAG_BLOCKS_H

#include "core/frame.h"
#include "core/inventory_block.h"
#include "core/person_blocks.h"
#include "core/record_view.h"

namespace tvr::aag {

// ---- layouts ----------------------------------------------------------------------

// DBBV, the bank details for the reimbursement.
struct DbbvLayout {
  Field kennung{0, 4};
  Field ueberweisung_verrechnung{4, 1};  // 0 transfer, 1 set-off, 2 credit to the contribution account
  Field verrechnungsmonat{5, 6};         // JJJJMM
  Field kontonummer{11, 10};
  Field bankleitzahl{21, 8};
  Field iban{29, 34};
  Field bic{63, 11};
  Field kontoinhaber{74, 50};
  Field no_rule{124, 50};
};
inline constexpr DbbvLayout kDbbv{};
inline constexpr int kDbbvLength = 174;
inline constexpr int kDbbvMinimum = 29;
static_assert(fields_chain(kDbbv, kDbbvLength));

// DBNA and DBAN have the shared layouts (core/person_blocks.h).
inline constexpr int kAagDbnaMinimum = 36;
inline constexpr int kAagDbanMinimum = 4;

// DBAA, the employer's contact person.
struct DbaaLayout {
  Field kennung{0, 4};
  Field no_rule_4{4, 1};
  Field name_ansprechpartner{5, 30};
  Field rufnummer_ansprechpartner{35, 20};
  Field no_rule_55{55, 266};
};
inline constexpr DbaaLayout kDbaa{};
inline constexpr int kDbaaLength = 321;
inline constexpr int kDbaaMinimum = 5;
static_assert(fields_chain(kDbaa, kDbaaLength));

// DBBF has the shared layout (core/inventory_block.h): 20 bytes and 72 per
// stock error.

// ---- what a record hands its blocks ---------------------------------------------------

struct AagBlockContext {
  int sender_kind = 0;
  int date = 0;           // the processing date
  int cancellation = 0;   // the DSER's cancellation flag: 0 none, 1 cancellation, -1 invalid
  int created = -1;       // the DSER's DATUM-ERSTELLUNG (JJJJMMTT), -1 when unknown
  int version = 0;        // the DSER's VERSIONS-NR
  int dbbf_count = 0;     // handed back by DBBF: its entry count
};

int check_aag_dbbv(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept;
int check_aag_dbna(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept;
int check_aag_dban(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept;
int check_aag_dbaa(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept;
// DBBF hands its entry count back in c.dbbf_count; the record moves on by
// dbbf_length(c.dbbf_count).
int check_aag_dbbf(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept;

}  // namespace tvr::aag

#endif
