// The DEUEV person blocks: DBNA (name), DBGB (birth data) and DBAN (address).
// Each is a sequence of the common name, place and address checks, whose
// codes map to the block's own error numbers.
#include <cstring>

#include "core/charset.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// Records the error number that `codes` maps a field check's result to
// (codes[-rc] for rc = -1, -2, ...); 0 and unmapped results record nothing.
template <int N>
int record_mapped(CheckState& st, int rc, const int (&codes)[N]) noexcept {
  if (rc < 0 && -rc < N && codes[-rc] >= 0) TVR_RECORD(st, codes[-rc]);
  return st.count;
}

constexpr int kNone = -1;

}  // namespace

int check_dua_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   int* first_name_plus) noexcept {
  if (!check_block_length(st, remaining, 125, 34, DBNA910)) return st.count;
  const PaddedView<125> b(block, remaining);
  if (!b.equals(0, "DBNA")) {
    TVR_RECORD(st, DBNA001);
    return st.count;
  }
  const int charset = st.charset;
  const bool insurer = sender_kind >= 6 && sender_kind <= 15;

  // FMNA, the family name.
  const int fmna = check_familienname(b.at(4), 30, charset, date, 4);
  const int fmna_codes[] = {kNone,   DBNA005, DBNA010, DBNA011, DBNA012, DBNA014,
                            DBNA015, DBNA016, DBNA018, date >= 20140601 ? DBNA020_FMNA : DBNA020,
                            DBNA022, DBNA021};
  TVR_STOP_AT_NINE(record_mapped(st, fmna, fmna_codes));
  if (date < 20140601 && insurer && trimmed_length(b.at(4), 30) < 2) TVR_RECORD(st, DBNA007);

  // VONA, the first names; the refused placeholder words apply when the first
  // name repeats the family name.
  const bool same_as_family_name = std::memcmp(b.at(4), b.at(34), 30) == 0;
  const int vona = check_vorname(b.at(34), 30, same_as_family_name ? 1 : 0, charset, date);
  if (vona == 1) {
    if (fmna == 1)
      TVR_RECORD(st, DBNA039);
    else
      *first_name_plus = 1;
  }
  const int vona_invalid = date >= 20140601 ? DBNA036_VONA : DBNA036;
  const int vona_codes[] = {kNone,   DBNA028,      DBNA030, DBNA031, DBNA032, DBNA034,
                            vona_invalid, vona_invalid, DBNA038, DBNA035, kNone, DBNA037};
  TVR_STOP_AT_NINE(record_mapped(st, vona, vona_codes));
  if (insurer && trimmed_length(b.at(34), 30) < 2) TVR_RECORD(st, DBNA029);

  const int vosa_codes[] = {kNone, DBNA040, DBNA044, DBNA046, DBNA048, DBNA050};
  TVR_STOP_AT_NINE(record_mapped(st, check_vorsatzwort(b.at(64), 20, charset), vosa_codes));
  const int nazu_codes[] = {kNone, DBNA060, DBNA064, DBNA066, DBNA068, DBNA070};
  TVR_STOP_AT_NINE(record_mapped(st, check_namenszusatz(b.at(84), 20, charset), nazu_codes));
  const int titel_codes[] = {kNone, DBNA080, DBNA081, DBNA082, DBNA084, DBNA086, DBNA088, DBNA089};
  TVR_STOP_AT_NINE(record_mapped(st, check_namenstitel(b.at(104), 20, charset), titel_codes));

  // KENNZAB, only when the block holds it.
  if (remaining >= 125) {
    const char ab = b.ch(124);
    if (ab != ' ' && ab != 'A' && ab != 'M') TVR_RECORD(st, DBNA090);
    if (ab == 'M' && sender_kind == 3) TVR_RECORD(st, DBNA092);
  }
  return st.count;
}

