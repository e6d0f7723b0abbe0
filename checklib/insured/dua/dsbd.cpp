// DSBD, the DEUEV report of an establishment's master data (number, name,
// address, contact person, duties) under one of four procedures: the fixed
// part field by field, where the version decides what some stretches mean,
// then the chain of its announced blocks (DBKA or DBPA, DBTN), the DBFE blocks
// and the tail.
#include "insured/dua/dsbd.h"

#include <cstring>

#include "core/betriebsnummer.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

using Rec = PaddedView<kDsbdLength>;

// The procedure word as an index; kNoProcedure falls under no procedure rule.
enum Procedure : int { kNoProcedure = 0, kBtrag = 1, kBtrks = 2, kBtrkv = 3, kBtrrv = 4 };

// The processing dates on which each version may be sent: 01 before
// kMar2018End, 02 from kJan2018 before kOct2019, 03 from kJul2019. Before
// kJun2012 versions 01 and 02 knew only the GD 01 and 02.

int procedure_of(FieldBytes verfahren) noexcept {
  if (!verfahren.equals("BTR")) return kNoProcedure;
  const char a = verfahren.ch(3), b = verfahren.ch(4);
  if (a == 'A' && b == 'G') return kBtrag;
  if (a == 'K' && b == 'S') return kBtrks;
  if (a == 'K' && b == 'V') return kBtrkv;
  if (a == 'R' && b == 'V') return kBtrrv;
  return kNoProcedure;
}

// An establishment number of 8 digits that check_betriebsnummer accepts for
// a report of ordinary prefixes.
bool valid_establishment_number(FieldBytes field) noexcept {
  return is_numeric(field, 8) &&
         check_betriebsnummer(digits_to_int(field, 8), kBbnrOrdinaryPrefix, 0) == BetriebsnummerResult::valid;
}

// An establishment number field: 8 bytes, a valid number (or, where the
// number is optional, blanks), then 7 blanks.
bool number_field_ok(FieldBytes field, bool optional) noexcept {
  return ((optional && is_blank(field, 8)) || valid_establishment_number(field)) && is_blank(field + 8, 7);
}

// ---- RecordHead ----------------------------------------------------------------------------------

// The sender or receiver number: an unreadable number is not tested further;
// a refused A number records `refused_a`, any other refusal `invalid`; with a
// VoszSummary a readable sender must repeat its 15 bytes (`mismatch`); the 7
// blanks behind the number are tested last (`invalid`).
int check_party_number(CheckState& st, FieldBytes field, const DsbdContext& c, int invalid, int refused_a,
                       const char* summary_field, int mismatch) noexcept {
  const NumberField number = read_number_field(field, c.date);
  switch (check_number_field(number, kBbnrOrdinaryPrefix)) {
    case NumberFieldCheck::unreadable:
      TVR_RECORD(st, invalid);
      return st.count;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, refused_a);
      break;
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, invalid);
      break;
    case NumberFieldCheck::valid:
      break;
  }
  if (summary_field && std::memcmp(field, summary_field, 15) != 0) TVR_RECORD(st, mismatch);
  if (!number.tail_blank) TVR_RECORD(st, invalid);
  return st.count;
}

// VERSIONS-NR: answers the version, or 0 after recording why the check ends.
int read_version(CheckState& st, FieldBytes field, int date) noexcept {
  if (!field.numeric()) {
    record_error(st, DSBD060);
    return 0;
  }
  const int version = digits_to_int(field, 2);
  const bool allowed = (version == 1 && before(date, kMar2018End)) ||
                       (version == 2 && from(date, kJan2018) && before(date, kOct2019)) ||
                       (version == 3 && from(date, kJul2019));
  if (!allowed) {
    record_error(st, DSBD062);
    return 0;
  }
  return version;
}

// DATUM-ERSTELLUNG: no age limit and no comparison with the processing time.
inline constexpr CreationStampCodes kCreationCodes{DSBD080, DSBD082, DSBD084, DSBD086};

