// The counted blocks DBFZ, DBSE and DBSB: the head (length, KENNUNG, the
// count handed back once valid), the rule that the announced entries fit
// into the record, which the MVDS walk needs, and the entry rules; DBFZ then
// compares its periods of absence. A cancellation after 20100913 skips only
// the entry rules: the entries must still fit, as every length rule holds in
// a cancellation.
#include "insured/elena/counted_blocks.h"

#include "core/framing.h"
#include "insured/elena/block_fields.h"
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

// The codes of a payment entry of DBSE or DBSB.
struct PaymentCodes {
  int sign;          // VSTSOB, VSB
  int amount;        // STSOB, SB
  int kind;          // STSOBART, SBART
  int text_blank;    // version 01: the text blank with kind 99
  int text_given;    // version 02: the text not blank
};

// A payment entry's kind, 1 to `last_kind` or 99 (a kind that `refused`
// names is refused); -1 when it is not valid.
using KindRefused = bool (*)(int kind, bool cancellation) noexcept;

// The entries of a DBSE or DBSB, in order. The last entry may be cut in its
// text (RecordFlags 1): it is read through a blank-padded copy. Answers the
// error count; `last_kind` receives the kind of the last valid entry (0 when
// none).
int check_payment_entries(CheckState& st, const char* block, int remaining, int count, int last_kind_number,
                          KindRefused refused, bool cancellation, int version, const PaymentCodes& codes,
                          int* last_kind) noexcept {
  *last_kind = 0;
  for (int i = 0; i < count; ++i) {
    const int offset = kCountedHeadLength + kDbseEntryLength * i;
    const PaddedView<kDbseEntryLength> entry(block + offset, remaining - offset);
    if (!is_sign(entry.ch(kDbseEntry.vstsob.offset))) TVR_RECORD(st, codes.sign);
    if (!entry.field(kDbseEntry.stsob).numeric()) TVR_RECORD(st, codes.amount);
    const int kind = entry.field(kDbseEntry.stsobart).digits();
    const bool valid = (in(kind, 1, last_kind_number) || kind == 99) && !refused(kind, cancellation);
    if (valid) {
      *last_kind = kind;
    } else {
      TVR_RECORD(st, codes.kind);
    }
    const bool text_blank = entry.field(kDbseEntry.stsobarttx).blank();
    if (version == 1 ? (kind == 99 && text_blank) : !text_blank)
      TVR_RECORD(st, version == 1 ? codes.text_blank : codes.text_given);
  }
  return st.count;
}

constexpr int kLastTaxableKindBeforeJul2010 = 7;
constexpr int kLastTaxableKind = 10;
constexpr int kLastTaxFreeKindBeforeJul2010 = 17;
constexpr int kLastTaxFreeKind = 18;

bool no_kind_refused(int, bool) noexcept { return false; }
// From 20100701 the tax-free kinds 3 and 5 belong to cancellations only.
bool tax_free_kind_refused(int kind, bool cancellation) noexcept { return !cancellation && one_of(kind, 3, 5); }

constexpr PaymentCodes kDbseEntryCodes{DBSE029, DBSE030, DBSE050, DBSE060, DBSE060_STSOBARTTX};
constexpr PaymentCodes kDbsbEntryCodes{DBSB029, DBSB030, DBSB050, DBSB060, DBSB060_SBARTTX};

// ---- DBFZ entries ------------------------------------------------------------------------

// The absence kinds (FEHLART); 16 and 17 depend on the processing date.
bool valid_absence_kind(int kind, int date, bool cancellation) noexcept {
  if (in(kind, 1, 4) || in(kind, 6, 11) || kind == 13) return true;
  if (kind == 16) return before(date, kJul2010) || cancellation;
  if (kind == 17) return from(date, kJul2010);
  return false;
}

// A period of absence as read for the overlap rule: both dates readable, the
// end 0 when open.
struct Absence {
  int begin = -1;
  int end = -1;
  bool readable() const noexcept { return begin > 0 && end >= 0; }
};

// Two periods overlap when they begin on the same day, or when the one that
// begins first is open or ends on or after the other's first day.
bool overlap(const Absence& a, const Absence& b) noexcept {
  if (a.begin == b.begin) return true;
  const Absence& first = a.begin < b.begin ? a : b;
  const Absence& second = a.begin < b.begin ? b : a;
  return first.end == 0 || first.end >= second.begin;
}

