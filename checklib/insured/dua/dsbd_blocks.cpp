// The blocks of the DSBD establishment data report: DBKA, a differing address
// (versions 01 and 02); DBPA, a differing postal address (version 03); DBTN,
// the establishment's participation duties. Each reads its fields through a
// blank-padded copy, so a block shortened under RecordFlags 1 reads its
// missing tail as blanks.
#include "core/betriebsnummer.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/text.h"
#include "insured/dua/dsbd.h"
#include "insured/dua/dua.h"
#include "insured/dua/mapped_codes.h"
#include "insured/dua/value_tests.h"

namespace tvr::dua {

int check_dua_dbka(CheckState& st, const char* block, int remaining, int date) noexcept {
  if (!check_block_length(st, remaining, kDbkaLength, kDbkaMinimum, DBKA910)) return st.count;
  const PaddedView<kDbkaLength> b(block, remaining);
  if (!b.field(kDbka.kennung).equals("DBKA")) {
    TVR_RECORD(st, DBKA020);
    return st.count;
  }
  const int charset = st.charset;
  if (b.field(kDbka.firmenbezeichnung).blank()) TVR_RECORD(st, DBKA040);
  if (check_postleitzahl(b.field(kDbka.plzzu), kDbka.plzzu.width, nullptr, 0, charset, date) == -2)
    TVR_RECORD(st, DBKA100);

  constexpr int ort_codes[] = {kNoCode, kNoCode, DBKA122, DBKA124, DBKA126, DBKA128,
                               DBKA130, kNoCode, DBKA132, DBKA134, kNoCode, DBKA120};
  TVR_STOP_AT_NINE(record_mapped(st, check_ort(b.field(kDbka.ort), kDbka.ort.width, 0, charset), ort_codes));
  constexpr int strasse_codes[] = {kNoCode, kNoCode, DBKA166, DBKA160, DBKA162, DBKA164,
                                   DBKA168, DBKA170, DBKA172, DBKA174, DBKA176};
  TVR_STOP_AT_NINE(record_mapped(
      st, check_strasse(b.field(kDbka.strasse), kDbka.strasse.width, 0, charset, date), strasse_codes));
  constexpr int hnr_codes[] = {kNoCode, DBKA200, DBKA202, DBKA204, DBKA204};
  TVR_STOP_AT_NINE(
      record_mapped(st, check_hausnummer(b.field(kDbka.hnr), kDbka.hnr.width, charset), hnr_codes));

  const FieldBytes plzpo = b.field(kDbka.plzpo);
  if (!plzpo.blank() && check_postleitzahl(plzpo, plzpo.width, nullptr, 0, charset, date) == -2)
    TVR_RECORD(st, DBKA220);
  if (!b.field(kDbka.reserve).blank()) TVR_RECORD(st, DBKA260);
  return st.count;
}

int check_dua_dbpa(CheckState& st, const char* block, int remaining, int date) noexcept {
  if (!check_block_length(st, remaining, kDbpaLength, kDbpaMinimum, DBPA910)) return st.count;
  const PaddedView<kDbpaLength> b(block, remaining);
  if (!b.field(kDbpa.kennung).equals("DBPA")) {
    TVR_RECORD(st, DBPA020);
    return st.count;
  }
  const int charset = st.charset;

  // Blank names, places and postcodes are judged at KENNZLPA below.
  const FieldBytes name = b.field(kDbpa.namepa1);
  const bool name_blank = name.blank();
  if (!name_blank && name.ch() == ' ') TVR_RECORD(st, DBPA032);
  const FieldBytes plzpa = b.field(kDbpa.plzpa);
  const FieldBytes ortpa = b.field(kDbpa.ortpa);
  const bool plzpa_blank = plzpa.blank();
  const bool ortpa_blank = ortpa.blank();

  constexpr int hnr_codes[] = {kNoCode, DBPA200, DBPA202, DBPA204, DBPA204};
  TVR_STOP_AT_NINE(
      record_mapped(st, check_hausnummer(b.field(kDbpa.hnrpa), kDbpa.hnrpa.width, charset), hnr_codes));

  // The post-office box's postcode: five characters from 01000 to 99999.
  const FieldBytes plzpo = b.field(kDbpa.plzpo);
  const bool plzpo_blank = plzpo.blank();
  if (!plzpo_blank && !in(digits_to_int(plzpo, 5), 1000, 99999)) TVR_RECORD(st, DBPA220);

  int country_length = kDbpa.ldkzpa.width;
  int country_kind = kCountryGermany;
  const FieldBytes ldkzpa = b.field(kDbpa.ldkzpa);
  if (check_laenderkennzeichen(ldkzpa, &country_length, &country_kind, date) == -2) TVR_RECORD(st, DBPA230);

  if (!plzpa_blank) {
    constexpr int plz_codes[] = {kNoCode, kNoCode, DBPA062, DBPA064, DBPA066, DBPA068};
    TVR_STOP_AT_NINE(record_mapped(
        st, check_postleitzahl(plzpa, plzpa.width, ldkzpa, country_length, charset, date), plz_codes));
  }
  if (!ortpa_blank) {
    constexpr int ort_codes[] = {kNoCode, kNoCode, DBPA122, DBPA124, DBPA126, DBPA128,
                                 DBPA130, DBPA130, DBPA132, DBPA134, DBPA134};
    TVR_STOP_AT_NINE(record_mapped(st, check_ort(ortpa, ortpa.width, country_kind, charset), ort_codes));
  }
  // A blank street abroad records nothing.
  constexpr int strasse_codes[] = {kNoCode, kNoCode, DBPA166, DBPA160, DBPA162, DBPA164,
                                   DBPA168, DBPA170, DBPA172, DBPA174, DBPA176};
  TVR_STOP_AT_NINE(
      record_mapped(st, check_strasse(b.field(kDbpa.strpa), kDbpa.strpa.width, country_kind, charset, date),
                    strasse_codes));

  // KENNZLPA "L" spares the address its name, place and postcode.
  const char kennzlpa = b.field(kDbpa.kennzlpa).ch();
  if (kennzlpa != ' ' && kennzlpa != 'L') TVR_RECORD(st, DBPA240);
  if (kennzlpa != 'L') {
    if (name_blank) TVR_RECORD(st, DBPA030);
    if (ortpa_blank) TVR_RECORD(st, DBPA120);
    if (plzpa_blank && plzpo_blank) {
      TVR_RECORD(st, DBPA210);
      if (country_kind == kCountryGermany) TVR_RECORD(st, DBPA060);
    }
  }
  if (!b.field(kDbpa.reserve).blank()) TVR_RECORD(st, DBPA260);
  return st.count;
}

namespace {

// One participation duty of DBTN: its fields and their codes.
struct Duty {
  Field flag, decided, valid_from, decided_by;
  int flag_code;
  int decided_not_numeric, decided_invalid, decided_future;
  int valid_from_not_numeric, valid_from_invalid;
  int decided_by_code;  // for the number and again for the tail
};

constexpr Duty kDuties[] = {
    {kDbtn.sofopfl, kDbtn.datentso, kDbtn.gueltso, kDbtn.bbnrentso, DBTN030, DBTN040, DBTN042, DBTN044,
     DBTN060, DBTN062, DBTNv05},
    {kDbtn.insolvupfl, kDbtn.datentiu, kDbtn.gueltiu, kDbtn.bbnrentiu, DBTN100, DBTN120, DBTN122, DBTN124,
     DBTN140, DBTN142, DBTNv10},
    {kDbtn.u1pfl, kDbtn.datentu1, kDbtn.gueltu1, kDbtn.bbnrentu1, DBTN180, DBTN200, DBTN202, DBTN204, DBTN220,
     DBTN222, DBTNv15},
};

// Every field is tested whatever the duty's flag says.
int check_duty(CheckState& st, const PaddedView<kDbtnLength>& b, const Duty& d, int date) noexcept {
  const char flag = b.field(d.flag).ch();
  if (flag != 'J' && flag != 'N' && flag != ' ') TVR_RECORD(st, d.flag_code);

  const FieldBytes decided = b.field(d.decided);
  if (!decided.numeric()) {
    TVR_RECORD(st, d.decided_not_numeric);
  } else {
    const int day = parse_date(decided, kDateYmd);
    if (day < 0) {
      TVR_RECORD(st, d.decided_invalid);
    } else if (day > date) {
      TVR_RECORD(st, d.decided_future);
    }
  }

  const FieldBytes valid_from = b.field(d.valid_from);
  if (!valid_from.numeric()) {
    TVR_RECORD(st, d.valid_from_not_numeric);
  } else if (parse_date(valid_from, kDateYmd) < 0) {
    TVR_RECORD(st, d.valid_from_invalid);
  }

  const FieldBytes by = b.field(d.decided_by);
  const int number = is_numeric(by, 8) ? digits_to_int(by, 8) : 0;
  if (number == 0 || check_betriebsnummer(number, kBbnrAnyPrefix, 0) != 0) TVR_RECORD(st, d.decided_by_code);
  if (!is_blank(by + 8, 7)) TVR_RECORD(st, d.decided_by_code);
  return st.count;
}

}  // namespace

int check_dua_dbtn(CheckState& st, const char* block, int remaining, int date) noexcept {
  if (!check_block_length(st, remaining, kDbtnLength, kDbtnMinimum, DBTN910)) return st.count;
  const PaddedView<kDbtnLength> b(block, remaining);
  if (!b.field(kDbtn.kennung).equals("DBTN")) {
    TVR_RECORD(st, DBTN020);
    return st.count;
  }
  for (const Duty& duty : kDuties) TVR_STOP_AT_NINE(check_duty(st, b, duty, date));
  if (!b.field(kDbtn.reserve).blank()) TVR_RECORD(st, DBTN260);
  return st.count;
}

}  // namespace tvr::dua
