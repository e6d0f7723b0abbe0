// The counted blocks DBFZ, DBSE and DBSB: the head (length, KENNUNG, the
// count handed back once valid) and the rule that the announced entries fit
// into the record, which the MVDS walk needs; the entry rules follow, each
// named below by its codes. A cancellation after 20100913 skips only the
// entry rules: the entries must still fit, as every length rule holds in a
// cancellation.
#include "insured/elena/counted_blocks.h"

#include "core/framing.h"
#include "insured/elena/elena.h"

namespace tvr::elena {
namespace {

// The codes of a counted block's head and length.
struct CountedCodes {
  const char* id;   // the block identifier, 4 characters
  int kennung;      // KENNUNG wrong
  int not_numeric;  // the count is no two digits
  int zero;         // the count is 0
  int length;       // the block's 910
};

// The head behind the length test: KENNUNG, then the count, two digits and
// not 0. Each error ends the block check. Answers the count, 0 when an error
// ended the check.
int head_count(CheckState& st, const char* block, int remaining, const CountedCodes& codes) noexcept {
  if (!check_block_length(st, remaining, kCountedHeadLength, kCountedHeadLength, codes.length)) return 0;
  if (!field_at(block, kCountedHead.kennung).equals_bytes(codes.id)) {
    record_error(st, codes.kennung);
    return 0;
  }
  const int count = field_at(block, kCountedHead.count).digits();
  if (count <= 0) {
    record_error(st, count < 0 ? codes.not_numeric : codes.zero);
    return 0;
  }
  return count;
}

// The entries behind the head: `needed` bytes must remain after it, else the
// block's 910 (which ends the block check).
bool entries_fit(CheckState& st, int remaining, int needed, int length_code) noexcept {
  if (remaining - kCountedHeadLength >= needed) return true;
  record_error(st, length_code);
  return false;
}

// DBSE and DBSB need their entries whole; with RecordFlags 1 the last one
// may end inside its text, which then reads as blanks.
int payment_entries_needed(const CheckState& st, int count) noexcept {
  const int whole = kDbseEntryLength * count;
  return st.has_flag(TVR_FLAG_SHORT) ? whole - kPaymentTextCut : whole;
}

constexpr CountedCodes kDbfzCodes{"DBFZ", DBFZ001, DBFZ010, DBFZ015, DBFZ910};
constexpr CountedCodes kDbseCodes{"DBSE", DBSE001, DBSE010, DBSE020, DBSE910};
constexpr CountedCodes kDbsbCodes{"DBSB", DBSB001, DBSB010, DBSB020, DBSB910};
static_assert(kDbseEntryLength == kDbsbEntryLength);

constexpr int kMaxAbsences = 31;

}  // namespace

int check_elena_dbfz(CheckState& st, const char* block, int remaining, [[maybe_unused]] int monatbeg,
                     int monatbeg_day, int monatend, int* count, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation) noexcept {
  *count = 0;
  const int absences = head_count(st, block, remaining, kDbfzCodes);
  if (absences == 0) return st.count;
  if (absences > kMaxAbsences) return record_error(st, DBFZ020);
  *count = absences;
  // No more absences than days in the reporting period (MONATBEG's day to
  // MONATEND), judged when both were read.
  if (monatbeg_day > 0 && in(monatend, 1, kMaxAbsences) && absences > monatend - monatbeg_day + 1)
    TVR_RECORD(st, DBFZ021);
  if (!entries_fit(st, remaining, kDbfzEntryLength * absences, DBFZ910)) return st.count;
  // A cancellation after 20100913: the entries are not tested.
  // Each entry: FEHLBEG (0, 8) DBFZ040; FEHLART (8, 2) DBFZ070; FEHLEND (10, 8) DBFZ080-DBFZ120
  // After the entries: overlapping periods, DBFZ042 (ends the block)
  return st.count;
}

int check_elena_dbse(CheckState& st, const char* block, int remaining, int* count, int* kind,
                     [[maybe_unused]] int date, [[maybe_unused]] bool cancellation,
                     [[maybe_unused]] int version) noexcept {
  *count = 0;
  *kind = 0;
  const int payments = head_count(st, block, remaining, kDbseCodes);
  if (payments == 0) return st.count;
  *count = payments;
  if (!entries_fit(st, remaining, payment_entries_needed(st, payments), DBSE910)) return st.count;
  // A cancellation after 20100913: the entries are not tested.
  // Each entry: VSTSOB (0, 1) DBSE029; STSOB (1, 10) DBSE030; STSOBART (11, 2) DBSE050, its last valid
  // value handed back through kind; STSOBARTTX (13, 30) DBSE060 (version 01), DBSE060_STSOBARTTX (version 02)
  return st.count;
}

int check_elena_dbsb(CheckState& st, const char* block, int remaining, int* count, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation, [[maybe_unused]] int version) noexcept {
  *count = 0;
  const int payments = head_count(st, block, remaining, kDbsbCodes);
  if (payments == 0) return st.count;
  *count = payments;
  if (!entries_fit(st, remaining, payment_entries_needed(st, payments), DBSB910)) return st.count;
  // A cancellation after 20100913: the entries are not tested.
  // Each entry: VSB (0, 1) DBSB029; SB (1, 10) DBSB030; SBART (11, 2) DBSB050;
  // SBARTTX (13, 30) DBSB060 (version 01), DBSB060_SBARTTX (version 02)
  return st.count;
}

}  // namespace tvr::elena
