// The frame records of the certificate-request procedures (A1 and RV-BEA):
// the VOSX file header and the DXKO communication record. They frame the
// data records of these procedures in place of the VOSZ and DSKO records of
// the DEUEV family; the record checks read them and the XML record builders
// write them by these layouts.
#ifndef TVR_CORE_FRAMING_VOSX_H
#define TVR_CORE_FRAMING_VOSX_H

#include "core/record_view.h"

namespace tvr {

inline constexpr int kVosxLength = 171;
inline constexpr int kDxkoLength = 442;

// The VOSX file header.
struct VosxLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field verfahrensmerkmal{10, 5};  // VFMM: the procedure's 3 characters, then 2 blanks
  Field absendernummer{15, 15};    // 8 characters and 7 blanks (kNumberField)
  Field empfaengernummer{30, 15};  // 8 characters and 7 blanks (kNumberField)
  Field datum_erstellung{45, 20};  // date JJJJMMTT, time HHMMSS, six further digits (kStamp)
  Field dateifolgenummer{65, 6};
  Field reserve{71, 100};
};
inline constexpr VosxLayout kVosx{};
static_assert(fields_chain(kVosx, kVosxLength));

// The VERFAHRENSMERKMAL field of the VOSX header.
struct VosxVfmmLayout {
  Field procedure{0, 3};  // "A1A", "A1S", "ARV", "RVA"
  Field rest{3, 2};
};
inline constexpr VosxVfmmLayout kVosxVfmm{};
static_assert(fields_chain(kVosxVfmm, kVosx.verfahrensmerkmal.width));

// The DXKO communication record.
struct DxkoLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field prod_id{10, 7};
  Field mod_id{17, 8};
  Field name_dateiersteller{25, 30};
  Field name_dateiersteller_2{55, 30};
  Field name_dateiersteller_3{85, 30};
  Field plz_betrieb{115, 10};
  Field ort_betrieb{125, 34};
  Field strasse_betrieb{159, 33};
  Field hausnummer_betrieb{192, 9};
  Field anrede_ansprechpartner{201, 1};
  Field name_ansprechpartner{202, 30};
  Field telefonnummer_ansprechpartner{232, 20};
  Field faxnummer_ansprechpartner{252, 20};
  Field email_ansprechpartner{272, 70};
  Field reserve{342, 100};
};
inline constexpr DxkoLayout kDxko{};
static_assert(fields_chain(kDxko, kDxkoLength));

}  // namespace tvr

#endif
