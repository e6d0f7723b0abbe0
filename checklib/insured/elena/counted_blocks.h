// The counted blocks of an MVDS: DBFZ (periods of absence in the reporting
// month), DBSE (taxable one-off payments) and DBSB (tax-free payments). Each
// is a 6-byte head (identifier and a 2-digit count) and that many entries;
// the check hands the count back, and the MVDS walk moves on by the head and
// the entries.
#ifndef TVR_INSURED_ELENA_COUNTED_BLOCKS_H
#define TVR_INSURED_ELENA_COUNTED_BLOCKS_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::elena {

// The head of every counted block.
inline constexpr int kCountedHeadLength = 6;
struct CountedHeadLayout {
  Field kennung{0, 4};
  Field count{4, 2};  // ANFZ, ANSTSOB, ANSB
};
inline constexpr CountedHeadLayout kCountedHead{};
static_assert(fields_chain(kCountedHead, kCountedHeadLength));

// A DBFZ entry: one period of absence.
inline constexpr int kDbfzEntryLength = 18;
struct DbfzEntryLayout {
  Field fehlbeg{0, 8};
  Field fehlart{8, 2};
  Field fehlend{10, 8};  // "00000000": open end
};
inline constexpr DbfzEntryLayout kDbfzEntry{};
static_assert(fields_chain(kDbfzEntry, kDbfzEntryLength));

// A DBSE entry: one taxable one-off payment.
inline constexpr int kDbseEntryLength = 43;
struct DbseEntryLayout {
  Field vstsob{0, 1};
  Field stsob{1, 10};
  Field stsobart{11, 2};
  Field stsobarttx{13, 30};
};
inline constexpr DbseEntryLayout kDbseEntry{};
static_assert(fields_chain(kDbseEntry, kDbseEntryLength));

// A DBSB entry: one tax-free payment.
inline constexpr int kDbsbEntryLength = 43;
struct DbsbEntryLayout {
  Field vsb{0, 1};
  Field sb{1, 10};
  Field sbart{11, 2};
  Field sbarttx{13, 30};
};
inline constexpr DbsbEntryLayout kDbsbEntry{};
static_assert(fields_chain(kDbsbEntry, kDbsbEntryLength));

// With RecordFlags 1 the last DBSE or DBSB entry may end inside its text.
inline constexpr int kPaymentTextCut = 30;

// The full length of a counted block of `count` entries.
constexpr int counted_block_length(int entry_length, int count) noexcept {
  return kCountedHeadLength + entry_length * count;
}

// Each answers the error count, 9 at the ninth error, and hands its entry
// count back through `count` (0 first; the count once it is valid).
// `cancellation`: KENNZST is "J".
//
// DBFZ: MONATBEG (-1 when not a valid date) with its day, MONATEND (-1 when
// not numeric).
int check_elena_dbfz(CheckState& st, const char* block, int remaining, int monatbeg, int monatbeg_day,
                     int monatend, int* count, int date, bool cancellation) noexcept;
// DBSE also hands back the kind (STSOBART) of its last valid entry through
// `kind` (0 first), for DBKE.
int check_elena_dbse(CheckState& st, const char* block, int remaining, int* count, int* kind, int date,
                     bool cancellation, int version) noexcept;
int check_elena_dbsb(CheckState& st, const char* block, int remaining, int* count, int date, bool cancellation,
                     int version) noexcept;

}  // namespace tvr::elena

#endif
