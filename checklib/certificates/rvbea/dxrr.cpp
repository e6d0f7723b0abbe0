// DXRR, an employer's registration for the procedure: the length, the head,
// the announced registration entries, the closing RESERVE behind them and the
// surplus. A count below 1 announces no entry; the closing RESERVE then
// stands right behind the head.
#include "certificates/rvbea/record_parts.h"
#include "certificates/rvbea/rvbea.h"
#include "core/framing.h"

namespace tvr::rvbea {
namespace {

// The head; answers the count and the announced entries (0 after "DXRRP20").
int check_dxrr_head(CheckState& st, const PaddedView<kDxrrHeadLength>& head, int date, int* entries) noexcept {
  *entries = 0;
  if (!head.field(kDxrrHead.kennung).equals("DXRR")) TVR_RECORD(st, DXRRP10);
  if (!head.field(kDxrrHead.versionsnummer).equals("010000")) TVR_RECORD(st, DXRR001);
  TVR_STOP_AT_NINE(check_reference_field(st, head.field(kDxrrHead.ds_id), DXRR040));
  TVR_STOP_AT_NINE(check_bbnras(st, head.field(kDxrrHead.bbnras), dxrr_takes_a_number(date), DXRR050, DXRR051));
  TVR_STOP_AT_NINE(check_bbnrvu(st, head.field(kDxrrHead.bbnrvu), DXRR060));
  const int count = head.field(kDxrrHead.anzahl_registrierung).digits();
  if (count < 1) TVR_RECORD(st, DXRRP20);
  *entries = count < 1 ? 0 : count;
  return st.count;
}

struct HalfFieldLayout {
  Field value{0, 5};
  Field tail{5, 10};
};
inline constexpr HalfFieldLayout kHalfField{};
static_assert(fields_chain(kHalfField, 15));

int check_registration(CheckState& st, const PaddedView<kRegistrationLength>& entry) noexcept {
  const FieldBytes haupt = entry.field(kRegistration.hauptverfahren);
  if (!haupt.part(kHalfField.value).equals("rvBEA")) TVR_RECORD(st, DXRR010);
  if (!haupt.part(kHalfField.tail).blank()) TVR_RECORD(st, DXRR010);
  const FieldBytes teil = entry.field(kRegistration.teilverfahren);
  const FieldBytes teil_value = teil.part(kHalfField.value);
  if (!teil_value.equals("GML57") && !teil_value.equals("BESCH")) TVR_RECORD(st, DXRR020);
  if (!teil.part(kHalfField.tail).blank()) TVR_RECORD(st, DXRR020);
  const char teilnahme = entry.field(kRegistration.teilnahme).ch();
  if (teilnahme != 'J' && teilnahme != 'N') TVR_RECORD(st, DXRR030);
  if (!entry.field(kRegistration.reserve).blank()) TVR_RECORD(st, DXRRP30);
  return st.count;
}

}  // namespace

int check_rvbea_dxrr(CheckState& st, const char* record, int* length, int, const char*,
                     const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  // A longer record holds registration entries; its surplus is judged behind them.
  if (!check_record_length(st, arg, kDxrrLength, kDxrrMinimum, false, DXRR910)) return st.count;
  ChainCursor cursor(arg.data, arg.given, 0);
  int entries = 0;
  if (walk_section<kDxrrHeadLength>(st, cursor, [&](CheckState& s, const auto& head) {
        return check_dxrr_head(s, head, date, &entries);
      }) == kMaxErrors)
    return st.count;
  if (walk_counted_groups<kRegistrationLength>(
          st, arg, cursor, entries, 1,
          [](CheckState& s, const auto& entry, int) { return check_registration(s, entry); },
          CountedWalk{kRegistrationNeeded, DXRR910, true}) == kMaxErrors)
    return st.count;
  if (walk_section<kReserveLength>(st, cursor, [](CheckState& s, const auto& reserve) {
        return reserve.blank(0, kReserveLength) ? s.count : record_error(s, DXRRP40);
      }) == kMaxErrors)
    return st.count;
  // The bytes beyond 174 plus the announced entries: RecordFlags 2 and blanks.
  check_surplus(st, arg, cursor.position(), DXRR910);
  return st.count;
}

}  // namespace tvr::rvbea
