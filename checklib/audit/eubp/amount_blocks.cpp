// The fourteen euBP amount blocks (amount_blocks.h): one walk over a member's
// table (its identifier, lengths, accepted variant flags and field rows by
// version), each checker a thin entry into it.
#include "audit/eubp/amount_blocks.h"

#include <cstring>

#include "audit/eubp/field_rows.h"
#include "audit/eubp/messages.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::eubp {
namespace {

// The widest block; blocks are read through a view of this size.
constexpr int kWidestBlock = 438;

// One member of a family in one version.
struct BlockMember {
  // Compared against the block's first four bytes with memcmp, so only these four characters count
  // and no terminator is read. In the wide family the macro below fills it by stringizing the
  // block name, so "DBWO" comes from DBWO itself.
  const char* id;      // 4 characters
  // The length of the complete block. In the wide family it is 416 for version 03 and 438 for
  // version 04, and the static_asserts below pass each row table to rows_chain with this same
  // length.
  int length;          // full length
  // Passed to check_block_length together with length. The gap between the two is what a shortened
  // block may leave out, e.g. 128 - 125 = 3 bytes of reserve for DBKG, DBVK and DBVS.
  int shortest;        // least length under RecordFlags 1 (equal to length: none)
  // Handed to check_block_length as the block's 910 code, e.g. DBKG910, filled by
  // TVR_EUBP_BLOCK_CODES.
  int length_code;     // 910
  // Recorded when the first four bytes differ from id. check_block then returns at once, so
  // neither the flag nor any row of a mismatching block is read.
  int id_code;         // 001
  // Holds the characters accepted at byte 4: "01" takes either digit, while "0" or "1" takes only
  // that one. DBS5 passes null, so its byte 4 gets no flag test and is read as the start of its
  // first amount.
  const char* flags;   // the accepted variant flags at byte 4; null: the block has none
  // Recorded when byte 4 is not among the flags. DBS5 has no flags, carries kNoCode here and never
  // reaches that test.
  int flag_code;       // 010
  // Points at one of the constexpr row tables of this file, which live for the whole run; the
  // member only refers to it.
  const FieldRow* rows;
  // Set by member() from the array's bound, never by hand.
  int row_count;
};

// N is deduced from the array reference, so row_count always equals the size of the table passed
// in. Adding or removing a row in a table therefore needs no count changed elsewhere.
template <std::size_t N>
constexpr BlockMember member(const char* id, int length, int shortest, int length_code, int id_code, const char* flags,
                         int flag_code, const FieldRow (&rows)[N]) noexcept {
  // Aggregate initialisation follows the field order of BlockMember. Reordering those fields would
  // shift every value given here.
  return {id, length, shortest, length_code, id_code, flags, flag_code, rows, static_cast<int>(N)};
}

// Length, identifier, variant flag, then the member's rows; bytes of the
// block beyond the record (a shortened block) read as blanks.
int check_block(CheckState& st, const char* block, int remaining, const BlockMember& b) noexcept {
  // The length test comes first. When it fails, the block is left with the count so far, and its
  // identifier, flag and rows are not looked at. Every shortest length given in this file is 26 or
  // more, well above the four bytes compared next.
  if (!check_block_length(st, remaining, b.length, b.shortest, b.length_code)) return st.count;
  // Returns record_error's own answer, which callers compare with kMaxErrors. With a wrong
  // identifier no table applies, so the flag and the rows are skipped.
  if (std::memcmp(block, b.id, 4) != 0) return record_error(st, b.id_code);
  // The view is sized for the widest block, 438 bytes, so any row table may address bytes up to
  // its full length even when a shortened block ends early. For example, a 125-byte DBKG shows
  // padding blanks at 125-127, where its blank(125, 3) row looks.
  const PaddedView<kWidestBlock> view(block, remaining);
  // A wrong flag is recorded, but the rows are still checked unless that record is the one at
  // which the count reached kMaxErrors. Null flags skip the test entirely.
  if (b.flags != nullptr && !byte_in(b.flags, view.ch(4)) && record_error(st, b.flag_code) == kMaxErrors)
    return kMaxErrors;
  // The rows read from offset 0 of the view, so their offsets are block offsets. Bytes 0-3 hold
  // the identifier and byte 4 the flag, which is why every table except DBS5 starts at 5.
  return check_rows(st, view.at(0), b.rows, b.row_count);
}

// DBKG version 03 has two 5-digit fields at 5 and 10, then ten amounts 11 bytes apart (15, 26, ...
// 114) and the 3-byte reserve at 125, ending at 128. The last three amounts, at 92, 103 and 114,
// are tested with kZeros, and the one at 48 may be blank.
constexpr FieldRow kDbkg03[] = {
    digits(5, 5, DBKG020),
    digits(10, 5, DBKG030),
    amount(15, kDigits, DBKG039, DBKG040),
    amount(26, kDigits, DBKG044, DBKG045),
    amount(37, kDigits, DBKG049, DBKG050),
    amount(48, kDigitsOrBlank, DBKG054, DBKG055),
    amount(59, kDigits, DBKG059, DBKG060),
    amount(70, kDigits, DBKG064, DBKG065),
    amount(81, kDigits, DBKG069, DBKG070),
    amount(92, kZeros, DBKG074, DBKG075),
    amount(103, kZeros, DBKG079, DBKG080),
    amount(114, kZeros, DBKG084, DBKG085),
    blank(125, 3, DBKG090)};

// DBKG version 04 is identical to 03 except for the amount at 92, which is tested with kDigits and
// records DBKG075_FIKTIVKVBYZUSATZ in place of DBKG075. Only the amounts at 103 and 114 keep
// kZeros.
constexpr FieldRow kDbkg04[] = {
    digits(5, 5, DBKG020),
    digits(10, 5, DBKG030),
    amount(15, kDigits, DBKG039, DBKG040),
    amount(26, kDigits, DBKG044, DBKG045),
    amount(37, kDigits, DBKG049, DBKG050),
    amount(48, kDigitsOrBlank, DBKG054, DBKG055),
    amount(59, kDigits, DBKG059, DBKG060),
    amount(70, kDigits, DBKG064, DBKG065),
    amount(81, kDigits, DBKG069, DBKG070),
    amount(92, kDigits, DBKG074, DBKG075_FIKTIVKVBYZUSATZ),
    amount(103, kZeros, DBKG079, DBKG080),
    amount(114, kZeros, DBKG084, DBKG085),
    blank(125, 3, DBKG090)};

// DBVK version 03 has the same ten amounts as DBKG 03, but bytes 5-14 are two blank fields with
// their own codes instead of digit fields.
constexpr FieldRow kDbvk03[] = {
    blank(5, 5, DBVK020),
    blank(10, 5, DBVK030),
    amount(15, kDigits, DBVK039, DBVK040),
    amount(26, kDigits, DBVK044, DBVK045),
    amount(37, kDigits, DBVK049, DBVK050),
    amount(48, kDigitsOrBlank, DBVK054, DBVK055),
    amount(59, kDigits, DBVK059, DBVK060),
    amount(70, kDigits, DBVK064, DBVK065),
    amount(81, kDigits, DBVK069, DBVK070),
    amount(92, kZeros, DBVK074, DBVK075),
    amount(103, kZeros, DBVK079, DBVK080),
    amount(114, kZeros, DBVK084, DBVK085),
    blank(125, 3, DBVK090)};

// DBVK version 04 moves the amount at 92 from kZeros to kDigits under DBVK075_FIKTIVKVBYZUSATZ,
// the same step DBKG takes between its two versions.
constexpr FieldRow kDbvk04[] = {
    blank(5, 5, DBVK020),
    blank(10, 5, DBVK030),
    amount(15, kDigits, DBVK039, DBVK040),
    amount(26, kDigits, DBVK044, DBVK045),
    amount(37, kDigits, DBVK049, DBVK050),
    amount(48, kDigitsOrBlank, DBVK054, DBVK055),
    amount(59, kDigits, DBVK059, DBVK060),
    amount(70, kDigits, DBVK064, DBVK065),
    amount(81, kDigits, DBVK069, DBVK070),
    amount(92, kDigits, DBVK074, DBVK075_FIKTIVKVBYZUSATZ),
    amount(103, kZeros, DBVK079, DBVK080),
    amount(114, kZeros, DBVK084, DBVK085),
    blank(125, 3, DBVK090)};

// DBVS version 03 is laid out row for row like DBVK 03; only the codes differ.
constexpr FieldRow kDbvs03[] = {
    blank(5, 5, DBVS020),
    blank(10, 5, DBVS030),
    amount(15, kDigits, DBVS039, DBVS040),
    amount(26, kDigits, DBVS044, DBVS045),
    amount(37, kDigits, DBVS049, DBVS050),
    amount(48, kDigitsOrBlank, DBVS054, DBVS055),
    amount(59, kDigits, DBVS059, DBVS060),
    amount(70, kDigits, DBVS064, DBVS065),
    amount(81, kDigits, DBVS069, DBVS070),
    amount(92, kZeros, DBVS074, DBVS075),
    amount(103, kZeros, DBVS079, DBVS080),
    amount(114, kZeros, DBVS084, DBVS085),
    blank(125, 3, DBVS090)};

// DBVS version 04 is as DBVS 03, but the amount at 92 takes digits and records
// DBVS075_FIKTIVKVBYZUSATZ.
constexpr FieldRow kDbvs04[] = {
    blank(5, 5, DBVS020),
    blank(10, 5, DBVS030),
    amount(15, kDigits, DBVS039, DBVS040),
    amount(26, kDigits, DBVS044, DBVS045),
    amount(37, kDigits, DBVS049, DBVS050),
    amount(48, kDigitsOrBlank, DBVS054, DBVS055),
    amount(59, kDigits, DBVS059, DBVS060),
    amount(70, kDigits, DBVS064, DBVS065),
    amount(81, kDigits, DBVS069, DBVS070),
    amount(92, kDigits, DBVS074, DBVS075_FIKTIVKVBYZUSATZ),
    amount(103, kZeros, DBVS079, DBVS080),
    amount(114, kZeros, DBVS084, DBVS085),
    blank(125, 3, DBVS090)};

// DBAT has twenty-two amounts from 5 to 236 and the reserve at 247, and 247 + 3 = 250. Its last
// four amounts, 203 to 236, all allow blanks, which fits the member's shortest length of 203: 250
// - 203 = 47 = four amounts of 11 plus the 3-byte reserve, all read as padding blanks.
constexpr FieldRow kDbat[] = {
    amount(5, kDigits, DBAT014, DBAT015),
    amount(16, kDigits, DBAT019, DBAT020),
    amount(27, kDigits, DBAT024, DBAT025),
    amount(38, kDigits, DBAT029, DBAT030),
    amount(49, kDigitsOrBlank, DBAT034, DBAT035),
    amount(60, kDigitsOrBlank, DBAT039, DBAT040),
    amount(71, kDigitsOrBlank, DBAT044, DBAT045),
    amount(82, kDigits, DBAT049, DBAT050),
    amount(93, kDigits, DBAT054, DBAT055),
    amount(104, kDigits, DBAT059, DBAT060),
    amount(115, kDigits, DBAT064, DBAT065),
    amount(126, kDigitsOrBlank, DBAT069, DBAT070),
    amount(137, kDigitsOrBlank, DBAT074, DBAT075),
    amount(148, kDigitsOrBlank, DBAT079, DBAT080),
    amount(159, kDigits, DBAT084, DBAT085),
    amount(170, kDigitsOrBlank, DBAT089, DBAT090),
    amount(181, kDigitsOrBlank, DBAT094, DBAT095),
    amount(192, kDigitsOrBlank, DBAT099, DBAT100),
    amount(203, kDigitsOrBlank, DBAT104, DBAT105),
    amount(214, kDigitsOrBlank, DBAT109, DBAT110),
    amount(225, kDigitsOrBlank, DBAT114, DBAT115),
    amount(236, kDigitsOrBlank, DBAT119, DBAT120),
    blank(247, 3, DBAT125)};

// DBVF uses the same offsets as DBAT with a different mix of kDigits and kDigitsOrBlank. Its last
// four amounts also allow blanks, but its member sets the shortest length to 247, so only the
// reserve may be left out.
constexpr FieldRow kDbvf[] = {
    amount(5, kDigits, DBVF014, DBVF015),
    amount(16, kDigits, DBVF019, DBVF020),
    amount(27, kDigits, DBVF024, DBVF025),
    amount(38, kDigits, DBVF029, DBVF030),
    amount(49, kDigits, DBVF034, DBVF035),
    amount(60, kDigitsOrBlank, DBVF039, DBVF040),
    amount(71, kDigitsOrBlank, DBVF044, DBVF045),
    amount(82, kDigits, DBVF049, DBVF050),
    amount(93, kDigitsOrBlank, DBVF054, DBVF055),
    amount(104, kDigits, DBVF059, DBVF060),
    amount(115, kDigits, DBVF064, DBVF065),
    amount(126, kDigits, DBVF069, DBVF070),
    amount(137, kDigitsOrBlank, DBVF074, DBVF075),
    amount(148, kDigits, DBVF079, DBVF080),
    amount(159, kDigits, DBVF084, DBVF085),
    amount(170, kDigits, DBVF089, DBVF090),
    amount(181, kDigits, DBVF094, DBVF095),
    amount(192, kDigits, DBVF099, DBVF100),
    amount(203, kDigitsOrBlank, DBVF104, DBVF105),
    amount(214, kDigitsOrBlank, DBVF109, DBVF110),
    amount(225, kDigitsOrBlank, DBVF114, DBVF115),
    amount(236, kDigitsOrBlank, DBVF119, DBVF120),
    blank(247, 3, DBVF125)};

// DBVA tests the same kinds row for row as DBVF, under DBVA codes.
constexpr FieldRow kDbva[] = {
    amount(5, kDigits, DBVA014, DBVA015),
    amount(16, kDigits, DBVA019, DBVA020),
    amount(27, kDigits, DBVA024, DBVA025),
    amount(38, kDigits, DBVA029, DBVA030),
    amount(49, kDigits, DBVA034, DBVA035),
    amount(60, kDigitsOrBlank, DBVA039, DBVA040),
    amount(71, kDigitsOrBlank, DBVA044, DBVA045),
    amount(82, kDigits, DBVA049, DBVA050),
    amount(93, kDigitsOrBlank, DBVA054, DBVA055),
    amount(104, kDigits, DBVA059, DBVA060),
    amount(115, kDigits, DBVA064, DBVA065),
    amount(126, kDigits, DBVA069, DBVA070),
    amount(137, kDigitsOrBlank, DBVA074, DBVA075),
    amount(148, kDigits, DBVA079, DBVA080),
    amount(159, kDigits, DBVA084, DBVA085),
    amount(170, kDigits, DBVA089, DBVA090),
    amount(181, kDigits, DBVA094, DBVA095),
    amount(192, kDigits, DBVA099, DBVA100),
    amount(203, kDigitsOrBlank, DBVA104, DBVA105),
    amount(214, kDigitsOrBlank, DBVA109, DBVA110),
    amount(225, kDigitsOrBlank, DBVA114, DBVA115),
    amount(236, kDigitsOrBlank, DBVA119, DBVA120),
    blank(247, 3, DBVA125)};

// DBWO version 03 has thirty-seven amounts from 5 to 401, a one-digit field at 412 and the reserve
// at 413, and 413 + 3 = 416. The pair_empty row at 214 adds a test with its own code, DBWO111,
// next to the amount read there.
constexpr FieldRow kDbwo03[] = {
    amount(5, kDigits, DBWO014, DBWO015),
    amount(16, kDigits, DBWO019, DBWO020),
    amount(27, kDigitsOrBlank, DBWO024, DBWO025),
    amount(38, kDigitsOrBlank, DBWO029, DBWO030),
    amount(49, kDigits, DBWO034, DBWO035),
    amount(60, kDigitsOrBlank, DBWO039, DBWO040),
    amount(71, kDigitsOrBlank, DBWO044, DBWO045),
    amount(82, kDigitsOrBlank, DBWO049, DBWO050),
    amount(93, kDigitsOrBlank, DBWO054, DBWO055),
    amount(104, kDigitsOrBlank, DBWO059, DBWO060),
    amount(115, kDigitsOrBlank, DBWO064, DBWO065),
    amount(126, kDigitsOrBlank, DBWO069, DBWO070),
    amount(137, kDigitsOrBlank, DBWO074, DBWO075),
    amount(148, kDigitsOrBlank, DBWO079, DBWO080),
    amount(159, kDigitsOrBlank, DBWO084, DBWO085),
    amount(170, kDigitsOrBlank, DBWO089, DBWO090),
    amount(181, kDigitsOrBlank, DBWO094, DBWO095),
    amount(192, kDigitsOrBlank, DBWO099, DBWO100),
    amount(203, kDigits, DBWO104, DBWO105),
    amount(214, kDigitsOrBlank, DBWO109, DBWO110),
    pair_empty(214, DBWO111),
    amount(225, kDigitsOrBlank, DBWO114, DBWO115),
    amount(236, kDigits, DBWO119, DBWO120),
    amount(247, kDigits, DBWO124, DBWO125),
    amount(258, kDigitsOrBlank, DBWO129, DBWO130),
    amount(269, kDigitsOrBlank, DBWO134, DBWO135),
    amount(280, kDigitsOrBlank, DBWO139, DBWO140),
    amount(291, kDigitsOrBlank, DBWO144, DBWO145),
    amount(302, kDigitsOrBlank, DBWO149, DBWO150),
    amount(313, kDigitsOrBlank, DBWO154, DBWO155),
    amount(324, kDigitsOrBlank, DBWO159, DBWO160),
    amount(335, kDigitsOrBlank, DBWO164, DBWO165),
    amount(346, kDigitsOrBlank, DBWO169, DBWO170),
    amount(357, kDigitsOrBlank, DBWO174, DBWO175),
    amount(368, kDigitsOrBlank, DBWO179, DBWO180),
    amount(379, kDigitsOrBlank, DBWO184, DBWO185),
    amount(390, kDigits, DBWO189, DBWO190),
    amount(401, kDigits, DBWO194, DBWO195),
    digits(412, 1, DBWO200),
    blank(413, 3, DBWO210)};

// DBWO version 04 inserts two amounts, at 93 (DBWO051/052) and at 159 (DBWO076/077). Later rows
// therefore move by 11 and then by 22 bytes, e.g. DBWO079 goes from 148 to 170, and the digit
// field and reserve end at 438. This table has no pair_empty row.
constexpr FieldRow kDbwo04[] = {
    amount(5, kDigits, DBWO014, DBWO015),
    amount(16, kDigits, DBWO019, DBWO020),
    amount(27, kDigitsOrBlank, DBWO024, DBWO025),
    amount(38, kDigitsOrBlank, DBWO029, DBWO030),
    amount(49, kDigits, DBWO034, DBWO035),
    amount(60, kDigitsOrBlank, DBWO039, DBWO040),
    amount(71, kDigitsOrBlank, DBWO044, DBWO045),
    amount(82, kDigitsOrBlank, DBWO049, DBWO050),
    amount(93, kDigitsOrBlank, DBWO051, DBWO052),
    amount(104, kDigitsOrBlank, DBWO054, DBWO055),
    amount(115, kDigitsOrBlank, DBWO059, DBWO060),
    amount(126, kDigitsOrBlank, DBWO064, DBWO065),
    amount(137, kDigitsOrBlank, DBWO069, DBWO070),
    amount(148, kDigitsOrBlank, DBWO074, DBWO075),
    amount(159, kDigitsOrBlank, DBWO076, DBWO077),
    amount(170, kDigitsOrBlank, DBWO079, DBWO080),
    amount(181, kDigitsOrBlank, DBWO084, DBWO085),
    amount(192, kDigitsOrBlank, DBWO089, DBWO090),
    amount(203, kDigitsOrBlank, DBWO094, DBWO095),
    amount(214, kDigitsOrBlank, DBWO099, DBWO100),
    amount(225, kDigits, DBWO104, DBWO105),
    amount(236, kDigitsOrBlank, DBWO109, DBWO110),
    amount(247, kDigitsOrBlank, DBWO114, DBWO115),
    amount(258, kDigits, DBWO119, DBWO120),
    amount(269, kDigits, DBWO124, DBWO125),
    amount(280, kDigitsOrBlank, DBWO129, DBWO130),
    amount(291, kDigitsOrBlank, DBWO134, DBWO135),
    amount(302, kDigitsOrBlank, DBWO139, DBWO140),
    amount(313, kDigitsOrBlank, DBWO144, DBWO145),
    amount(324, kDigitsOrBlank, DBWO149, DBWO150),
    amount(335, kDigitsOrBlank, DBWO154, DBWO155),
    amount(346, kDigitsOrBlank, DBWO159, DBWO160),
    amount(357, kDigitsOrBlank, DBWO164, DBWO165),
    amount(368, kDigitsOrBlank, DBWO169, DBWO170),
    amount(379, kDigitsOrBlank, DBWO174, DBWO175),
    amount(390, kDigitsOrBlank, DBWO179, DBWO180),
    amount(401, kDigitsOrBlank, DBWO184, DBWO185),
    amount(412, kDigits, DBWO189, DBWO190),
    amount(423, kDigits, DBWO194, DBWO195),
    digits(434, 1, DBWO200),
    blank(435, 3, DBWO210)};

// DBWW version 03 uses the offsets of DBWO 03 without a pair_empty row. Unlike DBWO 03, the amount
// at 60 takes kDigits, while those at 203, 236 and 247 allow blanks.
constexpr FieldRow kDbww03[] = {
    amount(5, kDigits, DBWW014, DBWW015),
    amount(16, kDigits, DBWW019, DBWW020),
    amount(27, kDigitsOrBlank, DBWW024, DBWW025),
    amount(38, kDigitsOrBlank, DBWW029, DBWW030),
    amount(49, kDigits, DBWW034, DBWW035),
    amount(60, kDigits, DBWW039, DBWW040),
    amount(71, kDigitsOrBlank, DBWW044, DBWW045),
    amount(82, kDigitsOrBlank, DBWW049, DBWW050),
    amount(93, kDigitsOrBlank, DBWW054, DBWW055),
    amount(104, kDigitsOrBlank, DBWW059, DBWW060),
    amount(115, kDigitsOrBlank, DBWW064, DBWW065),
    amount(126, kDigitsOrBlank, DBWW069, DBWW070),
    amount(137, kDigitsOrBlank, DBWW074, DBWW075),
    amount(148, kDigitsOrBlank, DBWW079, DBWW080),
    amount(159, kDigitsOrBlank, DBWW084, DBWW085),
    amount(170, kDigitsOrBlank, DBWW089, DBWW090),
    amount(181, kDigitsOrBlank, DBWW094, DBWW095),
    amount(192, kDigitsOrBlank, DBWW099, DBWW100),
    amount(203, kDigitsOrBlank, DBWW104, DBWW105),
    amount(214, kDigitsOrBlank, DBWW109, DBWW110),
    amount(225, kDigitsOrBlank, DBWW114, DBWW115),
    amount(236, kDigitsOrBlank, DBWW119, DBWW120),
    amount(247, kDigitsOrBlank, DBWW124, DBWW125),
    amount(258, kDigitsOrBlank, DBWW129, DBWW130),
    amount(269, kDigitsOrBlank, DBWW134, DBWW135),
    amount(280, kDigitsOrBlank, DBWW139, DBWW140),
    amount(291, kDigitsOrBlank, DBWW144, DBWW145),
    amount(302, kDigitsOrBlank, DBWW149, DBWW150),
    amount(313, kDigitsOrBlank, DBWW154, DBWW155),
    amount(324, kDigitsOrBlank, DBWW159, DBWW160),
    amount(335, kDigitsOrBlank, DBWW164, DBWW165),
    amount(346, kDigitsOrBlank, DBWW169, DBWW170),
    amount(357, kDigitsOrBlank, DBWW174, DBWW175),
    amount(368, kDigitsOrBlank, DBWW179, DBWW180),
    amount(379, kDigitsOrBlank, DBWW184, DBWW185),
    amount(390, kDigits, DBWW189, DBWW190),
    amount(401, kDigits, DBWW194, DBWW195),
    digits(412, 1, DBWW200),
    blank(413, 3, DBWW210)};

// DBWW version 04 takes the 03 rows plus the two amounts inserted at 93 (051/052) and 159
// (076/077), shifting the later rows to end at 438, as DBWO 04 does.
constexpr FieldRow kDbww04[] = {
    amount(5, kDigits, DBWW014, DBWW015),
    amount(16, kDigits, DBWW019, DBWW020),
    amount(27, kDigitsOrBlank, DBWW024, DBWW025),
    amount(38, kDigitsOrBlank, DBWW029, DBWW030),
    amount(49, kDigits, DBWW034, DBWW035),
    amount(60, kDigits, DBWW039, DBWW040),
    amount(71, kDigitsOrBlank, DBWW044, DBWW045),
    amount(82, kDigitsOrBlank, DBWW049, DBWW050),
    amount(93, kDigitsOrBlank, DBWW051, DBWW052),
    amount(104, kDigitsOrBlank, DBWW054, DBWW055),
    amount(115, kDigitsOrBlank, DBWW059, DBWW060),
    amount(126, kDigitsOrBlank, DBWW064, DBWW065),
    amount(137, kDigitsOrBlank, DBWW069, DBWW070),
    amount(148, kDigitsOrBlank, DBWW074, DBWW075),
    amount(159, kDigitsOrBlank, DBWW076, DBWW077),
    amount(170, kDigitsOrBlank, DBWW079, DBWW080),
    amount(181, kDigitsOrBlank, DBWW084, DBWW085),
    amount(192, kDigitsOrBlank, DBWW089, DBWW090),
    amount(203, kDigitsOrBlank, DBWW094, DBWW095),
    amount(214, kDigitsOrBlank, DBWW099, DBWW100),
    amount(225, kDigitsOrBlank, DBWW104, DBWW105),
    amount(236, kDigitsOrBlank, DBWW109, DBWW110),
    amount(247, kDigitsOrBlank, DBWW114, DBWW115),
    amount(258, kDigitsOrBlank, DBWW119, DBWW120),
    amount(269, kDigitsOrBlank, DBWW124, DBWW125),
    amount(280, kDigitsOrBlank, DBWW129, DBWW130),
    amount(291, kDigitsOrBlank, DBWW134, DBWW135),
    amount(302, kDigitsOrBlank, DBWW139, DBWW140),
    amount(313, kDigitsOrBlank, DBWW144, DBWW145),
    amount(324, kDigitsOrBlank, DBWW149, DBWW150),
    amount(335, kDigitsOrBlank, DBWW154, DBWW155),
    amount(346, kDigitsOrBlank, DBWW159, DBWW160),
    amount(357, kDigitsOrBlank, DBWW164, DBWW165),
    amount(368, kDigitsOrBlank, DBWW169, DBWW170),
    amount(379, kDigitsOrBlank, DBWW174, DBWW175),
    amount(390, kDigitsOrBlank, DBWW179, DBWW180),
    amount(401, kDigitsOrBlank, DBWW184, DBWW185),
    amount(412, kDigits, DBWW189, DBWW190),
    amount(423, kDigits, DBWW194, DBWW195),
    digits(434, 1, DBWW200),
    blank(435, 3, DBWW210)};

// DBOS version 03 matches DBWO 03 kind for kind, except that the amount at 60 takes kDigits and
// there is no pair_empty row.
constexpr FieldRow kDbos03[] = {
    amount(5, kDigits, DBOS014, DBOS015),
    amount(16, kDigits, DBOS019, DBOS020),
    amount(27, kDigitsOrBlank, DBOS024, DBOS025),
    amount(38, kDigitsOrBlank, DBOS029, DBOS030),
    amount(49, kDigits, DBOS034, DBOS035),
    amount(60, kDigits, DBOS039, DBOS040),
    amount(71, kDigitsOrBlank, DBOS044, DBOS045),
    amount(82, kDigitsOrBlank, DBOS049, DBOS050),
    amount(93, kDigitsOrBlank, DBOS054, DBOS055),
    amount(104, kDigitsOrBlank, DBOS059, DBOS060),
    amount(115, kDigitsOrBlank, DBOS064, DBOS065),
    amount(126, kDigitsOrBlank, DBOS069, DBOS070),
    amount(137, kDigitsOrBlank, DBOS074, DBOS075),
    amount(148, kDigitsOrBlank, DBOS079, DBOS080),
    amount(159, kDigitsOrBlank, DBOS084, DBOS085),
    amount(170, kDigitsOrBlank, DBOS089, DBOS090),
    amount(181, kDigitsOrBlank, DBOS094, DBOS095),
    amount(192, kDigitsOrBlank, DBOS099, DBOS100),
    amount(203, kDigits, DBOS104, DBOS105),
    amount(214, kDigitsOrBlank, DBOS109, DBOS110),
    amount(225, kDigitsOrBlank, DBOS114, DBOS115),
    amount(236, kDigits, DBOS119, DBOS120),
    amount(247, kDigits, DBOS124, DBOS125),
    amount(258, kDigitsOrBlank, DBOS129, DBOS130),
    amount(269, kDigitsOrBlank, DBOS134, DBOS135),
    amount(280, kDigitsOrBlank, DBOS139, DBOS140),
    amount(291, kDigitsOrBlank, DBOS144, DBOS145),
    amount(302, kDigitsOrBlank, DBOS149, DBOS150),
    amount(313, kDigitsOrBlank, DBOS154, DBOS155),
    amount(324, kDigitsOrBlank, DBOS159, DBOS160),
    amount(335, kDigitsOrBlank, DBOS164, DBOS165),
    amount(346, kDigitsOrBlank, DBOS169, DBOS170),
    amount(357, kDigitsOrBlank, DBOS174, DBOS175),
    amount(368, kDigitsOrBlank, DBOS179, DBOS180),
    amount(379, kDigitsOrBlank, DBOS184, DBOS185),
    amount(390, kDigits, DBOS189, DBOS190),
    amount(401, kDigits, DBOS194, DBOS195),
    digits(412, 1, DBOS200),
    blank(413, 3, DBOS210)};

// DBOS version 04 follows the wide family's 04 layout: the inserted codes 051/052 and 076/077 sit
// at 93 and 159, and the reserve ends at 438.
constexpr FieldRow kDbos04[] = {
    amount(5, kDigits, DBOS014, DBOS015),
    amount(16, kDigits, DBOS019, DBOS020),
    amount(27, kDigitsOrBlank, DBOS024, DBOS025),
    amount(38, kDigitsOrBlank, DBOS029, DBOS030),
    amount(49, kDigits, DBOS034, DBOS035),
    amount(60, kDigits, DBOS039, DBOS040),
    amount(71, kDigitsOrBlank, DBOS044, DBOS045),
    amount(82, kDigitsOrBlank, DBOS049, DBOS050),
    amount(93, kDigitsOrBlank, DBOS051, DBOS052),
    amount(104, kDigitsOrBlank, DBOS054, DBOS055),
    amount(115, kDigitsOrBlank, DBOS059, DBOS060),
    amount(126, kDigitsOrBlank, DBOS064, DBOS065),
    amount(137, kDigitsOrBlank, DBOS069, DBOS070),
    amount(148, kDigitsOrBlank, DBOS074, DBOS075),
    amount(159, kDigitsOrBlank, DBOS076, DBOS077),
    amount(170, kDigitsOrBlank, DBOS079, DBOS080),
    amount(181, kDigitsOrBlank, DBOS084, DBOS085),
    amount(192, kDigitsOrBlank, DBOS089, DBOS090),
    amount(203, kDigitsOrBlank, DBOS094, DBOS095),
    amount(214, kDigitsOrBlank, DBOS099, DBOS100),
    amount(225, kDigits, DBOS104, DBOS105),
    amount(236, kDigitsOrBlank, DBOS109, DBOS110),
    amount(247, kDigitsOrBlank, DBOS114, DBOS115),
    amount(258, kDigits, DBOS119, DBOS120),
    amount(269, kDigits, DBOS124, DBOS125),
    amount(280, kDigitsOrBlank, DBOS129, DBOS130),
    amount(291, kDigitsOrBlank, DBOS134, DBOS135),
    amount(302, kDigitsOrBlank, DBOS139, DBOS140),
    amount(313, kDigitsOrBlank, DBOS144, DBOS145),
    amount(324, kDigitsOrBlank, DBOS149, DBOS150),
    amount(335, kDigitsOrBlank, DBOS154, DBOS155),
    amount(346, kDigitsOrBlank, DBOS159, DBOS160),
    amount(357, kDigitsOrBlank, DBOS164, DBOS165),
    amount(368, kDigitsOrBlank, DBOS169, DBOS170),
    amount(379, kDigitsOrBlank, DBOS174, DBOS175),
    amount(390, kDigitsOrBlank, DBOS179, DBOS180),
    amount(401, kDigitsOrBlank, DBOS184, DBOS185),
    amount(412, kDigits, DBOS189, DBOS190),
    amount(423, kDigits, DBOS194, DBOS195),
    digits(434, 1, DBOS200),
    blank(435, 3, DBOS210)};

// DBOA version 03 matches DBOS 03 kind for kind under DBOA codes. At byte 4 their members accept
// different flags, "0" for DBOS and "1" for DBOA.
constexpr FieldRow kDboa03[] = {
    amount(5, kDigits, DBOA014, DBOA015),
    amount(16, kDigits, DBOA019, DBOA020),
    amount(27, kDigitsOrBlank, DBOA024, DBOA025),
    amount(38, kDigitsOrBlank, DBOA029, DBOA030),
    amount(49, kDigits, DBOA034, DBOA035),
    amount(60, kDigits, DBOA039, DBOA040),
    amount(71, kDigitsOrBlank, DBOA044, DBOA045),
    amount(82, kDigitsOrBlank, DBOA049, DBOA050),
    amount(93, kDigitsOrBlank, DBOA054, DBOA055),
    amount(104, kDigitsOrBlank, DBOA059, DBOA060),
    amount(115, kDigitsOrBlank, DBOA064, DBOA065),
    amount(126, kDigitsOrBlank, DBOA069, DBOA070),
    amount(137, kDigitsOrBlank, DBOA074, DBOA075),
    amount(148, kDigitsOrBlank, DBOA079, DBOA080),
    amount(159, kDigitsOrBlank, DBOA084, DBOA085),
    amount(170, kDigitsOrBlank, DBOA089, DBOA090),
    amount(181, kDigitsOrBlank, DBOA094, DBOA095),
    amount(192, kDigitsOrBlank, DBOA099, DBOA100),
    amount(203, kDigits, DBOA104, DBOA105),
    amount(214, kDigitsOrBlank, DBOA109, DBOA110),
    amount(225, kDigitsOrBlank, DBOA114, DBOA115),
    amount(236, kDigits, DBOA119, DBOA120),
    amount(247, kDigits, DBOA124, DBOA125),
    amount(258, kDigitsOrBlank, DBOA129, DBOA130),
    amount(269, kDigitsOrBlank, DBOA134, DBOA135),
    amount(280, kDigitsOrBlank, DBOA139, DBOA140),
    amount(291, kDigitsOrBlank, DBOA144, DBOA145),
    amount(302, kDigitsOrBlank, DBOA149, DBOA150),
    amount(313, kDigitsOrBlank, DBOA154, DBOA155),
    amount(324, kDigitsOrBlank, DBOA159, DBOA160),
    amount(335, kDigitsOrBlank, DBOA164, DBOA165),
    amount(346, kDigitsOrBlank, DBOA169, DBOA170),
    amount(357, kDigitsOrBlank, DBOA174, DBOA175),
    amount(368, kDigitsOrBlank, DBOA179, DBOA180),
    amount(379, kDigitsOrBlank, DBOA184, DBOA185),
    amount(390, kDigits, DBOA189, DBOA190),
    amount(401, kDigits, DBOA194, DBOA195),
    digits(412, 1, DBOA200),
    blank(413, 3, DBOA210)};

// DBOA version 04 matches DBOS 04 row for row, with DBOA codes.
constexpr FieldRow kDboa04[] = {
    amount(5, kDigits, DBOA014, DBOA015),
    amount(16, kDigits, DBOA019, DBOA020),
    amount(27, kDigitsOrBlank, DBOA024, DBOA025),
    amount(38, kDigitsOrBlank, DBOA029, DBOA030),
    amount(49, kDigits, DBOA034, DBOA035),
    amount(60, kDigits, DBOA039, DBOA040),
    amount(71, kDigitsOrBlank, DBOA044, DBOA045),
    amount(82, kDigitsOrBlank, DBOA049, DBOA050),
    amount(93, kDigitsOrBlank, DBOA051, DBOA052),
    amount(104, kDigitsOrBlank, DBOA054, DBOA055),
    amount(115, kDigitsOrBlank, DBOA059, DBOA060),
    amount(126, kDigitsOrBlank, DBOA064, DBOA065),
    amount(137, kDigitsOrBlank, DBOA069, DBOA070),
    amount(148, kDigitsOrBlank, DBOA074, DBOA075),
    amount(159, kDigitsOrBlank, DBOA076, DBOA077),
    amount(170, kDigitsOrBlank, DBOA079, DBOA080),
    amount(181, kDigitsOrBlank, DBOA084, DBOA085),
    amount(192, kDigitsOrBlank, DBOA089, DBOA090),
    amount(203, kDigitsOrBlank, DBOA094, DBOA095),
    amount(214, kDigitsOrBlank, DBOA099, DBOA100),
    amount(225, kDigits, DBOA104, DBOA105),
    amount(236, kDigitsOrBlank, DBOA109, DBOA110),
    amount(247, kDigitsOrBlank, DBOA114, DBOA115),
    amount(258, kDigits, DBOA119, DBOA120),
    amount(269, kDigits, DBOA124, DBOA125),
    amount(280, kDigitsOrBlank, DBOA129, DBOA130),
    amount(291, kDigitsOrBlank, DBOA134, DBOA135),
    amount(302, kDigitsOrBlank, DBOA139, DBOA140),
    amount(313, kDigitsOrBlank, DBOA144, DBOA145),
    amount(324, kDigitsOrBlank, DBOA149, DBOA150),
    amount(335, kDigitsOrBlank, DBOA154, DBOA155),
    amount(346, kDigitsOrBlank, DBOA159, DBOA160),
    amount(357, kDigitsOrBlank, DBOA164, DBOA165),
    amount(368, kDigitsOrBlank, DBOA169, DBOA170),
    amount(379, kDigitsOrBlank, DBOA174, DBOA175),
    amount(390, kDigitsOrBlank, DBOA179, DBOA180),
    amount(401, kDigitsOrBlank, DBOA184, DBOA185),
    amount(412, kDigits, DBOA189, DBOA190),
    amount(423, kDigits, DBOA194, DBOA195),
    digits(434, 1, DBOA200),
    blank(435, 3, DBOA210)};

// DBWS version 03 is like DBOS 03 plus a pair_empty row at 214 with code DBWS116, listed after the
// amount at 225.
constexpr FieldRow kDbws03[] = {
    amount(5, kDigits, DBWS014, DBWS015),
    amount(16, kDigits, DBWS019, DBWS020),
    amount(27, kDigitsOrBlank, DBWS024, DBWS025),
    amount(38, kDigitsOrBlank, DBWS029, DBWS030),
    amount(49, kDigits, DBWS034, DBWS035),
    amount(60, kDigits, DBWS039, DBWS040),
    amount(71, kDigitsOrBlank, DBWS044, DBWS045),
    amount(82, kDigitsOrBlank, DBWS049, DBWS050),
    amount(93, kDigitsOrBlank, DBWS054, DBWS055),
    amount(104, kDigitsOrBlank, DBWS059, DBWS060),
    amount(115, kDigitsOrBlank, DBWS064, DBWS065),
    amount(126, kDigitsOrBlank, DBWS069, DBWS070),
    amount(137, kDigitsOrBlank, DBWS074, DBWS075),
    amount(148, kDigitsOrBlank, DBWS079, DBWS080),
    amount(159, kDigitsOrBlank, DBWS084, DBWS085),
    amount(170, kDigitsOrBlank, DBWS089, DBWS090),
    amount(181, kDigitsOrBlank, DBWS094, DBWS095),
    amount(192, kDigitsOrBlank, DBWS099, DBWS100),
    amount(203, kDigits, DBWS104, DBWS105),
    amount(214, kDigitsOrBlank, DBWS109, DBWS110),
    amount(225, kDigitsOrBlank, DBWS114, DBWS115),
    pair_empty(214, DBWS116),
    amount(236, kDigits, DBWS119, DBWS120),
    amount(247, kDigits, DBWS124, DBWS125),
    amount(258, kDigitsOrBlank, DBWS129, DBWS130),
    amount(269, kDigitsOrBlank, DBWS134, DBWS135),
    amount(280, kDigitsOrBlank, DBWS139, DBWS140),
    amount(291, kDigitsOrBlank, DBWS144, DBWS145),
    amount(302, kDigitsOrBlank, DBWS149, DBWS150),
    amount(313, kDigitsOrBlank, DBWS154, DBWS155),
    amount(324, kDigitsOrBlank, DBWS159, DBWS160),
    amount(335, kDigitsOrBlank, DBWS164, DBWS165),
    amount(346, kDigitsOrBlank, DBWS169, DBWS170),
    amount(357, kDigitsOrBlank, DBWS174, DBWS175),
    amount(368, kDigitsOrBlank, DBWS179, DBWS180),
    amount(379, kDigitsOrBlank, DBWS184, DBWS185),
    amount(390, kDigits, DBWS189, DBWS190),
    amount(401, kDigits, DBWS194, DBWS195),
    digits(412, 1, DBWS200),
    blank(413, 3, DBWS210)};

// DBWS version 04 follows the wide family's 04 layout and, like DBWO 04, has no pair_empty row.
constexpr FieldRow kDbws04[] = {
    amount(5, kDigits, DBWS014, DBWS015),
    amount(16, kDigits, DBWS019, DBWS020),
    amount(27, kDigitsOrBlank, DBWS024, DBWS025),
    amount(38, kDigitsOrBlank, DBWS029, DBWS030),
    amount(49, kDigits, DBWS034, DBWS035),
    amount(60, kDigits, DBWS039, DBWS040),
    amount(71, kDigitsOrBlank, DBWS044, DBWS045),
    amount(82, kDigitsOrBlank, DBWS049, DBWS050),
    amount(93, kDigitsOrBlank, DBWS051, DBWS052),
    amount(104, kDigitsOrBlank, DBWS054, DBWS055),
    amount(115, kDigitsOrBlank, DBWS059, DBWS060),
    amount(126, kDigitsOrBlank, DBWS064, DBWS065),
    amount(137, kDigitsOrBlank, DBWS069, DBWS070),
    amount(148, kDigitsOrBlank, DBWS074, DBWS075),
    amount(159, kDigitsOrBlank, DBWS076, DBWS077),
    amount(170, kDigitsOrBlank, DBWS079, DBWS080),
    amount(181, kDigitsOrBlank, DBWS084, DBWS085),
    amount(192, kDigitsOrBlank, DBWS089, DBWS090),
    amount(203, kDigitsOrBlank, DBWS094, DBWS095),
    amount(214, kDigitsOrBlank, DBWS099, DBWS100),
    amount(225, kDigits, DBWS104, DBWS105),
    amount(236, kDigitsOrBlank, DBWS109, DBWS110),
    amount(247, kDigitsOrBlank, DBWS114, DBWS115),
    amount(258, kDigits, DBWS119, DBWS120),
    amount(269, kDigits, DBWS124, DBWS125),
    amount(280, kDigitsOrBlank, DBWS129, DBWS130),
    amount(291, kDigitsOrBlank, DBWS134, DBWS135),
    amount(302, kDigitsOrBlank, DBWS139, DBWS140),
    amount(313, kDigitsOrBlank, DBWS144, DBWS145),
    amount(324, kDigitsOrBlank, DBWS149, DBWS150),
    amount(335, kDigitsOrBlank, DBWS154, DBWS155),
    amount(346, kDigitsOrBlank, DBWS159, DBWS160),
    amount(357, kDigitsOrBlank, DBWS164, DBWS165),
    amount(368, kDigitsOrBlank, DBWS169, DBWS170),
    amount(379, kDigitsOrBlank, DBWS174, DBWS175),
    amount(390, kDigitsOrBlank, DBWS179, DBWS180),
    amount(401, kDigitsOrBlank, DBWS184, DBWS185),
    amount(412, kDigits, DBWS189, DBWS190),
    amount(423, kDigits, DBWS194, DBWS195),
    digits(434, 1, DBWS200),
    blank(435, 3, DBWS210)};

// DBWA version 03 matches DBWS 03 kind for kind, including a pair_empty row at 214 with DBWA116.
// Its member accepts only flag "1" where DBWS accepts only "0".
constexpr FieldRow kDbwa03[] = {
    amount(5, kDigits, DBWA014, DBWA015),
    amount(16, kDigits, DBWA019, DBWA020),
    amount(27, kDigitsOrBlank, DBWA024, DBWA025),
    amount(38, kDigitsOrBlank, DBWA029, DBWA030),
    amount(49, kDigits, DBWA034, DBWA035),
    amount(60, kDigits, DBWA039, DBWA040),
    amount(71, kDigitsOrBlank, DBWA044, DBWA045),
    amount(82, kDigitsOrBlank, DBWA049, DBWA050),
    amount(93, kDigitsOrBlank, DBWA054, DBWA055),
    amount(104, kDigitsOrBlank, DBWA059, DBWA060),
    amount(115, kDigitsOrBlank, DBWA064, DBWA065),
    amount(126, kDigitsOrBlank, DBWA069, DBWA070),
    amount(137, kDigitsOrBlank, DBWA074, DBWA075),
    amount(148, kDigitsOrBlank, DBWA079, DBWA080),
    amount(159, kDigitsOrBlank, DBWA084, DBWA085),
    amount(170, kDigitsOrBlank, DBWA089, DBWA090),
    amount(181, kDigitsOrBlank, DBWA094, DBWA095),
    amount(192, kDigitsOrBlank, DBWA099, DBWA100),
    amount(203, kDigits, DBWA104, DBWA105),
    amount(214, kDigitsOrBlank, DBWA109, DBWA110),
    amount(225, kDigitsOrBlank, DBWA114, DBWA115),
    pair_empty(214, DBWA116),
    amount(236, kDigits, DBWA119, DBWA120),
    amount(247, kDigits, DBWA124, DBWA125),
    amount(258, kDigitsOrBlank, DBWA129, DBWA130),
    amount(269, kDigitsOrBlank, DBWA134, DBWA135),
    amount(280, kDigitsOrBlank, DBWA139, DBWA140),
    amount(291, kDigitsOrBlank, DBWA144, DBWA145),
    amount(302, kDigitsOrBlank, DBWA149, DBWA150),
    amount(313, kDigitsOrBlank, DBWA154, DBWA155),
    amount(324, kDigitsOrBlank, DBWA159, DBWA160),
    amount(335, kDigitsOrBlank, DBWA164, DBWA165),
    amount(346, kDigitsOrBlank, DBWA169, DBWA170),
    amount(357, kDigitsOrBlank, DBWA174, DBWA175),
    amount(368, kDigitsOrBlank, DBWA179, DBWA180),
    amount(379, kDigitsOrBlank, DBWA184, DBWA185),
    amount(390, kDigits, DBWA189, DBWA190),
    amount(401, kDigits, DBWA194, DBWA195),
    digits(412, 1, DBWA200),
    blank(413, 3, DBWA210)};

// DBWA version 04 matches DBWS 04 with DBWA codes.
constexpr FieldRow kDbwa04[] = {
    amount(5, kDigits, DBWA014, DBWA015),
    amount(16, kDigits, DBWA019, DBWA020),
    amount(27, kDigitsOrBlank, DBWA024, DBWA025),
    amount(38, kDigitsOrBlank, DBWA029, DBWA030),
    amount(49, kDigits, DBWA034, DBWA035),
    amount(60, kDigits, DBWA039, DBWA040),
    amount(71, kDigitsOrBlank, DBWA044, DBWA045),
    amount(82, kDigitsOrBlank, DBWA049, DBWA050),
    amount(93, kDigitsOrBlank, DBWA051, DBWA052),
    amount(104, kDigitsOrBlank, DBWA054, DBWA055),
    amount(115, kDigitsOrBlank, DBWA059, DBWA060),
    amount(126, kDigitsOrBlank, DBWA064, DBWA065),
    amount(137, kDigitsOrBlank, DBWA069, DBWA070),
    amount(148, kDigitsOrBlank, DBWA074, DBWA075),
    amount(159, kDigitsOrBlank, DBWA076, DBWA077),
    amount(170, kDigitsOrBlank, DBWA079, DBWA080),
    amount(181, kDigitsOrBlank, DBWA084, DBWA085),
    amount(192, kDigitsOrBlank, DBWA089, DBWA090),
    amount(203, kDigitsOrBlank, DBWA094, DBWA095),
    amount(214, kDigitsOrBlank, DBWA099, DBWA100),
    amount(225, kDigits, DBWA104, DBWA105),
    amount(236, kDigitsOrBlank, DBWA109, DBWA110),
    amount(247, kDigitsOrBlank, DBWA114, DBWA115),
    amount(258, kDigits, DBWA119, DBWA120),
    amount(269, kDigits, DBWA124, DBWA125),
    amount(280, kDigitsOrBlank, DBWA129, DBWA130),
    amount(291, kDigitsOrBlank, DBWA134, DBWA135),
    amount(302, kDigitsOrBlank, DBWA139, DBWA140),
    amount(313, kDigitsOrBlank, DBWA144, DBWA145),
    amount(324, kDigitsOrBlank, DBWA149, DBWA150),
    amount(335, kDigitsOrBlank, DBWA154, DBWA155),
    amount(346, kDigitsOrBlank, DBWA159, DBWA160),
    amount(357, kDigitsOrBlank, DBWA164, DBWA165),
    amount(368, kDigitsOrBlank, DBWA169, DBWA170),
    amount(379, kDigitsOrBlank, DBWA174, DBWA175),
    amount(390, kDigitsOrBlank, DBWA179, DBWA180),
    amount(401, kDigitsOrBlank, DBWA184, DBWA185),
    amount(412, kDigits, DBWA189, DBWA190),
    amount(423, kDigits, DBWA194, DBWA195),
    digits(434, 1, DBWA200),
    blank(435, 3, DBWA210)};

// DBS4 has fourteen amounts from 5 to 148 and ends at 148 + 11 = 159 with no reserve. Only the
// amount at 126 may be blank, and the member gives a shortest length equal to the full length.
constexpr FieldRow kDbs4[] = {
    amount(5, kDigits, DBS4019, DBS4020),
    amount(16, kDigits, DBS4024, DBS4025),
    amount(27, kDigits, DBS4029, DBS4030),
    amount(38, kDigits, DBS4034, DBS4035),
    amount(49, kDigits, DBS4039, DBS4040),
    amount(60, kDigits, DBS4044, DBS4045),
    amount(71, kDigits, DBS4049, DBS4050),
    amount(82, kDigits, DBS4054, DBS4055),
    amount(93, kDigits, DBS4059, DBS4060),
    amount(104, kDigits, DBS4064, DBS4065),
    amount(115, kDigits, DBS4069, DBS4070),
    amount(126, kDigitsOrBlank, DBS4074, DBS4075),
    amount(137, kDigits, DBS4079, DBS4080),
    amount(148, kDigits, DBS4084, DBS4085)};

// DBS5 has no flag byte, so its two amounts start right after the identifier: 4 + 11 = 15, then 15
// + 11 = 26, the block's full length.
constexpr FieldRow kDbs5[] = {
    amount(4, kDigits, DBS5014, DBS5015),
    amount(15, kDigits, DBS5019, DBS5020)};

// Expands to the length code and the identifier code in BlockMember's field order, e.g. DBKG910,
// DBKG001 for DBKG. It is undefined again after the last member.
#define TVR_EUBP_BLOCK_CODES(B) B##910, B##001

// The 128-byte family: the trailing reserve of 3 may be left out.
constexpr BlockMember kDbkgMember[2] = {member("DBKG", 128, 125, TVR_EUBP_BLOCK_CODES(DBKG), "01", DBKG010, kDbkg03),
                                    member("DBKG", 128, 125, TVR_EUBP_BLOCK_CODES(DBKG), "01", DBKG010, kDbkg04)};
// DBVK accepts only "0" at byte 4. As in every two-entry array here, index 0 holds version 03 and
// index 1 version 04, which is the order by_version depends on.
constexpr BlockMember kDbvkMember[2] = {member("DBVK", 128, 125, TVR_EUBP_BLOCK_CODES(DBVK), "0", DBVK010, kDbvk03),
                                    member("DBVK", 128, 125, TVR_EUBP_BLOCK_CODES(DBVK), "0", DBVK010, kDbvk04)};
// DBVS is the "1" counterpart of DBVK. Its shortest length of 125 lets only the reserve at 125-127
// fall away.
constexpr BlockMember kDbvsMember[2] = {member("DBVS", 128, 125, TVR_EUBP_BLOCK_CODES(DBVS), "1", DBVS010, kDbvs03),
                                    member("DBVS", 128, 125, TVR_EUBP_BLOCK_CODES(DBVS), "1", DBVS010, kDbvs04)};
// The 250-byte family: DBAT may leave out its four last amounts as well.
constexpr BlockMember kDbatMember = member("DBAT", 250, 203, TVR_EUBP_BLOCK_CODES(DBAT), "01", DBAT010, kDbat);
// DBVF accepts only flag "0" and has a shortest length of 247, so only its reserve may be missing.
constexpr BlockMember kDbvfMember = member("DBVF", 250, 247, TVR_EUBP_BLOCK_CODES(DBVF), "0", DBVF010, kDbvf);
// DBVA accepts only flag "1" and otherwise has the same lengths as DBVF.
constexpr BlockMember kDbvaMember = member("DBVA", 250, 247, TVR_EUBP_BLOCK_CODES(DBVA), "1", DBVA010, kDbva);
// The 416/438-byte family.
#define TVR_EUBP_WIDE(B, Rows, flags)                                                      \
  {                                                                                        \
    member(#B, 416, 413, TVR_EUBP_BLOCK_CODES(B), flags, B##010, Rows##03),                  \
        member(#B, 438, 435, TVR_EUBP_BLOCK_CODES(B), flags, B##010, Rows##04)               \
  }
// Index 0 is 416 bytes with shortest 413 and table kDbwo03; index 1 is 438 with shortest 435 and
// table kDbwo04. In both, the shorter form drops only the 3-byte reserve, and flags "01" accept
// either variant.
constexpr BlockMember kDbwoMember[2] = TVR_EUBP_WIDE(DBWO, kDbwo, "01");
// DBWW, like DBWO, accepts both "0" and "1" at byte 4.
constexpr BlockMember kDbwwMember[2] = TVR_EUBP_WIDE(DBWW, kDbww, "01");
// DBOS accepts only "0".
constexpr BlockMember kDbosMember[2] = TVR_EUBP_WIDE(DBOS, kDbos, "0");
// DBOA accepts only "1", otherwise matching DBOS in lengths.
constexpr BlockMember kDboaMember[2] = TVR_EUBP_WIDE(DBOA, kDboa, "1");
// DBWS accepts only "0".
constexpr BlockMember kDbwsMember[2] = TVR_EUBP_WIDE(DBWS, kDbws, "0");
// DBWA accepts only "1", the counterpart of DBWS.
constexpr BlockMember kDbwaMember[2] = TVR_EUBP_WIDE(DBWA, kDbwa, "1");
#undef TVR_EUBP_WIDE
// DBS4 and DBS5: no shortened form; DBS5 has no variant flag.
constexpr BlockMember kDbs4Member = member("DBS4", 159, 159, TVR_EUBP_BLOCK_CODES(DBS4), "01", DBS4010, kDbs4);
// With null flags, check_block skips the flag test, so the kNoCode given as flag code is never
// recorded. Shortest equals length at 26.
constexpr BlockMember kDbs5Member = member("DBS5", 26, 26, TVR_EUBP_BLOCK_CODES(DBS5), nullptr, kNoCode, kDbs5);
#undef TVR_EUBP_BLOCK_CODES

// Each row table of the 128-byte family is passed to rows_chain with the block's full length,
// checked when compiling.
static_assert(rows_chain(kDbkg03, 128) && rows_chain(kDbkg04, 128) && rows_chain(kDbvk03, 128) &&
              rows_chain(kDbvk04, 128) && rows_chain(kDbvs03, 128) && rows_chain(kDbvs04, 128));
// The 250-byte tables are checked against 250, even DBAT, whose shortest accepted form is 203.
static_assert(rows_chain(kDbat, 250) && rows_chain(kDbvf, 250) && rows_chain(kDbva, 250));
// Version 03 tables of the wide family are checked against 416 and version 04 tables against 438.
static_assert(rows_chain(kDbwo03, 416) && rows_chain(kDbwo04, 438) && rows_chain(kDbww03, 416) &&
              rows_chain(kDbww04, 438) && rows_chain(kDbos03, 416) && rows_chain(kDbos04, 438) &&
              rows_chain(kDboa03, 416) && rows_chain(kDboa04, 438) && rows_chain(kDbws03, 416) &&
              rows_chain(kDbws04, 438) && rows_chain(kDbwa03, 416) && rows_chain(kDbwa04, 438));
// DBS4 is checked against 159 and DBS5 against 26, their only lengths.
static_assert(rows_chain(kDbs4, 159) && rows_chain(kDbs5, 26));

// Only vernr 4 picks the second entry. A vernr of 3, or any other value, picks the first; for
// example, vernr 5 checks the block against the 03 table and its 416-byte length.
const BlockMember& by_version(const BlockMember (&members)[2], int vernr) noexcept { return members[vernr == 4 ? 1 : 0]; }

}  // namespace

// b is the block's first byte, n the bytes left in the record from there, and vernr selects the
// version's table. Returns what check_block returns.
int check_eubp_dbkg(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbkgMember, vernr));
}
// DBVK by version; apart from DBVS's "1", both use the same 128-byte layout.
int check_eubp_dbvk(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbvkMember, vernr));
}
// DBVS by version, as DBVK.
int check_eubp_dbvs(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbvsMember, vernr));
}
// DBAT has a single form, so no version is passed. The answer is the count, or kMaxErrors at the
// last error.
int check_eubp_dbat(CheckState& st, const char* b, int n) noexcept { return check_block(st, b, n, kDbatMember); }
// DBVF has a single form, the same for every version.
int check_eubp_dbvf(CheckState& st, const char* b, int n) noexcept { return check_block(st, b, n, kDbvfMember); }
// DBVA has a single form, the same for every version.
int check_eubp_dbva(CheckState& st, const char* b, int n) noexcept { return check_block(st, b, n, kDbvaMember); }
// DBWO by version: vernr 4 expects 438 bytes, any other value 416.
int check_eubp_dbwo(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbwoMember, vernr));
}
// DBWW by version, chosen as for DBWO.
int check_eubp_dbww(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbwwMember, vernr));
}
// DBOS by version, chosen as for DBWO.
int check_eubp_dbos(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbosMember, vernr));
}
// DBOA by version, chosen as for DBWO.
int check_eubp_dboa(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDboaMember, vernr));
}
// DBWS by version, chosen as for DBWO.
int check_eubp_dbws(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbwsMember, vernr));
}
// DBWA by version, chosen as for DBWO.
int check_eubp_dbwa(CheckState& st, const char* b, int n, int vernr) noexcept {
  return check_block(st, b, n, by_version(kDbwaMember, vernr));
}
// DBS4 has one 159-byte form.
int check_eubp_dbs4(CheckState& st, const char* b, int n) noexcept { return check_block(st, b, n, kDbs4Member); }
// DBS5 has one 26-byte form and no flag test.
int check_eubp_dbs5(CheckState& st, const char* b, int n) noexcept { return check_block(st, b, n, kDbs5Member); }

}  // namespace tvr::eubp
