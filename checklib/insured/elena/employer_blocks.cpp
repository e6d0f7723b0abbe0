// The ELENA employer and further data blocks DBAG, DBAB, DBAS, DBZD, DBNB and
// DBHA. In a cancellation after 20100913 the blocks are tested only for
// length and KENNUNG.
#include "insured/elena/employer_blocks.h"

#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/person_blocks.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "insured/elena/block_fields.h"
#include "insured/elena/elena.h"

namespace tvr::elena {
namespace {

// The first day the training dates may name.
inline constexpr int kTrainingFrom = 20100101;

// A cancellation after 20100913 is tested only for length and KENNUNG.
constexpr bool fields_skipped(bool cancellation, int date) noexcept {
  // A cancellation processed up to and including 20100913 still gets every field rule; only a
  // later processing date cuts the check short after KENNUNG.
  return cancellation && after(date, kSep13_2010);
}

// An amount of 10 characters with two decimals: -1.0 when not numeric.
double amount_of(const FieldBytes& f) noexcept { return digits_to_decimal(f, f.width, 2); }

// ---- DBAG --------------------------------------------------------------------

// AGPLZ: a bad character passes.
constexpr PostcodeCodes kAgplzCodes{DBAG020, DBAG020, kNoCode, DBAG024, DBAG026};
// AGORT, by check_agort's results.
constexpr PlaceCodes kAgortCodes{
    .doubled_special = DBAG120,
    .three_equal = DBAG121,
    .bad_first = DBAG124,
    .too_short = DBAG130,
    .bad_char = kNoCode,
    .bad_char_foreign = kNoCode,
    .dot_not_after_letter = DBAG128,
    .bad_last = kNoCode,
    .bad_last_foreign = kNoCode,
    .missing = DBAG118,
    .bad_last_agort = DBAG144,
    .bad_char_agort = DBAG126,
};
// AGSTR: a blank street passes.
constexpr StreetCodes kAgstrCodes{DBAG158, DBAG150, DBAG151, DBAG156, DBAG160,
                                  DBAG162, DBAG164, DBAG166, DBAG168};
// The house number and address supplement codes go to house_number_code and adrzu_code in
// check_elena_dbag, which turn a check result into the code to record.
constexpr HouseNumberCodes kAghausnrCodes{DBAG170, DBAG174, DBAG176};
constexpr AdrzuCodes kAgadrzuCodes{DBAG180, DBAG181, DBAG184, DBAG185, DBAG188};

// ---- DBAB --------------------------------------------------------------------

// BPLZ: two hyphens in a row pass.
constexpr PostcodeCodes kBplzCodes{DBAB018, DBAB020, DBAB022, kNoCode, DBAB026};
// BORT: a blank place passes; a bad last character of any place shares a code.
constexpr PlaceCodes kBortCodes{DBAB120, DBAB121, DBAB124, DBAB130, DBAB126,
                                DBAB140, DBAB128, DBAB144, DBAB144, kNoCode};

// ---- DBZD --------------------------------------------------------------------

// A digits field of DBZD with the sign field before it (sign code kNoCode:
// none).
struct DbzdAmount {
  Field sign;
  // kNoCode here means the amount has no sign field, and the loop in check_elena_dbzd then skips
  // the sign test.
  int sign_code;
  Field digits;
  int digits_code;
};
// A zero-width field at offset 0 that is never read: every entry using it has sign_code kNoCode,
// and the && in the loop stops before field_at.
constexpr Field kNoSign{0, 0};
// Six amounts carry a sign byte before their digits and five do not; each sign and each digits
// field is tested on its own. FIBR has no sign and is checked apart from this table, through
// amount_of.
constexpr DbzdAmount kDbzdAmounts[] = {
    {kDbzd.vpaulsb, DBZD089, kDbzd.paulsb, DBZD090},     {kDbzd.vpaulger, DBZD099, kDbzd.paulger, DBZD100},
    {kDbzd.vpaulso, DBZD109, kDbzd.paulso, DBZD110},     {kNoSign, kNoCode, kDbzd.agfreiwkv, DBZD120},
    {kNoSign, kNoCode, kDbzd.agfreiwpv, DBZD130},        {kNoSign, kNoCode, kDbzd.byfreiwkvlfe, DBZD140},
    {kNoSign, kNoCode, kDbzd.byfreiwpvlfe, DBZD150},     {kNoSign, kNoCode, kDbzd.pbrvbervers, DBZD160},
    {kDbzd.vlstpau, DBZD169, kDbzd.lstpau, DBZD170},     {kDbzd.vsolipau, DBZD179, kDbzd.solipau, DBZD180},
    {kDbzd.vkistpau, DBZD189, kDbzd.kistpau, DBZD190},
};

// ---- DBNB --------------------------------------------------------------------

struct WeeklyHours {
  Field field;
  int code;
};
// Each of the six weeks records its own code, so a block with several bad weeks can record several
// errors before the count reaches nine.
constexpr WeeklyHours kWeeklyHours[] = {
    {kDbnb.stu1kw, DBNB010}, {kDbnb.stu2kw, DBNB020}, {kDbnb.stu3kw, DBNB030},
    {kDbnb.stu4kw, DBNB040}, {kDbnb.stu5kw, DBNB050}, {kDbnb.stu6kw, DBNB060},
};

}  // namespace

int check_elena_dbag(CheckState& st, const char* block, int remaining, int date, bool cancellation,
                     int version) noexcept {
  // Any version other than 1 takes the version 02 length of 378 bytes.
  const int full = version == 1 ? kDbagV01Length : kDbagV02Length;
  if (!check_block_length(st, remaining, full, kDbagMinimum, DBAG910)) return st.count;
  // The view is sized for the longer version so both layouts fit, but it is given at most the
  // version's length. Example: version 1 with 600 bytes remaining hands it only 348, so the bytes
  // of the next block are never read as this block's e-mail.
  const PaddedView<kDbagV02Length> b(block, remaining < full ? remaining : full);
  // KENNUNG is read through the version 01 layout; the head's offsets are the same in both
  // versions.
  if (!b.field(kDbagV01.kennung).equals("DBAG")) return record_error(st, DBAG001);
  if (fields_skipped(cancellation, date)) return st.count;
  const int charset = st.charset;

  if (b.field(kDbagV01.name1ag).blank()) TVR_RECORD(st, DBAG010);
  // AGLDKZ: its kind steers the place and street rules.
  const FieldBytes country = b.field(kDbagV01.agldkz);
  // code_length starts at the full width and kind at Germany; check_laenderkennzeichen may change
  // both. The postcode check then uses code_length, and the place and street checks use kind.
  int code_length = country.width;
  int kind = kCountryGermany;
  // Only an unlisted key records an error; every other result passes here.
  if (check_laenderkennzeichen(country, &code_length, &kind, date) == CountryCodeResult::unlisted)
    TVR_RECORD(st, DBAG012);
  const FieldBytes plz = b.field(kDbagV01.agplz);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(check_postleitzahl(plz, plz.width, country, code_length, charset, date), kAgplzCodes)));
  const FieldBytes ort = b.field(kDbagV01.agort);
  TVR_STOP_AT_NINE(record_mapped(st, place_code(check_agort(ort, ort.width, kind, charset), kAgortCodes)));
  const FieldBytes str = b.field(kDbagV01.agstr);
  TVR_STOP_AT_NINE(
      record_mapped(st, street_code(check_strasse(str, str.width, kind, charset, date), kAgstrCodes)));
  const FieldBytes nr = b.field(kDbagV01.aghausnr);
  TVR_STOP_AT_NINE(record_mapped(st, house_number_code(check_hausnummer(nr, nr.width, charset), kAghausnrCodes)));
  const FieldBytes adrzu = b.field(kDbagV01.agadrzu);
  TVR_STOP_AT_NINE(record_mapped(st, adrzu_code(check_adrzu(adrzu, adrzu.width, charset), kAgadrzuCodes)));
  if (b.field(kDbagV01.agap).blank()) TVR_RECORD(st, DBAG190);
  if (b.field(kDbagV01.agtel).blank()) TVR_RECORD(st, DBAG195);
  // AGEMAIL over the width of the version; blank allowed.
  const FieldBytes email = b.field(version == 1 ? kDbagV01.agemail : kDbagV02.agemail);
  switch (check_email(email, email.width, charset)) {
    case EmailResult::valid:
    case EmailResult::blank: break;
    case EmailResult::bad_char: TVR_RECORD(st, DBAG205); break;
    case EmailResult::at_sign: TVR_RECORD(st, DBAG210); break;
  }
  return st.count;
}

