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
#include "core/person_codes.h"
#include "core/text.h"
#include "insured/dua/dsbd.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

constexpr PlaceCodes kDbkaPlace{DBKA122, DBKA124, DBKA126, DBKA128, DBKA130,
                                kNoCode, DBKA132, DBKA134, kNoCode, DBKA120};
constexpr StreetCodes kDbkaStreet{DBKA166, DBKA160, DBKA162, DBKA164, DBKA168,
                                  DBKA170, DBKA172, DBKA174, DBKA176};
constexpr HouseNumberCodes kDbkaHouseNumber{DBKA200, DBKA202, DBKA204};
// A foreign place of the post address shares the codes of a domestic one.
constexpr PlaceCodes kDbpaPlace{DBPA122, DBPA124, DBPA126, DBPA128, DBPA130,
                                DBPA130, DBPA132, DBPA134, DBPA134, kNoCode};
constexpr StreetCodes kDbpaStreet{DBPA166, DBPA160, DBPA162, DBPA164, DBPA168,
                                  DBPA170, DBPA172, DBPA174, DBPA176};
constexpr HouseNumberCodes kDbpaHouseNumber{DBPA200, DBPA202, DBPA204};

// PLZPA: a blank one is judged at KENNZLPA.
int dbpa_postcode_code(PostcodeResult r) noexcept {
  using R = PostcodeResult;
  switch (r) {
    case R::valid:
    case R::missing: return kNoCode;
    case R::malformed: return DBPA062;
    case R::bad_char: return DBPA064;
    case R::double_hyphen: return DBPA066;
    case R::pattern_not_met: return DBPA068;
  }
  return kNoCode;
}

}  // namespace

