// The contribution notification DSBE: the choice of layout by processing
// date and the record's bytes 4-8, the 447-byte or the 377-byte head, the
// body both end in, then the walk of its blocks: DBMI and DBHB, the DBFE
// blocks, a DBBF, and the bytes left over.
#include "employer/bea/dsbe.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "employer/bea/bea.h"
#include "employer/bea/blocks.h"

namespace tvr::bea {
namespace {

// What the head, the body and the block walk share of one record.
struct DsbeContext {
  int sender_kind = 0;
  int date = 0;
  int time = 0;
  int flags = 0;
  const char* summary = nullptr;
  int version = -1;        // VERSIONSNR (1 in the 377-byte layout)
  int receiver = 0;        // EMPFAENGERNUMMER's value, 0 when not readable
  int created = -1;        // DATUM-ERSTELLUNG's date, -1 when none
  int fehler_kennz = 0;    // as read (a refused digit keeps its value, a non-digit 0)
  int fehler_anzahl = 0;   // 0 when not a digit
  bool dbbf = false;       // MMBF announces a DBBF
  char meldevorgang = ' ';
  bool dbmi = false;       // MMDBMI "J"
  bool dbhb = false;       // MMDBHB "J"
};

// A head step that ends the check without the ninth error (the version).
constexpr int kEnds = -1;

bool employer(const DsbeContext& c) noexcept { return c.sender_kind == kToDasbv; }

// VERSIONSNR of the 447-byte layout: "02" before 20180101 and up to
// 20180331, "03" from 20180101 up to 20190930, "04" from 20190701.
bool version_accepted(int version, int date) noexcept {
  if (before(date, kJan2018)) return version == 2;
  return (version == 2 && until(date, kMar2018End)) || (version == 3 && until(date, kSep2019End)) ||
         (version == 4 && from(date, kJul2019));
}

// VERSION-KERNPRUEFPROG (employers only): a blank in either byte, "00" or "01".
int check_core_program_version(CheckState& st, const FieldBytes& field, const DsbeContext& c) noexcept {
  if (employer(c) && field.ch(0) != ' ' && field.ch(1) != ' ' && !field.equals("00") && !field.equals("01"))
    TVR_RECORD(st, DSBE555);
  return st.count;
}

// A number field that holds a valid establishment number (mode 2) and its
// 7 blanks.
bool valid_bbnr_field(const FieldBytes& field) noexcept {
  const BetriebsnummerText number = read_betriebsnummer(field);
  return number.valid(kBbnrOrdinaryPrefix, 0) && is_blank(field + 8, 7);
}

// The code of a refused sender or receiver number of the 447-byte layout.
int number_code(NumberFieldCheck verdict, int refused, int refused_a_number) noexcept {
  switch (verdict) {
    case NumberFieldCheck::valid: return kNoCode;
    case NumberFieldCheck::refused_a_number: return refused_a_number;
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_number: return refused;
  }
  return refused;
}

// The head of the 447-byte layout, KENNUNG aside: VERSIONSNR (a refused one
// ends the check), NEVERNR, VERSION-KERNPRUEFPROG, VERFAHREN, the sender and
// receiver numbers (A numbers in versions 03 and 04).
int check_head_447(CheckState& st, const char* rec, DsbeContext& c) noexcept {
  const auto field = [rec](Field f) { return field_at(rec, f); };
  c.version = field(kDsbeHead447.versionsnr).digits();
  if (!version_accepted(c.version, c.date)) {
    record_error(st, DSBE042);
    return kEnds;
  }
  const FieldBytes nevernr = field(kDsbeHead447.nevernr);
  if (c.version == 2) {
    if (!nevernr.equals("01")) TVR_RECORD(st, DSBE630);
  } else if (!nevernr.blank()) {
    TVR_RECORD(st, DSBE632);
  }
  TVR_STOP_AT_NINE(check_core_program_version(st, field(kDsbeHead447.version_kernpruefprog), c));
  if (!field(kDsbeHead447.verfahren).equals("BVBEI")) TVR_RECORD(st, DSBE005);

  const ANumberForm a_form = c.version >= 3 ? ANumberForm::always : ANumberForm::never;
  const FieldBytes sender_field = field(kDsbeHead447.absendernummer);
  const NumberField sender = read_number_field(sender_field, c.date, a_form);
  TVR_STOP_AT_NINE(record_mapped(st, number_code(check_number_field(sender, kBbnrOrdinaryPrefix), DSBE020, DSBE024)));
  if (sender.readable() && c.summary && !same_as_summary(sender_field, c.summary, kSummary.absendernummer))
    TVR_RECORD(st, DSBEX15);
  if (!sender.tail_blank) TVR_RECORD(st, DSBE020);

  const NumberField receiver = read_number_field(field(kDsbeHead447.empfaengernummer), c.date, a_form);
  c.receiver = receiver.readable() ? receiver.value : 0;
  if (!receiver.readable()) {
    TVR_RECORD(st, DSBE030);
  } else if (employer(c)) {
    if (bv_scheme_of_betriebsnummer(receiver.value) == -1) TVR_RECORD(st, DSBEX23);
  } else if (c.sender_kind == kFromDasbv) {
    TVR_STOP_AT_NINE(
        record_mapped(st, number_code(check_number_field(receiver, kBbnrOrdinaryPrefix), DSBE030, DSBE034)));
  }
  if (!receiver.tail_blank) TVR_RECORD(st, DSBE030);
  return st.count;
}

// The head of the 377-byte layout, KENNUNG aside: VERFAHREN, the sender and
// receiver numbers as establishment numbers (the receiver a scheme's), then
// VERSIONSNR "01" (else the check ends) and VERSION-KERNPRUEFPROG.
int check_head_377(CheckState& st, const char* rec, DsbeContext& c) noexcept {
  const auto field = [rec](Field f) { return field_at(rec, f); };
  if (!field(kDsbeHead377.verfahren).equals("BVBEI")) TVR_RECORD(st, DSBE005);

  const FieldBytes sender_field = field(kDsbeHead377.absendernummer);
  const BetriebsnummerText sender = read_betriebsnummer(sender_field);
  if (!sender.valid(kBbnrOrdinaryPrefix, 0)) TVR_RECORD(st, DSBE020);
  if (sender.digits() && c.summary && !same_as_summary(sender_field, c.summary, kSummary.absendernummer))
    TVR_RECORD(st, DSBEX15);
  if (!is_blank(sender_field + 8, 7)) TVR_RECORD(st, DSBE020);

  const FieldBytes receiver_field = field(kDsbeHead377.empfaengernummer);
  const BetriebsnummerText receiver = read_betriebsnummer(receiver_field);
  c.receiver = receiver.digits() ? receiver.value : 0;
  if (!receiver.valid(kBbnrOrdinaryPrefix, 0)) {
    TVR_RECORD(st, DSBE030);
  } else if (bv_scheme_of_betriebsnummer(receiver.value) == -1) {
    TVR_RECORD(st, DSBEX23);
  }
  if (!is_blank(receiver_field + 8, 7)) TVR_RECORD(st, DSBE030);

  if (!field(kDsbeHead377.versionsnr).equals("01")) {
    record_error(st, DSBE042);
    return kEnds;
  }
  c.version = 1;
  return check_core_program_version(st, field(kDsbeHead377.version_kernpruefprog), c);
}

constexpr CreationCodes kDsbeCreation{DSBE050, DSBE052, DSBE054, DSBEX10, DSBE056, DSBE056};

// DATUM-ERSTELLUNG, FEHLER-KENNZ and FEHLER-ANZAHL, at the layout's offsets.
int check_stamp_and_flags(CheckState& st, const FieldBytes& stamp, unsigned char kennz, unsigned char anzahl,
                          DsbeContext& c) noexcept {
  TVR_STOP_AT_NINE(check_bea_creation(st, stamp, c.date, c.time, c.summary, kDsbeCreation, &c.created));
  TVR_STOP_AT_NINE(check_error_flag_keeping_digit(st, kennz, DSBE062, DSBE062, &c.fehler_kennz));
  if (employer(c) && kennz == '1') TVR_RECORD(st, DSBEX07);
  c.fehler_anzahl = is_digit(anzahl) ? anzahl - '0' : 0;
  if (!is_digit(anzahl)) TVR_RECORD(st, DSBE070);
  if (employer(c) && c.fehler_anzahl > 0) TVR_RECORD(st, DSBEX08);
  return st.count;
}

// The 447-byte layout's MMBF, the software identifiers and VD.
int check_head_447_tail(CheckState& st, const char* rec, DsbeContext& c) noexcept {
  const auto field = [rec](Field f) { return field_at(rec, f); };
  const char mmbf = field(kDsbeHead447.mmbf).ch();
  if (c.version == 4) {
    if (mmbf != ' ') TVR_RECORD(st, DSBE633);
  } else if (mmbf == 'J') {
    c.dbbf = true;
  } else if (mmbf != 'N') {
    TVR_RECORD(st, DSBE080);
  }
  if (employer(c) && mmbf == 'J') TVR_RECORD(st, DSBEX09);
  if (employer(c)) {
    if (field(kDsbeHead447.prod_id).blank()) TVR_RECORD(st, DSBE635);
    if (field(kDsbeHead447.mod_id).blank()) TVR_RECORD(st, DSBE640);
    if (check_reference_chars(field(kDsbeHead447.ds_id), kDsbeHead447.ds_id.width) != 0) TVR_RECORD(st, DSBE645);
  }
  const FieldBytes vd = field(kDsbeHead447.vd);
  if (!vd.numeric()) {
    TVR_RECORD(st, DSBE620);
    return st.count;
  }
  const int processed = parse_date_or_zero(vd.part(kStamp.date), kDateYmd);
  if (processed < 0) {
    TVR_RECORD(st, DSBE620);
  } else if (processed > 0 && c.created >= 0 && processed < c.created) {
    TVR_RECORD(st, DSBE622);
  }
  if (parse_time(vd.part(kStamp.time)) < 0) TVR_RECORD(st, DSBE624);
  return st.count;
}

// A sign byte: blank, "+" or "-"; "-" refused with MELDEVORGANG "G".
int check_sign(CheckState& st, char sign, const DsbeContext& c, int invalid, int negative) noexcept {
  if (sign == '-') {
    if (c.meldevorgang == 'G') TVR_RECORD(st, negative);
  } else if (sign != ' ' && sign != '+') {
    TVR_RECORD(st, invalid);
  }
  return st.count;
}

// The months settled and processed (year * 100 + month compared).
int check_months(CheckState& st, const char* body, const DsbeContext& c) noexcept {
  const auto month = [body](Field f) {
    const FieldBytes field = field_at(body, f);
    const int value = field.numeric() ? parse_date(field, kDateYm) : -1;
    return value < 0 ? -1 : value / 100;
  };
  const int settled = month(kDsbeBody.abgerechneter_monat);
  if (settled < 0) TVR_RECORD(st, DSBE191);
  const int processed = month(kDsbeBody.verarbeitungsmonat);
  if (processed < 0) {
    TVR_RECORD(st, DSBE200);
    return st.count;
  }
  if ((c.flags & TVR_FLAG_TEST) == 0) {
    if (processed < date_minus_2_months(c.date) / 100) TVR_RECORD(st, DSBE204);
    if (c.date / 100 < date_minus_1_month(processed * 100) / 100) TVR_RECORD(st, DSBE202);
  }
  if (settled >= 0) {
    if (processed < settled) TVR_RECORD(st, DSBE192);
    if (settled < date_minus_10_years(c.date) / 100) TVR_RECORD(st, DSBE192);
  }
  return st.count;
}

// PFLICHTBEITRAG with MELDEVORGANG "G", by processing date: a contribution
// needs earnings and days (from 20130101 fictitious earnings stand for
// them), and earnings need a contribution.
int check_contribution(CheckState& st, int contribution, int sv_tage, int lga, char lga_fiktiv, int egab,
                       int date) noexcept {
  if (contribution != 0) {
    if (from(date, kJan2013)) {
      if (egab == 0 && ((sv_tage != 0 && lga == 0) || (sv_tage == 0 && (lga == 0 || lga_fiktiv != '1'))))
        TVR_RECORD(st, DSBE296);
    } else if (from(date, kJan2011)) {
      if (egab == 0 && (sv_tage == 0 || lga == 0)) TVR_RECORD(st, DSBE296);
    }
    return st.count;
  }
  if (from(date, kJan2011)) {
    if ((lga != 0 || egab != 0) && (sv_tage != 0 || egab != 0)) TVR_RECORD(st, DSBE295);
  } else if (from(date, kFeb2010)) {
    if (lga != 0 || egab != 0) TVR_RECORD(st, DSBE295);
  }
  return st.count;
}

// The body both layouts end in.
int check_body(CheckState& st, const char* body, DsbeContext& c) noexcept {
  const auto field = [body](Field f) { return field_at(body, f); };
  if (field(kDsbeBody.name_arbeitgeber).blank()) TVR_RECORD(st, DSBE115);
  if (!field(kDsbeBody.plz_betriebsstaette).numeric()) TVR_RECORD(st, DSBE117);
  if (field(kDsbeBody.ort_betriebsstaette).blank()) TVR_RECORD(st, DSBE118);
  if (employer(c) && !valid_bbnr_field(field(kDsbeBody.bbnr_verursacher))) TVR_RECORD(st, DSBE142);
  const FieldBytes billing = field(kDsbeBody.bbnr_abrechnungsstelle);
  const bool billing_blank = billing.blank();
  const int billing_number = billing_blank ? 0 : digits_to_int(billing, 8);
  if (!billing_blank && !valid_bbnr_field(billing)) TVR_RECORD(st, DSBE190);
  if (employer(c)) {
    const int scheme_number = digits_to_int(field(kDsbeBody.bbnr_bv), 8);
    if (scheme_number >= 0 && scheme_number != c.receiver) TVR_RECORD(st, DSBE176);
  }

  const FieldBytes member = field(kDsbeBody.mitgliedsnummer);
  if (member.blank()) {
    TVR_RECORD(st, DSBE180);
  } else {
    int scheme = -1;
    const MnrBvResult result = check_mnr_bv(member, &scheme);
    if (result == MnrBvResult::format) TVR_RECORD(st, DSBE182);
    if (result == MnrBvResult::check_digit) TVR_RECORD(st, DSBE184);
    if (employer(c) && bv_betriebsnummer_of_scheme(scheme) != c.receiver) TVR_RECORD(st, DSBEX22);
  }
  TVR_STOP_AT_NINE(check_months(st, body, c));

  c.meldevorgang = field(kDsbeBody.meldevorgang).ch();
  if (c.meldevorgang != 'G' && c.meldevorgang != 'K') TVR_RECORD(st, DSBE210);
  TVR_STOP_AT_NINE(check_sign(st, field(kDsbeBody.vorzeichen_sv_tage).ch(), c, DSBE220, DSBE222));
  const int sv_tage = field(kDsbeBody.sv_tage).digits();  // not numeric: -1, counted as days
  if (!in(sv_tage, 0, 31)) TVR_RECORD(st, DSBE230);
  TVR_STOP_AT_NINE(check_sign(st, field(kDsbeBody.vorzeichen_lga).ch(), c, DSBE240, DSBE242));
  int lga = field(kDsbeBody.lga).digits();
  if (lga < 0) {
    lga = 0;
    TVR_RECORD(st, DSBE250);
  }
  const char lga_fiktiv = field(kDsbeBody.lga_fiktiv).ch();
  if (from(c.date, kJan2013) && lga_fiktiv != '0' && lga_fiktiv != '1') TVR_RECORD(st, DSBE252);
  TVR_STOP_AT_NINE(check_sign(st, field(kDsbeBody.vorzeichen_ega).ch(), c, DSBE260, DSBE262));
  int ega = field(kDsbeBody.ega).digits();
  if (ega < 0) {
    ega = 0;
    TVR_RECORD(st, DSBE270);
  }
  TVR_STOP_AT_NINE(check_sign(st, field(kDsbeBody.vorzeichen_egab).ch(), c, DSBE271, DSBE272));
  int egab = field(kDsbeBody.egab).digits();
  if (egab < 0) {
    egab = 0;
    TVR_RECORD(st, DSBE273);
  }
  if (c.meldevorgang == 'G' && ega < egab) TVR_RECORD(st, DSBE274);
  const char payment = field(kDsbeBody.kennz_beitragszahlung).ch();
  if (payment < '0' || payment > '5') TVR_RECORD(st, DSBE275);
  if (payment == '3' && billing_number == 0 && from(c.date, kJan2011)) TVR_RECORD(st, DSBE276);
  TVR_STOP_AT_NINE(check_sign(st, field(kDsbeBody.vorzeichen_pflichtbeitrag).ch(), c, DSBE280, DSBE282));
  const int contribution = field(kDsbeBody.pflichtbeitrag).digits();
  if (contribution < 0) TVR_RECORD(st, DSBE290);
  if (contribution >= 0 && c.meldevorgang == 'G')
    TVR_STOP_AT_NINE(check_contribution(st, contribution, sv_tage, lga, lga_fiktiv, egab, c.date));

  c.dbmi = field(kDsbeBody.mmdbmi).ch() == 'J';
  if (!c.dbmi) TVR_RECORD(st, DSBE300);
  const char mmdbhb = field(kDsbeBody.mmdbhb).ch();
  c.dbhb = mmdbhb == 'J';
  if (!c.dbhb && mmdbhb != 'N') TVR_RECORD(st, DSBE310);
  if (c.dbhb && payment == '0') TVR_RECORD(st, DSBE311);
  if (!field(kDsbeBody.reserve).blank()) TVR_RECORD(st, DSBE387);
  return st.count;
}

// ---- the blocks -------------------------------------------------------------------

int walk_dbmi(CheckState& st, const char* block, int remaining, DsbeContext& c, int* block_length) noexcept {
  *block_length = kDbmiLength;
  return check_bea_dbmi(st, block, remaining, c.date);
}

int walk_dbhb(CheckState& st, const char* block, int remaining, DsbeContext& c, int* block_length) noexcept {
  *block_length = kDbhbLength;
  return check_bea_dbhb(st, block, remaining, c.meldevorgang);
}

// A DBBF moves the walk on by its entries as well (none when ANBF is refused).
int walk_dbbf(CheckState& st, const char* block, int remaining, DsbeContext& c, int* block_length) noexcept {
  int count = 0;
  const int result = check_bea_dbbf(st, block, remaining, c.sender_kind, c.date, &count);
  *block_length = kDbbfLength + kDbbfEntryLength * count;
  return result;
}

// DBMI and DBHB stand behind the fixed part; a missing one ends the check.
constexpr ChainStep<DsbeContext> kDsbeChain[] = {
    {"DBMI", [](const DsbeContext& c) noexcept { return c.dbmi; }, DSBE302, walk_dbmi, nullptr},
    {"DBHB", [](const DsbeContext& c) noexcept { return c.dbhb; }, DSBE312, walk_dbhb, nullptr},
};
// The DBBF stands behind the DBFE blocks.
constexpr ChainStep<DsbeContext> kDbbfChain[] = {
    {"DBBF", [](const DsbeContext& c) noexcept { return c.dbbf; }, DSBE910, walk_dbbf, nullptr},
};

}  // namespace

int check_bea_dsbe(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsbeContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;
  c.flags = st.flags;
  c.summary = summary;
  RecordArg arg(record, length);

  // KENNUNG and the bytes that choose the layout, read before the length
  // test (as blanks past the given bytes).
  const PaddedView<kDsbeLeadLength> lead(arg.data, arg.given);
  if (!lead.field(kDsbeLead.kennung).equals("DSBE")) TVR_RECORD(st, DSBEX01);
  const bool older_layout = lead.field(kDsbeLead.verfahren_377).equals("BVBEI");

  int fixed_length = 0;
  if (from(c.date, kJan2016) && !older_layout) {
    fixed_length = kDsbe447Length;
    if (!check_record_length(st, arg, fixed_length, fixed_length, false, DSBE910,
                             NegativeLength::writes_full_length))
      return st.count;
    const char* rec = arg.data;
    const int head = check_head_447(st, rec, c);
    if (head == kEnds || head == kMaxErrors) return st.count;
    TVR_STOP_AT_NINE(check_stamp_and_flags(st, field_at(rec, kDsbeHead447.datum_erstellung),
                                           field_at(rec, kDsbeHead447.fehler_kennz).byte(),
                                           field_at(rec, kDsbeHead447.fehler_anzahl).byte(), c));
    TVR_STOP_AT_NINE(check_head_447_tail(st, rec, c));
    TVR_STOP_AT_NINE(check_body(st, rec + kDsbeHead447Length, c));
  } else {
    // A notification in the older layout is refused from 20160401 and
    // checked in that layout all the same.
    if (older_layout && from(c.date, kApr2016)) TVR_RECORD(st, DSBE042);
    fixed_length = kDsbe377Length;
    if (!check_record_length(st, arg, fixed_length, fixed_length, false, DSBE910,
                             NegativeLength::writes_full_length))
      return st.count;
    const char* rec = arg.data;
    const int head = check_head_377(st, rec, c);
    if (head == kEnds || head == kMaxErrors) return st.count;
    TVR_STOP_AT_NINE(check_stamp_and_flags(st, field_at(rec, kDsbeHead377.datum_erstellung),
                                           field_at(rec, kDsbeHead377.fehler_kennz).byte(),
                                           field_at(rec, kDsbeHead377.fehler_anzahl).byte(), c));
    TVR_STOP_AT_NINE(check_body(st, rec + kDsbeHead377Length, c));
  }

  ChainCursor chain(arg.data, arg.given, fixed_length);
  if (!walk_chain<kDsbeChain>(st, arg, chain, c)) return st.count;
  if (!check_dbfe_blocks(st, arg, chain, c.fehler_kennz, c.fehler_anzahl, kDbfeCodes, DSBE910)) return st.count;
  if (!walk_chain<kDbbfChain>(st, arg, chain, c)) return st.count;
  check_surplus(st, arg, chain.position(), DSBE910);
  return st.count;
}

}  // namespace tvr::bea
