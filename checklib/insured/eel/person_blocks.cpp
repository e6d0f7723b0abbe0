// The DSLW person blocks: DBNA and DBAN, the shared name and address block
// checks driven by EEL's profiles; DBAP, the contact person; DBID.
#include "insured/eel/person_blocks.h"

#include "core/person_blocks.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::eel {
namespace {

// SenderKinds of other procedures' headers that the EEL address and name
// rules still name.
inline constexpr int kAgdeu = 3;   // DEUEV's employer: no KENNZAB "M" in version 05
inline constexpr int kKvtrv = 7;   // may give an address without fixed abode
inline constexpr int kRvtkv = 38;  // likewise

// ---- DBNA --------------------------------------------------------------------

// The insurance bodies towards the employers give names of at least two
// characters (the family name before 20140601 only).
bool short_names_refused(const PersonBlockArgs& a) noexcept {
  return one_of(a.sender_kind, kKvtwl, kWltrv, kUvtwl, kRvtwl);
}

// KENNZAB: blank; versions 05 and 07 also "A" and "M", though version 05 not
// "M" from a DEUEV employer.
int kennzab_code(char ab, const PersonBlockArgs& a) noexcept {
  const bool marks_allowed = a.version == 5 || a.version == 7;
  if (ab != ' ' && !(marks_allowed && (ab == 'A' || ab == 'M'))) return DBNA090;
  if (a.version == 5 && ab == 'M' && a.sender_kind == kAgdeu) return DBNA092;
  return kNoCode;
}

constexpr DbnaProfile kEelDbna{
    .minimum = kDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameEel,
    .codes = TVR_DBNA_CODES(DBNA020, DBNA036),
    .both_plus = DBNA039,
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .short_family_name_before = kJun2014,
    .short_first_name = DBNA029,
    .kennzab = kennzab_code,
};

// ---- DBAN --------------------------------------------------------------------

// The senders that may give an address without fixed abode ("OFW"). Kind 28
// stands for RVTBA, which the rule's text names, as well as for WLTUV; the
// check cannot tell them apart and accepts both.
bool ofw_sender(const PersonBlockArgs& a) noexcept {
  return one_of(a.sender_kind, kWltkv, kKvtwl, kKvtrv, kRvtkv, kWltuv);
}

constexpr DbanProfile kEelDban{
    .minimum = kDbanMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = TVR_DBAN_CODES,
    .no_abode_senders = ofw_sender,
    .sud_former_from = kDec2012,
    .adrzu_before = kJun2014,
};

}  // namespace

int check_eel_dbna(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  return check_dbna<kEelDbna>(st, block, remaining, {c.sender_kind, c.date, c.version}, nullptr);
}

int check_eel_dban(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  return check_dban<kEelDban>(st, block, remaining, {c.sender_kind, c.date, c.version});
}

// DBAP, the contact person: the salutation, name and telephone, the sender's
// name, postcode and place given; an e-mail address may be blank.
int check_eel_dbap(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbapLength, kDbapMinimum, DBAP910)) return st.count;
  const PaddedView<kDbapLength> b(block, remaining);
  if (!b.field(kDbap.kennung).equals("DBAP")) {
    TVR_RECORD(st, DBAP010);
    return st.count;
  }
  const char anrede = b.field(kDbap.anrede).ch();
  if (anrede != 'M' && anrede != 'W' && anrede != 'S') TVR_RECORD(st, DBAP020);
  if (b.field(kDbap.name).blank()) TVR_RECORD(st, DBAP030);
  if (b.field(kDbap.telefon).blank()) TVR_RECORD(st, DBAP040);
  const FieldBytes email = b.field(kDbap.email);
  switch (check_email(email, email.width, st.charset)) {
    case EmailResult::valid:
    case EmailResult::blank: break;
    case EmailResult::bad_char: TVR_RECORD(st, DBAP052); break;
    case EmailResult::at_sign: TVR_RECORD(st, DBAP054); break;
  }
  if (b.field(kDbap.name1).blank()) TVR_RECORD(st, DBAP060);
  if (b.field(kDbap.plz).blank()) TVR_RECORD(st, DBAP070);
  if (b.field(kDbap.ort).blank()) TVR_RECORD(st, DBAP080);
  return st.count;
}

// DBID: only its identifier carries a rule.
int check_eel_dbid(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbidLength, kDbidMinimum, DBID910)) return st.count;
  if (!field_at(block, kDbid.kennung).equals("DBID")) TVR_RECORD(st, DBID010);
  return st.count;
}

}  // namespace tvr::eel
