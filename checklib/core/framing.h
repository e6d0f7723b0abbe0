// The record-file framing shared by every procedure of the DEUEV family: the
// VOSZ header, the DSKO communication record, the NCSZ trailer, the length
// rules, the DBFE blocks inside records and the walk of a data record's
// DataBlockChain.
//
// Each procedure module describes its variant with a profile: its error
// numbers (a procedure's "VOSZv10" is another's "VOSZX10"), its marker list,
// and hooks for the few rules it words its own way (which senders may send,
// which receiver numbers count). The order of the tests and everything the
// procedures share lives here, once.
#ifndef TVR_CORE_FRAMING_H
#define TVR_CORE_FRAMING_H

#include <cstring>
#include <iterator>
#include <utility>

#include "core/dates.h"
#include "core/frame.h"
#include "core/record_view.h"

namespace tvr {

inline constexpr int kDbfeBlockLength = 76;
inline constexpr int kVoszSummaryLength = 49;
inline constexpr int kANumberDate = 20180101;    // from this processing date "A" sender numbers count
// The data-acceptance office of the professional pension schemes: a header
// with an unlisted marker addressed to it is in DASBV mode.
inline constexpr int kDasbvReceiver = 17625773;
// The pension insurance's establishment number: the receiver of the
// employers' DEUEV reports and euBP files, and the sender of their answers.
inline constexpr int kRvReceiver = 66667777;
// The two acceptance offices of test mode (RecordFlags 4).
inline constexpr int kTestAcceptanceOffice1 = 99300001;
inline constexpr int kTestAcceptanceOffice2 = 99300222;
constexpr bool is_test_acceptance_office(int number) noexcept {
  return number == kTestAcceptanceOffice1 || number == kTestAcceptanceOffice2;
}
// In test mode the senders that report to the acceptance offices (the
// employers, in each procedure its own SenderKinds) send from a test
// establishment number to one of the two test acceptance offices; every other
// sender sends from a test acceptance office to a test establishment number.
bool test_mode_sender_ok(bool reports_to_acceptance_office, int number) noexcept;
bool test_mode_receiver_ok(bool reports_to_acceptance_office, int number) noexcept;

// ---- layouts of the frame records --------------------------------------------
// The DEUEV family's header, communication record and trailer. A procedure
// whose variant has other lengths or identifiers states them in its profile
// (below); the fields the framing tests stand at these positions in all of them.

// The VOSZ file header.
struct VoszLayout {
  Field kennung{0, 4};
  Field vfmm{4, 5};
  Field absendernummer{9, 15};     // 8 characters and 7 blanks
  Field empfaengernummer{24, 15};  // 8 characters and 7 blanks
  Field datum_erstellung{39, 8};
  Field lfd_datei_nr{47, 6};
  Field no_rule{53, 50};
  Field versions_nr{103, 2};
};
inline constexpr VoszLayout kVosz{};
static_assert(fields_chain(kVosz, 105));
// The VoszSummary is the copy of the header from VFMM to LFD-DATEI-NR.
static_assert(kVosz.lfd_datei_nr.end() - kVosz.vfmm.offset == kVoszSummaryLength);

// The fields of the VoszSummary: offsets inside the 49 bytes.
struct VoszSummaryLayout {
  Field vfmm{0, 5};
  Field absendernummer{5, 15};
  Field empfaengernummer{20, 15};
  Field datum_erstellung{35, 8};
  Field lfd_datei_nr{43, 6};
};
inline constexpr VoszSummaryLayout kSummary{};
static_assert(fields_chain(kSummary, kVoszSummaryLength));

// A record's field equals the VoszSummary's field (compared over the
// summary field's width).
inline bool same_as_summary(const FieldBytes& field, const char* summary, Field in_summary) noexcept {
  return std::memcmp(field, summary + in_summary.offset, static_cast<std::size_t>(in_summary.width)) == 0;
}

// The head of the DSKO record and of the data records of the DEUEV family.
struct RecordHeadLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};
  Field fehler_kennz{61, 1};
  Field fehler_anzahl{62, 1};
};
inline constexpr RecordHeadLayout kRecordHead{};
inline constexpr int kRecordHeadLength = 63;
static_assert(fields_chain(kRecordHead, kRecordHeadLength));

