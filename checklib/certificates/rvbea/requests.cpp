// DXAR, the pension insurer's request for certificate data, and DXEB, the
// employer's earnings certificate: their shared head, then each body with
// the entries its counts announce, the closing RESERVE and the surplus. A
// count that fails its own digit or range rule announces nothing: none of
// its entries is walked and the length written back does not grow for it.
// A count that breaks a rule between fields (a hindrance with months or
// values) is walked as announced.
#include "certificates/rvbea/record_parts.h"
#include "certificates/rvbea/rvbea.h"
#include "core/framing.h"
#include "core/keys.h"
#include "core/vsnr.h"

namespace tvr::rvbea {
namespace {

inline constexpr int kMostMonths = 48;

// The codes of the shared head, each record its own.
struct RequestHeadCodes {
  const char* kennung_text;
  int kennung;
  int version;
  int ds_id;
  int bbnras;
  int bbnras_a_number;
  int bbnrvu;
  int vsnr;              // X070: the number's format, a blank number too
  int vsnr_area;         // X071
  int vsnr_date_part;    // X072
  int vsnr_check_digit;  // X073
  int azvu;
  int anfgr;
};

constexpr RequestHeadCodes kDxarHead{"DXAR",  DXARP10, DXAR001, DXAR040, DXAR050, DXAR051, DXAR060,
                                     DXAR070, DXAR071, DXAR072, DXAR073, DXAR080, DXAR090};
constexpr RequestHeadCodes kDxebHead{"DXEB",  DXEBP10, DXEB001, DXEB040, DXEB050, DXEB051, DXEB060,
                                     DXEB070, DXEB071, DXEB072, DXEB073, DXEB080, DXEB090};

struct AnfgrLayout {
  Field value{0, 5};
  Field tail{5, 10};
};
inline constexpr AnfgrLayout kAnfgr{};
static_assert(fields_chain(kAnfgr, kRequestHead.anfgr.width));

int vsnr_code(VsnrResult result, const RequestHeadCodes& codes) noexcept {
  switch (result) {
    case VsnrResult::valid: return kNoCode;
    case VsnrResult::check_digit: return codes.vsnr_check_digit;
    case VsnrResult::date_part: return codes.vsnr_date_part;
    case VsnrResult::area: return codes.vsnr_area;
    case VsnrResult::format: return codes.vsnr;
  }
  return codes.vsnr;
}

// The version window: 010000 up to 20181231, 010100 from 20190101.
bool version_accepted(int version, int date) noexcept {
  return (version == kVersion010000 && takes_010000(date)) || (version == kVersion010100 && takes_010100(date));
}

// The shared head; the 'A' BBNRAS rule goes by the version as read.
int check_request_head(CheckState& st, const PaddedView<kRequestHeadLength>& head, int date, int sender_kind,
                       const RequestHeadCodes& codes) noexcept {
  if (!head.field(kRequestHead.kennung).equals_bytes(codes.kennung_text)) TVR_RECORD(st, codes.kennung);
  const int version = head.field(kRequestHead.versionsnummer).digits();
  if (!version_accepted(version, date)) TVR_RECORD(st, codes.version);
  TVR_STOP_AT_NINE(check_reference_field(st, head.field(kRequestHead.ds_id), codes.ds_id));
  TVR_STOP_AT_NINE(check_bbnras(st, head.field(kRequestHead.bbnras), version < kVersion010100, codes.bbnras,
                                codes.bbnras_a_number));
  TVR_STOP_AT_NINE(check_bbnrvu(st, head.field(kRequestHead.bbnrvu), codes.bbnrvu));
  TVR_STOP_AT_NINE(record_mapped(st, vsnr_code(check_vsnr(head.field(kRequestHead.vsnr), sender_kind, nullptr, 0), codes)));
  TVR_STOP_AT_NINE(check_reference_field(st, head.field(kRequestHead.azvu), codes.azvu));
  const FieldBytes anfgr = head.field(kRequestHead.anfgr);
  if (!anfgr.part(kAnfgr.value).equals("GML57")) TVR_RECORD(st, codes.anfgr);
  if (!anfgr.part(kAnfgr.tail).blank()) TVR_RECORD(st, codes.anfgr);
  return st.count;
}

// A blank RESERVE of `Size` bytes at the cursor, else `code`.
template <int Size>
int check_reserve(CheckState& st, ChainCursor& cursor, int code) noexcept {
  return walk_section<Size>(st, cursor, [code](CheckState& s, const auto& reserve) {
    return reserve.blank(0, Size) ? s.count : record_error(s, code);
  });
}

// A count field of `Size` digits at the cursor: its value, -1 when it is not
// digits.
template <int Size>
int read_count(ChainCursor& cursor) noexcept {
  const PaddedView<Size> count(cursor.here(), cursor.remaining());
  cursor.advance(Size);
  return digits_to_int(count.at(0), Size);
}

// ---- DXAR -----------------------------------------------------------------------------

int check_dxar_month(CheckState& st, const PaddedView<kDxarMonthLength>& month) noexcept {
  if (!month.field(kDxarMonth.eb_jahr).numeric()) TVR_RECORD(st, DXAR020);
  if (!month.field(kDxarMonth.eb_monat).numeric()) TVR_RECORD(st, DXAR025);
  if (!month.field(kDxarMonth.reserve).blank()) TVR_RECORD(st, DXARP40);
  return st.count;
}

int check_dxar_body(CheckState& st, RecordArg& arg, ChainCursor& cursor) noexcept {
  // The requested value names are skipped.
  const int names = read_count<kDxarValueCountLength>(cursor);
  if (names < 0) {
    TVR_RECORD(st, DXARP20);
  } else {
    arg.add_length(names * kDxarValueNameLength);
    cursor.advance(names * kDxarValueNameLength);
  }
  int months = read_count<kDxarMonthCountLength>(cursor);
  if (months < 1 || months > kMostMonths) {
    TVR_RECORD(st, DXARP30);
    months = 0;
  }
  TVR_STOP_AT_NINE(walk_counted_groups<kDxarMonthLength>(
      st, arg, cursor, months, 1,
      [](CheckState& s, const auto& month, int) { return check_dxar_month(s, month); },
      CountedWalk{kDxarMonthNeeded, DXAR910, true}));
  cursor.advance(kDxarFurtherLength);  // filled from the request's further data, not tested
  return check_reserve<kReserveLength>(st, cursor, DXARP50);
}

// ---- DXEB -----------------------------------------------------------------------------

// HINDERUNGSGRUND of the record: 0, 11 to 18, 50 to 52 or 99.
constexpr bool hindrance_listed(int value) noexcept {
  return value == 0 || (value >= 11 && value <= 18) || (value >= 50 && value <= 52) || value == 99;
}

int check_dxeb_value(CheckState& st, const PaddedView<kDxebValueLength>& value) noexcept {
  if (!is_eb_wert_name(value.at(kDxebValue.name.offset))) TVR_RECORD(st, DXEBP68);
  return st.count;
}

// One month: its head, the values it announces and its RESERVE.
int check_dxeb_month(CheckState& st, RecordArg& arg, ChainCursor& cursor) noexcept {
  if (cursor.remaining() < kDxebMonthHeadLength) TVR_RECORD(st, DXEB910);
  int values = 0;
  TVR_STOP_AT_NINE(walk_section<kDxebMonthHeadLength>(st, cursor, [&values](CheckState& s, const auto& head) {
    if (!head.field(kDxebMonthHead.eb_jahr).numeric()) TVR_RECORD(s, DXEBP30);
    if (!head.field(kDxebMonthHead.eb_monat).numeric()) TVR_RECORD(s, DXEBP35);
    const int hindrance = head.field(kDxebMonthHead.hinderungsgrund).digits();
    if (hindrance < 0) TVR_RECORD(s, DXEBP40);
    values = head.field(kDxebMonthHead.anzahl_eb_wert).digits();
    if (values < 0) {
      TVR_RECORD(s, DXEBP60);
      values = 0;
    } else if (hindrance >= 1 && values != 0) {
      TVR_RECORD(s, DXEBP65);
    }
    return s.count;
  }));
  TVR_STOP_AT_NINE(walk_counted_groups<kDxebValueLength>(
      st, arg, cursor, values, 1,
      [](CheckState& s, const auto& value, int) { return check_dxeb_value(s, value); },
      CountedWalk{kDxebValueNeeded, DXEB910, true}));
  return check_reserve<kDxebMonthReserveLength>(st, cursor, DXEBP70);
}

int check_dxeb_body(CheckState& st, RecordArg& arg, ChainCursor& cursor) noexcept {
  int months = 0;
  TVR_STOP_AT_NINE(walk_section<kDxebBodyLength>(st, cursor, [&months](CheckState& s, const auto& body) {
    const int hindrance = body.field(kDxebBody.hinderungsgrund).digits();
    if (!hindrance_listed(hindrance)) TVR_RECORD(s, DXEB100);
    months = body.field(kDxebBody.anzahl_monate).digits();
    if (months < 0 || months > kMostMonths) {
      TVR_RECORD(s, DXEBP20);
      months = 0;
    } else if (hindrance >= 1 && months != 0) {
      TVR_RECORD(s, DXEBP25);
    }
    return s.count;
  }));
  arg.add_length(months * kDxebMonthLength);
  for (int i = 0; i < months; ++i) TVR_STOP_AT_NINE(check_dxeb_month(st, arg, cursor));
  return check_reserve<kReserveLength>(st, cursor, DXEBP80);
}

// The frame of both checks: length, head, body, surplus.
template <class Body>
int check_request(CheckState& st, const char* record, int* length, int sender_kind, const char* timestamp,
                  int full, int minimum, int length_code, const RequestHeadCodes& codes, Body&& body) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  // A longer record holds counted entries; its surplus is judged behind them.
  if (!check_record_length(st, arg, full, minimum, false, length_code)) return st.count;
  ChainCursor cursor(arg.data, arg.given, 0);
  if (walk_section<kRequestHeadLength>(st, cursor, [&](CheckState& s, const auto& head) {
        return check_request_head(s, head, date, sender_kind, codes);
      }) == kMaxErrors)
    return st.count;
  if (body(st, arg, cursor) == kMaxErrors) return st.count;
  check_surplus(st, arg, cursor.position(), length_code);
  return st.count;
}

}  // namespace

int check_rvbea_dxar(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                     const char* timestamp) noexcept {
  return check_request(st, record, length, sender_kind, timestamp, kDxarLength, kDxarMinimum, DXAR910, kDxarHead,
                       check_dxar_body);
}

int check_rvbea_dxeb(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                     const char* timestamp) noexcept {
  return check_request(st, record, length, sender_kind, timestamp, kDxebLength, kDxebMinimum, DXEB910, kDxebHead,
                       check_dxeb_body);
}

}  // namespace tvr::rvbea
