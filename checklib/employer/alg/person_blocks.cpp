// The ALG blocks every certificate carries: DBNA and DBAN, the shared name
// and address block checks driven by ALG's profiles; DBAG, the employer with
// its contact persons; DBAB, a differing workplace. Each core check's result
// maps to an ALG code through a table of the block's codes.
#include "employer/alg/person_blocks.h"

#include "core/countries.h"
#include "core/names.h"
#include "core/person_blocks.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "employer/alg/alg.h"

namespace tvr::alg {
namespace {

PersonBlockArgs args_of(const CertificateContext& c) noexcept { return {c.sender_kind, c.date, 0}; }

// ---- DBNA --------------------------------------------------------------------

// The insurance bodies towards the employers (SenderKinds 6 to 15) and the
// employer towards the agency give names of at least two characters (the
// family name before 20140601 only).
bool short_names_refused(const PersonBlockArgs& a) noexcept { return in(a.sender_kind, 6, 15) || a.sender_kind == kAgtba; }

// The name codes; a blank family or first name, and a short first name, have
// their own codes before 20150101. Every fault of VORSATZWORT and of
// NAMENSZUSATZ is one code.
constexpr DbnaCodes dbna_codes(int fmna_blank, int vona_blank) noexcept {
  return {
      .fmna = {fmna_blank, DBNA010, DBNA011, DBNA012, DBNA014, DBNA015, DBNA016, DBNA018, DBNA020, DBNA022, DBNA021},
      .vona = {vona_blank, DBNA030, DBNA031, DBNA032, DBNA034, DBNA036, DBNA036, DBNA038, DBNA035, DBNA037},
      .vosa = {DBNA050, DBNA050, DBNA050, DBNA050, DBNA050},
      .nazu = {DBNA070, DBNA070, DBNA070, DBNA070, DBNA070},
      .titel = {DBNA080, DBNA081, DBNA082, DBNA084, DBNA086, DBNA088, DBNA089},
  };
}

constexpr DbnaProfile kAlgDbna{
    .minimum = kDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameAlg,
    .codes = dbna_codes(DBNA007, DBNA029),
    .codes_switch = kJan2015,
    .codes_from_switch = dbna_codes(DBNA005, DBNA028),
    .both_plus = DBNA039,
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .short_family_name_before = kJun2014,
    .short_first_name = DBNA029,
    .short_first_name_from_switch = DBNA028,
};

// ---- DBAN --------------------------------------------------------------------

// The senders that may give an address without fixed abode ("OFW").
bool ofw_sender(const PersonBlockArgs& a) noexcept {
  return in(a.sender_kind, 5, 9) || one_of(a.sender_kind, 18, 19, kAgtba) || in(a.sender_kind, 38, 40);
}

constexpr DbanProfile kAlgDban{
    .minimum = kAddressMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = {.laenderkennz = {DBAN012, DBAN013, DBAN012},
              .plz = {DBAN018, DBAN020, DBAN022, DBAN024, DBAN026},
              .ort = {DBAN120, DBAN121, DBAN124, DBAN130, DBAN126, DBAN140, DBAN128, DBAN132, DBAN144, DBAN118},
              .strasse = {DBAN158, DBAN150, DBAN151, DBAN156, DBAN160, DBAN162, DBAN164, DBAN166, DBAN168, DBAN154},
              .hausnummer = {DBAN170, DBAN174, DBAN176},
              .adrzu = {DBAN180, DBAN181, DBAN184, DBAN185, DBAN188}},
    .no_abode_senders = ofw_sender,
    .sud_former_from = kDec2012,
    .adrzu_before = kJan2015,
};

// ---- DBAG and DBAB: the establishment addresses -------------------------------

// A country code as the establishment blocks read it: a code not in the list
// of the date, or one of a former state; "OFW" passes. `length` and `kind`
// receive the code's trimmed length and CountryKind for the fields after it.
int check_country(CheckState& st, FieldBytes code, int date, int unlisted, int former, int* length,
                  int* kind) noexcept {
  *length = code.width;
  *kind = 0;
  const CountryCodeResult result = check_laenderkennzeichen(code, length, kind, date);
  if (result == CountryCodeResult::unlisted) TVR_RECORD(st, unlisted);
  if (result == CountryCodeResult::listed && former_country_code(code, *length, from(date, kDec2012)))
    TVR_RECORD(st, former);
  return st.count;
}

constexpr PostcodeCodes kDbagPostcode{DBAG020, DBAG020, DBAG024, DBAG024, DBAG026};
constexpr PlaceCodes kDbagPlace{DBAG120, DBAG121, DBAG124, DBAG130, DBAG126,
                                DBAG126, DBAG128, DBAG126, DBAG144, DBAG130};
// AGSTR: a blank street of a foreign address shares the code of doubled
// special characters.
constexpr StreetCodes kDbagStreet{DBAG158, DBAG150, DBAG151, DBAG156, DBAG160,
                                  DBAG162, DBAG164, DBAG166, DBAG168, DBAG150};
constexpr HouseNumberCodes kDbagHouseNumber{DBAG170, DBAG174, DBAG176};
constexpr AdrzuCodes kDbagAdrzu{DBAG180, DBAG181, DBAG184, DBAG185, DBAG188};

// DBAB: a blank place is judged with the postcode (below), not by the table.
constexpr PostcodeCodes kDbabPostcode{DBAB018, DBAB020, DBAB022, DBAB022, DBAB026};
constexpr PlaceCodes kDbabPlace{DBAB120, DBAB121, DBAB124, DBAB130, DBAB126,
                                DBAB140, DBAB128, DBAB126, DBAB144, kNoCode};

// A contact person's e-mail address: blank, or valid and (where
// `contact_missing`) not without its contact person.
struct ContactEmailCodes {
  int bad_char, at_sign, without_contact;
};
int check_contact_email(CheckState& st, FieldBytes email, int charset, bool contact_missing,
                        const ContactEmailCodes& codes) noexcept {
  switch (check_email(email, email.width, charset)) {
    case EmailResult::bad_char: TVR_RECORD(st, codes.bad_char); break;
    case EmailResult::at_sign: TVR_RECORD(st, codes.at_sign); break;
    case EmailResult::valid:
      if (contact_missing) TVR_RECORD(st, codes.without_contact);
      break;
    case EmailResult::blank: break;
  }
  return st.count;
}

}  // namespace

int check_alg_dbna(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept {
  return check_dbna<kAlgDbna>(st, block, remaining, args_of(c), nullptr);
}

int check_alg_dban(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept {
  return check_dban<kAlgDban>(st, block, remaining, args_of(c));
}

int check_alg_dbag(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbagLength, kAddressMinimum, DBAG910)) return st.count;
  const PaddedView<kDbagLength> b(block, remaining);
  if (!b.field(kDbag.kennung).equals("DBAG")) return record_error(st, DBAG001);
  const int charset = st.charset;
  const int date = c.date;

  if (b.field(kDbag.name1ag).blank()) TVR_RECORD(st, DBAG010);
  const FieldBytes country = b.field(kDbag.agldkz);
  int code_length = 0;
  int country_kind = 0;
  TVR_STOP_AT_NINE(check_country(st, country, date, DBAG012, DBAG013, &code_length, &country_kind));
  const FieldBytes plz = b.field(kDbag.agplz);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(check_postleitzahl(plz, plz.width, country, code_length, charset, date), kDbagPostcode)));
  const FieldBytes ort = b.field(kDbag.agort);
  TVR_STOP_AT_NINE(record_mapped(st, place_code(check_ort(ort, ort.width, country_kind, charset), kDbagPlace)));
  const FieldBytes strasse = b.field(kDbag.agstr);
  TVR_STOP_AT_NINE(record_mapped(
      st, street_code(check_strasse(strasse, strasse.width, country_kind, charset, date), kDbagStreet)));
  const FieldBytes nr = b.field(kDbag.aghausnr);
  TVR_STOP_AT_NINE(record_mapped(st, house_number_code(check_hausnummer(nr, nr.width, charset), kDbagHouseNumber)));
  if (before(date, kJan2015)) {
    const FieldBytes adrzu = b.field(kDbag.agadrzu);
    TVR_STOP_AT_NINE(record_mapped(st, adrzu_code(check_adrzu(adrzu, adrzu.width, charset), kDbagAdrzu)));
  }

  // The contact persons: at least one; from 20150101 each given one with
  // its telephone, and an e-mail address only beside its contact person.
  const bool from_2015 = from(date, kJan2015);
  const bool ape_blank = b.field(kDbag.agape).blank();
  const bool app_blank = b.field(kDbag.agapp).blank();
  const bool tele_blank = b.field(kDbag.agtele).blank();
  if (ape_blank && app_blank) TVR_RECORD(st, from_2015 ? DBAG240 : DBAG221);
  if (from_2015 && tele_blank && !ape_blank) TVR_RECORD(st, DBAG228);
  if (b.field(kDbag.agtelp).blank()) {
    if (!from_2015 && tele_blank) TVR_RECORD(st, DBAG224);
    if (from_2015 && !app_blank) TVR_RECORD(st, DBAG230);
  }
  TVR_STOP_AT_NINE(check_contact_email(st, b.field(kDbag.agemaile), charset, from_2015 && ape_blank,
                                       {DBAG205, DBAG210, DBAG232}));
  TVR_STOP_AT_NINE(check_contact_email(st, b.field(kDbag.agemailp), charset, from_2015 && app_blank,
                                       {DBAG215, DBAG216, DBAG234}));
  return st.count;
}

