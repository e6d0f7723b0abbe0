// The A1 variants of the frame records: the VOSX header, the DXKO
// communication record and the NCSX trailer, each a profile of the checks in
// core/framing_vosx.h with the A1 codes and markers.
#include "certificates/a1/a1.h"
#include "core/framing_vosx.h"

namespace tvr::a1 {
namespace {

constexpr char kFrameVersion[] = "010000";  // every frame record, at every processing date

constexpr VosxMarker kVosxMarkers[] = {
    {"A1A", kA1a},
    {"A1S", kA1s},
};

// ABSENDERNUMMER and EMPFAENGERNUMMER: an "A" number at every processing
// date, any other number with every prefix.
int check_vosx_sender(CheckState& st, const VosxContext& ctx) noexcept {
  return check_frame_number(st, ctx.rec.field(kVosx.absendernummer), ANumberForm::always, {VOSXv15, VOSXv16});
}
int check_vosx_receiver(CheckState& st, const VosxContext& ctx) noexcept {
  return check_frame_number(st, ctx.rec.field(kVosx.empfaengernummer), ANumberForm::always,
                            {VOSXv20, VOSXv21});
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
    case EmailResult::bad_char: return DXKO162;
    case EmailResult::at_sign: return DXKO164;
  }
  return kNoCode;
}
int dxko_email(EmailResult result) noexcept { return dxko_email_code(result); }

constexpr DxkoProfile kDxkoProfile{
    {"DXKO", kDxkoLength, 273},
    kFrameVersion,
    {
        DXKOP10,  // kennung
        DXKOP15,  // version
        DXKOv80,  // prod_id
        DXKOv90,  // mod_id
        DXKO100,  // name
        DXKO110,  // postcode
        DXKO120,  // place
        DXKO130,  // salutation
        DXKO140,  // contact_name
        DXKO150,  // telephone
        DXKOP20,  // reserve
        DXKO910,  // length
    },
    true,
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

int check_a1_vosx(CheckState& st, const char* record, int* length, int* sender_kind, char*,
                  const char* timestamp) noexcept {
  return check_vosx(st, kVosxProfile, record, length, sender_kind, timestamp);
}

int check_a1_dxko(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  return check_dxko(st, kDxkoProfile, record, length);
}

int check_a1_ncsx(CheckState& st, const char* record, int* length, const char*, int record_count) noexcept {
  return check_ncsx(st, kNcsxProfile, record, length, record_count);
}

}  // namespace tvr::a1
