// The head and the end that the nine euBP data records share. The head is
// the RecordHead of the DEUEV family (the employer side's records continue
// with MANDANT); the end is the record's DBFE blocks and a one-byte end mark.
// Each record type is one row of values (minimum length, the SenderKinds it
// accepts and compares, its versions, its side, the end mark's scan) and one
// table of its codes, read by the one head and the one end below.
#ifndef TVR_AUDIT_EUBP_RECORD_HEAD_H
#define TVR_AUDIT_EUBP_RECORD_HEAD_H

#include "audit/eubp/eubp.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::eubp {

// The head of the pension side's records is core's RecordHeadLayout; the
// employer side's records continue with MANDANT.
struct EmployerHeadLayout : RecordHeadLayout {
  Field mandant{63, 20};
};
inline constexpr EmployerHeadLayout kEmployerHead{};
inline constexpr int kEmployerHeadLength = 83;
static_assert(fields_chain(kEmployerHead, kEmployerHeadLength));

// A record's codes for the rules of its head and end ("DSAG020", "DSGM022"
// ...); kNoCode where the record has no such rule.
struct HeadCodes {
  int kennung;               // v01, ends the check
  int sender_kind;           // 004
  int length;                // 910: the minimum length, a DBFE block missing or refused, the tail
  int verfahren;             // v05
  int sender;                // 020
  int sender_summary;        // v15 (employer side) or 022 (pension side)
  int receiver;              // 030
  int receiver_rv;           // 032: not the pension insurance (employer side)
  int version_not_numeric;   // 040, ends the check
  int version_value;         // 042, ends the check
  int creation_not_numeric;  // 050
  int creation_date;         // 052
  int creation_time;         // 056
  int fekz_not_numeric;      // 060
  int fekz_value;            // 064
  int fekz_employer;         // v35: FEKZ 1 from the employer side
  int count_not_numeric;     // 070
  int count_without_flag;    // 072
  int flag_without_count;    // v50 (DSUM: its 070)
  int mandant;               // 080 (employer side)
  int end_mark;              // 850
};

// A VERSIONS-NR and the processing dates at which a record accepts it.
struct VersionWindow {
  int version;
  int from_date = 0;          // from this processing date ...
  int until_date = 99999999;  // ... up to this one
};

// The SenderKinds a record accepts or compares, as bits over 61-64
// (SenderKind 61 the lowest bit).
inline constexpr unsigned kEmployerKinds = 0x3;  // AGBPL, AGBPF
inline constexpr unsigned kPensionKinds = 0xC;   // RVBPL, RVBPF
inline constexpr unsigned kRvbplKind = 0x4;      // RVBPL alone
inline constexpr unsigned kAllKinds = kEmployerKinds | kPensionKinds;
constexpr bool kind_in(unsigned kinds, int kind) noexcept {
  return kind >= kAgbpl && kind <= kRvbpf && ((kinds >> (kind - kAgbpl)) & 1u) != 0;
}

// What may follow the end mark's byte under RecordFlags 2.
enum class EndMarkScan : unsigned char {
  blanks_only,    // every byte a blank (an "E" followed by blanks is refused)
  e_then_blanks,  // one leading "E" passed over, then blanks
};

// The per-record values of the head and the end.
struct HeadRow {
  const char* kennung;  // 4 characters
  HeadCodes codes;
  int minimum;           // the least length, while the processing date is not after 20160331 ...
  int minimum_later;     // ... and after it
  bool tests_sender_kind;  // false: every SenderKind is accepted
  unsigned accepted_kinds;
  unsigned compared_kinds;  // the SenderKinds whose sender number is compared with the VoszSummary
  VersionWindow versions[2];
  int version_count;
  bool employer;  // MANDANT, the pension insurance as receiver (032), FEKZ 1 refused (v35)
  EndMarkScan end_scan;
  // A version that needs a longer record (0: none), tested right after the
  // version, and its minimum.
  int long_version = 0;
  int long_minimum = 0;
};

// What the head hands the record: VERSIONS-NR, FEKZ (0, 1, or -1 when it is
// no digit or above 1) and FEHLER-ANZAHL (0 when no digit).
struct EubpHead {
  int version = -1;
  int fekz = -1;
  int fehler_anzahl = 0;
};

// The head of a data record, in the order of its fields: minimum length (by
// the processing date `date`), KENNUNG, SenderKind, VERFAHREN, sender and
// receiver numbers, VERSIONS-NR, DATUM-ERSTELLUNG, FEKZ, FEHLER-ANZAHL and
// MANDANT. The record's length argument is not written. Answers false when
// the check ends (the length, KENNUNG or version errors, or the ninth error).
bool check_eubp_head(CheckState& st, const RecordArg& arg, const HeadRow& row, int sender_kind,
                     const char* summary, int date, EubpHead* head) noexcept;

