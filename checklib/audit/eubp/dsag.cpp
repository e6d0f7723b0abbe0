// The euBP DSAG record and its DBS1 block: the head (record_head.h), the
// group count, each group with its entries (VERNR 03) and its DBS1 block,
// then the DBFE blocks and the end mark. The two versions' groups are two
// layouts read by one group check.
#include "audit/eubp/dsag.h"

#include "audit/eubp/group_fields.h"
#include "core/text.h"

namespace tvr::eubp {

int check_eubp_dbs1(CheckState& st, const char* block, int remaining, int* entry_count) noexcept {
  if (remaining < kDbs1HeadLength) return record_error(st, DBS1910);
  if (!field_at(block, kDbs1Head.kennung).equals("DBS1")) return record_error(st, DBS1001);
  const int count = field_at(block, kDbs1Head.entry_count).digits();
  *entry_count = count < 0 ? 0 : count;
  if (count < 0) return record_error(st, DBS1010);
  if (count == 0) return record_error(st, DBS1012);
  for (int i = 0; i < count; ++i) {
    const int start = kDbs1HeadLength + kDbs1EntryLength * i;
    // The entries the block announces beyond the record are not read.
    if (remaining - start < kDbs1EntryLength) return record_error(st, DBS1910);
    const char* entry = block + start;
    TVR_STOP_AT_NINE(check_date_field(st, field_at(entry, kDbs1Entry.validity), DBS1020, DBS1022));
    if (!field_at(entry, kDbs1Entry.number).numeric()) TVR_RECORD(st, DBS1030);
  }
  return st.count;
}

namespace {

// The DBS1 block behind a group: its length is 6 plus 13 per entry it
// reported, or per entry the record's last DBS1 block reported when it was
// too short to report any.
int walk_dbs1(CheckState& st, const char* block, int remaining, DsagContext& ctx, int* block_length) noexcept {
  int count = -1;
  const int result = check_eubp_dbs1(st, block, remaining, &count);
  if (count >= 0) ctx.last_dbs1_count = count;
  *block_length = kDbs1HeadLength + kDbs1EntryLength * ctx.last_dbs1_count;
  return result;
}

bool dbs1_announced(const DsagContext& ctx) noexcept { return ctx.dbs1; }

constexpr ChainStep<DsagContext> kDsagChain[] = {
    {"DBS1", dbs1_announced, DSAG202, walk_dbs1, nullptr},
};

// The fields of a group (the version's layout), in the order of the layout;
// MMS1 "J" announces the DBS1 block.
template <const auto& L>
int check_group_fields(CheckState& st, const char* group, DsagContext& ctx) noexcept {
  TVR_STOP_AT_NINE(check_date_field(st, field_at(group, L.validity), DSAG100, DSAG102));
  TVR_STOP_AT_NINE(check_change_stamp(st, field_at(group, L.changed), DSAG110, DSAG112, DSAG114));
  if (field_at(group, L.name).blank()) TVR_RECORD(st, DSAG120);
  if constexpr (requires { L.postcode; }) {
    const FieldBytes postcode = field_at(group, L.postcode);
    if (!postcode.numeric()) {
      TVR_RECORD(st, DSAG130);
    } else if (postcode.equals("00")) {
      TVR_RECORD(st, DSAG132);
    }
  }
  if (!is_digit(field_at(group, L.digit).ch())) TVR_RECORD(st, DSAG170);
  if constexpr (requires { L.kennzui; }) {
    const char kennzui = field_at(group, L.kennzui).ch();
    if (kennzui != '0' && kennzui != '1') TVR_RECORD(st, DSAG180);
  }
  const char mms1 = field_at(group, L.mms1).ch();
  ctx.dbs1 = mms1 == 'J';
  if (mms1 != 'N' && mms1 != 'J') TVR_RECORD(st, DSAG200);
  if (!field_at(group, L.reserve).blank()) TVR_RECORD(st, DSAG210);
  return st.count;
}

// An entry of a VERNR 03 group.
int check_entry(CheckState& st, const char* entry) noexcept {
  TVR_STOP_AT_NINE(check_establishment(st, field_at(entry, kDsagEntry.number), DSAG270));
  if (field_at(entry, kDsagEntry.text).blank()) TVR_RECORD(st, DSAG280);
  return st.count;
}

// A group of VERNR 03 at the cursor: 177 bytes, its entries, its DBS1 block.
// Answers false when the check ends.
bool walk_group03(CheckState& st, RecordArg& arg, ChainCursor& chain, DsagContext& ctx) noexcept {
  if (chain.remaining() < kDsagGroup03Minimum) {
    record_error(st, DSAG910);
    return false;
  }
  const char* group = chain.here();
  arg.add_length(kDsagGroup03Length);
  chain.advance(kDsagGroup03Length);
  if (check_group_fields<kDsagGroup03>(st, group, ctx) == kMaxErrors) return false;
  const int entries = field_at(group, kDsagGroup03.entry_count).digits();
  if (entries < 0) {
    record_error(st, DSAG260);
    return false;
  }
  for (int i = 0; i < entries; ++i) {
    if (chain.remaining() < kDsagEntryMinimum) {
      record_error(st, DSAG910);
      return false;
    }
    const PaddedView<kDsagEntryLength> entry(chain.here(), chain.remaining());
    arg.add_length(kDsagEntryLength);
    chain.advance(kDsagEntryLength);
    if (check_entry(st, entry.at(0)) == kMaxErrors) return false;
  }
  return walk_chain<kDsagChain>(st, arg, chain, ctx);
}

// A group of VERNR 04 at the cursor: 176 bytes (the last five may lie beyond
// the record and read as blanks), its DBS1 block.
bool walk_group04(CheckState& st, RecordArg& arg, ChainCursor& chain, DsagContext& ctx) noexcept {
  if (chain.remaining() < kDsagGroup04Minimum) {
    record_error(st, DSAG910);
    return false;
  }
  const PaddedView<kDsagGroup04Length> group(chain.here(), chain.remaining());
  arg.add_length(kDsagGroup04Length);
  chain.advance(kDsagGroup04Length);
  if (check_group_fields<kDsagGroup04>(st, group.at(0), ctx) == kMaxErrors) return false;
  return walk_chain<kDsagChain>(st, arg, chain, ctx);
}

}  // namespace

int check_eubp_dsag(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsagHead, sender_kind, summary, date, &head)) return st.count;
  const bool v03 = head.version == kOld03.version;
  const int fixed = v03 ? 85 : 86;
  // A VERNR 04 record of 85 bytes does not hold the count's third digit.
  if (arg.given < fixed) return record_error(st, DSAG910);
  const int groups = v03 ? field_at(arg.data, kDsagFixed03.group_count).digits()
                         : field_at(arg.data, kDsagFixed04.group_count).digits();
  if (groups < 0) return record_error(st, DSAG090);
  if (groups == 0) return record_error(st, DSAG092);
  arg.write_length(fixed);
  ChainCursor chain(arg.data, arg.given, fixed);
  DsagContext ctx;
  for (int i = 0; i < groups; ++i) {
    if (!(v03 ? walk_group03(st, arg, chain, ctx) : walk_group04(st, arg, chain, ctx))) return st.count;
  }
  return check_eubp_end(st, arg, chain, kDsagHead, head);
}

}  // namespace tvr::eubp
