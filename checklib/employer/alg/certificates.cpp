// The three ALG certificates DSAB, DSEU and DSNE: their length by the
// processing date's layout and their identifier. The head, the markers and
// the walk of the blocks stand below as the codes they will record.
#include "employer/alg/certificates.h"

#include "core/field_scan.h"
#include "core/framing.h"

namespace tvr::alg {
namespace {

// What tells the three certificates' checks apart so far: the identifier,
// the lengths, the codes of the length and identifier errors, and what a
// negative length writes back (DSAB and DSEU their length, DSNE nothing).
struct CertificateShape {
  const char* kennung;
  CertificateLengths lengths;
  int length_code;
  int identifier_code;
  NegativeLength negative;
};

constexpr CertificateShape kDsabShape{"DSAB", kDsabLength, DSAB910, DSAB001, NegativeLength::writes_full_length};
constexpr CertificateShape kDseuShape{"DSEU", kDseuLength, DSEU911, DSEU001, NegativeLength::writes_full_length};
constexpr CertificateShape kDsneShape{"DSNE", kDsneLength, DSNE912, DSNE001, NegativeLength::writes_nothing};

// The length by the layout of the processing date (any other given length
// writes it back; fewer bytes end the check), then KENNUNG.
int check_certificate(CheckState& st, const CertificateShape& shape, const char* record, int* length,
                      const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  const int full = shape.lengths.on(date);
  if (!check_record_length(st, arg, full, full, false, shape.length_code, shape.negative)) return st.count;
  if (!scan::same_bytes(arg.data, shape.kennung, 4)) TVR_RECORD(st, shape.identifier_code);
  // VERSIONS-NR: X042 (before 20150101), X044 (from 20150101); the check ends.
  // VERFAHREN X007; ABSENDERNUMMER X020; DATUM-ERSTELLUNG X052, X054, X056.
  // FEHLER-KENNZ X065; FEHLER-ANZAHL X073; VSNR X082, X084, X086, X088.
  // BBNRVU X142; BBNRAS X190; AVBEG X012, X014; MMNA X270; MMAN X290; MMAG X650; MMAB X660.
  // Markers: DSAB665-DSAB670, DSAB730, DSAB740, DSAB750, DSAB760; DSEU665-DSEU670, DSEU740, DSEU750,
  // DSEU760; DSNE666, DSNE680, DSNE684, DSNE688, DSNE750.
  // Blocks: X931, X933, X652, X662 and the counted blocks' codes; DBFE blocks and tail X910/X911/X912.
  return st.count;
}

}  // namespace

int check_alg_dsab(CheckState& st, const char* record, int* length, int, const char*,
                   const char* timestamp) noexcept {
  return check_certificate(st, kDsabShape, record, length, timestamp);
}

int check_alg_dseu(CheckState& st, const char* record, int* length, int, const char*,
                   const char* timestamp) noexcept {
  return check_certificate(st, kDseuShape, record, length, timestamp);
}

int check_alg_dsne(CheckState& st, const char* record, int* length, int, const char*,
                   const char* timestamp) noexcept {
  return check_certificate(st, kDsneShape, record, length, timestamp);
}

}  // namespace tvr::alg
