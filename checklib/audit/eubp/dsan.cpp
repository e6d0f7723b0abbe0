// The euBP DSAN record and its DBKN and DBS3 blocks: the head
// (record_head.h), the identifiers of the originator and the group count,
// each person group with its accident-insurance entries and its blocks, then
// the DBFE blocks and the end mark. One layout for the person group of both
// versions; the entries are a layout per version.
#include "audit/eubp/dsan.h"

#include "audit/eubp/group_fields.h"
#include "core/countries.h"
#include "core/keys.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::eubp {

int check_eubp_dbkn(CheckState& st, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbknLength, kDbknMinimum, DBKN910)) return st.count;
  const PaddedView<kDbknLength> view(block, remaining);
  const char* b = view.at(0);
  if (!field_at(b, kDbkn.kennung).equals("DBKN")) return record_error(st, DBKN001);
  if (field_at(b, kDbkn.text).blank()) TVR_RECORD(st, DBKN010);
  TVR_STOP_AT_NINE(check_date_or_blank(st, field_at(b, kDbkn.date), DBKN020, DBKN022));
  if (!digits_or_blank(field_at(b, kDbkn.number))) TVR_RECORD(st, DBKN030);
  return st.count;
}

int check_eubp_dbs3(CheckState& st, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbs3Length, kDbs3Length, DBS3910)) return st.count;
  if (!field_at(block, kDbs3.kennung).equals("DBS3")) return record_error(st, DBS3001);
  if (!field_at(block, kDbs3.number04).numeric()) TVR_RECORD(st, DBS3010);
  if (!field_at(block, kDbs3.number06).numeric()) TVR_RECORD(st, DBS3020);
  if (!field_at(block, kDbs3.number08).numeric()) TVR_RECORD(st, DBS3030);
  if (!field_at(block, kDbs3.number10).numeric()) TVR_RECORD(st, DBS3040);
  if (!field_at(block, kDbs3.digit12).numeric()) TVR_RECORD(st, DBS3050);
  if (!field_at(block, kDbs3.number13).numeric()) TVR_RECORD(st, DBS3060);
  if (!field_at(block, kDbs3.number17).numeric()) TVR_RECORD(st, DBS3070);
  return st.count;
}

namespace {

// ---- the chain behind a person group --------------------------------------------------

int dbkn_in_chain(CheckState& st, const char* block, int remaining, DsanContext&) noexcept {
  return check_eubp_dbkn(st, block, remaining);
}
int dbs3_in_chain(CheckState& st, const char* block, int remaining, DsanContext&) noexcept {
  return check_eubp_dbs3(st, block, remaining);
}
bool dbkn_announced(const DsanContext& ctx) noexcept { return ctx.dbkn; }
bool dbs3_announced(const DsanContext& ctx) noexcept { return ctx.dbs3; }

constexpr ChainStep<DsanContext> kDsanChain[] = {
    {"DBKN", dbkn_announced, DSAN752, walk_fixed_block<dbkn_in_chain, kDbknLength, DsanContext>, nullptr},
    {"DBS3", dbs3_announced, DSAN757, walk_fixed_block<dbs3_in_chain, kDbs3Length, DsanContext>, nullptr},
};

// ---- the person group ------------------------------------------------------------------

// The dates at which the older form of the occupation key is judged, and the
// Abgabegrund it is judged with.
inline constexpr int kOldKeyDate = 20111001;
inline constexpr int kOldKeyEndDate = 20111002;
inline constexpr int kOldKeyAbgabegrund = 50;

bool yes_no(char c) noexcept { return c == 'J' || c == 'N'; }
bool blank_yes_no(char c) noexcept { return c == ' ' || c == 'J' || c == 'N'; }

// The occupation key, when given: the older five-character form (blanks
// from its sixth byte on) must be valid at the older form's dates, the
// nine-digit form valid in the new form.
bool occupation_key_valid(FieldBytes key, int personengruppe) noexcept {
  if (field_at(key.data, kOccupationFeatures).blank())
    return check_taetigkeitsschluessel(key.data, kOldKeyDate, kOldKeyEndDate, kOldKeyAbgabegrund, personengruppe) ==
           TaetigkeitsschluesselResult::valid;
  return check_taetigkeitsschluessel(key.data, -1, -1, -1, personengruppe) == TaetigkeitsschluesselResult::valid_new;
}

// The establishment number at byte 470: blank, all zeros or a number
// check_betriebsnummer takes; the seven bytes behind it blank.
int check_group_establishment(CheckState& st, FieldBytes field) noexcept {
  const FieldBytes number = field.part(kNumberField.number);
  if (!number.blank() && !amount_zeros(number) && !valid_establishment_number(number)) TVR_RECORD(st, DSAN520);
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, DSAN520);
  return st.count;
}

