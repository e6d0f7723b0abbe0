// DSGM: the pension insurance's insured person with counted groups, each
// with its counted entries; no data blocks; the end mark "E" then blanks.
// VERNR 02 adds KENNZGLE to the group and keeps the entry's first amount at
// zeros; VERNR 01 tests the group's establishment number for digits first
// and the birth date for a valid date. The versions are data of one check.
#include "audit/eubp/eubp.h"
#include "audit/eubp/fields.h"
#include "audit/eubp/group_walk.h"
#include "audit/eubp/record_head.h"
#include "core/dates.h"
#include "core/values.h"

namespace tvr::eubp {
namespace {

struct DsgmLayout : RecordHeadLayout {
  Field betriebsnummer{63, 15};  // eight digits, seven blanks
  Field free1{78, 20};
  Field aktenzeichen_verursacher{98, 20};
  Field versicherungsnummer{118, 12};
  Field name1{130, 30};
  Field free2{160, 30};
  Field name2{190, 30};
  Field geburtsdatum{220, 8};
  Field group_count{228, 3};
};
inline constexpr DsgmLayout kDsgm{};
inline constexpr int kDsgmLength = 231;
static_assert(fields_chain(kDsgm, kDsgmLength));

struct DsgmGroup02Layout {
  Field gueltigkeitsdatum{0, 8};
  Field gueltigkeitsdatum2{8, 8};
  Field digit1{16, 1};
  Field digit2{17, 1};
  Field digit3{18, 1};
  Field digit4{19, 1};
  Field betriebsnummer{20, 15};
  Field kennzgle{35, 1};
  Field sign1{36, 1};
  Field amount1{37, 10};
  Field sign2{47, 1};
  Field amount2{48, 10};
  Field entry_count{58, 1};
};
inline constexpr DsgmGroup02Layout kDsgmGroup02{};
static_assert(fields_chain(kDsgmGroup02, 59));

struct DsgmGroup01Layout {
  Field gueltigkeitsdatum{0, 8};
  Field gueltigkeitsdatum2{8, 8};
  Field digit1{16, 1};
  Field digit2{17, 1};
  Field digit3{18, 1};
  Field digit4{19, 1};
  Field betriebsnummer{20, 15};
  Field sign1{35, 1};
  Field amount1{36, 10};
  Field sign2{46, 1};
  Field amount2{47, 10};
  Field entry_count{57, 1};
};
inline constexpr DsgmGroup01Layout kDsgmGroup01{};
static_assert(fields_chain(kDsgmGroup01, 58));

struct DsgmEntryLayout {
  Field betriebsnummer1{0, 15};
  Field free1{15, 20};
  Field betriebsnummer2{35, 15};
  Field free2{50, 8};
  Field sign1{58, 1};
  Field amount1{59, 10};
  Field sign2{69, 1};
  Field amount2{70, 10};
};
inline constexpr DsgmEntryLayout kDsgmEntry{};
inline constexpr int kDsgmEntryLength = 80;
static_assert(fields_chain(kDsgmEntry, kDsgmEntryLength));

// A version's group as the check reads it (KENNZGLE of width 0 in VERNR 01),
// and the version's walk: the bytes a group and an entry need before they
// are read and count in the length argument, and the bytes the position
// moves by (the layout's widths, so that a record laid out by them reaches
// its end mark).
struct DsgmGroupFields {
  Field gueltigkeitsdatum, gueltigkeitsdatum2, digit1, digit2, digit3, digit4, betriebsnummer, kennzgle, sign1,
      amount1, sign2, amount2, entry_count;
};
struct DsgmVersion {
  DsgmGroupFields group;
  int group_counted;   // needed before a group and counted in the length argument
  int group_length;    // the position moves by
  int entry_counted;   // needed before an entry and counted in the length argument
  bool vernr01;
};
inline constexpr DsgmVersion kDsgmV01{
    {kDsgmGroup01.gueltigkeitsdatum, kDsgmGroup01.gueltigkeitsdatum2, kDsgmGroup01.digit1, kDsgmGroup01.digit2,
     kDsgmGroup01.digit3, kDsgmGroup01.digit4, kDsgmGroup01.betriebsnummer, Field{0, 0}, kDsgmGroup01.sign1,
     kDsgmGroup01.amount1, kDsgmGroup01.sign2, kDsgmGroup01.amount2, kDsgmGroup01.entry_count},
    48, 58, 72, true};
inline constexpr DsgmVersion kDsgmV02{
    {kDsgmGroup02.gueltigkeitsdatum, kDsgmGroup02.gueltigkeitsdatum2, kDsgmGroup02.digit1, kDsgmGroup02.digit2,
     kDsgmGroup02.digit3, kDsgmGroup02.digit4, kDsgmGroup02.betriebsnummer, kDsgmGroup02.kennzgle,
     kDsgmGroup02.sign1, kDsgmGroup02.amount1, kDsgmGroup02.sign2, kDsgmGroup02.amount2, kDsgmGroup02.entry_count},
    59, 59, 80, false};

// The bytes of a group or entry as read: beyond the record they read as blanks.
using GroupView = PaddedView<59>;
using EntryView = PaddedView<kDsgmEntryLength>;

int check_fixed(CheckState& st, const char* rec, bool vernr01) noexcept {
  TVR_STOP_AT_NINE(check_establishment(st, field_at(rec, kDsgm.betriebsnummer), DSGM080));
  if (field_at(rec, kDsgm.aktenzeichen_verursacher).blank() && field_at(rec, kDsgm.versicherungsnummer).blank())
    TVR_RECORD(st, DSGM110);
  if (field_at(rec, kDsgm.name1).blank()) TVR_RECORD(st, DSGM120);
  if (field_at(rec, kDsgm.name2).blank()) TVR_RECORD(st, DSGM140);
  const FieldBytes birth = field_at(rec, kDsgm.geburtsdatum);
  if (!birth.numeric()) {
    TVR_RECORD(st, DSGM150);
  } else if (vernr01 && parse_date_day_zero(birth, kDateYmd) < 0) {
    TVR_RECORD(st, DSGM152);
  }
  return st.count;
}

// The group's fields up to its entry count; *entries receives the count, or
// -1 when the count byte ends the check.
int check_group(CheckState& st, const GroupView& b, const DsgmVersion& v, int* entries) noexcept {
  const DsgmGroupFields& g = v.group;
  *entries = -1;
  TVR_STOP_AT_NINE(check_date_field(st, b.field(g.gueltigkeitsdatum), DSGM200, DSGM202));
  TVR_STOP_AT_NINE(check_date_field(st, b.field(g.gueltigkeitsdatum2), DSGM210, DSGM212));
  if (!b.field(g.digit1).numeric()) TVR_RECORD(st, DSGM220);
  if (!b.field(g.digit2).numeric()) TVR_RECORD(st, DSGM230);
  if (!b.field(g.digit3).numeric()) TVR_RECORD(st, DSGM240);
  if (!b.field(g.digit4).numeric()) TVR_RECORD(st, DSGM250);
  const FieldBytes number = b.field(g.betriebsnummer);
  // VERNR 01 tests the number for digits first.
  TVR_STOP_AT_NINE(check_establishment(st, number, DSGM265, v.vernr01 ? DSGM260 : kNoCode));
  if (g.kennzgle.width > 0 && !one_of(b.field(g.kennzgle).ch(), ' ', '0', '1', '2')) TVR_RECORD(st, DSGM267);
  TVR_STOP_AT_NINE(check_signed_amount(st, b.field(g.sign1), b.field(g.amount1), AmountForm::digits,
                                       {DSGM270, DSGM280}));
  TVR_STOP_AT_NINE(check_signed_amount(st, b.field(g.sign2), b.field(g.amount2), AmountForm::digits,
                                       {DSGM290, DSGM300}));
  // The count byte is taken as a signed byte, whatever plain char is: a
  // non-digit below "0" (a blank, "/", any byte from 0x80) ends the check,
  // any other counts as its distance from "0".
  const int count = static_cast<signed char>(b.field(g.entry_count).byte()) - '0';
  if (count >= 0 && count <= 9) {
    *entries = count;
    return st.count;
  }
  TVR_RECORD(st, DSGM400);
  if (count < 0) return record_error(st, DSGM400);
  *entries = count;
  return st.count;
}

int check_entry(CheckState& st, const EntryView& e, bool vernr01) noexcept {
  TVR_STOP_AT_NINE(check_establishment(st, e.field(kDsgmEntry.betriebsnummer1), DSGM410));
  TVR_STOP_AT_NINE(check_establishment(st, e.field(kDsgmEntry.betriebsnummer2), DSGM430));
  // VERNR 02 keeps the first amount at its initial value.
  TVR_STOP_AT_NINE(check_signed_amount(st, e.field(kDsgmEntry.sign1), e.field(kDsgmEntry.amount1),
                                       vernr01 ? AmountForm::digits : AmountForm::zeros,
                                       {DSGM450, vernr01 ? DSGM460 : DSGM460_RESERVE}));
  return check_signed_amount(st, e.field(kDsgmEntry.sign2), e.field(kDsgmEntry.amount2), AmountForm::digits,
                             {DSGM470, DSGM480});
}

}  // namespace

int check_eubp_dsgm(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsgmHead, sender_kind, summary, date, &head)) return st.count;
  const DsgmVersion& v = head.version == 1 ? kDsgmV01 : kDsgmV02;
  const char* rec = arg.data;  // the minimum holds the fixed part
  TVR_STOP_AT_NINE(check_fixed(st, rec, v.vernr01));
  const int groups = field_at(rec, kDsgm.group_count).digits();
  if (groups < 0) return record_error(st, DSGM160);
  // The fixed part, its end mark and the groups.
  arg.write_length(kDsgmLength + 1 + v.group_counted * groups);

  ChainCursor chain(arg.data, arg.given, kDsgmLength);
  const GroupWalk walk{v.group_counted, v.group_length, v.entry_counted, kDsgmEntryLength, DSGM910};
  if (!walk_groups<59, kDsgmEntryLength>(
          st, arg, chain, groups, walk, [&](const GroupView& g, int* entries) { return check_group(st, g, v, entries); },
          [&](const EntryView& e) { return check_entry(st, e, v.vernr01); }))
    return st.count;
  return check_eubp_end(st, arg, chain, kDsgmHead, head);
}

}  // namespace tvr::eubp
