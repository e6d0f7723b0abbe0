// What DSKS and DSMK read alike: the RecordHead fields with each record's
// codes, the VSNR with its extra rule on the area number 40, and the
// establishment numbers of 8 digits and 7 blanks.
#ifndef TVR_INSURED_KSK_RECORDS_H
#define TVR_INSURED_KSK_RECORDS_H

#include "core/framing.h"
#include "core/record_view.h"
#include "core/vsnr_codes.h"
#include "insured/ksk/ksk.h"

namespace tvr::ksk {

// The codes of the head fields that DSKS and DSMK test alike.
struct HeadCodes {
  int version_not_numeric;  // VERSIONS-NR not two digits: the check ends
  int version_value;        // VERSIONS-NR not "01": the check ends
  CreationStampCodes creation;
  int later_time;           // DATUM-ERSTELLUNG on the processing day after the processing time
  int flag_not_digit;       // FEHLER-KENNZ not a digit (taken as 0)
  int flag_not_zero;        // FEHLER-KENNZ a digit other than 0 (keeps its value)
  int count_not_digit;      // FEHLER-ANZAHL not a digit (taken as 0)
  int count_without_flag;   // FEHLER-ANZAHL other than 0 with FEHLER-KENNZ 0
};

// What the head hands on: FEHLER-KENNZ and FEHLER-ANZAHL as read.
struct HeadValues {
  int fehler_kennz = 0;
  int fehler_anzahl = 0;
};

// VERSIONS-NR to FEHLER-ANZAHL (bytes 39-62) of `rec`. Answers false when a
// version error or the ninth error ends the check.
bool check_head_from_version(CheckState& st, const char* rec, int date, int time, const HeadCodes& codes,
                             HeadValues* values) noexcept;

// An establishment number field judged by check_betriebsnummer in `mode`
// at date 0: 8 digits the check accepts. Read at date 0, so an "A" number
// never counts as one.
NumberField read_establishment(const char* field) noexcept;
bool valid_establishment(const NumberField& number, int mode) noexcept;

}  // namespace tvr::ksk

#endif
