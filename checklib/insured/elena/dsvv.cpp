// DSVV, the ELENA change of a person's name, birth and address data: the
// fixed part (the layout of MVDS, most fields in their initial setting), then
// the chain of its three person blocks, the DBFE blocks and the tail.
#include "core/betriebsnummer.h"
#include "core/countries.h"
#include "core/record_view.h"
#include "insured/elena/elena.h"
#include "insured/elena/mvds.h"
#include "insured/elena/person_blocks.h"

namespace tvr::elena {
namespace {

// DSVV has the layout and length of MVDS: 245 bytes, with RecordFlags 1 at
// least 231. Byte 167 holds the person's nationality key.
inline constexpr int kDsvvLength = kMvdsLength;
inline constexpr int kDsvvMinimum = kMvdsMinimum;
inline constexpr Field kStaatsangehoerigkeit{167, 3};

using DsvvView = PaddedView<kDsvvLength>;

constexpr CreationStampCodes kCreationCodes{DSVV050, DSVV052, DSVV054, DSVV056};
constexpr OptionalNumberCodes kBbnrKkCodes{DSVV170, DSVV171, DSVV174};
constexpr OptionalNumberCodes kBbnrasCodes{DSVV190, DSVV195, kNoCode};

// What the fixed part hands the person blocks.
struct DsvvContext {
  int date = 0;
  int sender_kind = 0;
  int nationality = -1;  // the nationality key, -1 when not three digits
  int fekz = -1;         // 0, 1 or 3; -1 unknown
  int fean = 0;          // 0 when not a digit
  bool na = false, gb = false, an = false;  // MM-NAME, MM-GEBURT, MM-ANSCHRIFT "J"
};

// An establishment number (8 digits, 7 blanks) judged in the ordinary
// prefixes: a refused prefix records `refused`, anything else `invalid`.
// Answers the count, 9 at the ninth error; *valid tells whether the number
// passed.
int check_establishment(CheckState& st, const FieldBytes& field, int date, int invalid, int refused,
                        bool* valid) noexcept {
  const NumberField number = read_plain_number(field);
  *valid = false;
  if (!plain_digits(number)) {
    TVR_RECORD(st, invalid);
  } else {
    switch (check_betriebsnummer(number.value, kBbnrOrdinaryPrefix, date)) {
      case BetriebsnummerResult::valid: *valid = true; break;
      case BetriebsnummerResult::refused: TVR_RECORD(st, refused); break;
      case BetriebsnummerResult::check_digit: TVR_RECORD(st, invalid); break;
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, invalid);
  return st.count;
}

// The one-byte markers after MM-ANSCHRIFT, of blocks a DSVV never carries.
struct NoBlockMarker {
  Field field;
  int code;
};
constexpr NoBlockMarker kNoBlockMarkers[] = {
    {kMvds.mmag, DSVV650}, {kMvds.mmab, DSVV660}, {kMvds.mmfz, DSVV670},
    {kMvds.mmse, DSVV680}, {kMvds.mmsb, DSVV690}, {kMvds.mmas, DSVV700}, {kMvds.mmzd, DSVV710},
    {kMvds.mmnb, DSVV720}, {kMvds.mmha, DSVV730}, {kMvds.mmke, DSVV740},
};

// The fixed part from VERSIONS-NR to the markers.
int check_fixed_part(CheckState& st, const DsvvView& rec, DsvvContext& c) noexcept {
  const int version = rec.field(kMvds.vernr).digits();
  if (version < 0) {
    TVR_RECORD(st, DSVV040);
  } else if (version != 1) {
    TVR_RECORD(st, DSVV042);
  }
  CreationStamp stamp{};
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kMvds.datum_erstellung), c.date, kCreationCodes, &stamp));

  // FEKZ and FEAN; a FEKZ other than 0, 1 and 3 is unknown.
  TVR_STOP_AT_NINE(check_error_flag(st, rec.field(kMvds.fekz).byte(), "013", DSVV062, DSVV062, -1, &c.fekz));
  if (is_employer(c.sender_kind) && c.fekz > 0) TVR_RECORD(st, DSVVz35);
  TVR_STOP_AT_NINE(
      check_error_count(st, rec.field(kMvds.fean).byte(), c.fekz, {DSVV070, DSVV072, DSVVz50}, &c.fean));

  if (!rec.field(kMvds.vsnr_vfnr).blank()) TVR_RECORD(st, DSVVz53);
  if (!rec.field(kMvds.reserve_75).blank()) TVR_RECORD(st, DSVV900);
  bool valid = false;
  TVR_STOP_AT_NINE(check_establishment(st, rec.field(kMvds.bbnrvu), c.date, DSVV142, DSVVz60, &valid));
  int number = 0;
  TVR_STOP_AT_NINE(check_optional_number(st, rec.field(kMvds.bbnr_kk), c.date, is_employer(c.sender_kind),
                                         kBbnrKkCodes, &number));
  TVR_STOP_AT_NINE(check_optional_number(st, rec.field(kMvds.bbnras), c.date, false, kBbnrasCodes, &number));
  if (!rec.field(kMvds.persgr).equals("000")) TVR_RECORD(st, DSVV200);
  if (!rec.field(kMvds.gd).equals("00")) TVR_RECORD(st, DSVV902);