// The postcode of VERNR 03: given, and for a domestic address (by the
// country code's kind alone) five digits that do not begin "00".
int check_postcode03(CheckState& st, FieldBytes country, FieldBytes postcode, int date) noexcept {
  if (postcode.blank()) return record_error(st, DSAN240);
  int length = country.width;
  int kind = kCountryGermany;
  check_laenderkennzeichen(country.data, &length, &kind, date);
  if (kind != kCountryGermany) return st.count;
  const FieldBytes five{postcode.data, 5};
  const FieldBytes rest{postcode.data + 5, postcode.width - 5};
  if (!five.numeric() || five.equals("00") || !rest.blank()) TVR_RECORD(st, DSAN242);
  return st.count;
}

// The fields of a person group in the order of the layout; the block
// markers into the context.
int check_group_fields(CheckState& st, const char* g, bool v03, int date, DsanContext& ctx) noexcept {
  const auto field = [g](Field f) noexcept { return field_at(g, f); };
  const auto ch = [g](Field f) noexcept { return field_at(g, f).ch(); };
  TVR_STOP_AT_NINE(check_date_field(st, field(kDsanGroup.validity), DSAN120, DSAN122));
  TVR_STOP_AT_NINE(check_change_stamp(st, field(kDsanGroup.changed), DSAN130, DSAN132, DSAN134));
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.first_entry), DSAN160, DSAN162));
  TVR_STOP_AT_NINE(check_date_field(st, field(kDsanGroup.entry), DSAN170, DSAN172));
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.leaving), DSAN180, DSAN182));
  if (field(kDsanGroup.name).blank()) TVR_RECORD(st, DSAN190);
  if (!one_of(ch(kDsanGroup.sex), 'M', 'W')) TVR_RECORD(st, DSAN220);
  if (v03) TVR_STOP_AT_NINE(check_postcode03(st, field(kDsanGroup.country), field(kDsanGroup.postcode), date));
  if (v03) {
    TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.birth), DSAN290, DSAN292));
  } else if (!digits_or_blank(field(kDsanGroup.birth))) {
    TVR_RECORD(st, DSAN290);
  }
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.death), DSAN320, DSAN322));
  if (!one_of(ch(kDsanGroup.indicator345), 'O', 'W')) TVR_RECORD(st, DSAN330);
  if (!yes_no(ch(kDsanGroup.indicator346))) TVR_RECORD(st, DSAN340);
  if (v03) {
    if (!digits_or_blank(field(kDsanGroup.number347))) TVR_RECORD(st, DSAN350);
    if (!digits_or_blank(field(kDsanGroup.number357))) TVR_RECORD(st, DSAN360);
  }
  if (!digits_or_blank(field(kDsanGroup.digit410))) TVR_RECORD(st, DSAN390);
  if (!yes_no(ch(kDsanGroup.indicator411))) TVR_RECORD(st, DSAN400);
  if (!digits_or_blank(field(kDsanGroup.number412))) TVR_RECORD(st, DSAN410);
  if (!digits_or_blank(field(kDsanGroup.number415))) TVR_RECORD(st, DSAN420);
  // The Personengruppe (-1 when not three digits) is read before the key it judges.
  const int personengruppe = field(kDsanGroup.personengruppe).digits();
  const FieldBytes key = field(kDsanGroup.occupation);
  if (!key.blank() && !occupation_key_valid(key, personengruppe)) TVR_RECORD(st, DSAN440);
  if (personengruppe < 0) TVR_RECORD(st, DSAN450);
  if (!is_digit(ch(kDsanGroup.digit462))) TVR_RECORD(st, DSAN460);
  if (!is_digit(ch(kDsanGroup.digit463))) TVR_RECORD(st, DSAN470);
  if (!is_digit(ch(kDsanGroup.digit464))) TVR_RECORD(st, DSAN480);
  if (!is_digit(ch(kDsanGroup.digit465))) TVR_RECORD(st, DSAN490);
  if (!yes_no(ch(kDsanGroup.indicator466))) TVR_RECORD(st, DSAN500);
  if (!yes_no(ch(kDsanGroup.indicator467))) TVR_RECORD(st, DSAN505);
  if (!yes_no(ch(kDsanGroup.indicator468))) TVR_RECORD(st, DSAN510);
  if (!one_of(ch(kDsanGroup.indicator469), ' ', '1', '2')) TVR_RECORD(st, DSAN515);
  TVR_STOP_AT_NINE(check_group_establishment(st, field(kDsanGroup.establishment)));
  TVR_STOP_AT_NINE(
      check_signed_field(st, field(kDsanGroup.amount485), AmountForm::digits_or_blank, DSAN529, DSAN530));
  TVR_STOP_AT_NINE(
      check_signed_field(st, field(kDsanGroup.amount496), AmountForm::digits_or_blank, DSAN534, DSAN535));
  const FieldBytes establishment507 = field(kDsanGroup.establishment507);
  if (!establishment507.blank()) TVR_STOP_AT_NINE(check_establishment(st, establishment507, DSAN540));
  if (!one_of(ch(kDsanGroup.digit522), '0', '1', '2', '3')) TVR_RECORD(st, DSAN545);
  if (!yes_no(ch(kDsanGroup.indicator558))) TVR_RECORD(st, DSAN555);
  if (!digits_or_blank(field(kDsanGroup.number559))) TVR_RECORD(st, DSAN560);
  const char kennzgle = ch(kDsanGroup.kennzgle);
  if (!yes_no(kennzgle)) TVR_RECORD(st, DSAN565);
  const char kennzverzgle = ch(kDsanGroup.kennzverzgle);
  if (!blank_yes_no(kennzverzgle)) {
    TVR_RECORD(st, DSAN570);
  } else if (kennzgle == 'J' && kennzverzgle == ' ') {
    TVR_RECORD(st, DSAN572);
  }
  if (!blank_yes_no(ch(kDsanGroup.kennzverzrvfgb))) TVR_RECORD(st, DSAN575);
  if (!blank_yes_no(ch(kDsanGroup.kennzverzrvpgb))) TVR_RECORD(st, DSAN580);
  if (!yes_no(ch(kDsanGroup.indicator567))) TVR_RECORD(st, DSAN585);
  if (!yes_no(ch(kDsanGroup.indicator568))) TVR_RECORD(st, DSAN590);
  if (!yes_no(ch(kDsanGroup.indicator569))) TVR_RECORD(st, DSAN595);
  if (!yes_no(ch(kDsanGroup.indicator570))) TVR_RECORD(st, DSAN600);
  if (!yes_no(ch(kDsanGroup.indicator571))) TVR_RECORD(st, DSAN605);
  const char digit572 = ch(kDsanGroup.digit572);
  if (!is_digit(digit572)) {
    TVR_RECORD(st, DSAN610);
  } else if (digit572 > '2') {
    TVR_RECORD(st, DSAN612);
  }
  if (!yes_no(ch(kDsanGroup.indicator573))) TVR_RECORD(st, DSAN615);
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.begin), DSAN620, DSAN622));
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.end), DSAN630, DSAN632));
  TVR_STOP_AT_NINE(check_date_or_blank(st, field(kDsanGroup.date590), DSAN640, DSAN642));
  // The block markers; one that is neither "N" nor "J" counts as "N".
  const char mmkn = ch(kDsanGroup.mmkn);
  ctx.dbkn = mmkn == 'J';
  if (!yes_no(mmkn)) TVR_RECORD(st, DSAN750);
  const char mms2 = ch(kDsanGroup.mms2);
  ctx.dbs3 = mms2 == 'J';
  if (!yes_no(mms2)) TVR_RECORD(st, DSAN755);
  if (!field(kDsanGroup.reserve).blank()) TVR_RECORD(st, DSAN760);
  return st.count;
}