int check_elena_dbab(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbabLength, kDbabMinimum, DBAB910)) return st.count;
  // A shortened block is given only its remaining bytes, which may be as few as the 4 of KENNUNG.
  const PaddedView<kDbabLength> b(block, remaining);
  if (!b.field(kDbab.kennung).equals("DBAB")) return record_error(st, DBAB001);
  if (fields_skipped(cancellation, date)) return st.count;
  const int charset = st.charset;

  // BORTLDKZ: unlisted, or a former state ("YU...", "SCG").
  const FieldBytes country = b.field(kDbab.bortldkz);
  int code_length = country.width;
  int kind = kCountryGermany;
  // A key that stands for no abode passes without an error.
  switch (check_laenderkennzeichen(country, &code_length, &kind, date)) {
    case CountryCodeResult::unlisted: TVR_RECORD(st, DBAB012); break;
    case CountryCodeResult::listed:
      if (former_country_code(country, code_length, false)) TVR_RECORD(st, DBAB013);
      break;
    case CountryCodeResult::no_abode: break;
  }
  const FieldBytes plz = b.field(kDbab.bplz);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(check_postleitzahl(plz, plz.width, country, code_length, charset, date), kBplzCodes)));
  const FieldBytes ort = b.field(kDbab.bort);
  // A blank place is never handed to check_ort.
  if (!ort.blank())
    TVR_STOP_AT_NINE(record_mapped(st, place_code(check_ort(ort, ort.width, kind, charset), kBortCodes)));
  return st.count;
}