// The DSKO communication record (it starts with the head of the data records).
struct DskoLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};  // date JJJJMMTT, time HHMMSS, six more digits
  Field fehler_kennz{61, 1};
  Field fehler_anzahl{62, 1};
  Field absner{63, 15};            // the creator's sender number
  Field no_rule_1{78, 15};
  Field name1_absender{93, 30};
  Field no_rule_2{123, 60};
  Field plz_betrieb{183, 10};
  Field ort_betrieb{193, 34};
  Field no_rule_3{227, 42};
  Field anrede_ansprechpartner{269, 1};
  Field name_ansprechpartner{270, 30};
  Field telefon_ansprechpartner{300, 20};
  Field no_rule_4{320, 20};
  Field email_empfaenger_protokolle{340, 70};
  Field ver_bestaetigung{410, 1};
  Field kennz_fehlrueck{411, 1};
  Field reserve{412, 3};
};
inline constexpr DskoLayout kDsko{};
static_assert(fields_chain(kDsko, 415));

// The NCSZ file trailer.
struct NcszLayout {
  Field kennung{0, 4};
  Field vfmm{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field datum_erstellung{39, 8};
  Field lfd_datei_nr{47, 6};
  Field anzahl_saetze{53, 8};
  Field versions_nr{61, 2};
};
inline constexpr NcszLayout kNcsz{};
static_assert(fields_chain(kNcsz, 63));

// The frame records are read through one blank-padded view wide enough for
// every procedure's variant; a profile's lengths must fit it.
inline constexpr int kFrameViewWidth = 512;
using FrameView = PaddedView<kFrameViewWidth>;

// What a negative given length writes back through the length argument
// before the record's length error: as a rule nothing; some procedures'
// records write their full length back even then. A few records never write
// their length back, whatever the given length (never_writes_back): the
// caller's value stays as it was.
enum class NegativeLength : unsigned char { writes_nothing, writes_full_length, never_writes_back };

// What a profile says of its record: the identifier and the lengths.
struct FrameRecordShape {
  const char* kennung;  // 4 characters
  int length;           // the full length
  int minimum;          // the least with RecordFlags 1 (equal to length: no shortened form)
  NegativeLength negative = NegativeLength::writes_nothing;
  constexpr bool fits_view() const noexcept { return minimum <= length && length <= kFrameViewWidth; }
};

// An error number that a procedure does not have, or that a field's result
// maps to no error.
inline constexpr int kNoCode = -1;

// A procedure's own VERSIONS-NR rule for its header and trailer, in place of
// the fixed "01": whether the two digits' value is accepted on the processing
// date.
using VersionAccepted = bool (*)(int version, int date) noexcept;

// Records the error number a field's result maps to (nothing for kNoCode);
// answers the count, 9 at the ninth error.
inline int record_mapped(CheckState& st, int code) noexcept {
  return code == kNoCode ? st.count : record_error(st, code);
}

// ---- length rules ---------------------------------------------------------------

// The length rules of a record's fixed part. `full` is the type's length,
// `minimum` the least a record may hold with RecordFlags 1 (equal to `full`
// when there is no shortened form). With `surplus_needs_flag_2` a longer record
// (a frame record) is refused without RecordFlags 2; a data record's extra bytes
// are its blocks. Writes `full` back whenever the given (non-negative) length
// differs; a negative length is the length error at once, with `full` written
// back before it when `negative` says so. Records `code` and answers false
// when the check is to end.
bool check_record_length(CheckState& st, RecordArg& arg, int full, int minimum,
                         bool surplus_needs_flag_2, int code,
                         NegativeLength negative = NegativeLength::writes_nothing) noexcept;

// The bytes from `position` on: none, or with RecordFlags 2 blanks only;
// otherwise records `code` and answers false (the check ends).
bool check_surplus(CheckState& st, const RecordArg& arg, int position, int code) noexcept;

// ---- sender and receiver numbers -----------------------------------------------

// A 15-byte sender or receiver number field: 8 characters, 7 blanks.
struct NumberField {
  int value;        // parse_sender_number of the 8 characters, -1 unreadable
  bool a_number;    // from 20180101: the field begins with "A" (checked by check_a_number)
  bool tail_blank;  // the 7 bytes after the number are blank
  // Eight digits whose Betriebsnummer check digit holds, read from the
  // characters (betriebsnummer_check_digit_holds) with the value, so that
  // judging the number needs no arithmetic on the value.
  bool check_digit;

