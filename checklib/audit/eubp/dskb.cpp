// DSKB: the employer's booking data. After the head and MANDANT a reference
// number, two dates, a text, four signed 25-digit amounts and a count of
// booking groups, each with two dates, a text, two signed 14-digit amounts
// and a tax key with its rate; no data blocks; the end mark blanks only.
// VERNR 03 adds BILANZART, a longer text, BELEG and KENNZBRUTTONETTO in place
// of STMM: each version is a layout, read by the one check below.
#include "audit/eubp/eubp.h"
#include "audit/eubp/fields.h"
#include "audit/eubp/record_head.h"
#include "core/values.h"

namespace tvr::eubp {
namespace {

struct Dskb02Layout : EmployerHeadLayout {
  Field referenz{83, 35};
  Field datum{118, 8};
  Field datum2{126, 8};
  Field text{134, 35};
  Field sign1{169, 1};
  Field amount1{170, 25};
  Field sign2{195, 1};
  Field amount2{196, 25};
  Field sign3{221, 1};
  Field amount3{222, 25};
  Field sign4{247, 1};
  Field amount4{248, 25};
  Field group_count{273, 8};
};
inline constexpr Dskb02Layout kDskb02{};
static_assert(fields_chain(kDskb02, 281));

struct Dskb03Layout : EmployerHeadLayout {
  Field bilanzart{83, 1};
  Field referenz{84, 35};
  Field datum{119, 8};
  Field datum2{127, 8};
  Field text{135, 150};
  Field sign1{285, 1};
  Field amount1{286, 25};
  Field sign2{311, 1};
  Field amount2{312, 25};
  Field sign3{337, 1};
  Field amount3{338, 25};
  Field sign4{363, 1};
  Field amount4{364, 25};
  Field group_count{389, 8};
};
inline constexpr Dskb03Layout kDskb03{};
static_assert(fields_chain(kDskb03, 397));

// The booking group: VERNR 02 with STMM, VERNR 03 with BELEG and
// KENNZBRUTTONETTO.
struct DskbGroup02Layout {
  Field datum{0, 8};
  Field buchungsdatum{8, 8};
  Field text{16, 35};
  Field free{51, 85};
  Field sign1{136, 1};
  Field amount1{137, 14};
  Field sign2{151, 1};
  Field amount2{152, 14};
  Field stmm{166, 1};
  Field stsatz{167, 5};
};
inline constexpr DskbGroup02Layout kDskbGroup02{};
static_assert(fields_chain(kDskbGroup02, 172));

struct DskbGroup03Layout {
  Field datum{0, 8};
  Field buchungsdatum{8, 8};
  Field text{16, 35};
  Field free{51, 85};
  Field beleg{136, 1};
  Field sign1{137, 1};
  Field amount1{138, 14};
  Field sign2{152, 1};
  Field amount2{153, 14};
  Field kennzbruttonetto{167, 1};
  Field stsatz{168, 5};
};
inline constexpr DskbGroup03Layout kDskbGroup03{};
static_assert(fields_chain(kDskbGroup03, 173));

// A version's fields as the check reads them; a field the version lacks has
// width 0.
struct DskbFields {
  Field bilanzart, referenz, datum, datum2, text, sign1, amount1, sign2, amount2, sign3, amount3, sign4, amount4,
      group_count;
  int length;
};
struct DskbGroupFields {
  Field datum, buchungsdatum, text, beleg, sign1, amount1, sign2, amount2, tax_key, stsatz;
  int length;
};
struct DskbVersion {
  DskbFields fixed;
  DskbGroupFields group;
};

constexpr Field kNone{0, 0};
inline constexpr DskbVersion kDskbV02{
    {kNone, kDskb02.referenz, kDskb02.datum, kDskb02.datum2, kDskb02.text, kDskb02.sign1, kDskb02.amount1,
     kDskb02.sign2, kDskb02.amount2, kDskb02.sign3, kDskb02.amount3, kDskb02.sign4, kDskb02.amount4,
     kDskb02.group_count, 281},
    {kDskbGroup02.datum, kDskbGroup02.buchungsdatum, kDskbGroup02.text, kNone, kDskbGroup02.sign1,
     kDskbGroup02.amount1, kDskbGroup02.sign2, kDskbGroup02.amount2, kDskbGroup02.stmm, kDskbGroup02.stsatz, 172}};
inline constexpr DskbVersion kDskbV03{
    {kDskb03.bilanzart, kDskb03.referenz, kDskb03.datum, kDskb03.datum2, kDskb03.text, kDskb03.sign1,
     kDskb03.amount1, kDskb03.sign2, kDskb03.amount2, kDskb03.sign3, kDskb03.amount3, kDskb03.sign4,
     kDskb03.amount4, kDskb03.group_count, 397},
    {kDskbGroup03.datum, kDskbGroup03.buchungsdatum, kDskbGroup03.text, kDskbGroup03.beleg, kDskbGroup03.sign1,
     kDskbGroup03.amount1, kDskbGroup03.sign2, kDskbGroup03.amount2, kDskbGroup03.kennzbruttonetto,
     kDskbGroup03.stsatz, 173}};

bool has(Field f) noexcept { return f.width > 0; }

// The fixed fields after MANDANT, up to the group count.
int check_fixed(CheckState& st, const char* rec, const DskbFields& f) noexcept {
  if (has(f.bilanzart) && !one_of(field_at(rec, f.bilanzart).ch(), '0', '1')) TVR_RECORD(st, DSKB085);
  const FieldBytes referenz = field_at(rec, f.referenz);
  if (referenz.blank()) {
    TVR_RECORD(st, DSKB092);
  } else if (!only_digits_blank(referenz, referenz.width)) {
    TVR_RECORD(st, DSKB090);
  }
  TVR_STOP_AT_NINE(check_date_field(st, field_at(rec, f.datum), DSKB100, DSKB102));
  TVR_STOP_AT_NINE(check_date_field(st, field_at(rec, f.datum2), DSKB110, DSKB112));
  if (field_at(rec, f.text).blank()) TVR_RECORD(st, DSKB120);
  TVR_STOP_AT_NINE(check_signed_amount(st, field_at(rec, f.sign1), field_at(rec, f.amount1), AmountForm::digits,
                                       {DSKB134, DSKB135}));
  TVR_STOP_AT_NINE(check_signed_amount(st, field_at(rec, f.sign2), field_at(rec, f.amount2), AmountForm::digits,
                                       {DSKB139, DSKB140}));
  TVR_STOP_AT_NINE(check_signed_amount(st, field_at(rec, f.sign3), field_at(rec, f.amount3),
                                       AmountForm::digits_or_blank, {DSKB144, DSKB145}));
  return check_signed_amount(st, field_at(rec, f.sign4), field_at(rec, f.amount4), AmountForm::digits_or_blank,
                             {DSKB149, DSKB150});
}

// A booking group. The tax key is STMM ("0" or "1"; a rate of 0 needs STMM
// "0") in VERNR 02 and KENNZBRUTTONETTO ("0", "1" or "2"; a rate of 0 with
// "0" or one above 0 with "2" is refused) in VERNR 03.
int check_group(CheckState& st, const char* group, const DskbGroupFields& g, bool vernr03) noexcept {
  TVR_STOP_AT_NINE(check_date_field(st, field_at(group, g.datum), DSKB170, DSKB172));
  const FieldBytes buchung = field_at(group, g.buchungsdatum);
  if (!buchung.blank()) TVR_STOP_AT_NINE(check_date_field(st, buchung, DSKB180, DSKB182));
  if (field_at(group, g.text).blank()) TVR_RECORD(st, DSKB190);
  if (has(g.beleg) && !one_of(field_at(group, g.beleg).ch(), '0', '1')) TVR_RECORD(st, DSKB210);
  TVR_STOP_AT_NINE(check_signed_amount(st, field_at(group, g.sign1), field_at(group, g.amount1),
                                       AmountForm::digits_or_blank, {DSKB214, DSKB215}));
  TVR_STOP_AT_NINE(check_signed_amount(st, field_at(group, g.sign2), field_at(group, g.amount2),
                                       AmountForm::digits_or_blank, {DSKB219, DSKB220}));
  const char key = field_at(group, g.tax_key).ch();
  if (vernr03 ? !one_of(key, '0', '1', '2') : !one_of(key, '0', '1'))
    TVR_RECORD(st, vernr03 ? DSKB230_KENNZBRUTTONETTO : DSKB230);
  const int rate = field_at(group, g.stsatz).digits();
  if (rate < 0) return record_error(st, DSKB240);
  if (vernr03 ? (rate == 0 && key == '0') || (rate != 0 && key == '2') : rate == 0 && key == '1')
    TVR_RECORD(st, vernr03 ? DSKB242_STSATZ : DSKB242);
  return st.count;
}

}  // namespace

int check_eubp_dskb(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  // The head tests the minimum 281, then 397 for VERNR 03 right after the version.
  if (!check_eubp_head(st, arg, kDskbHead, sender_kind, summary, date, &head)) return st.count;
  const bool vernr03 = head.version == 3;
  const DskbVersion& v = vernr03 ? kDskbV03 : kDskbV02;
  const char* rec = arg.data;
  TVR_STOP_AT_NINE(check_fixed(st, rec, v.fixed));
  const int groups = field_at(rec, v.fixed.group_count).digits();
  if (groups < 0) return record_error(st, DSKB160);
  arg.write_length(v.fixed.length);

  ChainCursor chain(arg.data, arg.given, v.fixed.length);
  for (int i = 0; i < groups; ++i) {
    if (chain.remaining() < v.group.length) return record_error(st, DSKB910);
    arg.add_length(v.group.length);
    TVR_STOP_AT_NINE(check_group(st, chain.here(), v.group, vernr03));
    chain.advance(v.group.length);
  }
  return check_eubp_end(st, arg, chain, kDskbHead, head);
}

}  // namespace tvr::eubp
