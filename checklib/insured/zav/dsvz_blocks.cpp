// The DSVZ's smaller blocks: DBNA and DBAN, the shared name and address
// block checks driven by ZAV's profiles; DBGA, the birth date and sex; DBPS;
// DBBF, the shared inventory-block check with ZAV's codes.
#include "core/inventory_block.h"
#include "core/person_blocks.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "core/values.h"
#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

inline constexpr int kJun2014 = 20140601;
// No processing date reaches it: the rule it opens never applies.
inline constexpr int kNever = 99999999;

// ---- DBNA --------------------------------------------------------------------

// The health insurers towards the acceptance office give names of at least
// two characters (the family name before 20140601 only).
bool short_names_refused(const PersonBlockArgs& a) noexcept { return a.sender_kind == kKvtwl; }

// KENNZAB: blank or "A".
int kennzab_code(char ab, const PersonBlockArgs&) noexcept {
  return ab == ' ' || ab == 'A' ? kNoCode : DBNA090;
}

constexpr DbnaProfile kZavDbna{
    .minimum = kZavDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameZav,
    .codes = TVR_DBNA_CODES(DBNA020, DBNA036),
    .both_plus = DBNA039,
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .short_family_name_before = kJun2014,
    .short_first_name = DBNA029,
    .kennzab = kennzab_code,
};

// ---- DBAN --------------------------------------------------------------------

// ZAV has no rule on the code of an address without fixed abode.
bool every_sender(const PersonBlockArgs&) noexcept { return true; }

constexpr DbanProfile kZavDban{
    .minimum = kZavDbanMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = {.laenderkennz = {DBAN012, DBAN013, kNoCode},
              .plz = {DBAN018, DBAN020, DBAN022, DBAN024, DBAN026},
              .ort = {DBAN120, DBAN121, DBAN124, DBAN130, DBAN126, DBAN140, DBAN128, DBAN132, DBAN144, DBAN118},
              .strasse = {DBAN158, DBAN150, DBAN151, DBAN156, DBAN160, DBAN162, DBAN164, DBAN166, DBAN168, DBAN154},
              .hausnummer = {DBAN170, DBAN174, DBAN176},
              .adrzu = {DBAN180, DBAN181, DBAN184, DBAN185, DBAN188}},
    .no_abode_senders = every_sender,
    // "YU..." and "SCG" only: "SUD" is never a former state here.
    .sud_former_from = kNever,
    .adrzu_before = kJan2016,
    .identifier_ends = false,
    .short_street = DBAN158,
};

}  // namespace

int check_zav_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept {
  return check_dbna<kZavDbna>(st, block, remaining, {sender_kind, date, 0}, nullptr);
}

int check_zav_dban(CheckState& st, const char* block, int remaining, int date) noexcept {
  return check_dban<kZavDban>(st, block, remaining, {0, date, 0});
}

// DBGA: the birth date may have day and month 00; it lies on or before the
// processing date (an incomplete date compared as its eight digits).
int check_zav_dbga(CheckState& st, const char* block, int remaining, int date) noexcept {
  if (!check_block_length(st, remaining, kDbgaLength, kDbgaLength, DBGA910)) return st.count;
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbga.kennung).equals("DBGA")) TVR_RECORD(st, DBGA001);
  const FieldBytes gbdt = field(kDbga.gbdt);
  const int birth = gbdt.digits();
  if (birth < 0) {
    TVR_RECORD(st, DBGA100);
  } else if (parse_date_day_zero(gbdt, kDateYmd) < 0) {
    TVR_RECORD(st, DBGA104);
  } else if (birth > date) {
    TVR_RECORD(st, DBGA106);
  }
  const char ge = field(kDbga.ge).ch();
  if (ge != 'M' && ge != 'W') TVR_RECORD(st, DBGA120);
  return st.count;
}

// DBPS: bytes 14-36 are not examined, so a shortened block holds all it needs.
int check_zav_dbps(CheckState& st, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbpsLength, kDbpsMinimum, DBPS910)) return st.count;
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbps.kennung).equals("DBPS")) TVR_RECORD(st, DBPS001);
  const char kennzst = field(kDbps.kennzst).ch();
  if (kennzst != 'J' && kennzst != 'N') TVR_RECORD(st, DBPS010);
  const unsigned char soza = field(kDbps.kennzsoza).byte();
  if (!is_digit(soza)) {
    TVR_RECORD(st, DBPS020);
  } else if (soza < '1' || soza > '3') {
    TVR_RECORD(st, DBPS021);
  }
  const FieldBytes zrbg = field(kDbps.zrbg);
  if (!zrbg.numeric()) {
    TVR_RECORD(st, DBPS030);
  } else if (parse_date(zrbg, kDateYmd) < 0) {
    TVR_RECORD(st, DBPS035);
  }
  return st.count;
}

int check_zav_dbbf(CheckState& st, const char* block, int remaining, int* count) noexcept {
  return check_dbbf(st, block, remaining, {DBBF910, DBBF001, DBBF010, DBBF020}, count);
}

}  // namespace tvr::zav
