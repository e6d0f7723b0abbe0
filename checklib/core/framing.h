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

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr {

inline constexpr int kVoszLength = 105;
inline constexpr int kDskoLength = 415;
inline constexpr int kDskoMinimum = 341;
inline constexpr int kNcszLength = 63;
inline constexpr int kDbfeBlockLength = 76;
inline constexpr int kVoszSummaryLength = 49;
inline constexpr int kDasbvReceiver = 17625773;  // receiver that puts an unlisted marker in DASBV mode
inline constexpr int kTestAcceptanceOffice1 = 99300001;
inline constexpr int kTestAcceptanceOffice2 = 99300222;
inline constexpr int kANumberDate = 20180101;    // from this processing date "A" sender numbers count

// An error number that a procedure does not have.
inline constexpr int kNoCode = -1;

// ---- length rules ---------------------------------------------------------------

// The length rules of a record's fixed part. `full` is the type's length,
// `minimum` the least a record may hold with RecordFlags 1 (equal to `full`
// when there is no shortened form). With `surplus_needs_flag_2` a longer record
// (a frame record) is refused without RecordFlags 2; a data record's extra bytes
// are its blocks. Writes `full` back whenever the given (non-negative) length
// differs; records `code` and answers false when the check is to end.
bool check_record_length(CheckState& st, const RecordArg& arg, int full, int minimum,
                         bool surplus_needs_flag_2, int code) noexcept;

// The bytes from `position` on: none, or with RecordFlags 2 blanks only;
// otherwise records `code` and answers false (the check ends).
bool check_surplus(CheckState& st, const RecordArg& arg, int position, int code) noexcept;

// ---- sender and receiver numbers -----------------------------------------------

// A 15-byte sender or receiver number field: 8 characters, 7 blanks.
struct NumberField {
  int value;        // parse_sender_number of the 8 characters, -1 unreadable
  bool a_number;    // from 20180101: the field begins with "A" (checked by check_a_number)
  bool tail_blank;  // the 7 bytes after the number are blank

  bool readable() const noexcept { return value >= 0; }
};
NumberField read_number_field(const char* field, int date) noexcept;

// The number field is a valid establishment number: check_a_number for an A
// number, else check_betriebsnummer (mode 1, no date).
bool number_field_valid(const NumberField& number) noexcept;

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

// What the sender and receiver hooks see of the header.
struct VoszContext {
  const PaddedView<kVoszLength>& rec;
  int sender_kind;
  bool dasbv;  // DEUEV: the file is in DASBV mode
  int date;
  int time;
  int flags;
};

struct VoszProfile {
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
};

// The VOSZ check: length, KENNUNG, VFMM (SenderKind and VoszSummary written
// after these two tests), sender, receiver, creation date, file number,
// version, surplus.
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
  int reserve;               // "DSKO900"
  int length;                // "DSKO910"
};

// The state of one DSKO check that the hooks read and fill.
struct DskoContext {
  const PaddedView<kDskoLength>& rec;
  int sender_kind;
  const char* summary;  // VoszSummary or null
  int date;
  int time;
  int flags;
  int charset;
  bool dasbv = false;     // DEUEV: SenderKind 55 or 59
  int version = -1;       // VERSIONS-NR as a number, -1 not numeric
  int fehler_kennz = 0;   // FEHLER-KENNZ as read (0 when refused)
  int fehler_anzahl = 0;  // FEHLER-ANZAHL as read (0 when refused)
};

using DskoHook = int (*)(CheckState& st, DskoContext& ctx) noexcept;

struct DskoProfile {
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
  // kDskoOldMinimum bytes: the older versions hold bytes 341-411 as fields.
  bool (*needs_old_minimum)(int version) noexcept;
};

inline constexpr int kDskoOldMinimum = 412;

// ---- DBFE blocks inside records ------------------------------------------------

struct DbfeCodes {
  int kennung;  // "DBFE001 KENNUNG ungleich DBFE"
  int length;   // "DBFE910 Gesamtlaenge DBFE falsch"
};

// One DBFE block at `block` with `remaining` bytes from its start: with at
// least 76 bytes (or 11 with RecordFlags 1) its identifier must be "DBFE";
// with fewer the length error. Answers the count, 9 at the ninth error.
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
  int creation_not_numeric;   // "NCSZv45"
  int file_number;            // "NCSZv50"
  int file_number_not_numeric;  // "NCSZv55"
  int count;                  // "NCSZv60"
  int count_not_numeric;      // "NCSZv65"
  int version_value;          // "NCSZv70"
  int version_not_numeric;    // "NCSZv75"
  int length;                 // "NCSZv99"
};

// The NCSZ check: length, KENNUNG, the header fields against the VoszSummary
// (when given), ANZAHL-SAETZE against the caller's count (unless 0), version,
// surplus. The processing date plays no part.
int check_ncsz(CheckState& st, const NcszCodes& codes, const char* record, int* length,
               const char* summary, int record_count) noexcept;

// ---- data blocks -----------------------------------------------------------------------

// The length test that opens every block check: fewer than `full` bytes
// without RecordFlags 1, or fewer than `minimum`, records `code` (the block's
// "910") and answers false: the block check ends, and the walk moves on by the
// block's full length.
bool check_block_length(CheckState& st, int remaining, int full, int minimum, int code) noexcept;

// ---- data records: the DataBlockChain ------------------------------------------

// The DBFE blocks behind a data record's blocks and the bytes left over:
// with FEHLER-KENNZ 0 or less a "DBFE" at the position is the total-length
// error; with FEHLER-KENNZ and FEHLER-ANZAHL above 0 that many DBFE blocks are
// walked (each adding 76 to the length argument); then the tail must be empty
// or, with RecordFlags 2, blank. The total-length error ends the check.
int check_dbfe_blocks_and_tail(CheckState& st, const RecordArg& arg, ChainCursor& chain,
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
};

// Walks the chain: each announced block must stand at the position, is
// checked, and moves the position and the length argument on by its full
// length (also after the block's own length error). Answers true when the
// record check goes on to its DBFE blocks and tail, false when a missing block
// or the ninth error ended it.
template <typename Ctx, int N>
bool walk_chain(CheckState& st, const RecordArg& arg, ChainCursor& chain,
                const ChainStep<Ctx> (&steps)[N], Ctx& ctx) noexcept {
  for (const ChainStep<Ctx>& step : steps) {
    if (!step.present(ctx)) continue;
    if (!starts_with_block_id(step.id, chain.here(), chain.remaining())) {
      record_error(st, step.missing_code);
      return false;
    }
    int block_length = 0;
    if (step.check(st, chain.here(), chain.remaining(), ctx, &block_length) == kMaxErrors) return false;
    arg.add_length(block_length);
    chain.advance(block_length);
    if (step.after && step.after(st, ctx) == kMaxErrors) return false;
  }
  return true;
}

}  // namespace tvr

#endif
