// The DBVT block of the DSLA record (amount_blocks.h): its fixed part, then
// its nine nested blocks in their order.
#include "audit/eubp/amount_blocks.h"
#include "audit/eubp/field_rows.h"
#include "audit/eubp/messages.h"
#include "core/record_view.h"

namespace tvr::eubp {
namespace {

constexpr int kDbvtLength03 = 158;
constexpr int kDbvtLength04 = 159;
// The establishment number at offset 10: 8 digits and 7 blanks.
constexpr Field kDbvtBbnr{10, 15};

// Before the establishment number.
constexpr FieldRow kDbvtPeriod[] = {digits(4, 4, DBVT010), month(8, DBVT020, DBVT020)};

// Behind it, VERNR 03; the markers MMVKG to MMS5 stand at 146 to 154.
constexpr FieldRow kDbvtFields03[] = {
    digits(25, 3, DBVT040), digits(28, 3, DBVT050), digits(31, 3, DBVT060), digits(34, 3, DBVT070),
    digits(37, 2, DBVT080), one_of(39, "JN", DBVT090), digits_or_blank(40, 3, DBVT100),
    digits(43, 1, DBVT110), digits(44, 1, DBVT120), digits(45, 1, DBVT130), digits(46, 1, DBVT140),
    amount(47, kDigitsOrBlank, DBVT149, DBVT150), amount(58, kDigitsOrBlank, DBVT154, DBVT155),
    amount(69, kDigitsOrBlank, DBVT159, DBVT160), amount(80, kDigitsOrBlank, DBVT164, DBVT165),
    amount(91, kDigitsOrBlank, DBVT169, DBVT170), amount(102, kDigitsOrBlank, DBVT174, DBVT175),
    amount(113, kDigitsOrBlank, DBVT179, DBVT180), amount(124, kDigitsOrBlank, DBVT184, DBVT185),
    amount(135, kDigitsOrBlank, DBVT189, DBVT190),
    one_of(146, "NJ", DBVT200), one_of(147, "NJ", DBVT210), one_of(148, "NJ", DBVT220),
    one_of(149, "NJ", DBVT230), one_of(150, "NJ", DBVT240), one_of(151, "NJ", DBVT250),
    one_of(152, "NJ", DBVT260), one_of(153, "NJ", DBVT270), one_of(154, "NJ", DBVT280),
    blank(155, 3, DBVT290)};

// VERNR 04: STTG is three digits or three blanks, the fields behind it move on by one.
constexpr FieldRow kDbvtFields04[] = {
    digits(25, 3, DBVT040), digits(28, 3, DBVT050), digits(31, 3, DBVT060), digits(34, 3, DBVT070),
    digits_or_blank(37, 3, DBVT080_STTG), one_of(40, "JN", DBVT090), digits_or_blank(41, 3, DBVT100),
    digits(44, 1, DBVT110), digits(45, 1, DBVT120), digits(46, 1, DBVT130), digits(47, 1, DBVT140),
    amount(48, kDigitsOrBlank, DBVT149, DBVT150), amount(59, kDigitsOrBlank, DBVT154, DBVT155),
    amount(70, kDigitsOrBlank, DBVT159, DBVT160), amount(81, kDigitsOrBlank, DBVT164, DBVT165),
    amount(92, kDigitsOrBlank, DBVT169, DBVT170), amount(103, kDigitsOrBlank, DBVT174, DBVT175),
    amount(114, kDigitsOrBlank, DBVT179, DBVT180), amount(125, kDigitsOrBlank, DBVT184, DBVT185),
    amount(136, kDigitsOrBlank, DBVT189, DBVT190),
    one_of(147, "NJ", DBVT200), one_of(148, "NJ", DBVT210), one_of(149, "NJ", DBVT220),
    one_of(150, "NJ", DBVT230), one_of(151, "NJ", DBVT240), one_of(152, "NJ", DBVT250),
    one_of(153, "NJ", DBVT260), one_of(154, "NJ", DBVT270), one_of(155, "NJ", DBVT280),
    blank(156, 3, DBVT290)};

static_assert(rows_chain(kDbvtPeriod, kDbvtBbnr.offset));
static_assert(rows_chain(kDbvtFields03, kDbvtLength03) && kDbvtFields03[0].offset == kDbvtBbnr.end());
static_assert(rows_chain(kDbvtFields04, kDbvtLength04) && kDbvtFields04[0].offset == kDbvtBbnr.end());

// The first marker (MMVKG) by version.
constexpr int kFirstMarker03 = 146;
constexpr int kFirstMarker04 = 147;

// The nested blocks in their order, each with its marker and missing-block code.
constexpr ChainStep<BlockMarks> kDbvtChain[] = {
    {"DBVK", marked<0>, DBVT202, walk_versioned_block<check_eubp_dbvk, 128, 128>, nullptr},
    {"DBVS", marked<1>, DBVT212, walk_versioned_block<check_eubp_dbvs, 128, 128>, nullptr},
    {"DBVF", marked<2>, DBVT222, walk_plain_block<check_eubp_dbvf, 250>, nullptr},
    {"DBVA", marked<3>, DBVT232, walk_plain_block<check_eubp_dbva, 250>, nullptr},
    {"DBOS", marked<4>, DBVT242, walk_versioned_block<check_eubp_dbos, 416, 438>, nullptr},
    {"DBOA", marked<5>, DBVT252, walk_versioned_block<check_eubp_dboa, 416, 438>, nullptr},
    {"DBWS", marked<6>, DBVT262, walk_versioned_block<check_eubp_dbws, 416, 438>, nullptr},
    {"DBWA", marked<7>, DBVT272, walk_versioned_block<check_eubp_dbwa, 416, 438>, nullptr},
    {"DBS5", marked<8>, DBVT282, walk_plain_block<check_eubp_dbs5, 26>, nullptr},
};

// The establishment number: refused (prefix mode 2), and a non-blank tail,
// each DBVT030. In VERNR 04 fifteen blanks are accepted as they are.
int check_dbvt_bbnr(CheckState& st, FieldBytes field, int vernr) noexcept {
  if (vernr == 4 && field.blank()) return st.count;
  return check_establishment(st, field, DBVT030);
}

}  // namespace

int check_eubp_dbvt(CheckState& st, const char* block, int remaining, int* length, int vernr) noexcept {
  const bool v04 = vernr == 4;
  const int full = v04 ? kDbvtLength04 : kDbvtLength03;
  // Under RecordFlags 1 the reserve of 3 may be left out.
  if (!check_block_length(st, remaining, full, full - 3, DBVT910)) return st.count;
  if (!starts_with_block_id("DBVT", block, remaining)) return record_error(st, DBVT001);
  const PaddedView<kDbvtLength04> view(block, remaining);
  if (check_rows(st, view.at(0), kDbvtPeriod) == kMaxErrors) return kMaxErrors;
  if (check_dbvt_bbnr(st, view.field(kDbvtBbnr), vernr) == kMaxErrors) return kMaxErrors;
  if ((v04 ? check_rows(st, view.at(0), kDbvtFields04) : check_rows(st, view.at(0), kDbvtFields03)) == kMaxErrors)
    return kMaxErrors;

  BlockMarks marks{vernr, {}};
  const int first = v04 ? kFirstMarker04 : kFirstMarker03;
  for (int i = 0; i < 9; ++i) marks.marked[i] = view.ch(first + i) == 'J';

  // The fixed part, then each nested block, grow the record's length argument.
  RecordArg arg(block, length);
  arg.add_length(full);
  ChainCursor chain(block, remaining, full);
  walk_chain<kDbvtChain>(st, arg, chain, marks);
  return st.count;
}

}  // namespace tvr::eubp