int check_alg_dbab(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbabLength, kAddressMinimum, DBAB910)) return st.count;
  const PaddedView<kDbabLength> b(block, remaining);
  if (!b.field(kDbab.kennung).equals("DBAB")) return record_error(st, DBAB001);
  const int charset = st.charset;
  const int date = c.date;

  const FieldBytes country = b.field(kDbab.bortldkz);
  int code_length = 0;
  int country_kind = 0;
  TVR_STOP_AT_NINE(check_country(st, country, date, DBAB012, DBAB013, &code_length, &country_kind));
  const FieldBytes plz = b.field(kDbab.bplz);
  const PostcodeResult postcode = check_postleitzahl(plz, plz.width, country, code_length, charset, date);
  TVR_STOP_AT_NINE(record_mapped(st, postcode_code(postcode, kDbabPostcode)));
  // BORT: a blank place passes beside a blank postcode that its check let
  // pass (a foreign one), and is refused otherwise.
  const FieldBytes ort = b.field(kDbab.bort);
  const PlaceResult place = check_ort(ort, ort.width, country_kind, charset);
  if (place == PlaceResult::missing) {
    const bool postcode_passed_blank =
        plz.blank() && postcode != PostcodeResult::missing && postcode != PostcodeResult::malformed;
    if (!postcode_passed_blank) TVR_RECORD(st, DBAB122);
  } else {
    TVR_STOP_AT_NINE(record_mapped(st, place_code(place, kDbabPlace)));
  }
  return st.count;
}

}  // namespace tvr::alg
