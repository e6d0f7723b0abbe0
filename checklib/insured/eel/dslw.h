// DSLW, the EEL data record: the head that every version shares (bytes 0-97),
// the versions with their lengths, the state the front hands to a version
// checker, and the version checkers.
#ifndef TVR_INSURED_EEL_DSLW_H
#define TVR_INSURED_EEL_DSLW_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"
#include "insured/eel/eel.h"

namespace tvr::eel {

// The head of every version: the RecordHead (bytes 0-62), then the common
// part's person and establishment fields. Offsets count from the record's
// first byte in every version.
struct DslwHeadLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field geburtsdat{75, 8};
  Field bbnr_vu{83, 15};  // 8 digits and 7 blanks
};
inline constexpr DslwHeadLayout kDslwHead{};
inline constexpr int kDslwHeadLength = 98;
static_assert(fields_chain(kDslwHead, kDslwHeadLength));

// The front reads the head up to VERSIONS-NR; a record must hold it whole.
inline constexpr int kDslwFrontLength = 41;
static_assert(kDslwHead.versions_nr.end() == kDslwFrontLength);

// The fixed part of each version, and the least a record of it may hold with
// RecordFlags 1 (the full length: no shorter record).
struct DslwShape {
  int length;
  int minimum;
};
inline constexpr DslwShape kDslwV05{261, 244};
inline constexpr DslwShape kDslwV06{292, 274};
inline constexpr DslwShape kDslwV07{205, 205};
inline constexpr DslwShape kDslwV08{219, 219};  // versions 08 and 09

// The codes of the common part (bytes 41-97) where version 09 records others
// than the versions before it.
struct CommonPartCodes {
  CreationStampCodes creation;  // DATUM-ERSTELLUNG; a later time on the processing day: DSLW052
  int kennz_not_digit;          // FEHLER-KENNZ no digit
  int kennz_employer;           // FEHLER-KENNZ not 0 in an employer's record
  int anzahl_missing;           // FEHLER-KENNZ 1 with FEHLER-ANZAHL 0
  int birth_not_numeric;        // GEBURTSDAT not 8 digits
};

// The state of one DSLW check: what the front found and hands to the version
// checker, and what the common part reads for the DBFE blocks.
struct DslwContext {
  // Processing date and time, the caller's arguments.
  int date = 0;
  int time = 0;
  int flags = 0;
  int charset = 0;
  int sender_kind = 0;
  const char* summary = nullptr;  // VoszSummary or null

  // The head.
  int receiver = -1;                       // EMPFAENGERNUMMER as parse_sender_number read it, -1 unreadable
  int version = 0;                         // VERSIONS-NR, 5 to 9
  const CommonPartCodes* codes = nullptr;  // the version's codes of the common part

  // The common part: FEHLER-KENNZ as it counts (0 for an employer's record and
  // for a refused value) and FEHLER-ANZAHL (0 when no digit).
  int fehler_kennz = 0;
  int fehler_anzahl = 0;

  // The fixed part announces a block (an MM flag "J"): a shortened record
  // with one ends with its length error.
  bool announces_blocks = false;
};

// The common part (bytes 41-97) of a version's fixed part read through its
// view: DATUM-ERSTELLUNG, FEHLER-KENNZ, FEHLER-ANZAHL, VSNR, GEBURTSDAT and
// BBNR-VU with the version's codes. Fills c.fehler_kennz and c.fehler_anzahl;
// answers the count, 9 at the ninth error.
int check_common_part(CheckState& st, const char* fixed, DslwContext& c) noexcept;

// The frame every version checker runs around its own rules:
//   1. the length of the version's fixed part (a longer record's tail is its
//      blocks, its DBFE blocks or blanks; a shorter one needs RecordFlags 1
//      and the version's minimum), the fixed length written back;
//   2. the common part, then the version's own fields and MM flags
//      (FixedPart, from byte 98 on, reading the fixed part padded with blanks);
//   3. a shortened record ends there, with DSLW910 when it announces blocks;
//   4. the version's DataBlockChain (Walk; false when the check ended);
//   5. and 6. the DBFE blocks and the tail.
template <DslwShape Shape, auto FixedPart, auto Walk>
int check_version_frame(CheckState& st, RecordArg& arg, DslwContext& c) noexcept {
  if (!check_record_length(st, arg, Shape.length, Shape.minimum, false, DSLW910,
                           NegativeLength::writes_full_length))
    return st.count;
  const PaddedView<Shape.length> rec(arg.data, arg.given);
  TVR_STOP_AT_NINE(check_common_part(st, rec.at(0), c));
  TVR_STOP_AT_NINE(FixedPart(st, rec.at(0), c));
  if (ends_as_shortened_record(st, arg, Shape.length, c.announces_blocks, DSLW910)) return st.count;
  ChainCursor chain(arg.data, arg.given, Shape.length);
  if (!Walk(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kennz, c.fehler_anzahl, kDbfeCodes, DSLW910);
}

// The version checkers: each tests the record's length for its version, the
// common part and its own fields, and walks its blocks and DBFE blocks. The
// record and the length argument are the caller's whole record; the version
// checker of 08 checks version 09 as well (c.version).
int check_eel_dslw_v05(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v06(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v07(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
int check_eel_dslw_v08(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif
