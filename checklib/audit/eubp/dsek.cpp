// DSEK: the employer's dated entries. After the head and MANDANT an
// establishment number and a counted list of 30-byte entries, each with a
// validity date, a change stamp and a number; no data blocks; the end mark
// "E" then blanks.
#include "audit/eubp/eubp.h"
#include "audit/eubp/fields.h"
#include "audit/eubp/record_head.h"

namespace tvr::eubp {
namespace {

struct DsekLayout : EmployerHeadLayout {
  Field betriebsnummer{83, 15};  // eight digits, seven blanks
  Field entry_count{98, 2};
};
inline constexpr DsekLayout kDsek{};
inline constexpr int kDsekLength = 100;
static_assert(fields_chain(kDsek, kDsekLength));

struct DsekEntryLayout {
  Field gueltigkeitsdatum{0, 8};
  Field aenderungsdatum{8, 20};  // date, time and six digits
  Field nummer{28, 2};
};
inline constexpr DsekEntryLayout kDsekEntry{};
inline constexpr int kDsekEntryLength = 30;
static_assert(fields_chain(kDsekEntry, kDsekEntryLength));

int check_entry(CheckState& st, const char* entry) noexcept {
  TVR_STOP_AT_NINE(check_date_field(st, field_at(entry, kDsekEntry.gueltigkeitsdatum), DSEK110, DSEK112));
  const CreationStamp stamp = read_creation_stamp(field_at(entry, kDsekEntry.aenderungsdatum));
  if (!stamp.digits) {
    TVR_RECORD(st, DSEK120);
  } else {
    if (stamp.date < 0) TVR_RECORD(st, DSEK122);
    if (stamp.time < 0) TVR_RECORD(st, DSEK124);
  }
  if (!field_at(entry, kDsekEntry.nummer).numeric()) TVR_RECORD(st, DSEK130);
  return st.count;
}

}  // namespace

int check_eubp_dsek(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsekHead, sender_kind, summary, date, &head)) return st.count;
  const char* rec = arg.data;  // the minimum holds the fixed part
  TVR_STOP_AT_NINE(check_establishment(st, field_at(rec, kDsek.betriebsnummer), DSEK090));
  const int entries = field_at(rec, kDsek.entry_count).digits();
  if (entries < 0) return record_error(st, DSEK100);
  if (entries == 0) return record_error(st, DSEK102);
  arg.write_length(kDsekLength);

  ChainCursor chain(arg.data, arg.given, kDsekLength);
  for (int i = 0; i < entries; ++i) {
    if (chain.remaining() < kDsekEntryLength) return record_error(st, DSEK910);
    arg.add_length(kDsekEntryLength);
    TVR_STOP_AT_NINE(check_entry(st, chain.here()));
    chain.advance(kDsekEntryLength);
  }
  return check_eubp_end(st, arg, chain, kDsekHead, head);
}

}  // namespace tvr::eubp
