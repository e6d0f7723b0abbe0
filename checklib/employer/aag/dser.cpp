// DSER, the employer's claim: the fixed part checked top to bottom (its
// common bytes 0-199, then the bytes from 200 on of the record's version),
// then the reimbursement blocks DBAU, DBBT and DBZU, the rules on the last
// cancellation flag, the shared blocks DBBV, DBNA, DBAN, DBAA and DBBF, the
// 354-byte DBFE blocks and the tail.
//
// The fixed length L goes by the processing date (223 before 20160331, 455
// from then), while the walk starts at the fixed length of the record's own
// version (223 for 01-03, 455 for 04 and 05): in the windows where both
// lengths' versions are accepted the length argument comes back as L plus
// the blocks.
#include "employer/aag/dser.h"

#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/vsnr_codes.h"
#include "employer/aag/aag.h"

namespace tvr::aag {
namespace {

using DserView = PaddedView<kDserV04Length>;

constexpr int fixed_length(int version) noexcept { return version >= 4 ? kDserV04Length : kDserLength; }

// ---- the DataBlockChain ---------------------------------------------------------------

bool has_dbau(const DserContext& c) noexcept { return c.mmdbau == 'J'; }
bool has_dbbt(const DserContext& c) noexcept { return c.mmdbbt == 'J'; }
bool has_dbzu(const DserContext& c) noexcept { return c.mmdbzu == 'J'; }
bool has_dbbv(const DserContext& c) noexcept { return c.mmdbbv == 'J'; }
bool has_dbna(const DserContext& c) noexcept { return c.mmdbna == 'J'; }
bool has_dban(const DserContext& c) noexcept { return c.mmdban == 'J'; }
bool has_dbaa(const DserContext& c) noexcept { return c.mmdbaa == 'J'; }
bool has_dbbf(const DserContext& c) noexcept { return c.blocks.version == 4 && c.mmdbbf == 'J'; }

// The reimbursement blocks move the walk by their length in the record's
// version.
int walk_dbau(CheckState& st, const char* b, int r, DserContext& c, int* len) noexcept {
  *len = dbau_length(c.blocks.version);
  return check_aag_dbau(st, b, r, c);
}
int walk_dbbt(CheckState& st, const char* b, int r, DserContext& c, int* len) noexcept {
  *len = dbbt_length(c.blocks.version);
  return check_aag_dbbt(st, b, r, c);
}
int walk_dbzu(CheckState& st, const char* b, int r, DserContext& c, int* len) noexcept {
  *len = dbzu_length(c.blocks.version);
  return check_aag_dbzu(st, b, r, c);
}

// After each reimbursement block of versions 04 and 05: a refused
// DATENSATZ-ID is recorded for every block that is not cancelled.
int datensatz_id_rule(CheckState& st, DserContext& c) noexcept {
  if (c.blocks.version >= 4 && c.datensatz_id_refused && c.blocks.cancellation == 0) TVR_RECORD(st, DSER260);
  return st.count;
}

// The shared blocks take the values every block reads.
template <int (*Check)(CheckState&, const char*, int, AagBlockContext&) noexcept>
int shared_block(CheckState& st, const char* b, int r, DserContext& c) noexcept {
  return Check(st, b, r, c.blocks);
}

// DBBF moves the walk by its head and the entries its count names.
int walk_dbbf(CheckState& st, const char* b, int r, DserContext& c, int* len) noexcept {
  const int rc = check_aag_dbbf(st, b, r, c.blocks);
  *len = dbbf_length(c.blocks.dbbf_count);
  return rc;
}

// Block, announced, missing code, check, rule after the block.
constexpr ChainStep<DserContext> kReimbursementChain[] = {
    {"DBAU", has_dbau, DSER181, walk_dbau, datensatz_id_rule},
    {"DBBT", has_dbbt, DSER191, walk_dbbt, datensatz_id_rule},
    {"DBZU", has_dbzu, DSER201, walk_dbzu, datensatz_id_rule},
};
constexpr ChainStep<DserContext> kSharedChain[] = {
    {"DBBV", has_dbbv, DSER211, walk_fixed_block<shared_block<check_aag_dbbv>, kDbbvLength, DserContext>,
     nullptr},
    {"DBNA", has_dbna, DSER221, walk_fixed_block<shared_block<check_aag_dbna>, kDbnaLength, DserContext>,
     nullptr},
    {"DBAN", has_dban, DSER231, walk_fixed_block<shared_block<check_aag_dban>, kDbanLength, DserContext>,
     nullptr},
    {"DBAA", has_dbaa, DSER232, walk_fixed_block<shared_block<check_aag_dbaa>, kDbaaLength, DserContext>,
     nullptr},
    {"DBBF", has_dbbf, DSER276, walk_dbbf, nullptr},
};

// ---- the fixed part ---------------------------------------------------------------------

// VERSIONS-NR by processing date: the version accepted, or the code naming the
// version to use.
int version_code(int version, int date) noexcept {
  const bool accepted =
      (version == 1 && before(date, kJan2013)) || (version == 2 && within(date, kJan2013, kFeb2014End)) ||
      (version == 3 && within(date, kJan2014, kMar2016End)) ||
      (version == 4 && within(date, kJan2016, kMar2017End)) || (version == 5 && from(date, kJan2017));
  if (accepted) return kNoCode;
  // A known version too early names the one before it, too late the one
  // after it; any other number the version of the date.
  switch (version) {
    case 1:
      return DSER041_;
    case 2:
      return before(date, kJan2013) ? DSER041 : DSER041_dot_;
    case 3:
      return before(date, kJan2014) ? DSER041_ : DSER041_minus_;
    case 4:
      return before(date, kJan2016) ? DSER041_dot_ : DSER041_plus_;
    case 5:
      return DSER041_minus_;
    default:
      break;
  }
  if (before(date, kJan2013)) return DSER041;
  if (before(date, kJan2014)) return DSER041_;
  if (before(date, kJan2016)) return DSER041_dot_;
  if (before(date, kJan2017)) return DSER041_minus_;
  return DSER041_plus_;
}

// ABSENDERNUMMER (bytes 9-23): a valid number (an A number from 20180101);
// from an employer (AGAAG) it repeats the header's sender. The 7 blanks
// behind the number are a rule of their own.
int check_sender(CheckState& st, const DserView& rec, const DserContext& c, const char* summary) noexcept {
  const FieldBytes field = rec.field(kDser.absendernummer);
  const NumberField number = read_number_field(field, c.blocks.date);
  if (check_number_field(number, kBbnrOrdinaryPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSER020);
  if (number.readable() && c.blocks.sender_kind == kAgaag && summary &&
      !same_as_summary(field, summary, kSummary.absendernummer))
    TVR_RECORD(st, DSERv15);
  if (!number.tail_blank) TVR_RECORD(st, DSER020);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): a valid number or 0. A refused receiver
// counts as 0 for the BBNR-KK rule.
int check_receiver(CheckState& st, const DserView& rec, int date, int* receiver) noexcept {
  const NumberField number = read_number_field(rec.field(kDser.empfaengernummer), date);
  const bool valid =
      number.readable() && ((!number.a_number && number.value == 0) ||
                            check_number_field(number, kBbnrOrdinaryPrefix) == NumberFieldCheck::valid);
  *receiver = valid && number.tail_blank ? number.value : 0;
  if (!valid) TVR_RECORD(st, DSER030);
  if (!number.tail_blank) TVR_RECORD(st, DSER030);
  return st.count;
}

// BBNR-VERURSACHER (bytes 83-97): 0 or a number check_betriebsnummer
// accepts, then 7 blanks.
int check_causer(CheckState& st, const FieldBytes& field) noexcept {
  const BetriebsnummerText number = read_betriebsnummer(field);
  if (!number.digits() || (number.value != 0 && !number.valid(kBbnrOrdinaryPrefix, 0)))
    TVR_RECORD(st, DSER100);
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, DSER100);
  return st.count;
}

// GEBURTSDATUM: digits; a day of 0 (and month of 0) allowed; not more than 150
// years back, not in the future.
int check_birth_date(CheckState& st, const FieldBytes& field, int date) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, DSER090);
    return st.count;
  }
  const int birth = parse_date_day_zero(field, kDateYmd);
  if (birth >= 0) {
    if (birth < date_minus_150_years(date))
      TVR_RECORD(st, DSER093);
    else if (birth > date)
      TVR_RECORD(st, DSER094);
  } else if (!(field.ch(6) == '0' && field.ch(7) == '0')) {
    TVR_RECORD(st, from(date, kDec2011) ? DSER091 : DSER092);
  }
  return st.count;
}

