// The euBP payroll record DSLA: the fixed part, the payroll groups with their
// sub-entries and blocks, the DBVT block after the last group, then the end
// the data records share.
#include "audit/eubp/amount_blocks.h"
#include "audit/eubp/eubp.h"
#include "audit/eubp/field_rows.h"
#include "audit/eubp/record_head.h"

namespace tvr::eubp {
namespace {

// The fixed part behind the head and MANDANT.
struct DslaLayout : EmployerHeadLayout {
  // aktenzeichen and vsnr are tested as a pair in check_eubp_dsla: DSLA090 and DSLA100 are
  // recorded only when both are blank.
  Field aktenzeichen{83, 20};
  Field vsnr{103, 12};
  // A single byte that must be 'N' or 'J' (else DSLA110). Only 'J' makes the check demand a DBVT
  // block after the last group.
  Field mmvt{115, 1};
  // Must be all blanks, else DSLA120 is recorded and the check goes on.
  Field reserve{116, 5};
  // Three digits giving how many payroll groups follow the fixed part. A value that does not read
  // as digits ends the check with DSLA170.
  Field group_count{121, 3};
};
inline constexpr DslaLayout kDsla{};
// The fixed part ends at byte 124. The group cursor starts here, and the length argument is first
// set to this value.
inline constexpr int kDslaFixedLength = 124;
// Compilation fails here if the layout's fields no longer fit the 124 bytes by fields_chain's
// test.
static_assert(fields_chain(kDsla, kDslaFixedLength));

// A payroll group and a sub-entry by version: their lengths, the bytes a group
// needs at its start, and P and X, from which the later offsets count.
struct GroupShape {
  // The bytes the cursor and the length argument move by for one group, markers included. It is
  // P+211 in both versions (478+211=689, 522+211=733).
  int length;      // 689 / 733
  // If fewer bytes than this are left at the group's start, the check ends with DSLA910 and no
  // length is added for the group.
  int needed;      // 668 / 728 bytes at the group's start
  // The entry count lies at P+198 (two digits), a blank at P+200, and the five block markers at
  // P+201 to P+205.
  int p;           // 478 / 522
  // Each sub-entry adds this to the length argument and moves the cursor by it. The tail rows end
  // exactly here.
  int entry;       // sub-entry length 116 / 176
  // Offset of a sub-entry's first key. X+2 holds KENNZBRUTTONETTO, X+3 to X+5 hold the keys it
  // governs, and the tail rows start at X+6.
  int x;           // 48 / 108
};
// VERNR 04 differs from VERNR 03 by 44 bytes in group length and P, and by 60 bytes in sub-entry
// length and X.
constexpr GroupShape kGroup03{689, 668, 478, 116, 48};
constexpr GroupShape kGroup04{733, 728, 522, 176, 108};

// VERNR 03: P = 478.
constexpr FieldRow kGroupFields03[] = {
    digits(0, 4, DSLA180),
    month(4, DSLA185, DSLA187),
    digits(6, 4, DSLA190),
    month(10, DSLA195, DSLA197),
    one_of(12, "EK", DSLA200),
    stamp(13, DSLA205, DSLA207, DSLA209),
    digits(33, 1, DSLA210),
    one_of(34, "JN", DSLA215),
    digits(35, 2, DSLA220),
    digits(37, 2, DSLA225),
    digits(39, 2, DSLA230),
    digits(41, 2, DSLA235),
    digits(43, 2, DSLA240),
    one_of(45, "JN", DSLA245),
    amount(49, kDigitsOrBlank, DSLA259, DSLA260),
    amount(60, kDigits, DSLA264, DSLA265),
    amount(71, kDigitsOrBlank, DSLA269, DSLA270),
    amount(82, kDigitsOrBlank, DSLA274, DSLA275),
    amount(93, kDigitsOrBlank, DSLA279, DSLA280),
    amount(104, kDigitsOrBlank, DSLA284, DSLA285),
    amount(115, kDigitsOrBlank, DSLA289, DSLA290),
    amount(126, kDigitsOrBlank, DSLA294, DSLA295),
    amount(137, kDigitsOrBlank, DSLA299, DSLA300),
    amount(148, kDigitsOrBlank, DSLA304, DSLA305),
    amount(159, kDigits, DSLA309, DSLA310),
    amount(170, kDigitsOrBlank, DSLA314, DSLA315),
    amount(181, kDigitsOrBlank, DSLA319, DSLA320),
    amount(192, kDigitsOrBlank, DSLA324, DSLA325),
    amount(203, kDigitsOrBlank, DSLA329, DSLA330),
    amount(214, kDigitsOrBlank, DSLA334, DSLA335),
    amount(225, kDigitsOrBlank, DSLA339, DSLA340),
    amount(236, kDigitsOrBlank, DSLA344, DSLA345),
    amount(247, kDigitsOrBlank, DSLA349, DSLA350),
    amount(258, kDigitsOrBlank, DSLA354, DSLA355),
    amount(269, kDigitsOrBlank, DSLA359, DSLA360),
    amount(280, kDigitsOrBlank, DSLA364, DSLA365),
    amount(291, kDigitsOrBlank, DSLA369, DSLA370),
    amount(302, kDigitsOrBlank, DSLA374, DSLA375),
    amount(313, kDigitsOrBlank, DSLA379, DSLA380),
    amount(324, kDigitsOrBlank, DSLA384, DSLA385),
    amount(335, kDigitsOrBlank, DSLA389, DSLA390),
    amount(346, kDigitsOrBlank, DSLA394, DSLA395),
    amount(357, kDigitsOrBlank, DSLA399, DSLA400),
    amount(368, kDigitsOrBlank, DSLA404, DSLA405),
    amount(379, kDigitsOrBlank, DSLA409, DSLA410),
    amount(390, kDigitsOrBlank, DSLA414, DSLA415),
    amount(401, kDigitsOrBlank, DSLA419, DSLA420),
    amount(412, kDigitsOrBlank, DSLA424, DSLA425),
    amount(423, kDigitsOrBlank, DSLA429, DSLA430),
    amount(434, kDigitsOrBlank, DSLA434, DSLA435),
    amount(445, kDigitsOrBlank, DSLA439, DSLA440),
    amount(456, kDigitsOrBlank, DSLA444, DSLA445),
    amount(467, kDigitsOrBlank, DSLA449, DSLA450),
    amount(478, kDigitsOrBlank, DSLA454, DSLA455),
    amount(489, kDigitsOrBlank, DSLA459, DSLA460),
    amount(500, kDigitsOrBlank, DSLA464, DSLA465),
    amount(511, kDigitsOrBlank, DSLA469, DSLA470),
    amount(522, kDigitsOrBlank, DSLA474, DSLA475),
    amount(533, kDigitsOrBlank, DSLA479, DSLA480),
    amount(544, kDigitsOrBlank, DSLA484, DSLA485),
    amount(555, kDigitsOrBlank, DSLA489, DSLA490),
    amount(566, kDigitsOrBlank, DSLA494, DSLA495),
    amount(577, kDigitsOrBlank, DSLA499, DSLA500),
    one_of(588, " +-", DSLA504),
    digits_or_blank(589, 5, DSLA505),
    digits_or_blank(594, 5, DSLA510),
    one_of(599, " +-", DSLA514),
    digits_or_blank(600, 5, DSLA515),
    digits_or_blank(605, 5, DSLA520),
    amount(610, kDigits, DSLA524, DSLA525),
    amount(621, kDigits, DSLA529, DSLA530),
    amount(632, kDigitsOrBlank, DSLA534, DSLA535, 3),
    amount(635, kDigitsOrBlank, DSLA539, DSLA540, 3),
    amount(638, kDigitsOrBlank, DSLA544, DSLA545, 6),
    amount(644, kDigitsOrBlank, DSLA549, DSLA550, 3),
    amount(647, kDigitsOrBlank, DSLA554, DSLA555, 6),
    amount(653, kDigitsOrBlank, DSLA559, DSLA560, 6),
    amount(659, kDigitsOrBlank, DSLA564, DSLA565, 6),
    amount(665, kDigitsOrBlank, DSLA569, DSLA570)};

// Rows from P+200 to the group's end for VERNR 03. They are a blank, then the five 'N'/'J' markers
// that choose DBKG, DBAT, DBWO, DBWW and DBS4 in kGroupChain order, then five trailing blanks.
constexpr FieldRow kGroupMarkers03[] = {
    blank(678, 1, DSLA585),
    one_of(679, "NJ", DSLA590),
    one_of(680, "NJ", DSLA595),
    one_of(681, "NJ", DSLA600),
    one_of(682, "NJ", DSLA605),
    one_of(683, "NJ", DSLA610),
    blank(684, 5, DSLA615)};

// VERNR 04: P = 522.
constexpr FieldRow kGroupFields04[] = {
    digits(0, 4, DSLA180),
    month(4, DSLA185, DSLA187),
    digits(6, 4, DSLA190),
    month(10, DSLA195, DSLA197),
    one_of(12, "EK", DSLA200),
    stamp(13, DSLA205, DSLA207, DSLA209),
    digits(33, 1, DSLA210),
    one_of(34, "JN", DSLA215),
    digits(35, 2, DSLA220),
    digits(37, 2, DSLA225),
    digits(39, 2, DSLA230),
    digits(41, 2, DSLA235),
    digits(43, 2, DSLA240),
    one_of(45, "JN", DSLA245),
    amount(49, kDigitsOrBlank, DSLA259, DSLA260),
    amount(60, kDigits, DSLA264, DSLA265),
    amount(71, kDigitsOrBlank, DSLA269, DSLA270),
    amount(82, kDigitsOrBlank, DSLA274, DSLA275),
    amount(93, kDigitsOrBlank, DSLA279, DSLA280),
    amount(104, kDigitsOrBlank, DSLA284, DSLA285),
    amount(115, kDigitsOrBlank, DSLA289, DSLA290),
    amount(126, kDigitsOrBlank, DSLA294, DSLA295),
    amount(137, kDigitsOrBlank, DSLA299, DSLA300),
    amount(148, kDigitsOrBlank, DSLA304, DSLA305),
    amount(159, kDigits, DSLA309, DSLA310),
    amount(170, kDigitsOrBlank, DSLA314, DSLA315),
    amount(181, kDigitsOrBlank, DSLA319, DSLA320),
    amount(192, kDigitsOrBlank, DSLA324, DSLA325),
    amount(203, kDigitsOrBlank, DSLA329, DSLA330),
    amount(214, kDigitsOrBlank, DSLA331, DSLA332),
    amount(225, kDigitsOrBlank, DSLA334, DSLA335),
    amount(236, kDigitsOrBlank, DSLA336, DSLA337),
    amount(247, kDigitsOrBlank, DSLA339, DSLA340),
    amount(258, kDigitsOrBlank, DSLA344, DSLA345),
    amount(269, kDigitsOrBlank, DSLA349, DSLA350),
    amount(280, kDigitsOrBlank, DSLA354, DSLA355),
    amount(291, kDigitsOrBlank, DSLA359, DSLA360),
    amount(302, kDigitsOrBlank, DSLA364, DSLA365),
    amount(313, kDigitsOrBlank, DSLA369, DSLA370),
    amount(324, kDigitsOrBlank, DSLA374, DSLA375),
    amount(335, kDigitsOrBlank, DSLA379, DSLA380),
    amount(346, kDigitsOrBlank, DSLA384, DSLA385),
    amount(357, kDigitsOrBlank, DSLA389, DSLA390),
    amount(368, kDigitsOrBlank, DSLA394, DSLA395),
    amount(379, kDigitsOrBlank, DSLA399, DSLA400),
    amount(390, kDigitsOrBlank, DSLA404, DSLA405),
    amount(401, kDigitsOrBlank, DSLA409, DSLA410),
    amount(412, kDigitsOrBlank, DSLA414, DSLA415),
    amount(423, kDigitsOrBlank, DSLA419, DSLA420),
    amount(434, kDigitsOrBlank, DSLA424, DSLA425),
    amount(445, kDigitsOrBlank, DSLA429, DSLA430),
    amount(456, kDigitsOrBlank, DSLA434, DSLA435),
    amount(467, kDigitsOrBlank, DSLA439, DSLA440),
    amount(478, kDigitsOrBlank, DSLA444, DSLA445),
    amount(489, kDigitsOrBlank, DSLA446, DSLA447),
    amount(500, kDigitsOrBlank, DSLA449, DSLA450),
    amount(511, kDigitsOrBlank, DSLA451, DSLA452),
    amount(522, kDigitsOrBlank, DSLA454, DSLA455),
    amount(533, kDigitsOrBlank, DSLA459, DSLA460),
    amount(544, kDigitsOrBlank, DSLA464, DSLA465),
    amount(555, kDigitsOrBlank, DSLA469, DSLA470),
    amount(566, kDigitsOrBlank, DSLA474, DSLA475),
    amount(577, kDigitsOrBlank, DSLA479, DSLA480),
    amount(588, kDigitsOrBlank, DSLA484, DSLA485),
    amount(599, kDigitsOrBlank, DSLA489, DSLA490),
    amount(610, kDigitsOrBlank, DSLA494, DSLA495),
    amount(621, kDigitsOrBlank, DSLA499, DSLA500),
    one_of(632, " +-", DSLA504),
    digits_or_blank(633, 5, DSLA505),
    digits_or_blank(638, 5, DSLA510),
    one_of(643, " +-", DSLA514),
    digits_or_blank(644, 5, DSLA515),
    digits_or_blank(649, 5, DSLA520),
    amount(654, kDigits, DSLA524, DSLA525),
    amount(665, kDigits, DSLA529, DSLA530),
    amount(676, kDigitsOrBlank, DSLA534, DSLA535, 3),
    amount(679, kDigitsOrBlank, DSLA539, DSLA540, 3),
    amount(682, kDigitsOrBlank, DSLA544, DSLA545, 6),
    amount(688, kDigitsOrBlank, DSLA549, DSLA550, 3),
    amount(691, kDigitsOrBlank, DSLA554, DSLA555, 6),
    amount(697, kDigitsOrBlank, DSLA559, DSLA560, 6),
    amount(703, kDigitsOrBlank, DSLA564, DSLA565, 6),
    amount(709, kDigitsOrBlank, DSLA569, DSLA570)};

// The same marker rows, moved by 44 bytes for VERNR 04 (P = 522).
constexpr FieldRow kGroupMarkers04[] = {
    blank(722, 1, DSLA585),
    one_of(723, "NJ", DSLA590),
    one_of(724, "NJ", DSLA595),
    one_of(725, "NJ", DSLA600),
    one_of(726, "NJ", DSLA605),
    one_of(727, "NJ", DSLA610),
    blank(728, 5, DSLA615)};

// VERNR 03 sub-entry head: two non-blank fields, two keys at X and X+1, and KENNZBRUTTONETTO at
// X+2, which must be '0' or '1' (DSLA670).
constexpr FieldRow kEntryHead03[] = {
    not_blank(0, 8, DSLA650),
    not_blank(8, 40, DSLA655),
    one_of(48, " 012", DSLA660),
    one_of(49, " 012", DSLA665),
    one_of(50, "01", DSLA670)};

// The tail runs from X+6 (54) to the sub-entry's end (116). Bytes X+3 to X+5, between head and
// tail, are left to the kNettoKeys loop in check_entry.
constexpr FieldRow kEntryTail03[] = {
    one_of(54, " 0123", DSLA690),
    one_of(55, " 012345", DSLA695),
    blank(56, 5, DSLA700),
    amount(61, kDigitsOrBlank, DSLA704, DSLA705, 7),
    amount(68, kDigitsOrBlank, DSLA709, DSLA710, 9),
    amount(77, kDigitsOrBlank, DSLA714, DSLA715, 6),
    amount(83, kDigits, DSLA719, DSLA720),
    amount(94, kDigitsOrBlank, DSLA724, DSLA725),
    amount(105, kDigitsOrBlank, DSLA729, DSLA730)};

// VERNR 04 head: only the first eight bytes are tested for non-blank before the keys at X = 108.
// Bytes 8 to 107 get no row here.
constexpr FieldRow kEntryHead04[] = {
    not_blank(0, 8, DSLA650),
    one_of(108, " 012", DSLA660),
    one_of(109, " 012", DSLA665),
    one_of(110, "01", DSLA670)};

// The same tail rows as VERNR 03, shifted by 60 bytes.
constexpr FieldRow kEntryTail04[] = {
    one_of(114, " 0123", DSLA690),
    one_of(115, " 012345", DSLA695),
    blank(116, 5, DSLA700),
    amount(121, kDigitsOrBlank, DSLA704, DSLA705, 7),
    amount(128, kDigitsOrBlank, DSLA709, DSLA710, 9),
    amount(137, kDigitsOrBlank, DSLA714, DSLA715, 6),
    amount(143, kDigits, DSLA719, DSLA720),
    amount(154, kDigitsOrBlank, DSLA724, DSLA725),
    amount(165, kDigitsOrBlank, DSLA729, DSLA730)};

// These asserts fail compilation when a row table no longer fits P, X or the lengths in
// kGroup03/kGroup04. A change to one side must therefore be carried into the other.
static_assert(rows_chain(kGroupFields03, kGroup03.p + 198) && rows_chain(kGroupFields04, kGroup04.p + 198));
static_assert(kGroupMarkers03[0].offset == kGroup03.p + 200 && rows_chain(kGroupMarkers03, kGroup03.length));
static_assert(kGroupMarkers04[0].offset == kGroup04.p + 200 && rows_chain(kGroupMarkers04, kGroup04.length));
static_assert(rows_chain(kEntryHead03, kGroup03.x + 3) && rows_chain(kEntryTail03, kGroup03.entry));
static_assert(rows_chain(kEntryHead04, kGroup04.x + 3) && rows_chain(kEntryTail04, kGroup04.entry));
static_assert(kEntryTail03[0].offset == kGroup03.x + 6 && kEntryTail04[0].offset == kGroup04.x + 6);

// The keys at X+3 to X+5 that KENNZBRUTTONETTO governs: the values they take
// besides blank, their own code, the code for a blank under KENNZBRUTTONETTO 0
// and the one for a value under KENNZBRUTTONETTO 1.
struct NettoKey {
  int offset;  // from X
  const char* values;
  // Recorded when the byte is neither blank nor in values. No other code is then recorded for that
  // key.
  int invalid;
  // Recorded for a blank key when the byte at X+2 is '0'.
  int blank_with_0;
  // Recorded for a valid non-blank key when the byte at X+2 is '1'.
  int value_with_1;
};
// Example: with X+2 = '1' and X+4 = '2', the second key is valid and non-blank, so DSLA684 is
// recorded. With X+4 = '7', only DSLA680 is recorded.
constexpr NettoKey kNettoKeys[] = {{3, "012345", DSLA675, DSLA677, DSLA679},
                                   {4, "012", DSLA680, DSLA682, DSLA684},
                                   {5, "01234", DSLA685, DSLA687, DSLA689}};

// The group blocks in their order, each announced by its marker.
constexpr ChainStep<BlockMarks> kGroupChain[] = {
    {"DBKG", marked<0>, DSLA592, walk_versioned_block<check_eubp_dbkg, 128, 128>, nullptr},
    {"DBAT", marked<1>, DSLA597, walk_plain_block<check_eubp_dbat, 250>, nullptr},
    {"DBWO", marked<2>, DSLA602, walk_versioned_block<check_eubp_dbwo, 416, 438>, nullptr},
    {"DBWW", marked<3>, DSLA607, walk_versioned_block<check_eubp_dbww, 416, 438>, nullptr},
    {"DBS4", marked<4>, DSLA612, walk_plain_block<check_eubp_dbs4, 159>, nullptr},
};

// One sub-entry, read through a view of its size (bytes beyond the record as blanks).
int check_entry(CheckState& st, const char* e, bool v04) noexcept {
  // Any version other than 04 is read with the VERNR 03 shape.
  const GroupShape& g = v04 ? kGroup04 : kGroup03;
  // A head check that reaches kMaxErrors ends the entry before the keys are looked at.
  if ((v04 ? check_rows(st, e, kEntryHead04) : check_rows(st, e, kEntryHead03)) == kMaxErrors) return kMaxErrors;
  // If this byte is neither '0' nor '1', the loop can record only the invalid-value codes.
  const char kennz = e[g.x + 2];  // "0", "1", else invalid (its code recorded above)
  for (const NettoKey& k : kNettoKeys) {
    // The caller's view holds 176 bytes, so X+5 lies inside it for both versions.
    const char key = e[g.x + k.offset];
    if (key != ' ' && !byte_in(k.values, key)) {
      TVR_RECORD(st, k.invalid);
    } else if (key == ' ' && kennz == '0') {
      TVR_RECORD(st, k.blank_with_0);
    } else if (key != ' ' && kennz == '1') {
      TVR_RECORD(st, k.value_with_1);
    }
  }
  // The tail's result is the entry's result, so kMaxErrors reached here also ends check_group.
  return v04 ? check_rows(st, e, kEntryTail04) : check_rows(st, e, kEntryTail03);
}

// One payroll group from the cursor: its fields, its sub-entries and its
// blocks. Answers false when the check ends.
bool check_group(CheckState& st, RecordArg& arg, ChainCursor& chain, int vernr) noexcept {
  // vernr is compared with 4 only, so every other value gets the VERNR 03 rules.
  const bool v04 = vernr == 4;
  const GroupShape& g = v04 ? kGroup04 : kGroup03;
  if (chain.remaining() < g.needed) {
    record_error(st, DSLA910);
    return false;
  }
  // The view is sized for the longer VERNR 04 group, so one view type serves both versions. In a
  // short record, the bytes past its end read as blanks.
  const PaddedView<kGroup04.length> group(chain.here(), chain.remaining());
  const char* gr = group.at(0);
  if ((v04 ? check_rows(st, gr, kGroupFields04) : check_rows(st, gr, kGroupFields03)) == kMaxErrors) return false;
  // The two-digit count at P+198 (676 in VERNR 03, 720 in VERNR 04). A negative result ends the
  // check with DSLA580.
  const int entries = digits_to_int(gr + g.p + 198, 2);
  if (entries < 0) {
    record_error(st, DSLA580);
    return false;
  }
  // The markers are checked after the count, so a bad count stops the check before any marker code
  // is recorded.
  if ((v04 ? check_rows(st, gr, kGroupMarkers04) : check_rows(st, gr, kGroupMarkers03)) == kMaxErrors) return false;
  BlockMarks marks{vernr, {}};
  // Only 'J' marks a block. 'N' and an invalid byte (already coded DSLA590 to DSLA610) both leave
  // the block unmarked.
  for (int i = 0; i < 5; ++i) marks.marked[i] = group.ch(g.p + 201 + i) == 'J';
  // The group's length is counted and the cursor moved before the sub-entries, which follow the
  // group directly.
  arg.add_length(g.length);
  chain.advance(g.length);

  // There is no remaining-bytes test here: an entry's missing bytes read as blanks in its view.
  // Its length is added before it is checked, so an entry that ends the check is still counted.
  for (int i = 0; i < entries; ++i) {
    const PaddedView<kGroup04.entry> entry(chain.here(), chain.remaining());
    arg.add_length(g.entry);
    chain.advance(g.entry);
    if (check_entry(st, entry.at(0), v04) == kMaxErrors) return false;
  }
  // The blocks the markers announce come only after the last sub-entry, in DBKG, DBAT, DBWO, DBWW,
  // DBS4 order.
  return walk_chain<kGroupChain>(st, arg, chain, marks);
}

}  // namespace

// The record is checked in order: head, fixed fields, each group in turn, the optional DBVT block,
// then the shared end. The result is st.count or the value of the error call that ended the check.
int check_eubp_dsla(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  // A failed head check keeps whatever it recorded and returns at once.
  if (!check_eubp_head(st, arg, kDslaHead, sender_kind, summary, date, &head)) return st.count;
  const char* rec = arg.data;
  // One condition records two codes. The second is skipped when the first already reaches
  // kMaxErrors.
  if (field_at(rec, kDsla.aktenzeichen).blank() && field_at(rec, kDsla.vsnr).blank()) {
    if (record_error(st, DSLA090) == kMaxErrors || record_error(st, DSLA100) == kMaxErrors) return kMaxErrors;
  }
  const char mmvt = field_at(rec, kDsla.mmvt).ch();
  // An invalid MMVT is recorded but the check goes on. It then acts as 'N', since only 'J' asks
  // for DBVT.
  if (mmvt != 'N' && mmvt != 'J') TVR_RECORD(st, DSLA110);
  if (!field_at(rec, kDsla.reserve).blank()) TVR_RECORD(st, DSLA120);
  const int groups = field_at(rec, kDsla.group_count).digits();
  if (groups < 0) return record_error(st, DSLA170);
  // The length argument starts at the fixed part. Groups, sub-entries and blocks add to it as the
  // cursor passes them.
  arg.write_length(kDslaFixedLength);

  const int vernr = head.version;
  // The cursor walks the caller's given bytes, starting at the end of the fixed part.
  ChainCursor chain(arg.data, arg.given, kDslaFixedLength);
  // A group that ends the check ends the record. Groups already passed stay counted in the length.
  for (int i = 0; i < groups; ++i)
    if (!check_group(st, arg, chain, vernr)) return st.count;

  if (mmvt == 'J') {
    // With MMVT 'J', the bytes after the last group must begin with DBVT; otherwise DSLA112 ends
    // the check.
    if (!starts_with_block_id("DBVT", chain.here(), chain.remaining())) return record_error(st, DSLA112);
    // DBVT adds its own length and its nested blocks' lengths.
    int added = 0;
    const int rc = check_eubp_dbvt(st, chain.here(), chain.remaining(), &added, vernr);
    // The length and cursor move by what DBVT reports before its result is looked at, so they
    // include DBVT even when it hit kMaxErrors.
    arg.add_length(added);
    chain.advance(added);
    if (rc == kMaxErrors) return kMaxErrors;
  }
  // Only a record whose groups all passed, and whose DBVT passed when MMVT is 'J', reaches the end
  // check.
  return check_eubp_end(st, arg, chain, kDslaHead, head);
}

}  // namespace tvr::eubp