int check_elena_dbas(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept {
  // The minimum equals the length, so a DBAS is never shortened, and its fields are read straight
  // from the block through field_at.
  if (!check_block_length(st, remaining, kDbasLength, kDbasLength, DBAS910)) return st.count;
  const FieldBytes kennung = field_at(block, kDbas.kennung);
  if (!kennung.equals("DBAS")) return record_error(st, DBAS001);
  if (fields_skipped(cancellation, date)) return st.count;

  // MMARTAS 1: training under way, its begin and planned end; 2: ended.
  const char kind = field_at(block, kDbas.mmartas).ch();
  if (kind != '1' && kind != '2') TVR_RECORD(st, DBAS010);
  const FieldBytes asbeg = field_at(block, kDbas.asbeg);
  // begin stays -1 unless MMARTAS is 1 and ASBEG is a valid date, and -1 switches off the order
  // test against ASVOREND.
  int begin = -1;
  // Every date field must be numeric whatever MMARTAS says; the dates are parsed only for the kind
  // they belong to. So with an invalid MMARTAS only the numeric tests run.
  if (!asbeg.numeric()) {
    TVR_RECORD(st, DBAS020);
  } else if (kind == '1') {
    begin = parse_date(asbeg, kDateYmd);
    if (begin < 0) TVR_RECORD(st, DBAS030);
  }
  const FieldBytes asvorend = field_at(block, kDbas.asvorend);
  if (!asvorend.numeric()) {
    TVR_RECORD(st, DBAS040);
  } else if (kind == '1') {
    const int end = parse_date(asvorend, kDateYmd);
    if (end < 0) {
      TVR_RECORD(st, DBAS050);
    } else {
      if (end < kTrainingFrom) TVR_RECORD(st, DBAS060);
      // The planned end must come strictly after the begin. Example: ASBEG 20100301 and ASVOREND
      // 20100301 records DBAS070.
      if (begin >= 0 && end <= begin) TVR_RECORD(st, DBAS070);
    }
  }
  const FieldBytes tatasend = field_at(block, kDbas.tatasend);
  if (!tatasend.numeric()) {
    TVR_RECORD(st, DBAS090);
  } else if (kind == '2') {
    const int ended = parse_date(tatasend, kDateYmd);
    if (ended < 0) {
      TVR_RECORD(st, DBAS100);
    } else if (ended < kTrainingFrom) {
      TVR_RECORD(st, DBAS110);
    }
  }
  return st.count;
}

// The unnamed int is PERSGR, which this check ignores.
int check_elena_dbzd(CheckState& st, const char* block, int remaining, int sender_kind, int, int date,
                     bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbzdLength, kDbzdLength, DBZD910)) return st.count;
  if (!field_at(block, kDbzd.kennung).equals("DBZD")) return record_error(st, DBZDz01);
  if (fields_skipped(cancellation, date)) return st.count;
  // The additional data come only in files with earnings data.
  if (sender_kind != kAgele && sender_kind != kZsele) TVR_RECORD(st, DBZD004);

  // amount_of answers -1.0 for a non-numeric FIBR, so a negative result means the field is not
  // numeric.
  if (amount_of(field_at(block, kDbzd.fibr)) < 0.0) TVR_RECORD(st, DBZD040);
  for (const DbzdAmount& a : kDbzdAmounts) {
    if (a.sign_code != kNoCode && !is_sign(field_at(block, a.sign).ch())) TVR_RECORD(st, a.sign_code);
    if (!field_at(block, a.digits).numeric()) TVR_RECORD(st, a.digits_code);
  }
  // AZAEGR: the reason of the change, 8 from 20100701; AZVG: its number of
  // days, 0000 only where the reason needs none.
  const int reason = digit_of(field_at(block, kDbzd.azaegr).ch());
  // digit_of gives a negative value for a non-digit. Reason 8 is refused before 20100701.
  if (reason < 0 || reason > 8 || (reason == 8 && before(date, kJul2010))) TVR_RECORD(st, DBZD202);
  const FieldBytes azvg = field_at(block, kDbzd.azvg);
  if (!azvg.numeric()) {
    TVR_RECORD(st, DBZD210);
  } else if (azvg.equals("0000") && reason != 0 && reason != 7 &&
             !(from(date, kJul2010) && (reason == 8 || reason < 0))) {
    TVR_RECORD(st, DBZD212);
  }
  return st.count;
}