// ---- the accident-insurance entries ----------------------------------------------------

// An entry of VERNR 03: UV-Grund, establishment number, Gefahrtarifstelle.
int check_entry03(CheckState& st, const char* e) noexcept {
  if (!uv_grund_listed(field_at(e, kDsanEntry03.uv_grund))) TVR_RECORD(st, DSAN810);
  TVR_STOP_AT_NINE(check_establishment(st, field_at(e, kDsanEntry03.establishment), DSAN820));
  if (field_at(e, kDsanEntry03.gefahrtarifstelle).blank()) TVR_RECORD(st, DSAN830);
  if (!digits_or_blank(field_at(e, kDsanEntry03.number))) TVR_RECORD(st, DSAN840);
  return st.count;
}

// An entry of VERNR 04: BBNRUV and BBNRGTST, each blank or a number.
int check_entry04(CheckState& st, const char* e) noexcept {
  const FieldBytes bbnruv = field_at(e, kDsanEntry04.bbnruv);
  if (!bbnruv.blank() && !valid_establishment_field(bbnruv)) TVR_RECORD(st, DSAN810_BBNRUV);
  const FieldBytes bbnrgtst = field_at(e, kDsanEntry04.bbnrgtst);
  if (!bbnrgtst.blank() && !valid_establishment_field(bbnrgtst)) TVR_RECORD(st, DSAN820_BBNRGTST);
  if (!digits_or_blank(field_at(e, kDsanEntry04.number))) TVR_RECORD(st, DSAN840);
  return st.count;
}