// BBNR-KK (bytes 138-152): 0 or a valid number. An employer (AGAAG) may not
// name a data-acceptance office, and names the receiver of the claim.
int check_insurer(CheckState& st, const DserView& rec, DserContext& c, int receiver, int* bbnr_kk) noexcept {
  const FieldBytes field = rec.field(kDser.bbnr_kk);
  const BetriebsnummerText number = read_betriebsnummer(field);
  const bool valid = number.digits() && (number.value == 0 || number.valid(kBbnrOrdinaryPrefix, 0));
  *bbnr_kk = valid ? number.value : 0;
  if (!valid) TVR_RECORD(st, DSER110);
  if (valid && c.blocks.sender_kind == kAgaag) {
    for (const int office : kAcceptanceOffices)
      if (number.value == office) TVR_RECORD(st, DSER111);
    if (receiver != 0 && number.value != receiver) {
      *bbnr_kk = 0;
      TVR_RECORD(st, DSER112);
    }
  }
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, DSER110);
  return st.count;
}

// ART-VERSICHERUNG "0" to "3"; 3 only with the insurers of marginal
// employment as BBNR-KK (from 20130101 also 33868451, and in test mode
// 99300933).
int check_insurance_kind(CheckState& st, const DserView& rec, int date, int bbnr_kk) noexcept {
  const int kind = rec.field(kDser.art_versicherung).digits();
  if (kind < 0) {
    TVR_RECORD(st, DSER150);
  } else if (kind > 3) {
    TVR_RECORD(st, DSER151);
  } else if (kind == 3) {
    if (before(date, kJan2013)) {
      if (!one_of(bbnr_kk, kMinersKk, kMinersDataOffice)) TVR_RECORD(st, DSER152);
    } else if (!one_of(bbnr_kk, kArtVersicherung3Insurer, kMinersKk, kMinersDataOffice) &&
               !(st.has_flag(TVR_FLAG_TEST) && bbnr_kk == kTestArtVersicherung3Insurer)) {
      TVR_RECORD(st, DSER152_);
    }
  }
  return st.count;
}