constexpr CountedCodes kDbfzCodes{"DBFZ", DBFZ001, DBFZ010, DBFZ015, DBFZ910};
constexpr CountedCodes kDbseCodes{"DBSE", DBSE001, DBSE010, DBSE020, DBSE910};
constexpr CountedCodes kDbsbCodes{"DBSB", DBSB001, DBSB010, DBSB020, DBSB910};
static_assert(kDbseEntryLength == kDbsbEntryLength);

constexpr int kMaxAbsences = 31;

}  // namespace

int check_elena_dbfz(CheckState& st, const char* block, int remaining, int monatbeg, int monatbeg_day,
                     int monatend, int* count, int date, bool cancellation) noexcept {
  *count = 0;
  const int absences = head_count(st, block, remaining, kDbfzCodes);
  if (absences == 0) return st.count;
  if (absences > kMaxAbsences) return record_error(st, DBFZ020);
  *count = absences;
  // The reporting period (MONATBEG's day to MONATEND) exists only when both
  // were read; without it neither DBFZ021 nor DBFZ120 is judged.
  const bool period = monatbeg > 0 && in(monatend, 1, kMaxAbsences);
  if (period && absences > monatend - monatbeg_day + 1) TVR_RECORD(st, DBFZ021);
  if (!entries_fit(st, remaining, kDbfzEntryLength * absences, DBFZ910)) return st.count;
  if (cancellation && after(date, kSep13_2010)) return st.count;
  const int period_end = period ? monatbeg - monatbeg_day + monatend : -1;

  Absence read[kMaxAbsences];
  for (int i = 0; i < absences; ++i) {
    const char* entry = block + kCountedHeadLength + kDbfzEntryLength * i;
    Absence& a = read[i];
    a.begin = read_date(field_at(entry, kDbfzEntry.fehlbeg));
    if (a.begin < 0) TVR_RECORD(st, DBFZ040);
    if (!valid_absence_kind(field_at(entry, kDbfzEntry.fehlart).digits(), date, cancellation))
      TVR_RECORD(st, DBFZ070);
    const FieldBytes end = field_at(entry, kDbfzEntry.fehlend);
    if (!end.numeric()) {
      TVR_RECORD(st, DBFZ080);
    } else if (end.equals("00000000")) {
      a.end = 0;  // still open
    } else if (const int last = parse_date(end, kDateYmd); last < 0) {
      TVR_RECORD(st, DBFZ090);
    } else {
      a.end = last;
      if (last < kJan2010) TVR_RECORD(st, DBFZ100);
      if (a.begin > 0 && last < a.begin) TVR_RECORD(st, DBFZ110);
      if (period && last > period_end) TVR_RECORD(st, DBFZ120);
    }
  }
  for (int i = 0; i < absences; ++i) {
    if (!read[i].readable()) continue;
    for (int j = i + 1; j < absences; ++j)
      if (read[j].readable() && overlap(read[i], read[j])) return record_error(st, DBFZ042);
  }
  return st.count;
}

int check_elena_dbse(CheckState& st, const char* block, int remaining, int* count, int* kind, int date,
                     bool cancellation, int version) noexcept {
  *count = 0;
  *kind = 0;
  const int payments = head_count(st, block, remaining, kDbseCodes);
  if (payments == 0) return st.count;
  *count = payments;
  if (!entries_fit(st, remaining, payment_entries_needed(st, payments), DBSE910)) return st.count;
  if (cancellation && after(date, kSep13_2010)) return st.count;
  const int last = before(date, kJul2010) ? kLastTaxableKindBeforeJul2010 : kLastTaxableKind;
  return check_payment_entries(st, block, remaining, payments, last, no_kind_refused, cancellation, version,
                               kDbseEntryCodes, kind);
}

int check_elena_dbsb(CheckState& st, const char* block, int remaining, int* count, int date, bool cancellation,
                     int version) noexcept {
  *count = 0;
  const int payments = head_count(st, block, remaining, kDbsbCodes);
  if (payments == 0) return st.count;
  *count = payments;
  if (!entries_fit(st, remaining, payment_entries_needed(st, payments), DBSB910)) return st.count;
  if (cancellation && after(date, kSep13_2010)) return st.count;
  const bool early = before(date, kJul2010);
  int kind = 0;  // DBSB hands no kind back
  return check_payment_entries(st, block, remaining, payments,
                               early ? kLastTaxFreeKindBeforeJul2010 : kLastTaxFreeKind,
                               early ? no_kind_refused : tax_free_kind_refused, cancellation, version,
                               kDbsbEntryCodes, &kind);
}

}  // namespace tvr::elena