  bool readable() const noexcept { return value >= 0; }
};
NumberField read_number_field(const char* field, int date) noexcept;

// When a leading "A" makes an A number: from 20180101 (the DEUEV family's
// rule, read_number_field above), at every processing date (the frame and
// data records of A1 and RV-BEA), or never (an establishment number field:
// the "A" text is read as a number and refused by check_betriebsnummer).
enum class ANumberForm { from_2018, always, never };
NumberField read_number_field(const char* field, int date, ANumberForm form) noexcept;

// The verdict on a sender or receiver number field. Each record maps the
// outcomes to its own codes (some records tell a refused A number apart).
enum class NumberFieldCheck {
  valid,
  unreadable,        // a character after the optional "A" is not a digit
  refused_a_number,  // an A number (from 20180101) with a wrong check digit
  refused_number,    // check_betriebsnummer refuses the number in the given mode
};

// The number field judged: check_a_number for an A number, else
// check_betriebsnummer in the given mode (BetriebsnummerMode) with the date
// that mode's dated rules take (0: none). The 7 blanks behind the number are
// not part of the verdict: NumberField::tail_blank tells them.
NumberFieldCheck check_number_field(const NumberField& number, int mode, int date = 0) noexcept;

// A number field judged with one code (a DSKO's BBNRER or ABSNER): read at
// the processing date `date` (an A number from 20180101), refused by
// check_number_field in `mode` records `code`, and 7 bytes behind it that are
// not blank record it once more. Answers the count, 9 at the ninth error.
int check_number_field_with_code(CheckState& st, const char* field, int date, int mode, int code) noexcept;

// ---- the RecordHead of the data records ------------------------------------------
// What the DEUEV data records (and the DSKO) read the same way and then map to
// their own codes: the DATUM-ERSTELLUNG stamp, whether the bytes behind a
// fixed part hold the blocks it announces, and the end of a shortened record.

// DATUM-ERSTELLUNG, 20 bytes (kStamp): the date JJJJMMTT, the time HHMMSS and
// six further digits (fractions of a second, tested only for being digits).
struct CreationStamp {
  bool digits;  // all 20 bytes are digits; otherwise date and time are -1
  int date;     // the date integer, -1 when not a valid date
  int time;     // the time integer, -1 when not a valid time
};
CreationStamp read_creation_stamp(const FieldBytes& stamp) noexcept;

// The DATUM-ERSTELLUNG rules that the data records share, each with the
// record's own code: not 20 digits (no further test), a date that is not
// valid, a date after the processing date, then a time that is not valid.
// `stamp` receives what was read, for the rules a record adds (such as a time
// after the processing time). Answers the count, 9 at the ninth error.
struct CreationStampCodes {
  int not_numeric;
  int invalid_date;
  int after_processing_date;
  int invalid_time;
};
int check_creation_stamp(CheckState& st, const FieldBytes& field, int date, const CreationStampCodes& codes,
                         CreationStamp* stamp) noexcept;
// The same, then a valid time later than the processing time on the
// processing day records `later_time`. `created`, when given, receives the
// stamp's date (-1 when it is none), also when the ninth error ends the
// check. Answers the count, 9 at the ninth error.
int check_creation_stamp(CheckState& st, const FieldBytes& field, int date, int time,
                         const CreationStampCodes& codes, int later_time, int* created = nullptr) noexcept;

// FEHLER-KENNZ (or FEKZ, one byte), as the records that refuse a value
// outright read it, with the record's own codes: a digit, else `not_digit`;
// one of the digits `accepted` ("01"; "013"), else `not_accepted`; either
// refusal hands `refused_value` back through `flag` (0: no DBFE blocks; -1:
// unknown, which check_error_count then tests against neither rule). Answers
// the error count, 9 at the ninth error.
int check_error_flag(CheckState& st, unsigned char byte, const char* accepted, int not_digit, int not_accepted,
                     int refused_value, int* flag) noexcept;
// FEHLER-KENNZ (one byte) as the records read it that keep a refused digit's
// value (a digit 2-9 then announces DBFE blocks all the same): not a digit
// records `not_digit` and gives 0, a digit above 1 records `above_one` and
// stands as it is. `flag` receives the value. Answers the error count, 9 at
// the ninth error.
int check_error_flag_keeping_digit(CheckState& st, unsigned char byte, int not_digit, int above_one,
                                   int* flag) noexcept;
// FEHLER-ANZAHL (one byte) beside FEHLER-KENNZ as read, each rule with the
// record's own code: not a digit (the count is 0, and nothing further is
// tested), a count other than 0 with FEHLER-KENNZ 0, and FEHLER-KENNZ above 0
// with a count of 0. `count` receives the count. Answers the error count, 9
// at the ninth error.
struct ErrorCountCodes {
  int not_numeric;
  int count_without_flag;
  int flag_without_count;
};
int check_error_count(CheckState& st, unsigned char anzahl, int fehler_kennz, const ErrorCountCodes& codes,
                      int* count) noexcept;

// Whether the bytes behind a fixed part of `fixed_length` bytes (none when a
// shortened record ends inside it) are at least `announced_length`, the
// lengths of the blocks its fixed part announces added up (full lengths, or
// minimums where a record allows shortened blocks).
bool holds_announced_blocks(const RecordArg& arg, int fixed_length, int announced_length) noexcept;

// A record shortened below its full fixed length (RecordFlags 1) carries no
// blocks: when its fixed part announces any, `length_code` is recorded.
// Answers true for a shortened record: its check ends there with its count,
// without DBFE blocks or a tail test.
bool ends_as_shortened_record(CheckState& st, const RecordArg& arg, int fixed_length, bool announces_blocks,
                              int length_code) noexcept;

// ---- VOSZ file header ------------------------------------------------------------

struct VfmmEntry {
  const char* marker;  // 5 characters
  int sender_kind;
  int from = 0;        // the marker counts from this processing date ...
  int until = 99999999;  // ... up to this one
};

struct VoszCodes {
  int kennung;               // "VOSZv01"
  int vfmm;                  // "VOSZv10"
  int vfmm_dasbv;            // "VOSZX10" (kNoCode: the procedure has no DASBV mode)
  int creation_not_numeric;  // "VOSZv40"
  int creation_date;         // "VOSZv44"
  int file_number;           // "VOSZv50"
  int version_not_numeric;   // "VOSZv70"
  int version_value;         // "VOSZv72"
  int length;                // "VOSZv99"
};

// A procedure's own test of the bytes behind a frame record's full length
// (`position`), in place of check_surplus: it may raise the length written
// back. Answers the count, 9 at the ninth error.
using FrameTail = int (*)(CheckState& st, RecordArg& arg, int position) noexcept;

// What the sender and receiver hooks see of the header.
struct VoszContext {
  const FrameView& rec;
  int sender_kind;
  bool dasbv;  // DEUEV: the file is in DASBV mode
  int date;
  int time;
  int flags;
};

struct VoszProfile {
  FrameRecordShape shape;    // "VOSZ", 105, 105
  const VfmmEntry* markers;  // tested in order, the first match deciding
  int marker_count;
  VoszCodes codes;
  // Whether the file is in DASBV mode (null: never). Sees the SenderKind and the
  // 8 characters of the receiver number.
  bool (*dasbv_mode)(int sender_kind, const char* receiver) noexcept;
  // The ABSENDERNUMMER (bytes 9-23) and EMPFAENGERNUMMER (24-38) rules; each
  // answers 9 when the ninth error ended the check.
  int (*check_sender)(CheckState& st, const VoszContext& ctx) noexcept;
  int (*check_receiver)(CheckState& st, const VoszContext& ctx) noexcept;
  // A non-numeric VERSIONS-NR records the value error as well.
  bool version_not_numeric_records_both;
  // The SenderKind output is set to 0 on entry, before the length test, so
  // that a header refused for its length hands back 0 (otherwise it is
  // written only after the VFMM test).
  bool sender_kind_zero_on_entry = false;
  // The earliest DATUM-ERSTELLUNG the header may carry, from the processing
  // date: six months back in DEUEV and EEL; a procedure whose window depends
  // on the processing date (ELENA: one month, three from 20101201) names its
  // own function.
  int (*earliest_creation)(int date) noexcept = date_minus_6_months;
  // The procedure's VERSIONS-NR rule (null: "01"): a version that is not two
  // digits records version_not_numeric, one the rule refuses version_value.
  VersionAccepted version_accepted = nullptr;
  // With the procedure's rule: either version error ends the check (no
  // surplus test follows).
  bool version_errors_end = false;
  // DATUM-ERSTELLUNG by the procedure's own rules and codes, in place of the
  // window of earliest_creation and its one code (null: that window).
  int (*check_creation)(CheckState& st, const VoszContext& ctx) noexcept = nullptr;
  // The fields of a header longer than 105 bytes, behind VERSIONS-NR (read
  // blank-padded up to the shape's length), tested after the version (null:
  // none). Answers 9 when the ninth error ended the check.
  int (*check_after_version)(CheckState& st, const VoszContext& ctx) noexcept = nullptr;
  // The bytes behind the full length (null: check_surplus with codes.length).
  FrameTail check_tail = nullptr;
};

// The VOSZ check: length, KENNUNG, VFMM (SenderKind and VoszSummary written
// after these two tests; the SenderKind also on entry where the profile says
// so), sender, receiver, creation date, file number, version, surplus.
int check_vosz(CheckState& st, const VoszProfile& profile, const char* record, int* length,
               int* sender_kind, char* summary, const char* timestamp) noexcept;

// ---- DSKO communication record ---------------------------------------------------

struct DskoCodes {
  int kennung;               // "DSKOv01"
  int sender_kind;           // "DSKO004"
  int verfahren;             // "DSKOv05"
  int sender;                // "DSKOv15"
  int name;                  // "DSKO500"
  int postcode;              // "DSKO530"
  int place;                 // "DSKO540"
  int salutation;            // "DSKO570"
  int contact_name;          // "DSKO580"
  int telephone;             // "DSKO590"
  int email_blank;           // "DSKO605"
  int email_chars;           // "DSKO610"
  int email_at_sign;         // "DSKO612"
  int reserve;               // "DSKO900" (kNoCode: the check_confirmation hook tests the bytes)
  int length;                // "DSKO910"
};

// The state of one DSKO check that the hooks read and fill.
struct DskoContext {
  const FrameView& rec;
  int sender_kind;
  const char* summary;  // VoszSummary or null
  int date;
  int time;
  int flags;
  int charset;
  int given_length;       // the caller's byte count (some rules look past the full length)
  bool dasbv = false;     // DEUEV: SenderKind 55 or 59
  int version = -1;       // VERSIONS-NR as a number, -1 not numeric
  int fehler_kennz = 0;   // FEHLER-KENNZ as read (0 when refused)
  int fehler_anzahl = 0;  // FEHLER-ANZAHL as read (0 when refused)
};

using DskoHook = int (*)(CheckState& st, DskoContext& ctx) noexcept;

struct DskoProfile {
  FrameRecordShape shape;  // "DSKO", 415, 341
  // The least length of the versions that hold bytes up to the confirmation
  // fields (see needs_old_minimum).
  int old_minimum;         // 412
  DskoCodes codes;
  const char* verfahren;  // the procedure word at bytes 4-8 ("DEUEV", "LEIST")
  // Whether the SenderKind may send a DSKO on the processing date.
  bool (*sender_kind_allowed)(int sender_kind, int date) noexcept;
  // Whether the file is in DASBV mode (null: never).
  bool (*dasbv_mode)(int sender_kind) noexcept;
  DskoHook check_receiver;     // EMPFAENGERNUMMER, bytes 24-38
  DskoHook check_version;      // VERSIONS-NR, bytes 39-40: sets ctx.version
  DskoHook check_creation;     // DATUM-ERSTELLUNG, bytes 41-60
  DskoHook check_error_flags;  // FEHLER-KENNZ and FEHLER-ANZAHL, bytes 61-62
  DskoHook check_creator;      // ABSNER, bytes 63-77
  DskoHook check_confirmation; // bytes 410-411
  // Whether a record of this version (-1: not numeric) needs at least
  // old_minimum bytes: the older versions hold bytes 341-411 as fields.
  bool (*needs_old_minimum)(int version) noexcept;
  // VERFAHREN, bytes 4-8, where the procedure accepts more than one word
  // (null: the word `verfahren`, else codes.verfahren).
  DskoHook check_verfahren = nullptr;
  // ABSENDERNUMMER (bytes 9-23) when no VoszSummary is given (null: not
  // tested then); with a summary the number is only compared with it.
  DskoHook check_sender = nullptr;
  // Any error that check_version records ends the check (otherwise only the
  // ninth does).
  bool version_errors_end = false;
};

// ---- DBFE blocks inside records ------------------------------------------------

struct DbfeCodes {
  int kennung;  // "DBFE001 KENNUNG ungleich DBFE"
  int length;   // "DBFE910 Gesamtlaenge DBFE falsch"
  // The width of a DBFE block inside the procedure's records (AAG: 354).
  int width = kDbfeBlockLength;
};

// One DBFE block at `block` with `remaining` bytes from its start: with at
// least the block's width (76, or the procedure's, DbfeCodes::width) or 11
// bytes with RecordFlags 1, its identifier must be "DBFE"; with fewer the
// length error. Answers the count, 9 at the ninth error.
int check_dbfe(CheckState& st, const DbfeCodes& codes, const char* block, int remaining) noexcept;

// The DSKO check: length, KENNUNG, SenderKind, VERFAHREN, sender against the
// summary, the hooks and the contact fields in record order, the reserve, the
// DBFE blocks that FEHLER-KENNZ and FEHLER-ANZAHL announce, the surplus.
int check_dsko(CheckState& st, const DskoProfile& profile, const DbfeCodes& dbfe,
               const char* record, int* length, int sender_kind, const char* summary,
               const char* timestamp) noexcept;

// ---- NCSZ file trailer -------------------------------------------------------------

struct NcszCodes {
  int kennung;                // "NCSZv01"
  int vfmm;                   // "NCSZv10"
  int sender;                 // "NCSZv20"
  int receiver;               // "NCSZv30"
  int creation;               // "NCSZv40"
  int creation_not_numeric;   // "NCSZv45" (kNoCode: not tested for digits)
  int file_number;            // "NCSZv50"
  int file_number_not_numeric;  // "NCSZv55" (kNoCode: not tested for digits)
  int count;                  // "NCSZv60"
  int count_not_numeric;      // "NCSZv65"
  int version_value;          // "NCSZv70"
  int version_not_numeric;    // "NCSZv75"
  int length;                 // "NCSZv99"
};

// What a non-numeric ANZAHL-SAETZE means for the comparison with the
// caller's record count: DEUEV and EEL compare it as -1 (so a count other
// than 0 records the count error as well); ELENA and KSK record only its
// format error and skip the comparison.
enum class NonNumericCount : bool { counts_as_minus_one, skips_comparison };

// How the trailer judges DATUM-ERSTELLUNG and LFD-DATEI-NR: tested for
// digits (the not-numeric codes) and then, with a VoszSummary, compared with
// it; or, with a summary, only compared with it (a field of letters records
// the compare code alone), and without one only tested for digits.
enum class SummaryFields : bool { digits_then_compared, compared_only_with_summary };

struct NcszProfile {
  FrameRecordShape shape;  // "NCSZ", 63, 63
  NcszCodes codes;
  NonNumericCount non_numeric_count = NonNumericCount::counts_as_minus_one;
  // The procedure's VERSIONS-NR rule (null: "01"); it takes the processing
  // date, so a profile with one is checked by the check_ncsz with a timestamp.
  VersionAccepted version_accepted = nullptr;
  // How DATUM-ERSTELLUNG and LFD-DATEI-NR are judged (SummaryFields).
  SummaryFields summary_fields = SummaryFields::digits_then_compared;
  // The bytes behind the full length (null: check_surplus with codes.length).
  FrameTail check_tail = nullptr;
};

// The NCSZ check: length, KENNUNG, the header fields against the VoszSummary
// (when given), ANZAHL-SAETZE against the caller's count (unless 0), version,
// surplus. The processing date plays no part.
int check_ncsz(CheckState& st, const NcszProfile& profile, const char* record, int* length,
               const char* summary, int record_count) noexcept;

// The same for a profile whose VERSIONS-NR rule takes the processing date
// (of the timestamp, get_check_date).
int check_ncsz(CheckState& st, const NcszProfile& profile, const char* record, int* length,
               const char* summary, int record_count, const char* timestamp) noexcept;

// The trailer's fields from KENNUNG to ANZAHL-SAETZE (bytes 0-60, kNcsz), in
// the order of check_ncsz, read from `rec` (the trailer's bytes, blank-padded
// to at least 61): KENNUNG against `kennung`, the header fields against the
// VoszSummary (when given), ANZAHL-SAETZE against the caller's count (unless
// 0; a non-numeric count as `non_numeric` says; DATUM-ERSTELLUNG and
// LFD-DATEI-NR as `summary_fields` says). `count` receives
// ANZAHL-SAETZE's value, -1 when not numeric. Answers the error count, 9 at
// the ninth error. For a procedure whose trailer continues otherwise than the
// NCSZ of 63 bytes.
int check_ncsz_head(CheckState& st, const NcszCodes& codes, const char* kennung, const char* rec,
                    const char* summary, int record_count, int* count,
                    NonNumericCount non_numeric = NonNumericCount::counts_as_minus_one,
                    SummaryFields summary_fields = SummaryFields::digits_then_compared) noexcept;

// ---- data blocks -----------------------------------------------------------------------

// The length test that opens every block check: fewer than `full` bytes
// without RecordFlags 1, or fewer than `minimum`, records `code` (the block's
// "910") and answers false: the block check ends, and the walk moves on by the
// block's full length.
bool check_block_length(CheckState& st, int remaining, int full, int minimum, int code) noexcept;

// ---- data records: the DataBlockChain ------------------------------------------

// The DBFE blocks behind a data record's blocks, without the tail test (for
// records whose own blocks or end mark follow the DBFE blocks): with
// FEHLER-KENNZ 0 or less a "DBFE" at the position is the total-length error;
// with FEHLER-KENNZ and FEHLER-ANZAHL above 0 that many DBFE blocks are walked
// (each adding its width, DbfeCodes::width, to the length argument). Answers
// false when the check ends (the total-length error, a missing DBFE block or
// the ninth error); the cursor then stands where the walk stopped.
bool check_dbfe_blocks(CheckState& st, RecordArg& arg, ChainCursor& chain, int fehler_kennz,
                       int fehler_anzahl, const DbfeCodes& dbfe, int total_length_code) noexcept;

// The DBFE blocks behind a data record's blocks and the bytes left over:
// with FEHLER-KENNZ 0 or less a "DBFE" at the position is the total-length
// error; with FEHLER-KENNZ and FEHLER-ANZAHL above 0 that many DBFE blocks are
// walked (each adding its width, DbfeCodes::width, to the length argument);
// then the tail must be empty or, with RecordFlags 2, blank. The total-length error ends the check.
int check_dbfe_blocks_and_tail(CheckState& st, RecordArg& arg, ChainCursor& chain,
                               int fehler_kennz, int fehler_anzahl, const DbfeCodes& dbfe,
                               int total_length_code) noexcept;

// One step of a record type's DataBlockChain. `Ctx` is the record check's own
// state (the values of the fixed part that the blocks need and hand back).
template <typename Ctx>
struct ChainStep {
  const char* id;    // the block identifier, 4 characters
  bool (*present)(const Ctx& ctx) noexcept;  // the fixed part announces the block
  int missing_code;  // recorded when the identifier is not at the position; ends the check
  // The block check: answers the count or 9, and the block's full length (for
  // a counted block its base plus count times entry length).
  int (*check)(CheckState& st, const char* block, int remaining, Ctx& ctx, int* block_length) noexcept;
  // A rule that runs after the block (null: none); answers 9 to end the check.
  int (*after)(CheckState& st, Ctx& ctx) noexcept;
  // Recorded when the fixed part does not announce the block and its identifier
  // stands at the position all the same; ends the check. kNoCode: such a block
  // is not refused by itself (the next step's identifier test or the tail
  // meets it).
  int must_not_code = kNoCode;
  // When the must-not code applies (null: whenever the block is not announced).
  bool (*must_not_applies)(const Ctx& ctx) noexcept = nullptr;
  // A block announced by a count: the number of entries, each walked as the
  // block (null: one block when announced); the `after` rule runs once, after
  // the last entry.
  int (*entries)(const Ctx& ctx) noexcept = nullptr;
  // The bytes that must be left before each entry's identifier is tested
  // (null: no such test); fewer record `too_short_code` (kNoCode: the missing
  // code) and end the check. Takes the CheckState for RecordFlags 1, under
  // which a block with a shortened form needs only its minimum.
  int (*least_bytes)(const CheckState& st, const Ctx& ctx) noexcept = nullptr;
  int too_short_code = kNoCode;
};

// The chain step of a block of fixed length: its check, then its length.
// Check takes the block, the remaining bytes and the record's context.
template <auto Check, int Length, class Ctx>
int walk_fixed_block(CheckState& st, const char* block, int remaining, Ctx& ctx, int* block_length) noexcept {
  *block_length = Length;
  return Check(st, block, remaining, ctx);
}

// One step of the walk, the step `I` of the table `Steps`: when the fixed part
// announces the block (as many entries as a counted step's `entries` says,
// each first tested for the step's least bytes), it must stand at the
// position, is checked, and moves the position and the length argument on by
// its full length (also after the block's own length error). A block not announced is passed over, unless the
// step has a must-not code that applies and the block's identifier stands at
// the position. Answers false when a missing block, a block that must not be
// there or the ninth error ends the check. The step is a constant, so the
// test whether the block is announced and the block check are direct calls
// the compiler can inline, and a step without a must-not code tests nothing
// for an unannounced block. Whether a step has one of its optional rules is a
// plain test that the optimiser folds, not an `if constexpr`: g++'s null
// sanitizer lets no function's address count as a constant known to be
// non-null, so such a test would not compile in its sanitizer build.
template <const auto& Steps, std::size_t I, typename Ctx>
bool walk_step(CheckState& st, RecordArg& arg, ChainCursor& chain, Ctx& ctx) noexcept {
  constexpr const ChainStep<Ctx>& step = Steps[I];
  if (!step.present(ctx)) {
    if constexpr (step.must_not_code != kNoCode) {
      bool applies = true;
      if (step.must_not_applies != nullptr) applies = step.must_not_applies(ctx);
      if (applies && starts_with_block_id(step.id, chain.here(), chain.remaining())) {
        record_error(st, step.must_not_code);
        return false;
      }
    }
    return true;
  }
  int entries = 1;
  if (step.entries != nullptr) entries = step.entries(ctx);
  for (int i = 0; i < entries; ++i) {
    const char* here = chain.here();
    const int remaining = chain.remaining();
    if (step.least_bytes != nullptr) {
      if (remaining < step.least_bytes(st, ctx)) {
        record_error(st, step.too_short_code == kNoCode ? step.missing_code : step.too_short_code);
        return false;
      }
    }
    if (!starts_with_block_id(step.id, here, remaining)) {
      record_error(st, step.missing_code);
      return false;
    }
    int block_length = 0;
    if (step.check(st, here, remaining, ctx, &block_length) == kMaxErrors) return false;
    arg.add_length(block_length);
    chain.advance(block_length);
  }
  if (step.after != nullptr) return step.after(st, ctx) != kMaxErrors;
  return true;
}

// Walks a record type's chain (a constexpr table of ChainSteps), step after
// step. Answers true when the record check goes on to its DBFE blocks and
// tail, false when a missing block or the ninth error ended it.
//
//   if (!walk_chain<kDsmeChain>(st, arg, chain, c)) return st.count;
template <const auto& Steps, typename Ctx>
bool walk_chain(CheckState& st, RecordArg& arg, ChainCursor& chain, Ctx& ctx) noexcept {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (walk_step<Steps, I>(st, arg, chain, ctx) && ...);
  }(std::make_index_sequence<std::size(Steps)>{});
}