int check_dua_dbgb(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   const char* vsnr, int* birth_date, int* birth_place_given, int itvsnr, int /*cancel*/,
                   int sasc, int match, int gd, int first_name_plus, int version,
                   int blank_place_passes) noexcept {
  if (!check_block_length(st, remaining, 117, 82, DBGB910)) return st.count;
  const PaddedView<117> b(block, remaining);
  if (!b.equals(0, "DBGB")) {
    TVR_RECORD(st, DBGB001);
    return st.count;
  }
  const int charset = st.charset;

  // GBNA, the birth name (blank when it equals the family name).
  if (!b.blank(4, 30)) {
    const int gbna = check_familienname(b.at(4), 30, charset, date, 4);
    if (gbna == 1 && first_name_plus == 1) TVR_RECORD(st, DBGB024);
    const int gbna_codes[] = {kNone,   kNone,   DBGB010, DBGB011, DBGB012, DBGB014,
                              DBGB015, DBGB016, DBGB018, date >= 20140601 ? DBGB020_GBNA : DBGB020,
                              DBGB022, DBGB021};
    TVR_STOP_AT_NINE(record_mapped(st, gbna, gbna_codes));
    if (date <= 20140600 && sender_kind >= 7 && sender_kind <= 15 &&
        (!char_is_letter(b.ch(4), charset) || !char_is_letter(b.ch(5), charset)))
      TVR_RECORD(st, DBGB007);
  }
  const int vosa_codes[] = {kNone, DBGB040, DBGB044, DBGB046, DBGB048, DBGB050};
  TVR_STOP_AT_NINE(record_mapped(st, check_vorsatzwort(b.at(34), 20, charset), vosa_codes));
  const int nazu_codes[] = {kNone, DBGB060, DBGB064, DBGB066, DBGB068, DBGB070};
  TVR_STOP_AT_NINE(record_mapped(st, check_namenszusatz(b.at(54), 20, charset), nazu_codes));

  // GBDT: day 00 (and then month 00) allowed.
  if (!b.numeric(74, 8)) {
    *birth_date = 0;
    TVR_RECORD(st, DBGB100);
  } else {
    const int born = parse_date_day_zero(b.at(74), kDateYmd);
    *birth_date = born;
    if (born < 0) {
      TVR_RECORD(st, DBGB104);
    } else {
      if (born > date) TVR_RECORD(st, DBGB107);
      if (born < date_minus_150_years(date)) TVR_RECORD(st, DBGB106);
      if (sasc == 0 && (month_of(born) == 0 || day_of(born) == 0)) TVR_RECORD(st, DBGB102);
    }
  }
  // An interim number carries the birth date: year, month and day.
  if (itvsnr == 1 && vsnr &&
      !(std::memcmp(b.at(76), vsnr + 6, 2) == 0 && std::memcmp(b.at(78), vsnr + 4, 2) == 0 &&
        std::memcmp(b.at(80), vsnr + 2, 2) == 0))
    TVR_RECORD(st, DBGB110);

  // GESCHLECHT; an interim number's serial digits follow the sex.
  const char sex = b.ch(82);
  if ((sex != 'M' && sex != 'W' && sex != 'X') || (sex == 'X' && version <= 2)) {
    TVR_RECORD(st, DBGB120);
  } else {
    if (itvsnr == 1 && vsnr) {
      const bool digits = is_numeric(vsnr + 9, 2) != 0;
      const int serial = digits ? (vsnr[9] - '0') * 10 + (vsnr[10] - '0') : -1;
      if (sex == 'M' && !(serial >= 0 && serial <= 49)) TVR_RECORD(st, DBGB122);
      if (sex != 'M' && !(serial >= 50 && serial <= 99)) TVR_RECORD(st, DBGB124);
    }
    if (version >= 3 && sex == 'X' && sender_kind != 3 && sender_kind != 15 && sender_kind != kAgbvd &&
        !(*birth_date > 20131100 && gd == 99))
      TVR_RECORD(st, DBGB126);
  }

  // GB-ORT, the place of birth.
  if (b.blank(83, 34)) {
    *birth_place_given = 0;
    if (!(match > 0 || gd == 99 || blank_place_passes)) TVR_RECORD(st, DBGB128);
  } else {
    *birth_place_given = 1;
    const int place_codes[] = {kNone,   kNone,   DBGB130, DBGB131, DBGB136, DBGB138, DBGB134,
                               kNone,   kNone,   DBGB142, kNone,   kNone,   DBGB140};
    TVR_STOP_AT_NINE(record_mapped(st, check_geburtsort(b.at(83), 34, charset, sasc, date), place_codes));
  }
  return st.count;
}

int check_dua_dban(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept {
  if (!check_block_length(st, remaining, 133, 4, DBAN910)) return st.count;
  const PaddedView<133> b(block, remaining);
  if (!b.equals(0, "DBAN")) {
    TVR_RECORD(st, DBAN001);
    return st.count;
  }
  const int charset = st.charset;

  // LAENDER-KENNZ: its kind (0 Germany, 1 abroad, 2 no fixed abode) steers
  // the postcode, place and street rules.
  int code_length = 3;
  int country_kind = 0;
  const int country = check_laenderkennzeichen(b.at(4), &code_length, &country_kind, date);
  if (country == -2) {
    TVR_RECORD(st, DBAN012);
  } else if (country == -1) {
    const bool ofw_sender = (sender_kind >= 5 && sender_kind <= 9) || sender_kind == 18 || sender_kind == 19 ||
                            (sender_kind >= 38 && sender_kind <= 40) ||
                            (date >= 20141201 && sender_kind >= 68 && sender_kind <= 71);
    if (!ofw_sender) TVR_RECORD(st, DBAN014);
  } else {
    const bool former = (code_length >= 2 && b.equals(4, "YU")) || (code_length == 3 && b.equals(4, "SCG")) ||
                        (date >= 20121201 && code_length == 3 && b.equals(4, "SUD"));
    if (former) TVR_RECORD(st, DBAN013);
  }

  const int plz_codes[] = {kNone, DBAN018, DBAN020, DBAN022, DBAN024, DBAN026};
  TVR_STOP_AT_NINE(
      record_mapped(st, check_postleitzahl(b.at(7), 10, b.at(4), code_length, charset, date), plz_codes));
  const int ort_codes[] = {kNone,   kNone,   DBAN120, DBAN121, DBAN124, DBAN130, DBAN126,
                           DBAN140, DBAN128, DBAN132, DBAN144, DBAN118};
  TVR_STOP_AT_NINE(record_mapped(st, check_ort(b.at(17), 34, country_kind, charset), ort_codes));
  const int street_codes[] = {kNone,   DBAN154, DBAN158, DBAN150, DBAN151, DBAN156,
                              DBAN160, DBAN162, DBAN164, DBAN166, DBAN168};
  TVR_STOP_AT_NINE(
      record_mapped(st, check_strasse(b.at(51), 33, country_kind, charset, date), street_codes));
  const int nr_codes[] = {kNone, DBAN170, DBAN174, DBAN176, DBAN176};
  TVR_STOP_AT_NINE(record_mapped(st, check_hausnummer(b.at(84), 9, charset), nr_codes));
  if (date < 20140601) {
    const int adrzu_codes[] = {kNone, DBAN180, DBAN181, DBAN184, DBAN185, DBAN188};
    TVR_STOP_AT_NINE(record_mapped(st, check_adrzu(b.at(93), 40, charset), adrzu_codes));
  }
  return st.count;
}

}  // namespace tvr::dua