// A person group at the cursor, its entries and its blocks. The group and
// the entries it announces must lie wholly in the record, else "DSAN910"
// ends the check before any of their bytes is read. Answers false when the
// check ends.
bool walk_group(CheckState& st, RecordArg& arg, ChainCursor& chain, bool v03, int date, DsanContext& ctx) noexcept {
  if (chain.remaining() < kDsanGroupLength) {
    record_error(st, DSAN910);
    return false;
  }
  const char* group = chain.here();
  arg.add_length(kDsanGroupLength);
  chain.advance(kDsanGroupLength);
  if (check_group_fields(st, group, v03, date, ctx) == kMaxErrors) return false;
  const char count = field_at(group, kDsanGroup.entry_count).ch();
  if (!is_digit(count)) {
    record_error(st, DSAN800);
    return false;
  }
  const int entries = count - '0';
  const int entry_length = v03 ? kDsanEntry03Length : kDsanEntry04Length;
  if (chain.remaining() < entries * entry_length) {
    record_error(st, DSAN910);
    return false;
  }
  arg.add_length(entries * entry_length);
  for (int i = 0; i < entries; ++i) {
    const int result = v03 ? check_entry03(st, chain.here()) : check_entry04(st, chain.here());
    if (result == kMaxErrors) return false;
    chain.advance(entry_length);
  }
  return walk_chain<kDsanChain>(st, arg, chain, ctx);
}

}  // namespace

int check_eubp_dsan(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsanHead, sender_kind, summary, date, &head)) return st.count;
  if (field_at(arg.data, kDsanFixed03.aktenzeichen).blank() && field_at(arg.data, kDsanFixed03.vsnr).blank()) {
    TVR_RECORD(st, DSAN090);
    TVR_RECORD(st, DSAN100);
  }
  const bool v03 = head.version == kOld03.version;
  const int fixed = v03 ? kDsanFixed03Length : kDsanFixed04Length;
  // A VERNR 04 record of 117 bytes does not hold the count's third digit.
  if (arg.given < fixed) return record_error(st, DSAN910);
  const int groups = v03 ? field_at(arg.data, kDsanFixed03.group_count).digits()
                         : field_at(arg.data, kDsanFixed04.group_count).digits();
  if (groups < 0) return record_error(st, DSAN110);
  if (groups == 0) return record_error(st, DSAN112);
  arg.write_length(fixed);
  ChainCursor chain(arg.data, arg.given, fixed);
  DsanContext ctx;
  for (int i = 0; i < groups; ++i) {
    if (!walk_group(st, arg, chain, v03, date, ctx)) return st.count;
  }
  return check_eubp_end(st, arg, chain, kDsanHead, head);
}

}  // namespace tvr::eubp
