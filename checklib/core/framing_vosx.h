// The frame records of the certificate-request procedures (A1 and RV-BEA):
// the VOSX file header, the DXKO communication record and the NCSX trailer.
// They frame the data records of these procedures in place of the VOSZ, DSKO
// and NCSZ records of the DEUEV family; the record checks read them and the
// XML record builders write them by these layouts.
//
// The checks follow the DEUEV family's framing (framing.h): each procedure
// describes its variant with a profile (the record's shape, its codes, its
// markers and hooks for the rules it words its own way), and the order of the
// tests lives here, once.
#ifndef TVR_CORE_FRAMING_VOSX_H
#define TVR_CORE_FRAMING_VOSX_H

#include "core/framing.h"
#include "core/record_view.h"
#include "core/text.h"

namespace tvr {

inline constexpr int kVosxLength = 171;
inline constexpr int kDxkoLength = 442;
inline constexpr int kNcsxLength = 116;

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

// The NCSX file trailer.
struct NcsxLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field datensaetze{10, 6};
  Field reserve{16, 100};
};
inline constexpr NcsxLayout kNcsx{};
static_assert(fields_chain(kNcsx, kNcsxLength));

// ---- sender and receiver numbers of these records ---------------------------------

// The codes of a 15-byte sender or receiver number (8 characters, 7 blanks):
// an unreadable or refused number and a non-blank tail record `refused`, an
// A number with a wrong check digit `refused_a_number`.
struct NumberFieldCodes {
  int refused;
  int refused_a_number;
};

// A sender or receiver number judged: the number read with `form`
// (check_a_number for an A number, else check_betriebsnummer with every
// prefix and no date), then the 7 bytes behind it. Answers the count, 9 at
// the ninth error.
int check_frame_number(CheckState& st, const FieldBytes& field, ANumberForm form,
                       const NumberFieldCodes& codes) noexcept;

// ---- VOSX file header --------------------------------------------------------------

// A procedure marker of the VFMM (3 characters) and the SenderKind it gives.
struct VosxMarker {
  const char* marker;
  int sender_kind;
};

struct VosxCodes {
  int kennung;      // "VOSXP10"
  int version;      // "VOSXv02"
  int vfmm;         // "VOSXv10"
  int creation;     // "VOSXv30": every DATUM-ERSTELLUNG rule
  int file_number;  // "VOSXv40"
  int reserve;      // "VOSXP20"
  int length;       // "VOSX910"
};

// What the sender and receiver hooks see of the header.
struct VosxContext {
  const FrameView& rec;
  int sender_kind;  // the marker's, 0 for an unlisted one
  int date;
};

struct VosxProfile {
  FrameRecordShape shape;  // "VOSX", 171, 71
  const char* version;     // VERSIONSNUMMER, 6 characters
  const VosxMarker* markers;
  int marker_count;
  VosxCodes codes;
  // ABSENDERNUMMER (bytes 15-29) and EMPFAENGERNUMMER (30-44); each answers 9
  // when the ninth error ended the check.
  int (*check_sender)(CheckState& st, const VosxContext& ctx) noexcept;
  int (*check_receiver)(CheckState& st, const VosxContext& ctx) noexcept;
};

// The VOSX check: the SenderKind output set to 0, length, KENNUNG, version,
// VFMM (the SenderKind written after its test), sender, receiver,
// DATUM-ERSTELLUNG (20 digits; a valid date, not after the processing date
// and not before it moved back six months; a valid time), DATEIFOLGENUMMER,
// RESERVE, surplus. A refused version is recorded and the check goes on.
int check_vosx(CheckState& st, const VosxProfile& profile, const char* record, int* length,
               int* sender_kind, const char* timestamp) noexcept;

// ---- DXKO communication record --------------------------------------------------

struct DxkoCodes {
  int kennung;       // "DXKOP10"
  int version;       // "DXKOP15"
  int prod_id;       // "DXKOv80"
  int mod_id;        // "DXKOv90"
  int name;          // "DXKO100"
  int postcode;      // "DXKO110"
  int place;         // "DXKO120"
  int salutation;    // "DXKO130"
  int contact_name;  // "DXKO140"
  int telephone;     // "DXKO150"
  int reserve;       // "DXKOP20"
  int length;        // "DXKO910"
};

struct DxkoProfile {
  FrameRecordShape shape;  // "DXKO", 442, 273
  const char* version;     // VERSIONSNUMMER, 6 characters
  DxkoCodes codes;
  // PROD-ID and MOD-ID must hold no blank (a procedure may test neither).
  bool ids_without_blank;
  // EMAIL-ANSPRECHPARTNER: the code of check_email's result (kNoCode: none).
  int (*email_code)(EmailResult result) noexcept;
};

// The DXKO check: length, the fields in record order (a shortened record's
// missing e-mail and RESERVE read as blanks), surplus. Neither SenderKind nor
// processing date plays a part.
int check_dxko(CheckState& st, const DxkoProfile& profile, const char* record, int* length) noexcept;

// ---- NCSX file trailer -------------------------------------------------------------

struct NcsxCodes {
  int kennung;            // "NCSXP10"
  int version;            // "NCSXP20"
  int count_not_numeric;  // "NCSXP30"
  int count;              // "NCSXP32"
  int reserve;            // "NCSXP40"
  int length;             // "NCSX910"
};

struct NcsxProfile {
  FrameRecordShape shape;  // "NCSX", 116, 16
  const char* version;     // VERSIONSNUMMER, 6 characters
  NcsxCodes codes;
};

// The NCSX check: length, KENNUNG, version, DATENSAETZE (digits, then equal
// to the caller's count unless that is 0), RESERVE, surplus.
int check_ncsx(CheckState& st, const NcsxProfile& profile, const char* record, int* length,
               int record_count) noexcept;

}  // namespace tvr

#endif