// ABRECHNUNGS-PROGRAMM (versions 02-05): "1" or "2".
int check_program(CheckState& st, char program) noexcept {
  if (!is_digit(static_cast<unsigned char>(program)))
    TVR_RECORD(st, DSER250);
  else if (program != '1' && program != '2')
    TVR_RECORD(st, DSER251);
  return st.count;
}

// A marker "J" or "N" (`j_only`: "J") with its code.
int check_marker(CheckState& st, char marker, bool j_only, int code) noexcept {
  if (marker != 'J' && (j_only || marker != 'N')) TVR_RECORD(st, code);
  return st.count;
}

// The markers of the version (bytes 217-222 or 348-353); the last one is
// MMDBAN before 20130101 and MMDBAA from then.
int check_markers(CheckState& st, const DserView& rec, const DserMarkers& m, DserContext& c) noexcept {
  c.mmdbau = rec.field(m.mmdbau).ch();
  TVR_STOP_AT_NINE(check_marker(st, c.mmdbau, false, DSER180));
  c.mmdbbt = rec.field(m.mmdbbt).ch();
  TVR_STOP_AT_NINE(check_marker(st, c.mmdbbt, false, DSER190));
  c.mmdbzu = rec.field(m.mmdbzu).ch();
  TVR_STOP_AT_NINE(check_marker(st, c.mmdbzu, false, DSER200));
  c.mmdbbv = rec.field(m.mmdbbv).ch();
  TVR_STOP_AT_NINE(check_marker(st, c.mmdbbv, true, DSER210));
  c.mmdbna = rec.field(m.mmdbna).ch();
  TVR_STOP_AT_NINE(check_marker(st, c.mmdbna, true, DSER220));
  const char last = rec.field(m.mmdban_or_mmdbaa).ch();
  if (before(c.blocks.date, kJan2013)) {
    c.mmdban = last;
    return check_marker(st, last, true, DSER230);
  }
  c.mmdbaa = last;
  return check_marker(st, last, false, DSER230_);
}