  // STAATSANGEHOERIGKEITS-SC: handed to DBGB when three digits, also when
  // the key is not listed.
  c.nationality = rec.field(kStaatsangehoerigkeit).digits();
  if (c.nationality < 0 || check_staatsschluessel(c.nationality, c.date) != 0) TVR_RECORD(st, DSVV215);

  const char beam = rec.field(kMvds.beam).ch();
  if (beam != 'J' && beam != 'N') TVR_RECORD(st, DSVV600);
  if (!rec.field(kMvds.monatbeg).equals("00000000")) TVR_RECORD(st, DSVV903);
  if (!rec.field(kMvds.monatend).equals("00")) TVR_RECORD(st, DSVV904);
  if (!rec.field(kMvds.bbnralt).blank()) TVR_RECORD(st, DSVV905);
  if (rec.field(kMvds.kennzst).ch() != 'N') TVR_RECORD(st, DSVV219);

  // The markers: the three person blocks "J", every other block "N".
  c.na = rec.field(kMvds.mmna).ch() == 'J';
  c.gb = rec.field(kMvds.mmgb).ch() == 'J';
  c.an = rec.field(kMvds.mman).ch() == 'J';
  if (rec.field(kMvds.mmen).ch() != 'N') TVR_RECORD(st, DSVV260);
  if (!c.na) TVR_RECORD(st, DSVV270);
  if (!c.gb) TVR_RECORD(st, DSVV280);
  if (!c.an) TVR_RECORD(st, DSVV290);
  for (const NoBlockMarker& m : kNoBlockMarkers)
    if (rec.field(m.field).ch() != 'N') TVR_RECORD(st, m.code);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int dbna_in_dsvv(CheckState& st, const char* b, int r, DsvvContext& c) noexcept {
  return check_elena_dbna(st, b, r, kFromDsvv, c.date);
}
int dbgb_in_dsvv(CheckState& st, const char* b, int r, DsvvContext& c) noexcept {
  return check_elena_dbgb(st, b, r, c.date, c.nationality < 0 ? nullptr : &c.nationality, 0, kFromDsvv,
                          c.sender_kind);
}
int dban_in_dsvv(CheckState& st, const char* b, int r, DsvvContext& c) noexcept {
  return check_elena_dban(st, b, r, c.date);
}

constexpr ChainStep<DsvvContext> kDsvvChain[] = {
    {"DBNA", [](const DsvvContext& c) noexcept { return c.na; }, DSVV931,
     walk_fixed_block<dbna_in_dsvv, kDbnaLength, DsvvContext>, nullptr},
    {"DBGB", [](const DsvvContext& c) noexcept { return c.gb; }, DSVV932,
     walk_fixed_block<dbgb_in_dsvv, kDbgbLength, DsvvContext>, nullptr},
    {"DBAN", [](const DsvvContext& c) noexcept { return c.an; }, DSVV933,
     walk_fixed_block<dban_in_dsvv, kDbanLength, DsvvContext>, nullptr},
};

}  // namespace

int check_elena_dsvv(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept {
  DsvvContext c;
  get_check_date(timestamp, &c.date, nullptr);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsvvLength, kDsvvMinimum, false, DSVV910)) return st.count;
  const DsvvView rec(arg.data, arg.given);

  // KENNUNG (0, 4): a wrong one ends the check.
  if (!rec.field(kMvds.kennung).equals("DSVV")) return record_error(st, DSVV001);
  // DSVV comes from employers' files without earnings (AGENR) and from the
  // central storage office (ZSENR).
  if (sender_kind != kAgenr && sender_kind != kZsenr) TVR_RECORD(st, DSVV004);
  if (!rec.field(kMvds.verfahren).equals("ELENA")) TVR_RECORD(st, DSVV005);

  // BBNRAB: in an employer's file the header's sender.
  const FieldBytes bbnrab = rec.field(kMvds.bbnrab);
  bool bbnrab_valid = false;
  TVR_STOP_AT_NINE(check_establishment(st, bbnrab, c.date, DSVV020, DSVVz17, &bbnrab_valid));
  if (bbnrab_valid && is_employer(sender_kind) && summary &&
      !same_as_summary(bbnrab, summary, kSummary.absendernummer))
    TVR_RECORD(st, DSVVz15);
  TVR_STOP_AT_NINE(check_party_number(st, rec.field(kMvds.bbnr_empfaenger), c.date, is_employer(sender_kind),
                                      DSVVz20));
  TVR_STOP_AT_NINE(check_fixed_part(st, rec, c));
  // RESERVE (231, 14) of a record of full length.
  if (arg.given >= kDsvvLength && !rec.field(kMvds.reserve_231).blank()) TVR_RECORD(st, DSVV901);

  // A shortened record carries no blocks.
  if (ends_as_shortened_record(st, arg, kDsvvLength, c.na || c.gb || c.an, DSVV910)) return st.count;
  ChainCursor chain(arg.data, arg.given, kDsvvLength);
  if (!walk_chain<kDsvvChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fekz, c.fean, kDbfeCodes, DSVV910);
}

}  // namespace tvr::elena