int check_error_flags(CheckState& st, const Rec& rec, DsbdContext& c) noexcept {
  const FieldBytes kz = rec.field(kDsbd.fehler_kennz);
  if (!kz.numeric()) {
    TVR_RECORD(st, DSBD100);
  } else {
    c.fehler_kz = kz.byte() - '0';
    if (c.fehler_kz > 1) TVR_RECORD(st, DSBD102);
    // An employer sends no returned records.
    if (c.fehler_kz == 1 && c.sender_kind == kAgdeu) TVR_RECORD(st, DSBDe25);
  }
  const FieldBytes anzahl = rec.field(kDsbd.fehler_anzahl);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DSBD120);
  } else {
    c.fehler_anzahl = anzahl.byte() - '0';
    if (c.fehler_anzahl > 0 && c.fehler_kz == 0) TVR_RECORD(st, DSBD122);
    if (c.fehler_anzahl == 0 && c.fehler_kz != 0) TVR_RECORD(st, DSBDv30);
  }
  return st.count;
}

// ---- the establishment ------------------------------------------------------------------------------

// Version 03 dates the event the report is about: a real date, zeros only
// for BTRKS, and a date that BTRAG must give.
int check_event_date(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  if (!c.v3()) {
    if (!rec.field(kDsbd.reserve_78).blank()) TVR_RECORD(st, DSBD160);
    return st.count;
  }
  const FieldBytes field = rec.field(kDsbdV3.datum_ereignis);
  const int event = field.numeric() ? parse_date_or_zero(field, kDateYmd) : -1;
  if (event < 0) {
    TVR_RECORD(st, DSBD150);
  } else if (event == 0 && c.procedure == kBtrag) {
    TVR_RECORD(st, DSBD152);
  } else if (event != 0 && c.procedure == kBtrks) {
    TVR_RECORD(st, DSBD154);
  }
  if (!rec.field(kDsbdV3.reserve_86).blank()) TVR_RECORD(st, DSBD160);
  return st.count;
}

int check_bbnras(CheckState& st, const Rec& rec) noexcept {
  const FieldBytes field = rec.field(kDsbd.bbnras);
  if (!is_blank(field, 8) && !valid_establishment_number(field)) TVR_RECORD(st, DSBD180);
  if (!is_blank(field + 8, 7)) TVR_RECORD(st, DSBD180);
  return st.count;
}

// GD of versions 01 and 02. A GD that is not two digits is not tested further
// and counts as 0.
int check_gd_v1(CheckState& st, FieldBytes field, DsbdContext& c) noexcept {
  if (!field.numeric()) {
    c.gd = 0;
    TVR_RECORD(st, DSBD200);
    return st.count;
  }
  const int gd = c.gd = digits_to_int(field, 2);
  const int p = c.procedure;
  if (before(c.date, kJun2012)) {
    if (gd != 1 && gd != 2) TVR_RECORD(st, DSBD202);
    if (gd == 2 && p != kBtrks) TVR_RECORD(st, DSBD204);
    return st.count;
  }
  if (gd == 1 || gd == 2) {
    if (one_of(p, kBtrag, kBtrkv, kBtrrv)) TVR_RECORD(st, DSBD206);
  } else if (gd == 3) {
    if (p == kBtrks) TVR_RECORD(st, DSBD204);
    if (p != kBtrkv) TVR_RECORD(st, DSBD208);
  } else if (in(gd, 11, 18)) {
    if (p == kBtrks) TVR_RECORD(st, DSBD204);
  } else {
    TVR_RECORD(st, DSBD202);
  }
  return st.count;
}

// GD of version 03: blank counts as 0; a GD that is neither blank nor two
// digits fails the procedure's rule as well.
int check_gd_v3(CheckState& st, FieldBytes field, DsbdContext& c) noexcept {
  if (field.blank()) {
    c.gd = 0;
  } else if (field.numeric()) {
    c.gd = digits_to_int(field, 2);
  } else {
    c.gd = -1;
    TVR_RECORD(st, DSBD200_GD);
  }
  const int gd = c.gd;
  switch (c.procedure) {
    case kBtrks:
      if (gd != 1 && gd != 2) TVR_RECORD(st, DSBD204);
      break;
    case kBtrag:
    case kBtrrv:
      if (gd != 0) TVR_RECORD(st, DSBD206);
      break;
    case kBtrkv:
      if (gd != 0 && gd != 3) TVR_RECORD(st, DSBD208_GD);
      break;
    default:
      break;
  }
  return st.count;
}

