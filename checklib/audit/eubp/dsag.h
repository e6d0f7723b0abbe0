// The euBP DSAG record: after the head and MANDANT a counted list of dated
// groups, each in VERNR 03 with its entries of an establishment number and
// a text, each followed by a DBS1 block of dated five-digit entries when its
// MMS1 is "J". Layouts of the fixed part, the group (one per version), the
// VERNR 03 entry and the DBS1 block, and the context the blocks share.
#ifndef TVR_AUDIT_EUBP_DSAG_H
#define TVR_AUDIT_EUBP_DSAG_H

#include "audit/eubp/record_head.h"
#include "core/record_view.h"

namespace tvr::eubp {

// The fixed part: the group count has two digits in VERNR 03, three in 04.
struct DsagFixed03Layout : EmployerHeadLayout {
  Field group_count{83, 2};
};
struct DsagFixed04Layout : EmployerHeadLayout {
  Field group_count{83, 3};
};
inline constexpr DsagFixed03Layout kDsagFixed03{};
inline constexpr DsagFixed04Layout kDsagFixed04{};
static_assert(fields_chain(kDsagFixed03, 85));
static_assert(fields_chain(kDsagFixed04, 86));

// The group of VERNR 03 (177 bytes, then its entries) ...
struct DsagGroup03Layout {
  Field validity{0, 8};
  Field changed{8, 20};  // date, time, six digits (kStamp)
  Field name{28, 35};
  Field postcode{63, 5};
  Field free{68, 76};
  Field digit{144, 1};
  Field free2{145, 24};
  Field mms1{169, 1};
  Field reserve{170, 5};
  Field entry_count{175, 2};
};
// ... and of VERNR 04 (176 bytes, no entries; its last five bytes, the
// reserve, may lie beyond the record).
struct DsagGroup04Layout {
  Field validity{0, 8};
  Field changed{8, 20};
  Field name{28, 35};
  Field free{63, 81};
  Field digit{144, 1};
  Field kennzui{145, 1};
  Field free2{146, 24};
  Field mms1{170, 1};
  Field reserve{171, 5};
};
inline constexpr DsagGroup03Layout kDsagGroup03{};
inline constexpr DsagGroup04Layout kDsagGroup04{};
inline constexpr int kDsagGroup03Length = 177;
inline constexpr int kDsagGroup04Length = 176;
static_assert(fields_chain(kDsagGroup03, kDsagGroup03Length));
static_assert(fields_chain(kDsagGroup04, kDsagGroup04Length));
// The least bytes a group needs at its start.
inline constexpr int kDsagGroup03Minimum = 177;
inline constexpr int kDsagGroup04Minimum = 171;

// An entry of a VERNR 03 group, 35 bytes; it needs its first 8 bytes.
struct DsagEntryLayout {
  Field number{0, 15};  // establishment number and 7 blanks (kNumberField)
  Field text{15, 20};
};
inline constexpr DsagEntryLayout kDsagEntry{};
inline constexpr int kDsagEntryLength = 35;
inline constexpr int kDsagEntryMinimum = 8;
static_assert(fields_chain(kDsagEntry, kDsagEntryLength));

// The DBS1 block: identifier and entry count, then 13 bytes per entry.
struct Dbs1HeadLayout {
  Field kennung{0, 4};
  Field entry_count{4, 2};
};
struct Dbs1EntryLayout {
  Field validity{0, 8};
  Field number{8, 5};
};
inline constexpr Dbs1HeadLayout kDbs1Head{};
inline constexpr Dbs1EntryLayout kDbs1Entry{};
inline constexpr int kDbs1HeadLength = 6;
inline constexpr int kDbs1EntryLength = 13;
static_assert(fields_chain(kDbs1Head, kDbs1HeadLength));
static_assert(fields_chain(kDbs1Entry, kDbs1EntryLength));

// What the DSAG check hands its group's block: whether MMS1 announces a DBS1
// block, and the entry count the record's last DBS1 block reported (0 when
// none did), which a DBS1 block too short to report one is counted with.
struct DsagContext {
  bool dbs1 = false;
  int last_dbs1_count = 0;
};

// One DBS1 block at `block` with `remaining` bytes from its start. Writes the
// entry count it read (0 for one that is no number) unless the block is too
// short or its identifier is wrong. Entries that reach beyond the remaining
// bytes are not read: the first of them records "DBS1910" once. Answers the
// count, 9 at the ninth error.
int check_eubp_dbs1(CheckState& st, const char* block, int remaining, int* entry_count) noexcept;

}  // namespace tvr::eubp

#endif
