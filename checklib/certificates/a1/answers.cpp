// DXAB and DXAA: one check of the head both answers share, each record's
// codes from its row of codes, then each record's body.
#include "certificates/a1/answers.h"

#include "certificates/a1/field_codes.h"
#include "core/dates.h"
#include "core/framing_vosx.h"
#include "core/text.h"
#include "core/values.h"
#include "core/vsnr_codes.h"

namespace tvr::a1 {
namespace {

// The codes of one answer record's head.
struct AnswerHeadCodes {
  const char* kennung_text;  // "DXAB", "DXAA"
  int kennung;               // XP10
  int version;               // XP20
  NumberFieldCodes sender;   // X001, X002
  NumberFieldCodes receiver;  // X010, X011
  int creation;              // XP25
  int datensatz_id;          // X020
  int storno;                // X030
  int geschlecht;            // X100
  int vorname;               // X110-X118
  int vorname_blank;         // XP30
  int familienname;          // X120-X128
  int familienname_blank;    // XP40
  int both_plus;             // DXABP45, DXAAP42
  int vorsatzwort;           // X130-X134
  int namenszusatz;          // X140-X144
  int namenstitel;           // X150-X156
  int vsnr_blank;            // XP50
  VsnrCodes vsnr;            // XP50, X160-X162
  int azvu;                  // X170
  int ursprung_chars;        // X180
  int ursprung_blank;        // XP60
  int betriebsnummer_vu;     // X190
  // Whether the record takes the version (as a number) at the processing date.
  bool (*takes_version)(int version, int date) noexcept;
};

bool dxab_version(int version, int date) noexcept {
  return (version == kVersion010000 && dxab_takes_010000(date)) ||
         (version == kVersion010100 && takes_010100(date));
}
bool dxaa_version(int version, int date) noexcept {
  return (version == kVersion010000 && dxaa_takes_010000(date)) ||
         (version == kVersion010100 && takes_010100(date));
}

constexpr AnswerHeadCodes kDxabCodes{
    "DXAB",  DXABP10, DXABP20, {DXAB001, DXAB002}, {DXAB010, DXAB011}, DXABP25, DXAB020, DXAB030, DXAB100,
    DXAB110, DXABP30, DXAB120, DXABP40, DXABP45, DXAB130, DXAB140, DXAB150, DXABP50,
    {DXABP50, DXAB160, DXAB161, DXAB162}, DXAB170, DXAB180, DXABP60, DXAB190, dxab_version,
};
constexpr AnswerHeadCodes kDxaaCodes{
    "DXAA",  DXAAP10, DXAAP20, {DXAA001, DXAA002}, {DXAA010, DXAA011}, DXAAP25, DXAA020, DXAA030, DXAA100,
    DXAA110, DXAAP30, DXAA120, DXAAP40, DXAAP42, DXAA130, DXAA140, DXAA150, DXAAP50,
    {DXAAP50, DXAA160, DXAA161, DXAA162}, DXAA170, DXAA180, DXAAP60, DXAA190, dxaa_version,
};

// Each name group's codes stand in a row in the table.
constexpr bool name_groups_in_a_row(const AnswerHeadCodes& c, int vorname_last, int familienname_last,
                                    int vorsatzwort_last, int namenszusatz_last, int namenstitel_last) {
  return c.vorname + kVornameLastOffset == vorname_last &&
         c.familienname + kFamiliennameLastOffset == familienname_last &&
         c.vorsatzwort + kListedWordLastOffset == vorsatzwort_last &&
         c.namenszusatz + kListedWordLastOffset == namenszusatz_last &&
         c.namenstitel + kTitelLastOffset == namenstitel_last;
}
static_assert(name_groups_in_a_row(kDxabCodes, DXAB118, DXAB128, DXAB134, DXAB144, DXAB156));
static_assert(name_groups_in_a_row(kDxaaCodes, DXAA118, DXAA128, DXAA134, DXAA144, DXAA156));

// The head (offsets 0-292) of a view of the record's full length. `version`
// receives VERSIONSNUMMER as a number (-1 when not digits). Answers the
// count, 9 at the ninth error.
int check_answer_head(CheckState& st, const char* rec, int date, const AnswerHeadCodes& c, int* version) noexcept {
  const auto field = [rec](Field f) { return field_at(rec, f); };

  if (!field(kAnswerHead.kennung).equals_bytes(c.kennung_text)) TVR_RECORD(st, c.kennung);
  *version = field(kAnswerHead.versionsnummer).digits();
  if (!c.takes_version(*version, date)) TVR_RECORD(st, c.version);

  TVR_STOP_AT_NINE(check_frame_number(st, field(kAnswerHead.absendernummer), ANumberForm::always, c.sender));
  TVR_STOP_AT_NINE(check_frame_number(st, field(kAnswerHead.empfaengernummer), ANumberForm::always, c.receiver));

  // DATUM-ERSTELLUNG: a valid date and a valid time; no digit test, no
  // comparison with the processing date, bytes 54-59 untested.
  const FieldBytes stamp = field(kAnswerHead.datum_erstellung);
  if (parse_date(stamp.part(kStamp.date), kDateYmd) < 0) TVR_RECORD(st, c.creation);
  if (parse_time(stamp.part(kStamp.time)) < 0) TVR_RECORD(st, c.creation);

  const FieldBytes datensatz_id = field(kAnswerHead.datensatz_id);
  if (check_reference_chars(datensatz_id, datensatz_id.width) != 0) TVR_RECORD(st, c.datensatz_id);
  if (read_cancel_mark(field(kAnswerHead.stornokennzeichen).ch()) < 0) TVR_RECORD(st, c.storno);
  if (!one_of(field(kAnswerHead.geschlecht).ch(), 'M', 'W', 'X')) TVR_RECORD(st, c.geschlecht);

  const FieldBytes vorname = field(kAnswerHead.vorname);
  const FieldBytes familienname = field(kAnswerHead.familienname);
  bool vorname_plus = false;
  TVR_STOP_AT_NINE(check_a1_vorname(st, vorname, vorname.equals_bytes(familienname), date, {c.vorname},
                                    c.vorname_blank, &vorname_plus));
  TVR_STOP_AT_NINE(check_a1_familienname(st, familienname, date, {c.familienname}, c.familienname_blank,
                                         c.both_plus, vorname_plus));
  TVR_STOP_AT_NINE(check_a1_vorsatzwort(st, field(kAnswerHead.vorsatzwort), {c.vorsatzwort}));
  TVR_STOP_AT_NINE(check_a1_namenszusatz(st, field(kAnswerHead.namenszusatz), {c.namenszusatz}));
  TVR_STOP_AT_NINE(check_a1_namenstitel(st, field(kAnswerHead.namenstitel), {c.namenstitel}));

  // VERSICHERUNGSNUMMER: from 010100 a blank number passes.
  const FieldBytes vsnr = field(kAnswerHead.versicherungsnummer);
  if (vsnr.blank()) {
    if (*version < kVersion010100) TVR_RECORD(st, c.vsnr_blank);
  } else if (record_mapped(st, vsnr_code(check_vsnr(vsnr, 0, nullptr, 0), c.vsnr)) == kMaxErrors) {
    return kMaxErrors;
  }

  const FieldBytes ursprung = field(kAnswerHead.datensatz_id_ursprungsmeldung);
  if (check_reference_chars(ursprung, ursprung.width) != 0) {
    TVR_RECORD(st, c.ursprung_chars);
  } else if (ursprung.blank()) {
    TVR_RECORD(st, c.ursprung_blank);
  }
  const FieldBytes azvu = field(kAnswerHead.azvu_ursprungsmeldung);
  if (check_reference_chars(azvu, azvu.width) != 0) TVR_RECORD(st, c.azvu);

  // BETRIEBSNUMMER-VU: an establishment number, an "A" text refused as one.
  TVR_STOP_AT_NINE(check_frame_number(st, field(kAnswerHead.betriebsnummer_vu), ANumberForm::never,
                                      {c.betriebsnummer_vu, c.betriebsnummer_vu}));
  return st.count;
}

}  // namespace

int check_a1_dxab(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDxabLength, kDxabMinimum, true, DXAB910)) return st.count;
  const PaddedView<kDxabLength> rec(arg.data, arg.given < kDxabLength ? arg.given : kDxabLength);

  int version = -1;
  TVR_STOP_AT_NINE(check_answer_head(st, rec.at(0), date, kDxabCodes, &version));
  if (rec.field(kDxab.hinweistext).blank()) TVR_RECORD(st, DXABP70);
  // bytes 1793-1856: no rule
  if (!rec.field(kDxab.reserve).blank()) TVR_RECORD(st, DXABP90);
  check_surplus(st, arg, kDxabLength, DXAB910);
  return st.count;
}

int check_a1_dxaa(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDxaaLength, kDxaaMinimum, false, DXAA910)) return st.count;
  const PaddedView<kDxaaLength> rec(arg.data, arg.given < kDxaaLength ? arg.given : kDxaaLength);

  int version = -1;
  TVR_STOP_AT_NINE(check_answer_head(st, rec.at(0), date, kDxaaCodes, &version));
  // ABLEHNUNGSGRUND: 1 to 15, from 010100 1 to 16.
  const int grund = rec.field(kDxaa.ablehnungsgrund).digits();
  const int highest = version >= kVersion010100 ? 16 : 15;
  if (!in(grund, 1, highest)) TVR_RECORD(st, DXAA200);
  if (rec.field(kDxaa.fehlertext).blank()) TVR_RECORD(st, DXAAP70);
  if (rec.field(kDxaa.hinweistext).blank()) TVR_RECORD(st, DXAAP80);
  if (!rec.field(kDxaa.reserve).blank()) TVR_RECORD(st, DXAAP90);
  check_surplus(st, arg, kDxaaLength, DXAA910);
  return st.count;
}

}  // namespace tvr::a1