// The end of a data record from the cursor's position: the DBFE blocks that
// FEKZ and FEHLER-ANZAHL announce (each adding 76 to the length argument),
// then the end mark. The end mark is not added to the length argument.
// Answers the count, 9 at the ninth error.
int check_eubp_end(CheckState& st, RecordArg& arg, ChainCursor& chain, const HeadRow& row,
                   const EubpHead& head) noexcept;

// The codes of a record of the employer side and of the pension side, by
// the record's identifier (DSUM names its own FEKZ 1 without a count).
#define TVR_EUBP_HEAD_CODES(R, sender_summary, receiver_rv, fekz_employer, flag_without_count, mandant)      \
  HeadCodes {                                                                                                 \
    R##v01, R##004, R##910, R##v05, R##020, sender_summary, R##030, receiver_rv, R##040, R##042, R##050,      \
        R##052, R##056, R##060, R##064, fekz_employer, R##070, R##072, flag_without_count, mandant, R##850     \
  }
#define TVR_EUBP_EMPLOYER_CODES(R) TVR_EUBP_HEAD_CODES(R, R##v15, R##032, R##v35, R##v50, R##080)
#define TVR_EUBP_PENSION_CODES(R, flag_without_count) \
  TVR_EUBP_HEAD_CODES(R, R##022, kNoCode, kNoCode, flag_without_count, kNoCode)

// The versions of the employer side's records (DSEK and DSKB aside) and of
// the pension side's: the older up to 20160630, the newer from 20160101.
inline constexpr VersionWindow kOld03{3, 0, kJun2016End};
inline constexpr VersionWindow kNew04{4, kJan2016};
inline constexpr VersionWindow kOld01{1, 0, kJun2016End};
inline constexpr VersionWindow kNew02{2, kJan2016};

// The rows of the nine data records.
inline constexpr HeadRow kDsagHead{"DSAG", TVR_EUBP_EMPLOYER_CODES(DSAG), 85, 86, true, kAllKinds, kEmployerKinds,
                                   {kOld03, kNew04}, 2, true, EndMarkScan::blanks_only};
inline constexpr HeadRow kDsanHead{"DSAN", TVR_EUBP_EMPLOYER_CODES(DSAN), 117, 118, true, kAllKinds, kEmployerKinds,
                                   {kOld03, kNew04}, 2, true, EndMarkScan::e_then_blanks};
inline constexpr HeadRow kDsbnHead{"DSBN", TVR_EUBP_EMPLOYER_CODES(DSBN), 102, 102, true, kAllKinds, kEmployerKinds,
                                   {kOld03, kNew04}, 2, true, EndMarkScan::blanks_only};
inline constexpr HeadRow kDsekHead{"DSEK", TVR_EUBP_EMPLOYER_CODES(DSEK), 100, 100, true, kAllKinds, kEmployerKinds,
                                   {{2}, {2}}, 1, true, EndMarkScan::e_then_blanks};
inline constexpr HeadRow kDskbHead{"DSKB", TVR_EUBP_EMPLOYER_CODES(DSKB), 281, 281, true, kAllKinds, kEmployerKinds,
                                   {{2, 0, kJun2016End}, {3, kJan2016}}, 2, true, EndMarkScan::blanks_only,
                                   3, 397};
inline constexpr HeadRow kDslaHead{"DSLA", TVR_EUBP_EMPLOYER_CODES(DSLA), 124, 124, false, kAllKinds, kEmployerKinds,
                                   {kOld03, kNew04}, 2, true, EndMarkScan::blanks_only};
inline constexpr HeadRow kDsgmHead{"DSGM", TVR_EUBP_PENSION_CODES(DSGM, DSGMv50), 231, 231, true, kPensionKinds,
                                   kPensionKinds, {kOld01, kNew02}, 2, false, EndMarkScan::e_then_blanks};
inline constexpr HeadRow kDssmHead{"DSSM", TVR_EUBP_PENSION_CODES(DSSM, DSSMv50), 69, 69, true, kPensionKinds,
                                   kPensionKinds, {kOld01, kNew02}, 2, false, EndMarkScan::e_then_blanks};
inline constexpr HeadRow kDsumHead{"DSUM", TVR_EUBP_PENSION_CODES(DSUM, DSUM070), 191, 191, true, kRvbplKind,
                                   kRvbplKind, {kOld01, kNew02}, 2, false, EndMarkScan::e_then_blanks};

#undef TVR_EUBP_PENSION_CODES
#undef TVR_EUBP_EMPLOYER_CODES
#undef TVR_EUBP_HEAD_CODES

}  // namespace tvr::eubp

#endif