// The bytes from 200 on, by version: the reserves, ABRECHNUNGS-PROGRAMM,
// DATENSATZ-ID, the markers, and in version 04 MMDBBF.
int check_version_part(CheckState& st, const DserView& rec, DserContext& c) noexcept {
  switch (c.blocks.version) {
    case 1:
      if (!rec.field(kDserV01.reserve_200).blank()) TVR_RECORD(st, DSER170);
      return check_markers(st, rec, kDserV01.markers, c);
    case 2:
    case 3:
      TVR_STOP_AT_NINE(check_program(st, rec.field(kDserV02.abrechnungs_programm).ch()));
      if (!rec.field(kDserV02.reserve_201).blank()) TVR_RECORD(st, DSER170);
      return check_markers(st, rec, kDserV02.markers, c);
    default:
      break;
  }
  TVR_STOP_AT_NINE(check_program(st, rec.field(kDserV04.abrechnungs_programm).ch()));
  const FieldBytes id = rec.field(kDserV04.datensatz_id);
  c.datensatz_id_refused = check_reference_chars(id, id.width) != 0;
  if (!rec.field(kDserV04.reserve_248).blank()) TVR_RECORD(st, DSER170);
  TVR_STOP_AT_NINE(check_markers(st, rec, kDserV04.markers, c));
  if (c.blocks.version == 4) {
    c.mmdbbf = rec.field(kDserV04.mmdbbf).ch();
    if (c.mmdbbf != 'J' && c.mmdbbf != 'N')
      TVR_RECORD(st, DSER270);
    else if (c.mmdbbf == 'J' && c.blocks.sender_kind == kAgaag)
      TVR_RECORD(st, DSER274);
  } else {
    c.blank_354 = rec.field(kDserV05.blank_354).blank();
  }
  if (!rec.field(kDserV04.reserve_355).blank()) TVR_RECORD(st, DSER280);
  return st.count;
}

// The reimbursement block that ABGABEGRUND 1, 2 or 3 needs is the only one
// announced: 1 DBAU, 2 DBBT, 3 DBZU (the other two "N").
bool only_block_of_reason(const DserContext& c) noexcept {
  switch (c.abgabegrund) {
    case 1:
      return c.mmdbau == 'J' && c.mmdbbt == 'N' && c.mmdbzu == 'N';
    case 2:
      return c.mmdbau == 'N' && c.mmdbbt == 'J' && c.mmdbzu == 'N';
    case 3:
      return c.mmdbau == 'N' && c.mmdbbt == 'N' && c.mmdbzu == 'J';
    default:
      return true;
  }
}

// Versions 01-04: the markers ABGABEGRUND needs (from 20111201), and from
// 20110601 up to 20121231 the bank, name and address blocks and only the
// reason's reimbursement block.
int check_marker_combinations(CheckState& st, const DserContext& c) noexcept {
  const int date = c.blocks.date;
  if (from(date, kDec2011)) {
    if (c.abgabegrund == 1 && c.mmdbau != 'J') TVR_RECORD(st, DSER182);
    if (c.abgabegrund == 2 && c.mmdbbt != 'J') TVR_RECORD(st, DSER192);
    if (c.abgabegrund == 3 && c.mmdbzu != 'J') TVR_RECORD(st, DSER202);
  }
  if (from(date, kJun2011) && before(date, kJan2013)) {
    const bool shared = c.mmdbbv == 'J' && c.mmdbna == 'J' && c.mmdban == 'J';
    if (!shared || !only_block_of_reason(c)) TVR_RECORD(st, DSER132);
  }
  return st.count;
}

// Versions 02-05 after the reimbursement blocks, by the last cancellation
// flag: a claim needs the bank, name and contact blocks and only its reason's
// reimbursement block, its reference characters and (version 05) blank bytes
// 118-137 and 354; a cancellation announces no contact person.
int check_by_cancellation(CheckState& st, const DserContext& c) noexcept {
  if (c.blocks.version < 2) return st.count;
  if (c.blocks.cancellation == 0) {
    const bool shared = c.mmdbbv == 'J' && c.mmdbna == 'J' && c.mmdbaa == 'J';
    if (!shared || !only_block_of_reason(c)) TVR_RECORD(st, DSER132);
    if (c.aktenzeichen_refused) TVR_RECORD(st, DSER240);
    if (c.blocks.version == 5) {
      if (!c.blank_354) TVR_RECORD(st, DSER278);
      if (!c.blank_118) TVR_RECORD(st, DSER290);
    }
  } else if (c.blocks.cancellation == 1 && c.mmdbaa == 'J') {
    TVR_RECORD(st, DSER234);
  }
  return st.count;
}