// WUKL, the economic class, belongs to the health insurers' reports of GD 02.
int check_wukl(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  const bool btrks = c.procedure == kBtrks;
  if (!rec.field(kDsbd.wukl).blank()) {
    if (c.procedure == kBtrag) TVR_RECORD(st, DSBD220);
    if (btrks && c.gd != 2 && !c.v3()) TVR_RECORD(st, DSBD222);
  } else if (btrks && c.gd == 2) {
    TVR_RECORD(st, DSBD224);
  }
  return st.count;
}

int check_name(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  const FieldBytes name = rec.field(kDsbd.firmenbezeichnung);
  if (!c.v3()) {
    if (name.blank()) TVR_RECORD(st, DSBD240);
    return st.count;
  }
  if (name.blank()) TVR_RECORD(st, DSBD240_NAMEBB1);
  if (name.ch() == ' ') TVR_RECORD(st, DSBD242);
  return st.count;
}

constexpr PlaceCodes kDsbdPlace{DSBD322, DSBD324, DSBD326, DSBD328, DSBD330,
                                kNoCode, DSBD332, DSBD334, kNoCode, DSBD320};
constexpr StreetCodes kDsbdStreet{DSBD366, DSBD360, DSBD362, DSBD364, DSBD368,
                                  DSBD370, DSBD372, DSBD374, DSBD376};
constexpr HouseNumberCodes kDsbdHouseNumber{DSBD400, DSBD402, DSBD404};

// E-MAIL-AP: a blank address is not checked.
int email_code(EmailResult r) noexcept {
  using R = EmailResult;
  switch (r) {
    case R::valid:
    case R::blank: return kNoCode;
    case R::bad_char: return DSBD580;
    case R::at_sign: return DSBD582;
  }
  return kNoCode;
}


// PLZ, ORT, STRASSE, HNR and the bytes behind them up to RUHEND or KENNZEND.
int check_address(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  const int charset = st.charset;
  if (postcode_malformed(rec.field(kDsbd.plz), charset, c.date)) TVR_RECORD(st, DSBD300);

  TVR_STOP_AT_NINE(
      record_mapped(st, place_code(check_ort(rec.field(kDsbd.ort), kDsbd.ort.width, 0, charset), kDsbdPlace)));

  const FieldBytes strasse = rec.field(kDsbd.strasse);
  if (c.v3() && strasse.blank()) TVR_RECORD(st, DSBD358);
  TVR_STOP_AT_NINE(
      record_mapped(st, street_code(check_strasse(strasse, strasse.width, 0, charset, c.date), kDsbdStreet)));

  TVR_STOP_AT_NINE(record_mapped(
      st, house_number_code(check_hausnummer(rec.field(kDsbd.hnr), kDsbd.hnr.width, charset), kDsbdHouseNumber)));

  if (!c.v3()) {
    const FieldBytes plzpo = rec.field(kDsbd.plzpo);
    if (!plzpo.blank() && postcode_malformed(plzpo, charset, c.date)) TVR_RECORD(st, DSBD420);
  } else {
    if (!rec.field(kDsbdV3.reserve_287).blank()) TVR_RECORD(st, DSBD410);
    if (!rec.field(kDsbdV3.reserve_297).blank()) TVR_RECORD(st, DSBD430);
  }
  return st.count;
}

// RUHEND (01, 02): the establishment is active ("A") or dormant ("R").
// KENNZEND (03): "A" or "B" for the end of the establishment, or blank.
int check_status(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  const char mark = rec.field(kDsbd.ruhend).ch();
  if (!c.v3()) {
    if (mark != 'A' && mark != 'R') TVR_RECORD(st, DSBD460);
    return st.count;
  }
  if (mark != 'A' && mark != 'B' && mark != ' ') {
    TVR_RECORD(st, DSBD460_KENNZEND);
    return st.count;
  }
  if (c.procedure == kBtrks && mark == ' ') TVR_RECORD(st, DSBD462);
  if (c.procedure == kBtrag && mark == 'A') TVR_RECORD(st, DSBD464);
  return st.count;
}