int check_elena_dbnb(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept {
  // A block may stop after its 28th byte, so only the fields of those bytes are read.
  if (!check_block_length(st, remaining, kDbnbLength, kDbnbMinimum, DBNB910)) return st.count;
  if (!field_at(block, kDbnb.kennung).equals("DBNB")) return record_error(st, DBNB001);
  if (fields_skipped(cancellation, date)) return st.count;
  // The weekly hours lie within the 28 bytes every DBNB holds.
  for (const WeeklyHours& w : kWeeklyHours)
    if (!field_at(block, w.field).numeric()) TVR_RECORD(st, w.code);
  return st.count;
}

int check_elena_dbha(CheckState& st, const char* block, int remaining, int date, bool cancellation) noexcept {
  if (!check_block_length(st, remaining, kDbhaLength, kDbhaLength, DBHA910)) return st.count;
  if (!field_at(block, kDbha.kennung).equals("DBHA")) return record_error(st, DBHA001);
  if (fields_skipped(cancellation, date)) return st.count;

  const FieldBytes urltage = field_at(block, kDbha.urltage);
  if (!urltage.numeric()) {
    TVR_RECORD(st, DBHA010);
  } else if (urltage.equals("000")) {
    TVR_RECORD(st, DBHA012);
  }
  if (!field_at(block, kDbha.tatsurltage).numeric()) TVR_RECORD(st, DBHA020);
  // A non-numeric URLEG gives -1.0, which records DBHA030 and can never count as paid holiday pay
  // in the test below.
  const double urleg = amount_of(field_at(block, kDbha.urleg));
  if (urleg < 0.0) TVR_RECORD(st, DBHA030);
  // URLEGGEZ: 0 not paid, 1 or 2 paid; holiday pay above 0 has been paid.
  const int paid = digit_of(field_at(block, kDbha.urleggez).ch());
  if (paid < 0 || paid > 2) {
    TVR_RECORD(st, DBHA042);
  } else if (paid == 0 && urleg > 0.0) {
    TVR_RECORD(st, DBHA044);
  }
  return st.count;
}

}  // namespace tvr::elena