// ---- counted groups without block identifiers ---------------------------------------

// How walk_counted_groups treats the groups' lengths. The defaults are its
// plain walk; records whose counted entries the given length may cut short
// (the registrations, months and values of RV-BEA) set all three.
struct CountedWalk {
  int needed = 0;                  // bytes of the given length a group must hold...
  int short_code = -1;             // ...else this code is recorded first (-1: none) and the group still judged
  bool length_up_front = false;    // the length written back grows by all `count` groups before the first
};

// Walks `count` groups of `Size` bytes that stand one behind the other from
// the cursor's position, as records announce them by a count field (the
// addresses and employment sites of an A1 application): each group is read
// through a PaddedView of its size, so that a group past the given length
// reads as blanks and nothing beyond the given length is read, and is judged
// by check(st, view, number), `number` counting from `first_number`. Each
// walked group moves the cursor and raises the length written back by
// `Size` (by default as it is walked; with `how.length_up_front` all of them
// at once, so that the ninth error does not shorten it). A group of which
// fewer than `how.needed` bytes remain records `how.short_code` first.
// Answers the count, 9 when the ninth error ended a group's check.
template <int Size, class Check>
int walk_counted_groups(CheckState& st, RecordArg& arg, ChainCursor& cursor, int count, int first_number,
                        Check&& check, CountedWalk how = {}) noexcept {
  if (how.length_up_front && count > 0) arg.add_length(count * Size);
  for (int i = 0; i < count; ++i) {
    if (how.short_code >= 0 && cursor.remaining() < how.needed && record_error(st, how.short_code) == kMaxErrors)
      return kMaxErrors;
    const PaddedView<Size> group(cursor.here(), cursor.remaining());
    if (!how.length_up_front) arg.add_length(Size);
    cursor.advance(Size);
    if (check(st, group, first_number + i) == kMaxErrors) return kMaxErrors;
  }
  return st.count;
}

