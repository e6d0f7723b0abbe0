// DSUM: the pension insurance's insured person with counted groups (each
// with a Personengruppe, a reason key and a state key) and their counted
// entries (each with a UV-Grund); no data blocks; the end mark "E" then
// blanks. Both versions share the layout; VERNR 01 tests the birth date and
// the group's establishment number for digits, and counts a group as 102
// bytes and an entry as 75 where VERNR 02 counts 104 and 76.
#include <array>

#include "audit/eubp/eubp.h"
#include "audit/eubp/fields.h"
#include "audit/eubp/group_walk.h"
#include "audit/eubp/record_head.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/keys.h"
#include "core/tables/code_bitmap.h"
#include "core/values.h"

namespace tvr::eubp {
namespace {

struct DsumLayout : RecordHeadLayout {
  Field betriebsnummer{63, 15};  // eight digits, seven blanks
  Field nummer{78, 12};
  Field name1{90, 30};
  Field free{120, 30};
  Field name2{150, 30};
  Field geburtsdatum{180, 8};
  Field group_count{188, 3};
};
inline constexpr DsumLayout kDsum{};
inline constexpr int kDsumLength = 191;
static_assert(fields_chain(kDsum, kDsumLength));

struct DsumGroupLayout {
  Field free{0, 36};
  Field gueltigkeitsdatum{36, 8};
  Field gueltigkeitsdatum2{44, 8};
  Field sign{52, 1};
  Field amount{53, 10};
  Field digit1{63, 1};
  Field digit2{64, 1};
  Field digit3{65, 1};
  Field digit4{66, 1};
  Field betriebsnummer{67, 15};
  Field personengruppe{82, 3};
  Field grund{85, 2};
  Field nummer{87, 9};
  Field indicator1{96, 1};
  Field indicator2{97, 1};
  Field indicator3{98, 1};
  Field indicator4{99, 1};
  Field staatsschluessel{100, 3};
  Field entry_count{103, 1};
};
inline constexpr DsumGroupLayout kDsumGroup{};
inline constexpr int kDsumGroupLength = 104;
static_assert(fields_chain(kDsumGroup, kDsumGroupLength));

struct DsumEntryLayout {
  Field uv_grund{0, 3};
  Field betriebsnummer1{3, 15};
  Field free1{18, 20};
  Field betriebsnummer2{38, 15};
  Field free2{53, 8};
  Field sign{61, 1};
  Field amount{62, 10};
  Field nummer{72, 4};
};
inline constexpr DsumEntryLayout kDsumEntry{};
inline constexpr int kDsumEntryLength = 76;
static_assert(fields_chain(kDsumEntry, kDsumEntryLength));

// The reasons of a group ("Anlage 1").
constexpr auto kGruende = tables::bitmap_of<100>(std::array{
    10, 11, 12, 13, 20, 30, 31, 32, 33, 34, 35, 36, 40, 49, 50, 51, 52, 53, 54, 55, 56,
    57, 58, 59, 60, 61, 62, 63, 70, 71, 72, 80, 90, 91, 94, 95, 99});

// A version's walk: the bytes a group and an entry need before they are
// read and count in the length argument. The position moves by the layout's
// widths in both versions.
struct DsumVersion {
  int group_counted;
  int entry_counted;
  bool vernr01;
};
inline constexpr DsumVersion kDsumV01{102, 75, true};
inline constexpr DsumVersion kDsumV02{104, 76, false};

using GroupView = PaddedView<kDsumGroupLength>;
using EntryView = PaddedView<kDsumEntryLength>;

int check_fixed(CheckState& st, const char* rec, bool vernr01) noexcept {
  TVR_STOP_AT_NINE(check_establishment(st, field_at(rec, kDsum.betriebsnummer), DSUM080));
  if (field_at(rec, kDsum.nummer).blank()) TVR_RECORD(st, DSUM090);
  if (field_at(rec, kDsum.name1).blank()) TVR_RECORD(st, DSUM100);
  if (field_at(rec, kDsum.name2).blank()) TVR_RECORD(st, DSUM120);
  const FieldBytes birth = field_at(rec, kDsum.geburtsdatum);
  if (!birth.numeric()) {
    TVR_RECORD(st, DSUM130);
  } else if (vernr01 && parse_date_day_zero(birth, kDateYmd) < 0) {
    TVR_RECORD(st, DSUM132);
  }
  return st.count;
}

// The group's fields up to its entry count; *entries receives the count, or
// -1 when it is no digit (the check ends).
int check_group(CheckState& st, const GroupView& b, bool vernr01, int date, int* entries) noexcept {
  *entries = -1;
  TVR_STOP_AT_NINE(check_date_field(st, b.field(kDsumGroup.gueltigkeitsdatum), DSUM210, DSUM212));
  TVR_STOP_AT_NINE(check_date_field(st, b.field(kDsumGroup.gueltigkeitsdatum2), DSUM220, DSUM222));
  TVR_STOP_AT_NINE(check_signed_amount(st, b.field(kDsumGroup.sign), b.field(kDsumGroup.amount), AmountForm::digits,
                                       {DSUM230, DSUM240}));
  if (!b.field(kDsumGroup.digit1).numeric()) TVR_RECORD(st, DSUM250);
  if (!b.field(kDsumGroup.digit2).numeric()) TVR_RECORD(st, DSUM260);
  if (!b.field(kDsumGroup.digit3).numeric()) TVR_RECORD(st, DSUM270);
  if (!b.field(kDsumGroup.digit4).numeric()) TVR_RECORD(st, DSUM280);
  const FieldBytes number = b.field(kDsumGroup.betriebsnummer);
  // VERNR 01 tests the number for digits first.
  TVR_STOP_AT_NINE(check_establishment(st, number, DSUM295, vernr01 ? DSUM290 : kNoCode));
  // Personengruppe "000" passes.
  const int personengruppe = b.field(kDsumGroup.personengruppe).digits();
  if (personengruppe < 0 || (personengruppe > 0 && check_personengruppe(personengruppe, date) != 0))
    TVR_RECORD(st, DSUM300);
  const int grund = b.field(kDsumGroup.grund).digits();
  if (grund < 0) {
    TVR_RECORD(st, DSUM310);
  } else if (!tables::in_bitmap(kGruende, grund)) {
    TVR_RECORD(st, DSUM315);
  }
  if (!b.field(kDsumGroup.nummer).numeric()) TVR_RECORD(st, DSUM320);
  if (!one_of(b.field(kDsumGroup.indicator1).ch(), ' ', 'N', 'J', '0', '1', '2')) TVR_RECORD(st, DSUM330);
  if (!one_of(b.field(kDsumGroup.indicator2).ch(), ' ', '1', '2')) TVR_RECORD(st, DSUM340);
  if (!one_of(b.field(kDsumGroup.indicator3).ch(), 'W', 'O')) TVR_RECORD(st, DSUM350);
  if (!one_of(b.field(kDsumGroup.indicator4).ch(), 'J', 'N')) TVR_RECORD(st, DSUM360);
  // Only a state key of three digits above 0 is looked up.
  const int staat = b.field(kDsumGroup.staatsschluessel).digits();
  if (staat > 0 && check_staatsschluessel(staat, date) != 0) TVR_RECORD(st, DSUM370);
  const int count = b.field(kDsumGroup.entry_count).digits();
  if (count < 0) return record_error(st, DSUM500);
  *entries = count;
  return st.count;
}

int check_entry(CheckState& st, const EntryView& e) noexcept {
  if (!uv_grund_listed(e.field(kDsumEntry.uv_grund))) TVR_RECORD(st, DSUM510);
  TVR_STOP_AT_NINE(check_establishment(st, e.field(kDsumEntry.betriebsnummer1), DSUM520));
  TVR_STOP_AT_NINE(check_establishment(st, e.field(kDsumEntry.betriebsnummer2), DSUM540));
  TVR_STOP_AT_NINE(check_signed_amount(st, e.field(kDsumEntry.sign), e.field(kDsumEntry.amount), AmountForm::digits,
                                       {DSUM560, DSUM570}));
  if (!e.field(kDsumEntry.nummer).numeric()) TVR_RECORD(st, DSUM580);
  return st.count;
}

}  // namespace

int check_eubp_dsum(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsumHead, sender_kind, summary, date, &head)) return st.count;
  const DsumVersion& v = head.version == 1 ? kDsumV01 : kDsumV02;
  const char* rec = arg.data;  // the minimum holds the fixed part
  TVR_STOP_AT_NINE(check_fixed(st, rec, v.vernr01));
  const int groups = field_at(rec, kDsum.group_count).digits();
  if (groups < 0) return record_error(st, DSUM140);
  // The fixed part, its end mark and the groups.
  arg.write_length(kDsumLength + 1 + v.group_counted * groups);

  ChainCursor chain(arg.data, arg.given, kDsumLength);
  const GroupWalk walk{v.group_counted, kDsumGroupLength, v.entry_counted, kDsumEntryLength, DSUM910};
  if (!walk_groups<kDsumGroupLength, kDsumEntryLength>(
          st, arg, chain, groups, walk,
          [&](const GroupView& g, int* entries) { return check_group(st, g, v.vernr01, date, entries); },
          [&](const EntryView& e) { return check_entry(st, e); }))
    return st.count;
  return check_eubp_end(st, arg, chain, kDsumHead, head);
}

}  // namespace tvr::eubp