// ---- the contact person and the trailing fields ------------------------------------------------

int check_contact(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  if (!c.v3()) {
    if (!number_field_ok(rec.field(kDsbd.bbnrme), true)) TVR_RECORD(st, DSBD480);
  } else if (!rec.field(kDsbdV3.reserve_308).blank()) {
    TVR_RECORD(st, DSBD480_RESERVE);
  }

  // ANR-AP only where the caller's bytes reach beyond it.
  const char anrede = rec.field(kDsbd.anr_ap).ch();
  if (c.given > kDsbd.name_ap.offset && anrede != 'M' && anrede != 'W' && anrede != 'N' && anrede != ' ')
    TVR_RECORD(st, DSBD500);

  if (c.v3()) {
    if (rec.field(kDsbdV3.name_ap).blank()) TVR_RECORD(st, DSBD510);
    const FieldBytes tel = rec.field(kDsbdV3.tel_ap);
    if (tel.blank()) TVR_RECORD(st, DSBD520);
    if (!is_telephone_number(tel, tel.width)) TVR_RECORD(st, DSBD522);
    const FieldBytes fax = rec.field(kDsbdV3.fax_ap);
    if (!is_telephone_number(fax, fax.width)) TVR_RECORD(st, DSBD530);
  }

  const FieldBytes email = rec.field(kDsbd.email_ap);
  if (!email.blank()) {
    TVR_STOP_AT_NINE(record_mapped(st, email_code(check_email(email, email.width, st.charset))));
  }
  return st.count;
}

bool yes_or_no(char c) noexcept { return c == 'J' || c == 'N'; }

// BBNRKK (01, 02) or the three marks of what changed (03).
int check_health_insurer_or_changes(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  if (!c.v3()) {
    if (!number_field_ok(rec.field(kDsbd.bbnrkk), true)) TVR_RECORD(st, DSBD640);
    return st.count;
  }
  if (!yes_or_no(rec.field(kDsbdV3.kennzname).ch())) TVR_RECORD(st, DSBD600);
  if (!yes_or_no(rec.field(kDsbdV3.kennzanschrift).ch())) TVR_RECORD(st, DSBD610);
  if (!yes_or_no(rec.field(kDsbdV3.kennzansprech).ch())) TVR_RECORD(st, DSBD620);
  return st.count;
}

// PROD-ID and MOD-ID name the employer's payroll program: BTRAG must give
// them, the insurers' procedures must not.
int check_product(CheckState& st, const Rec& rec, const DsbdContext& c) noexcept {
  const FieldBytes prod = rec.field(kDsbd.prod_id);
  const FieldBytes mod = rec.field(kDsbd.mod_id);
  if (c.version == 1) {
    if (!prod.blank() || !mod.blank()) TVR_RECORD(st, DSBD660);
    return st.count;
  }
  const bool insurer = one_of(c.procedure, kBtrks, kBtrkv, kBtrrv);
  if (prod.blank() && c.procedure == kBtrag) TVR_RECORD(st, DSBD660_Feld);
  if (!prod.blank() && insurer) TVR_RECORD(st, DSBD665);
  if (mod.blank() && c.procedure == kBtrag) TVR_RECORD(st, DSBD670);
  if (!mod.blank() && insurer) TVR_RECORD(st, DSBD675);
  return st.count;
}

// A block marker "J" or "N"; anything else records `invalid` and counts as "N".
int read_marker(CheckState& st, FieldBytes field, bool* announced, int invalid) noexcept {
  *announced = field.ch() == 'J';
  if (!*announced && field.ch() != 'N') TVR_RECORD(st, invalid);
  return st.count;
}

