// DSER, the employer's claim: so far its length and its identifier.
#include "employer/aag/dser.h"

#include "core/framing.h"
#include "employer/aag/aag.h"

namespace tvr::aag {

int check_aag_dser(CheckState& st, const char* record, int* length, int, const char*,
                   const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);

  // Length: the fixed part of the processing date's versions or more (the
  // blocks follow); that length is written back whenever the given one
  // differs, a negative one included.
  const bool short_form = before(date, kMar2016End);
  const int full = short_form ? kDserLength : kDserV04Length;
  const int minimum = short_form ? kDserMinimum : kDserV04Minimum;
  if (!check_record_length(st, arg, full, minimum, false, DSER910, NegativeLength::writes_full_length))
    return st.count;
  const PaddedView<kDserV04Length> rec(arg.data, arg.given);

  if (!rec.equals(0, "DSER")) TVR_RECORD(st, DSERv01);
  // Still to come, in this order:
  // DSER010 SenderKind; DSERv05 VERFAHREN; DSER020, DSERv15 ABSENDERNUMMER; DSER030 EMPFAENGERNUMMER;
  // DSER040, DSER041 VERSIONS-NR; DSER050 to DSER053 DATUM-ERSTELLUNG; DSER060, DSER061, DSERv35 FEHLER-KENNZ;
  // DSER070, DSER071, DSERv50 FEHLER-ANZAHL; DSER081 to DSER084 VSNR; DSER090 to DSER094 GEBURTSDATUM;
  // DSER100 BBNR-VERURSACHER; DSER240, DSER290 (by cancellation); DSER110 to DSER112 BBNR-KK;
  // DSER120 BBNR-ABRECHNUNGSSTELLE; DSER130, DSER131 ABGABEGRUND; DSER140 to DSER142 BESCHAEFTIGUNGSBEGINN;
  // DSER150 to DSER152 ART-VERSICHERUNG; DSER160, DSER161 GESCHLECHT; DSER170, DSER250, DSER251, DSER260
  // bytes 200 on; DSER180 to DSER230, DSER270, DSER274, DSER278, DSER280 markers; DSER132, DSER182,
  // DSER192, DSER202 marker combinations; DSER910 short record; DSER181, DSER191, DSER201 DBAU, DBBT,
  // DBZU; DSER132, DSER234, DSER240, DSER278, DSER290 by cancellation; DSER211, DSER221, DSER231,
  // DSER232, DSER276 DBBV, DBNA, DBAN, DBAA, DBBF; DSER910 DBFE blocks and the tail.
  return st.count;
}

}  // namespace tvr::aag
