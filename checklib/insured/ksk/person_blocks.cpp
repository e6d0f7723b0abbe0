// The KSK name and address blocks DBNA and DBAN: the shared name and address
// block checks driven by KSK's profiles.
#include "core/person_blocks.h"
#include "core/person_codes.h"
#include "core/values.h"
#include "insured/ksk/blocks.h"
#include "insured/ksk/ksk.h"

namespace tvr::ksk {
namespace {

// A processing date no record reaches: a rule in force at every date.
inline constexpr int kEveryDate = 99999999;

// ---- DBNA --------------------------------------------------------------------

// The health insurers towards the acceptance office give family names whose
// second character is not blank (before 20140601).
bool short_names_refused(const PersonBlockArgs& a) noexcept { return a.sender_kind == kKvtwl; }

// The name kind (byte 124): "A", "M" or blank.
int name_kind_code(char value, const PersonBlockArgs&) noexcept {
  return value == ' ' || value == 'A' || value == 'M' ? kNoCode : DBNA090;
}

// VONA "+" alone records DBNA039 whatever FMNA is; the first name has no
// length rule.
constexpr DbnaProfile kKskDbna{
    .minimum = kDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameKsk,
    .codes = TVR_DBNA_CODES(DBNA020, DBNA036),
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .kennzab = name_kind_code,
    .second_blank_family_name_before = kJun2014,
    .lone_first_name_plus = DBNA039,
};

// ---- DBAN --------------------------------------------------------------------

// The senders that may give an address without fixed abode ("OFW").
bool no_abode_allowed(const PersonBlockArgs& a) noexcept {
  return one_of(a.sender_kind, 5, 6, 7, 8, 9, 18, 19, 38, 39, 40);
}

// A wrong KENNUNG does not end the block; "SUD" is a former state from
// 20121201; ADRZU is tested at every date; a one-character street not
// beginning with A-Z is DBAN158 (a second time after the street check's
// own). A missing postcode is recorded for a German address only, as the
// postcode check answers it for no other.
constexpr DbanProfile kKskDban{
    .minimum = kDbanMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = TVR_DBAN_CODES,
    .no_abode_senders = no_abode_allowed,
    .sud_former_from = kDec2012,
    .adrzu_before = kEveryDate,
    .identifier_ends = false,
    .short_street = DBAN158,
};

}  // namespace

int check_ksk_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept {
  return check_dbna<kKskDbna>(st, block, remaining, {.sender_kind = sender_kind, .date = date}, nullptr);
}

int check_ksk_dban(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept {
  return check_dban<kKskDban>(st, block, remaining, {.sender_kind = sender_kind, .date = date});
}

}  // namespace tvr::ksk