int check_markers(CheckState& st, const Rec& rec, DsbdContext& c) noexcept {
  TVR_STOP_AT_NINE(read_marker(st, rec.field(kDsbd.mmka), &c.address, c.v3() ? DSBD680_MMPA : DSBD680));
  TVR_STOP_AT_NINE(read_marker(st, rec.field(kDsbd.mmtn), &c.dbtn, DSBD700));
  // The participation duties are reported by the health and pension insurers.
  if (c.dbtn && c.procedure != kBtrkv && c.procedure != kBtrrv) TVR_RECORD(st, DSBD702);
  if (!rec.field(kDsbd.reserve_536).blank()) TVR_RECORD(st, DSBD720);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

constexpr ChainStep<DsbdContext> kDsbdChain[] = {
    {"DBKA", [](const DsbdContext& c) noexcept { return c.address && !c.v3(); }, DSBD930,
     walk_fixed_block<check_dua_dbka, kDbkaLength, DsbdContext>, nullptr},
    {"DBPA", [](const DsbdContext& c) noexcept { return c.address && c.v3(); }, DSBD930_DBPA,
     walk_fixed_block<check_dua_dbpa, kDbpaLength, DsbdContext>, nullptr},
    {"DBTN", [](const DsbdContext& c) noexcept { return c.dbtn; }, DSBD932,
     walk_fixed_block<check_dua_dbtn, kDbtnLength, DsbdContext>, nullptr},
};

// The shortened minimums of the announced blocks, whatever the flags say.
int announced_minimum(const DsbdContext& c) noexcept {
  const int address = c.address ? (c.v3() ? kDbpaMinimum : kDbkaMinimum) : 0;
  return address + (c.dbtn ? kDbtnMinimum : 0);
}

}  // namespace

int check_dua_dsbd(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsbdContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;
  c.summary = summary;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsbdLength, kDsbdMinimum, false, DSBD910)) return st.count;
  c.given = arg.given;
  const Rec rec(arg.data, arg.given);

  if (!rec.field(kDsbd.kennung).equals("DSBD")) TVR_RECORD(st, DSBDv01);
  if (!one_of(sender_kind, kAgdeu, kKvdeu, kKvtwl, kKvtrv, kRvtkv, kRvtba)) TVR_RECORD(st, DSBD004);
  c.procedure = procedure_of(rec.field(kDsbd.verfahren));
  if (c.procedure == kNoProcedure) TVR_RECORD(st, DSBDv05);
  TVR_STOP_AT_NINE(check_party_number(st, rec.field(kDsbd.absendernummer), c, DSBD020, DSBD022,
                                      summary ? summary + 5 : nullptr, DSBDv10));
  TVR_STOP_AT_NINE(
      check_party_number(st, rec.field(kDsbd.empfaengernummer), c, DSBD040, DSBD042, nullptr, kNoCode));

  // Without an allowed version the layout is unknown: the check ends.
  c.version = read_version(st, rec.field(kDsbd.versions_nr), c.date);
  if (c.version == 0) return st.count;

  CreationStamp stamp{};
  TVR_STOP_AT_NINE(
      check_creation_stamp(st, rec.field(kDsbd.datum_erstellung), c.date, kCreationCodes, &stamp));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  if (!number_field_ok(rec.field(kDsbd.betriebsnummer), false)) TVR_RECORD(st, DSBD140);
  TVR_STOP_AT_NINE(check_event_date(st, rec, c));
  TVR_STOP_AT_NINE(check_bbnras(st, rec));
  TVR_STOP_AT_NINE(c.v3() ? check_gd_v3(st, rec.field(kDsbd.gd), c)
                          : check_gd_v1(st, rec.field(kDsbd.gd), c));
  TVR_STOP_AT_NINE(check_wukl(st, rec, c));
  TVR_STOP_AT_NINE(check_name(st, rec, c));
  TVR_STOP_AT_NINE(check_address(st, rec, c));
  TVR_STOP_AT_NINE(check_status(st, rec, c));
  TVR_STOP_AT_NINE(check_contact(st, rec, c));
  TVR_STOP_AT_NINE(check_health_insurer_or_changes(st, rec, c));
  TVR_STOP_AT_NINE(check_product(st, rec, c));
  TVR_STOP_AT_NINE(check_markers(st, rec, c));

  // Too few bytes for the announced blocks is recorded; the walk then finds
  // a block missing or short.
  if (!holds_announced_blocks(arg, kDsbdLength, announced_minimum(c))) TVR_RECORD(st, DSBD910);

  ChainCursor chain(arg.data, arg.given, kDsbdLength);
  if (!walk_chain<kDsbdChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSBD910);
}

}  // namespace tvr::dua