// A section of `Size` bytes of the fixed layout between counted groups: read
// through a PaddedView of its size at the cursor's position and judged by
// check(st, view); the cursor moves on by `Size` (the section is part of the
// record's fixed length, so the length written back stays). Answers what
// the check answers.
template <int Size, class Check>
int walk_section(CheckState& st, ChainCursor& cursor, Check&& check) noexcept {
  const PaddedView<Size> section(cursor.here(), cursor.remaining());
  cursor.advance(Size);
  return check(st, section);
}

// The four frame checks of a procedure, each a call of the kit with the
// module's own profiles: expanded in the module's namespace after the
// definitions of kVoszProfile, kDskoProfile, kNcszProfile and kDbfeCodes.
//   TVR_DEFINE_FRAME_CHECKS(dua)
#define TVR_DEFINE_FRAME_CHECKS(procedure)                                                                  \
  int check_##procedure##_vosz(CheckState& st, const char* record, int* length, int* sender_kind,         \
                               char* summary, const char* timestamp) noexcept {                            \
    return check_vosz(st, kVoszProfile, record, length, sender_kind, summary, timestamp);                  \
  }                                                                                                         \
  int check_##procedure##_dsko(CheckState& st, const char* record, int* length, int sender_kind,          \
                               const char* summary, const char* timestamp) noexcept {                      \
    return check_dsko(st, kDskoProfile, kDbfeCodes, record, length, sender_kind, summary, timestamp);     \
  }                                                                                                         \
  int check_##procedure##_ncsz(CheckState& st, const char* record, int* length, const char* summary,      \
                               int record_count) noexcept {                                                \
    return check_ncsz(st, kNcszProfile, record, length, summary, record_count);                            \
  }                                                                                                         \
  int check_##procedure##_dbfe(CheckState& st, const char* block, int remaining) noexcept {                \
    return check_dbfe(st, kDbfeCodes, block, remaining);                                                    \
  }

}  // namespace tvr

#endif