// Whether a marker announces a block (versions 04 and 05, MMDBBF included),
// and whether every marker reads "N" (versions 01-03; the one of MMDBAN and
// MMDBAA that the processing date does not read stays "N").
bool announces_blocks(const DserContext& c) noexcept {
  return c.mmdbau == 'J' || c.mmdbbt == 'J' || c.mmdbzu == 'J' || c.mmdbbv == 'J' || c.mmdbna == 'J' ||
         c.mmdban == 'J' || c.mmdbaa == 'J' || c.mmdbbf == 'J';
}
bool all_markers_n(const DserContext& c) noexcept {
  return c.mmdbau == 'N' && c.mmdbbt == 'N' && c.mmdbzu == 'N' && c.mmdbbv == 'N' && c.mmdbna == 'N' &&
         c.mmdban == 'N' && c.mmdbaa == 'N';
}

}  // namespace

int check_aag_dser(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DserContext c;
  get_check_date(timestamp, &c.blocks.date, &c.time);
  c.blocks.sender_kind = sender_kind;
  const int date = c.blocks.date;
  RecordArg arg(record, length);

  // Length: the fixed part of the processing date's versions or more (the
  // blocks follow); that length is written back whenever the given one
  // differs, a negative one included.
  const bool short_form = before(date, kMar2016End);
  const int full = short_form ? kDserLength : kDserV04Length;
  const int minimum = short_form ? kDserMinimum : kDserV04Minimum;
  if (!check_record_length(st, arg, full, minimum, false, DSER910, NegativeLength::writes_full_length))
    return st.count;
  const DserView rec(arg.data, arg.given);

  if (!rec.field(kDser.kennung).equals("DSER")) TVR_RECORD(st, DSERv01);
  if (!is_aag_sender_kind(sender_kind)) TVR_RECORD(st, DSER010);
  if (!rec.field(kDser.verfahren).equals("AAGER")) TVR_RECORD(st, DSERv05);
  TVR_STOP_AT_NINE(check_sender(st, rec, c, summary));
  int receiver = 0;
  TVR_STOP_AT_NINE(check_receiver(st, rec, date, &receiver));

  // VERSIONS-NR: either error ends the check.
  const int version = rec.field(kDser.versions_nr).digits();
  if (version < 0) {
    record_error(st, DSER040);
    return st.count;
  }
  const int window = version_code(version, date);
  if (window != kNoCode) {
    record_error(st, window);
    return st.count;
  }
  c.blocks.version = version;
  // A record of versions 04 and 05 accepted while the shorter fixed length
  // holds (20160101 to 20160330) must hold its whole fixed part unless it is
  // shortened with RecordFlags 1: its bytes are not read beyond the given
  // length.
  const int own_length = fixed_length(version);
  if (arg.given < own_length && !st.has_flag(TVR_FLAG_SHORT)) {
    record_error(st, DSER910);
    return st.count;
  }

  // DATUM-ERSTELLUNG, with a time not after the processing time on the
  // processing day.
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kDser.datum_erstellung), date, c.time,
                                        {DSER050, DSER051, DSER052, DSER053}, DSER053, &c.blocks.created));

  // FEHLER-KENNZ "0" or "1" (a refused one is unknown: no DBFE blocks), no
  // "1" from an employer; FEHLER-ANZAHL beside it.
  TVR_STOP_AT_NINE(check_error_flag(st, rec.field(kDser.fehler_kennz).byte(), "01", DSER060, DSER061, -1,
                                    &c.fehler_kennz));
  if (c.fehler_kennz == 1 && sender_kind == kAgaag) TVR_RECORD(st, DSERv35);
  TVR_STOP_AT_NINE(check_error_count(st, rec.field(kDser.fehler_anzahl).byte(), c.fehler_kennz,
                                     {DSER070, DSER071, DSERv50}, &c.fehler_anzahl));

  // VSNR (blank passes): the insurance number's rules, then the area 40.
  const FieldBytes vsnr = rec.field(kDser.vsnr);
  if (!vsnr.blank())
    TVR_STOP_AT_NINE(
        check_vsnr_and_area_40(st, vsnr, sender_kind, {DSER081, DSER082, DSER083, DSER084}, DSER082));
  TVR_STOP_AT_NINE(check_birth_date(st, rec.field(kDser.geburtsdatum), date));
  TVR_STOP_AT_NINE(check_causer(st, rec.field(kDser.bbnr_verursacher)));

  // AKTENZEICHEN-VERURSACHER (versions 02-05) and bytes 118-137 (version 05)
  // are judged by the cancellation flag after the reimbursement blocks.
  if (version >= 2) {
    const FieldBytes reference = rec.field(kDser.aktenzeichen_verursacher);
    c.aktenzeichen_refused = check_reference_chars(reference, reference.width) != 0;
  }
  if (version == 5) c.blank_118 = rec.field(kDser.blank_118).blank();

  int bbnr_kk = 0;
  TVR_STOP_AT_NINE(check_insurer(st, rec, c, receiver, &bbnr_kk));
  const FieldBytes abrechnungsstelle = rec.field(kDser.bbnr_abrechnungsstelle);
  if (!abrechnungsstelle.part(kNumberField.number).blank()) {
    if (!read_betriebsnummer(abrechnungsstelle).valid(kBbnrOrdinaryPrefix, 0)) TVR_RECORD(st, DSER120);
  }
  if (!abrechnungsstelle.part(kNumberField.tail).blank()) TVR_RECORD(st, DSER120);

  // ABGABEGRUND "01" to "03"; a refused one counts as 0.
  const int abgabegrund = rec.field(kDser.abgabegrund).digits();
  if (abgabegrund < 0)
    TVR_RECORD(st, DSER130);
  else if (!in(abgabegrund, 1, 3))
    TVR_RECORD(st, DSER131);
  else
    c.abgabegrund = abgabegrund;

  // BESCHAEFTIGUNGSBEGINN: a valid date not after the processing date; a
  // refused one counts as 0.
  const FieldBytes beginn = rec.field(kDser.beschaeftigungsbeginn);
  if (!beginn.numeric()) {
    TVR_RECORD(st, DSER140);
  } else {
    const int value = parse_date(beginn, kDateYmd);
    if (value < 0)
      TVR_RECORD(st, DSER141);
    else if (value > date)
      TVR_RECORD(st, DSER142);
    else
      c.beginn = value;
  }

  TVR_STOP_AT_NINE(check_insurance_kind(st, rec, date, bbnr_kk));

  // GESCHLECHT "M" or "W"; from 20110601 a man claims no employment-ban pay
  // and no maternity supplement.
  const char geschlecht = rec.field(kDser.geschlecht).ch();
  if (geschlecht != 'M' && geschlecht != 'W')
    TVR_RECORD(st, DSER160);
  else if (geschlecht == 'M' && in(c.abgabegrund, 2, 3) && from(date, kJun2011))
    TVR_RECORD(st, DSER161);

  TVR_STOP_AT_NINE(check_version_part(st, rec, c));
  if (version <= 4) TVR_STOP_AT_NINE(check_marker_combinations(st, c));

  // A shortened record: versions 01-03 end here (with the length error unless
  // every marker is "N"); versions 04 and 05 end so only when a marker
  // announces a block, and otherwise go on with no bytes left.
  if (version <= 3) {
    if (ends_as_shortened_record(st, arg, own_length, !all_markers_n(c), DSER910)) return st.count;
  } else if (arg.given < own_length && announces_blocks(c)) {
    record_error(st, DSER910);
    return st.count;
  }

  ChainCursor chain(arg.data, arg.given, own_length);
  if (!walk_chain<kReimbursementChain>(st, arg, chain, c)) return st.count;
  TVR_STOP_AT_NINE(check_by_cancellation(st, c));
  if (!walk_chain<kSharedChain>(st, arg, chain, c)) return st.count;
  // DBFE blocks with FEHLER-KENNZ 1; with any other (a refused one included)
  // "DBFE" at the position is the length error.
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kennz < 0 ? 0 : c.fehler_kennz, c.fehler_anzahl,
                                    kDbfeCodes, DSER910);
}

}  // namespace tvr::aag
