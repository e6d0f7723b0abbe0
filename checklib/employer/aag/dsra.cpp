// DSRA, the health insurer's answer to an AAG claim: the 351-byte fixed part
// checked top to bottom, then the blocks its markers announce (DBRA, DBAP,
// DBNA), then the 354-byte DBFE blocks and the tail.
#include "employer/aag/dsra.h"

#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/person_blocks.h"
#include "core/text.h"
#include "core/vsnr_codes.h"
#include "employer/aag/aag.h"

namespace tvr::aag {
namespace {

using DsraView = PaddedView<kDsraLength>;

// ---- the DataBlockChain ---------------------------------------------------------------

bool has_dbra(const DsraContext& c) noexcept { return c.rueckmeldung; }
bool has_dbap(const DsraContext& c) noexcept { return c.ansprechpartner; }
bool has_dbna(const DsraContext& c) noexcept { return c.name; }

int walk_dbna(CheckState& st, const char* b, int r, DsraContext& c, int* len) noexcept {
  *len = kDbnaLength;
  return check_aag_dbna(st, b, r, c.blocks);
}

// Block, announced, missing code, check.
constexpr ChainStep<DsraContext> kChain[] = {
    {"DBRA", has_dbra, DSRA182, walk_fixed_block<check_aag_dbra, kDbraLength, DsraContext>, nullptr},
    {"DBAP", has_dbap, DSRA192, walk_fixed_block<check_aag_dbap, kDbapLength, DsraContext>, nullptr},
    {"DBNA", has_dbna, DSRA202, walk_dbna, nullptr},
};

// ---- the fixed part ---------------------------------------------------------------------

// ABSENDERNUMMER (bytes 9-23): a valid number (an A number from 20180101);
// the health insurer's answer through the acceptance office (KVTWL) repeats
// the header's sender. The 7 blanks behind the number are a rule of their own.
int check_sender(CheckState& st, const DsraView& rec, const DsraContext& c, const char* summary) noexcept {
  const FieldBytes field = rec.field(kDsra.absendernummer);
  const NumberField number = read_number_field(field, c.blocks.date);
  if (check_number_field(number, kBbnrOrdinaryPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSRA020);
  if (number.readable() && c.blocks.sender_kind == kKvtwl && summary &&
      !same_as_summary(field, summary, kSummary.absendernummer))
    TVR_RECORD(st, DSRAV15);
  if (!number.tail_blank) TVR_RECORD(st, DSRA020);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): a valid number or 0.
int check_receiver(CheckState& st, const DsraView& rec, const DsraContext& c) noexcept {
  const NumberField number = read_number_field(rec.field(kDsra.empfaengernummer), c.blocks.date);
  const bool valid = number.readable() && ((!number.a_number && number.value == 0) ||
                                           check_number_field(number, kBbnrOrdinaryPrefix) == NumberFieldCheck::valid);
  if (!valid) TVR_RECORD(st, DSRA030);
  if (!number.tail_blank) TVR_RECORD(st, DSRA030);
  return st.count;
}

// VERSIONS-NR: "01" up to 20170331, "02" from 20170101.
bool version_window(int version, int date) noexcept {
  return (version == 1 && until(date, kMar2017End)) || (version == 2 && from(date, kJan2017));
}

// An establishment number of 8 digits that check_betriebsnummer accepts, and
// 7 blanks behind it; one code for both rules.
int check_establishment(CheckState& st, const FieldBytes& field, int code) noexcept {
  if (!read_betriebsnummer(field).valid(kBbnrOrdinaryPrefix, 0)) TVR_RECORD(st, code);
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, code);
  return st.count;
}

}  // namespace

int check_aag_dsra(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DsraContext c;
  int time = 0;
  get_check_date(timestamp, &c.blocks.date, &time);
  c.blocks.sender_kind = sender_kind;
  RecordArg arg(record, length);

  // Length: 351 bytes or more (the blocks follow); 351 is written back
  // whenever the given length differs, a negative one included. There is no
  // shortened answer.
  if (!check_record_length(st, arg, kDsraLength, kDsraLength, false, DSRA910, NegativeLength::writes_full_length))
    return st.count;
  const DsraView rec(arg.data, kDsraLength);
  const int date = c.blocks.date;

  if (!rec.field(kDsra.kennung).equals("DSRA")) TVR_RECORD(st, DSRAV01);
  if (!is_aag_sender_kind(sender_kind)) TVR_RECORD(st, DSRA010);
  if (!rec.field(kDsra.verfahren).equals("AAGER")) TVR_RECORD(st, DSRAV05);
  TVR_STOP_AT_NINE(check_sender(st, rec, c, summary));
  TVR_STOP_AT_NINE(check_receiver(st, rec, c));

  // VERSIONS-NR: either error ends the check.
  c.version = rec.field(kDsra.versions_nr).digits();
  if (c.version < 0) {
    record_error(st, DSRA040);
    return st.count;
  }
  if (!version_window(c.version, date)) {
    record_error(st, DSRA042);
    return st.count;
  }

  // DATUM-ERSTELLUNG: its time is not compared with the processing time.
  CreationStamp stamp{};
  TVR_STOP_AT_NINE(
      check_creation_stamp(st, rec.field(kDsra.datum_erstellung), date, {DSRA050, DSRA052, DSRA054, DSRA056}, &stamp));

  // FEHLER-KENNZ "0" or "1" (a refused one is unknown: no DBFE blocks), no
  // "1" from the health insurers through the acceptance office; FEHLER-ANZAHL
  // beside it.
  TVR_STOP_AT_NINE(
      check_error_flag(st, rec.field(kDsra.fehler_kennz).byte(), "01", DSRA060, DSRA062, -1, &c.fehler_kennz));
  if (c.fehler_kennz == 1 && sender_kind == kKvtwl) TVR_RECORD(st, DSRAV35);
  TVR_STOP_AT_NINE(check_error_count(st, rec.field(kDsra.fehler_anzahl).byte(), c.fehler_kennz,
                                     {DSRA070, DSRA072, DSRAV50}, &c.fehler_anzahl));

  // VSNR (blank passes): the insurance number's rules, then the area 40.
  const FieldBytes vsnr = rec.field(kDsra.vsnr);
  if (!vsnr.blank())
    TVR_STOP_AT_NINE(check_vsnr_and_area_40(st, vsnr, sender_kind, {DSRA082, DSRA084, DSRA086, DSRA088}, DSRA084));
  TVR_STOP_AT_NINE(check_establishment(st, rec.field(kDsra.bbnr_beschaeftigungsbetrieb), DSRA130));
  const FieldBytes abrechnungsstelle = rec.field(kDsra.bbnr_abrechnungsstelle);
  if (!abrechnungsstelle.blank()) TVR_STOP_AT_NINE(check_establishment(st, abrechnungsstelle, DSRA150));

  // ABGABEGRUND "01" to "03"; a refused one counts as 0 for DBRA.
  const int abgabegrund = rec.field(kDsra.abgabegrund).digits();
  if (abgabegrund < 0)
    TVR_RECORD(st, DSRA160);
  else if (!in(abgabegrund, 1, 3))
    TVR_RECORD(st, DSRA162);
  else
    c.abgabegrund = abgabegrund;

  const char storno = rec.field(kDsra.kennzeichen_storno).ch();
  if (storno != 'J' && storno != 'N') TVR_RECORD(st, DSRA170);
  // DATENSATZ-ID (version 02, cancellations included).
  if (c.version == 2) {
    const FieldBytes id = rec.field(kDsra.datensatz_id);
    if (check_reference_chars(id, id.width) != 0) TVR_RECORD(st, DSRA220);
  }

  // The markers: each block is announced by "J" and must be there.
  c.rueckmeldung = rec.field(kDsra.mm_rueckmeldung).ch() == 'J';
  if (!c.rueckmeldung) TVR_RECORD(st, DSRA180);
  c.ansprechpartner = rec.field(kDsra.mm_ansprechpartner).ch() == 'J';
  if (!c.ansprechpartner) TVR_RECORD(st, DSRA190);
  c.name = rec.field(kDsra.mm_name).ch() == 'J';
  if (!c.name) TVR_RECORD(st, DSRA200);

  ChainCursor chain(arg.data, arg.given, kDsraLength);
  if (!walk_chain<kChain>(st, arg, chain, c)) return st.count;
  // DBFE blocks with FEHLER-KENNZ 1; with any other (a refused one included)
  // "DBFE" at the position is the length error.
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kennz, c.fehler_anzahl, kDbfeCodes, DSRA910);
}

}  // namespace tvr::aag
