// The KSK header (VOSZ), trailer (NCSZ) and DBFE check: the shared framing
// with KSK's codes and four markers, the fund's and the health insurers'
// numbers by SenderKind, the kit's six-month creation window and a trailer
// that does not compare a non-numeric record count. KSK files have no
// communication record.
#include "core/betriebsnummer.h"
#include "core/text.h"
#include "insured/ksk/ksk.h"

namespace tvr::ksk {
namespace {

// The KSK markers; the first match decides. KSK has no DASBV mode.
constexpr VfmmEntry kMarkers[] = {
    {"KSMNK", kKsmnk},
    {"KVMNK", kKvmnk},
    {"WLTKV", kWltkv},
    {"KVTWL", kKvtwl},
};

// The 8 characters of a number field are digits (read at date 0, an "A"
// number is never taken as one: it reads as a value above 8 digits).
bool eight_digits(const NumberField& number) noexcept { return in(number.value, 0, 99999999); }

// ABSENDERNUMMER (bytes 9-23): a valid establishment number; the fund's own
// in its files, a data-acceptance office in a health insurer's file and in
// the acceptance office's transfer; the 7 blanks behind it.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), 0);
  bool ok = eight_digits(number) && check_number_field(number, kBbnrAnyPrefix, 0) == NumberFieldCheck::valid;
  if (ok && c.sender_kind == kKsmnk) ok = number.value == kFundNumber;
  if (ok && (c.sender_kind == kKvmnk || c.sender_kind == kWltkv))
    ok = is_datenannahmestelle(number.value, c.date, c.flags) == 1;
  if (!ok) TVR_RECORD(st, VOSZv20);
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): 8 digits (no check-digit test); a
// data-acceptance office for the fund's files, the fund or its partner for
// a health insurer's; the 7 blanks behind it.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), 0);
  if (!eight_digits(number)) {
    TVR_RECORD(st, VOSZv30);
  } else if (c.sender_kind == kKsmnk) {
    if (is_datenannahmestelle(number.value, c.date, c.flags) != 1) TVR_RECORD(st, VOSZv35);
  } else if (c.sender_kind == kKvmnk) {
    if (!is_fund_or_partner(number.value)) TVR_RECORD(st, VOSZv37);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    {VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
    nullptr,
    vosz_sender,
    vosz_receiver,
    false,  // a VERSIONS-NR that is no number is not tested for "01"
};

// A non-numeric ANZAHL-SAETZE records its code and is not compared.
constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv80,
     NCSZv85, NCSZv99},
    NonNumericCount::skips_comparison,
};
static_assert(kVoszProfile.shape.fits_view() && kNcszProfile.shape.fits_view());

}  // namespace

int check_ksk_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept {
  return check_vosz(st, kVoszProfile, record, length, sender_kind, summary, timestamp);
}

int check_ksk_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept {
  return check_ncsz(st, kNcszProfile, record, length, summary, record_count);
}

int check_ksk_dbfe(CheckState& st, const char* block, int remaining) noexcept {
  return check_dbfe(st, kDbfeCodes, block, remaining);
}

}  // namespace tvr::ksk
