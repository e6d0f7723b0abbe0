// The RV-BEA variants of the frame records: the VOSX header, the DXKO
// communication record and the NCSX trailer, each a profile of the checks in
// core/framing_vosx.h with the RV-BEA codes and markers. The marker decides
// which side of the file the pension insurance (kRvReceiver) stands on.
#include "certificates/rvbea/rvbea.h"
#include "core/framing_vosx.h"

namespace tvr::rvbea {
namespace {

constexpr char kFrameVersion[] = "010000";  // every frame record, at every processing date

constexpr VosxMarker kVosxMarkers[] = {
    {"ARV", kArv},
    {"RVA", kRva},
};

// A number field that must hold the pension insurance's number: unreadable
// records `refused`, any other number (an 'A' number too) `other`, a
// non-blank tail `refused`.
int check_rv_number(CheckState& st, const FieldBytes& field, int refused, int other) noexcept {
  const NumberField number = read_number_field(field, 0, ANumberForm::always);
  if (!number.readable()) {
    TVR_RECORD(st, refused);
  } else if (number.a_number || number.value != kRvReceiver) {
    TVR_RECORD(st, other);
  }
  if (!number.tail_blank) TVR_RECORD(st, refused);
  return st.count;
}

// Under an unlisted marker only an unreadable number and the tail are judged.
int check_readable_number(CheckState& st, const FieldBytes& field, int code) noexcept {
  const NumberField number = read_number_field(field, 0, ANumberForm::always);
  if (!number.readable()) TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// ABSENDERNUMMER: an employer's own number ("ARV": an 'A' number or an
// establishment number with every prefix), the pension insurance ("RVA").
int check_vosx_sender(CheckState& st, const VosxContext& ctx) noexcept {
  const FieldBytes field = ctx.rec.field(kVosx.absendernummer);
  switch (ctx.sender_kind) {
    case kArv: return check_frame_number(st, field, ANumberForm::always, {VOSXv15, VOSXv16});
    case kRva: return check_rv_number(st, field, VOSXv15, VOSXv15_);
    default: return check_readable_number(st, field, VOSXv15);
  }
}

// EMPFAENGERNUMMER: the pension insurance ("ARV"), the employer ("RVA").
int check_vosx_receiver(CheckState& st, const VosxContext& ctx) noexcept {
  const FieldBytes field = ctx.rec.field(kVosx.empfaengernummer);
  switch (ctx.sender_kind) {
    case kArv: return check_rv_number(st, field, VOSXv20, VOSXv20);
    case kRva: return check_frame_number(st, field, ANumberForm::always, {VOSXv20, VOSXv21});
    default: return check_readable_number(st, field, VOSXv20);
  }
}

constexpr VosxProfile kVosxProfile{
    {"VOSX", kVosxLength, 71},
    kFrameVersion,
    kVosxMarkers,
    static_cast<int>(std::size(kVosxMarkers)),
    {
        VOSXP10,  // kennung
        VOSXv02,  // version
        VOSXv10,  // vfmm
        VOSXv30,  // creation
        VOSXv40,  // file_number
        VOSXP20,  // reserve
        VOSX910,  // length
    },
    check_vosx_sender,
    check_vosx_receiver,
};
static_assert(kVosxProfile.shape.fits_view());

constexpr int dxko_email_code(EmailResult result) noexcept {
  switch (result) {
    case EmailResult::valid: return kNoCode;
    case EmailResult::blank: return DXKO160;
    case EmailResult::bad_char: return DXKO161;
    case EmailResult::at_sign: return DXKO162;
  }
  return kNoCode;
}
int dxko_email(EmailResult result) noexcept { return dxko_email_code(result); }

// PROD-ID and MOD-ID are not tested.
constexpr DxkoProfile kDxkoProfile{
    {"DXKO", kDxkoLength, 273},
    kFrameVersion,
    {
        DXKOP10,  // kennung
        DXKOP20,  // version
        DXKOv80,  // prod_id
        DXKOv90,  // mod_id
        DXKO100,  // name
        DXKO110,  // postcode
        DXKO120,  // place
        DXKO130,  // salutation
        DXKO140,  // contact_name
        DXKO150,  // telephone
        DXKOP30,  // reserve
        DXKO910,  // length
    },
    false,
    dxko_email,
};
static_assert(kDxkoProfile.shape.fits_view());

constexpr NcsxProfile kNcsxProfile{
    {"NCSX", kNcsxLength, 16},
    kFrameVersion,
    {
        NCSXP10,  // kennung
        NCSXP20,  // version
        NCSXP30,  // count_not_numeric
        NCSXP32,  // count
        NCSXP40,  // reserve
        NCSX910,  // length
    },
};
static_assert(kNcsxProfile.shape.fits_view());

}  // namespace

int check_rvbea_vosx(CheckState& st, const char* record, int* length, int* sender_kind, char*,
                     const char* timestamp) noexcept {
  return check_vosx(st, kVosxProfile, record, length, sender_kind, timestamp);
}

int check_rvbea_dxko(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  return check_dxko(st, kDxkoProfile, record, length);
}

int check_rvbea_ncsx(CheckState& st, const char* record, int* length, const char*, int record_count) noexcept {
  return check_ncsx(st, kNcsxProfile, record, length, record_count);
}

}  // namespace tvr::rvbea