// The DBKA check runs in a fixed order: the length, then the identifier (a wrong one ends the
// check), then the fields. It returns st.count.
int check_dua_dbka(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept {
  const int date = c.date;
  // A block shorter than kDbkaMinimum fails here and the check returns at once. A block between
  // the minimum and kDbkaLength passes, and the PaddedView below fills in its missing tail.
  if (!check_block_length(st, remaining, kDbkaLength, kDbkaMinimum, DBKA910)) return st.count;
  // Fields that lie beyond `remaining` read as blanks in this copy. So a shortened block meets the
  // blank tests of its tail fields instead of reading past the input.
  const PaddedView<kDbkaLength> b(block, remaining);
  if (!b.field(kDbka.kennung).equals("DBKA")) {
    TVR_RECORD(st, DBKA020);
    return st.count;
  }
  const int charset = st.charset;
  if (b.field(kDbka.firmenbezeichnung).blank()) TVR_RECORD(st, DBKA040);
  // PLZZU goes to postcode_malformed even when blank, unlike PLZPO below, which is tested only
  // when given.
  if (postcode_malformed(b.field(kDbka.plzzu), charset, date)) TVR_RECORD(st, DBKA100);

  // The place is checked with country kind 0, as are the street and house number. TVR_STOP_AT_NINE
  // returns as soon as the ninth error is recorded.
  TVR_STOP_AT_NINE(
      record_mapped(st, place_code(check_ort(b.field(kDbka.ort), kDbka.ort.width, 0, charset), kDbkaPlace)));
  TVR_STOP_AT_NINE(record_mapped(
      st, street_code(check_strasse(b.field(kDbka.strasse), kDbka.strasse.width, 0, charset, date), kDbkaStreet)));
  TVR_STOP_AT_NINE(record_mapped(
      st, house_number_code(check_hausnummer(b.field(kDbka.hnr), kDbka.hnr.width, charset), kDbkaHouseNumber)));

  const FieldBytes plzpo = b.field(kDbka.plzpo);
  if (!plzpo.blank() && postcode_malformed(plzpo, charset, date))
    TVR_RECORD(st, DBKA220);
  // Any non-blank byte in the reserve records DBKA260.
  if (!b.field(kDbka.reserve).blank()) TVR_RECORD(st, DBKA260);
  return st.count;
}

// DBPA collects whether its name, PLZPA, ORTPA and PLZPO are blank before anything else. These
// flags are used only after KENNZLPA has been read, at the end.
int check_dua_dbpa(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept {
  const int date = c.date;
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
  // A name that is not blank but starts with a blank records DBPA032.
  if (!name_blank && name.ch() == ' ') TVR_RECORD(st, DBPA032);
  const FieldBytes plzpa = b.field(kDbpa.plzpa);
  const FieldBytes ortpa = b.field(kDbpa.ortpa);
  const bool plzpa_blank = plzpa.blank();
  const bool ortpa_blank = ortpa.blank();

  TVR_STOP_AT_NINE(record_mapped(
      st, house_number_code(check_hausnummer(b.field(kDbpa.hnrpa), kDbpa.hnrpa.width, charset), kDbpaHouseNumber)));

  // The post-office box's postcode: five characters from 01000 to 99999.
  const FieldBytes plzpo = b.field(kDbpa.plzpo);
  const bool plzpo_blank = plzpo.blank();
  // The post-office box postcode is read as five digits. For example, "00999" gives 999, which is
  // below 1000, so DBPA220 is recorded.
  if (!plzpo_blank && !in(digits_to_int(plzpo, 5), 1000, 99999)) TVR_RECORD(st, DBPA220);

  // country_length and country_kind start as the full field width and Germany.
  // check_laenderkennzeichen may change them, and both then steer the PLZPA, ORTPA and street
  // checks below. Only an unlisted code records DBPA230.
  int country_length = kDbpa.ldkzpa.width;
  int country_kind = kCountryGermany;
  const FieldBytes ldkzpa = b.field(kDbpa.ldkzpa);
  if (check_laenderkennzeichen(ldkzpa, &country_length, &country_kind, date) == CountryCodeResult::unlisted)
    TVR_RECORD(st, DBPA230);

  if (!plzpa_blank) {
    TVR_STOP_AT_NINE(record_mapped(
        st, dbpa_postcode_code(check_postleitzahl(plzpa, plzpa.width, ldkzpa, country_length, charset, date))));
  }
  if (!ortpa_blank) {
    TVR_STOP_AT_NINE(record_mapped(st, place_code(check_ort(ortpa, ortpa.width, country_kind, charset), kDbpaPlace)));
  }
  // A blank street abroad records nothing.
  TVR_STOP_AT_NINE(record_mapped(
      st, street_code(check_strasse(b.field(kDbpa.strpa), kDbpa.strpa.width, country_kind, charset, date),
                      kDbpaStreet)));

  // KENNZLPA "L" spares the address its name, place and postcode.
  const char kennzlpa = b.field(kDbpa.kennzlpa).ch();
  // KENNZLPA may be blank or "L". Any other value records DBPA240 and still counts as not "L" in
  // the rules that follow.
  if (kennzlpa != ' ' && kennzlpa != 'L') TVR_RECORD(st, DBPA240);
  if (kennzlpa != 'L') {
    if (name_blank) TVR_RECORD(st, DBPA030);
    if (ortpa_blank) TVR_RECORD(st, DBPA120);
    // Both postcodes blank without "L" records DBPA210. If the country resolved to Germany, it
    // also records DBPA060. For example, KENNZLPA " " with both PLZPA and PLZPO blank and a German
    // country code records both codes.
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
  // These are the byte ranges of one duty in the DBTN layout: its flag, the decision date, the
  // valid-from date and the deciding establishment number.
  Field flag, decided, valid_from, decided_by;
  int flag_code;
  int decided_not_numeric, decided_invalid, decided_future;
  int valid_from_not_numeric, valid_from_invalid;
  int decided_by_code;  // for the number and again for the tail
};

// The three duties are checked in this order, each with its own set of codes.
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
  // The flag may be "J", "N" or blank.
  if (flag != 'J' && flag != 'N' && flag != ' ') TVR_RECORD(st, d.flag_code);

  const FieldBytes decided = b.field(d.decided);
  if (!decided.numeric()) {
    TVR_RECORD(st, d.decided_not_numeric);
  } else {
    // A negative result from parse_date means the date is invalid. A valid day is compared as an
    // integer with the processing date from the context, and a later day records the "future"
    // code.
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
  if (number == 0 || check_betriebsnummer(number, kBbnrAnyPrefix, 0) != BetriebsnummerResult::valid)
    TVR_RECORD(st, d.decided_by_code);
  // The seven bytes after the number must be blank. A bad number with a filled tail records
  // decided_by_code twice.
  if (!is_blank(by + 8, 7)) TVR_RECORD(st, d.decided_by_code);
  return st.count;
}

}  // namespace

int check_dua_dbtn(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept {
  const int date = c.date;
  if (!check_block_length(st, remaining, kDbtnLength, kDbtnMinimum, DBTN910)) return st.count;
  const PaddedView<kDbtnLength> b(block, remaining);
  if (!b.field(kDbtn.kennung).equals("DBTN")) {
    TVR_RECORD(st, DBTN020);
    return st.count;
  }
  // The stop at the ninth error reaches into check_duty, so the later duties are not checked once
  // the ninth error is recorded.
  for (const Duty& duty : kDuties) TVR_STOP_AT_NINE(check_duty(st, b, duty, date));
  if (!b.field(kDbtn.reserve).blank()) TVR_RECORD(st, DBTN260);
  return st.count;
}

}  // namespace tvr::dua
