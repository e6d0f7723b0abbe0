// tvrdtval-check: checks a record file record by record through the library's
// exports, the way a calling program does, and prints each record's errors.
//
//   tvrdtval-check --procedure NAME [--timestamp YYYYMMDDhhmmss] [--flags N]
//                  [--charset N] FILE
//   tvrdtval-check --xml FILE [--timestamp YYYYMMDDhhmmss] [--flags N]
//
// The file holds one record per line (LF or CR LF, ISO 8859-1 or code page 850
// bytes) and is read one record at a time, so memory stays the same for a file
// of any size. A line without bytes is no record; an end-of-file byte (0x1A) as
// the very last byte is no part of any record. A file that begins with a UTF-8
// byte-order mark is UTF-8: each line is converted into the charset of the run
// before its check, and a line that cannot be (no UTF-8, or a character the
// charset lacks) is a file error that goes to no check but still counts as a
// record for the trailer. A CR alone ends no record; the caller says so where
// a line holds one. FILE "-" is standard input.
//
// A file of most procedures runs from its header record (VOSZ) to its trailer
// record (NCSZ). The header hands its SenderKind and VoszSummary on to the
// later checks of its file; the trailer is checked against the number of
// records between the header and the trailer (the communication record and the
// data records), as the senders count them. In the procedures with a control
// sum (BNA, BNZ) the caller adds up the totals that the file's statements hand back
// and passes the sum to the trailer, which compares it with its own. When the
// header check hands back nothing (its record is too short or too long), the
// caller says so once and checks the records up to the next header without
// them. A file that ends, or meets the next header, before its trailer, and a
// record after a trailer that no header follows, are file errors of their own.
// A procedure without header and trailer (SOKA-BAU) checks the whole file on
// one CheckHandle, which keeps the file's counts, totals and keys from report
// to report: the caller creates it with the charset, flags and timestamp,
// checks each report through the export its name (the first five bytes)
// picks, and frees it at the end.
//
// A header whose procedure marker (VFMM) the procedure does not list gets a
// line naming the procedures whose header check takes it.
//
// With --xml the file is one XML message of the A1 or RV-BEA procedure (a
// file that is missing or no regular file is refused first; standard input is
// kept in a named temporary file for the call), checked whole in one call
// (tvr_dtval_xml_check) into a handle of a fixed error capacity; the caller
// then prints the call's status and message and every error entry with the
// identification of its record, and says when the list was full. Its exit
// status: 0 for status 0 without entries, 1 with entries, 2 for any other
// status.
//
// Exit status: 0 when every record passed, 1 when any record or file has
// errors, 2 on a usage error, when the file cannot be checked at all (missing,
// a directory, empty, or holding no record of the procedure) or when the report
// cannot be written.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

#include "tvrdtval.h"

namespace {

constexpr const char* kProgram = "tvrdtval-check";
constexpr int kExitPassed = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

// No record of any procedure comes near this; a longer line is reported as an
// error of its own instead of being held in memory.
constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
// No header record comes near this.
constexpr int kMaxHeaderBytes = 4096;

// ---- the procedures and their exports ---------------------------------------

// The export shapes are the public header's RecordCheckFn, HeaderCheckFn,
// TrailerCheckFn and HandleRecordCheckFn, and for the procedures with a
// control sum SumRecordCheckFn and TrailerCheckWithSumFn.

// A data record's check, by its identifier (four bytes, or a SOKA-BAU report's
// five): an ordinary record check, one that hands back the record's total
// (sum_check), or one that checks on a handle.
struct RecordEntry {
  const char* id;
  RecordCheckFn check;
  SumRecordCheckFn sum_check;
  HandleRecordCheckFn handle_check;
};

// One procedure: its header and trailer checks and its data-record checks by
// identifier. A procedure without a header (and trailer) checks its records
// on a handle.
struct Procedure {
  const char* name;
  const char* title;
  int entry_width;
  const char* header_id;
  HeaderCheckFn header;
  const char* trailer_id;
  TrailerCheckFn trailer;
  TrailerCheckWithSumFn trailer_with_sum;  // instead of trailer: the control sum as well
  const RecordEntry* records;
  std::size_t record_count;

  bool checks_on_handle() const { return header == nullptr; }
};

// The header and trailer exports of a procedure and its DbfeBlock width.
struct FrameExports {
  const char* header_id = nullptr;
  HeaderCheckFn header = nullptr;
  const char* trailer_id = nullptr;
  TrailerCheckFn trailer = nullptr;
  TrailerCheckWithSumFn trailer_with_sum = nullptr;
  int entry_width = 0;
};

// Each procedure's tables, expanded from its export list (exports.def) by
// procedure_exports.inc: kRecords, one entry per data-record export, and
// kFrame. Nothing else in this file names an export.
#define TVR_PROCEDURE_EXPORTS "insured/dua/exports.def"
#define TVR_PROCEDURE_TABLES dua_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "insured/eel/exports.def"
#define TVR_PROCEDURE_TABLES eel_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "audit/dguv/exports.def"
#define TVR_PROCEDURE_TABLES dguv_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "insured/zav/exports.def"
#define TVR_PROCEDURE_TABLES zav_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "audit/sokabau/exports.def"
#define TVR_PROCEDURE_TABLES sokabau_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "insured/elena/exports.def"
#define TVR_PROCEDURE_TABLES elena_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "insured/ksk/exports.def"
#define TVR_PROCEDURE_TABLES ksk_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "employer/bna/exports.def"
#define TVR_PROCEDURE_TABLES bna_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "employer/bnz/exports.def"
#define TVR_PROCEDURE_TABLES bnz_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "certificates/a1/exports.def"
#define TVR_PROCEDURE_TABLES a1_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "employer/aag/exports.def"
#define TVR_PROCEDURE_TABLES aag_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "employer/alg/exports.def"
#define TVR_PROCEDURE_TABLES alg_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "employer/bea/exports.def"
#define TVR_PROCEDURE_TABLES bea_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "audit/eubp/exports.def"
#define TVR_PROCEDURE_TABLES eubp_exports
#include "procedure_exports.inc"
#define TVR_PROCEDURE_EXPORTS "certificates/rvbea/exports.def"
#define TVR_PROCEDURE_TABLES rvbea_exports
#include "procedure_exports.inc"

template <std::size_t N>
constexpr Procedure procedure(const char* name, const char* title, const FrameExports& frame,
                              const RecordEntry (&records)[N]) {
  return {name, title, frame.entry_width, frame.header_id, frame.header, frame.trailer_id, frame.trailer,
          frame.trailer_with_sum, records, N};
}

// The procedure table: one row per procedure.
constexpr Procedure kProcedures[] = {
    procedure("dua", "DEUEV", dua_exports::kFrame, dua_exports::kRecords),
    procedure("eel", "EEL", eel_exports::kFrame, eel_exports::kRecords),
    procedure("dguv", "DGUV", dguv_exports::kFrame, dguv_exports::kRecords),
    procedure("zav", "ZAV", zav_exports::kFrame, zav_exports::kRecords),
    procedure("sokabau", "SOKA-BAU", sokabau_exports::kFrame, sokabau_exports::kRecords),
    procedure("elena", "ELENA", elena_exports::kFrame, elena_exports::kRecords),
    procedure("ksk", "KSK", ksk_exports::kFrame, ksk_exports::kRecords),
    procedure("bna", "BNA", bna_exports::kFrame, bna_exports::kRecords),
    procedure("bnz", "BNZ", bnz_exports::kFrame, bnz_exports::kRecords),
    procedure("a1", "A1", a1_exports::kFrame, a1_exports::kRecords),
    procedure("aag", "AAG", aag_exports::kFrame, aag_exports::kRecords),
    procedure("alg", "ALG", alg_exports::kFrame, alg_exports::kRecords),
    procedure("bea", "BEA", bea_exports::kFrame, bea_exports::kRecords),
    procedure("eubp", "euBP", eubp_exports::kFrame, eubp_exports::kRecords),
    procedure("rvbea", "RV-BEA", rvbea_exports::kFrame, rvbea_exports::kRecords),
};

const Procedure* find_procedure(const char* name) {
  for (const Procedure& p : kProcedures)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

// The record begins with the identifier (none: no record does).
bool same_id(const char* id, const char* bytes, std::size_t size) {
  if (!id) return false;
  const std::size_t id_size = std::strlen(id);
  return size >= id_size && std::memcmp(id, bytes, id_size) == 0;
}

// The data-record entry of the record's identifier, or null.
const RecordEntry* find_record_entry(const Procedure& p, const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < p.record_count; ++i)
    if (same_id(p.records[i].id, bytes, size)) return &p.records[i];
  return nullptr;
}

bool is_procedure_record(const Procedure& p, const char* bytes, std::size_t size) {
  return same_id(p.header_id, bytes, size) || same_id(p.trailer_id, bytes, size) ||
         find_record_entry(p, bytes, size) != nullptr;
}

// The columns of a record's identifier in the report: those of the
// procedure's longest one.
std::size_t id_columns(const Procedure& p) {
  std::size_t columns = 4;
  for (std::size_t i = 0; i < p.record_count; ++i) {
    const std::size_t size = std::strlen(p.records[i].id);
    if (size > columns) columns = size;
  }
  return columns;
}

// Writes the procedure's record identifiers, header first and trailer last.
void print_record_ids(FILE* out, const Procedure& p) {
  const char* separator = "";
  if (p.header_id) {
    std::fprintf(out, "%s", p.header_id);
    separator = ", ";
  }
  for (std::size_t i = 0; i < p.record_count; ++i) {
    std::fprintf(out, "%s%s", separator, p.records[i].id);
    separator = ", ";
  }
  if (p.trailer_id) std::fprintf(out, ", %s", p.trailer_id);
}

// ---- messages ------------------------------------------------------------------

void print_help() {
  std::printf(
      "usage: %s --procedure NAME [--timestamp YYYYMMDDhhmmss] [--flags N] [--charset N] FILE\n"
      "       %s --xml FILE [--timestamp YYYYMMDDhhmmss] [--flags N]\n"
      "\n"
      "Checks a record file, one record per line (LF or CR LF; a CR alone ends no\n"
      "record), record by record through the tvrdtval library and prints each\n"
      "record's errors, then a summary. FILE - reads standard input (with --xml as\n"
      "well). Lines without bytes are no records; an end-of-file byte (0x1A) as the\n"
      "last byte is passed over.\n"
      "A file that begins with a UTF-8 byte-order mark is read as UTF-8: each line is\n"
      "converted into the charset of --charset before its check. A line that is no\n"
      "UTF-8 or holds a character that the charset lacks goes to no check: it is a\n"
      "file error, named by its line and byte, and still a record for the trailer's\n"
      "count. A file without the mark goes to the checks byte for byte.\n"
      "\n"
      "A file runs from its header record to its trailer record; the trailer's record\n"
      "count is compared with the number of records between the two (the\n"
      "communication record and the data records, without header and trailer).\n"
      "BNA, BNZ: the caller adds up the totals that the statements hand back and passes\n"
      "the sum to the trailer, which compares it with its control sum.\n"
      "A file that ends, or meets the next header, before its trailer and a record\n"
      "after a trailer without a new header are file errors. A header whose procedure\n"
      "marker (VFMM) the procedure does not list, but others do, is followed by a line\n"
      "naming those procedures. A procedure without header and trailer (sokabau)\n"
      "checks the file's reports in order on one check handle, which keeps the\n"
      "file's counts, totals and keys from report to report.\n"
      "\n"
      "--xml checks one XML message file of the A1 or RV-BEA procedure in one call and\n"
      "prints the call's status and message, then each error with its record's\n"
      "identification.\n"
      "\n"
      "procedures:\n",
      kProgram, kProgram);
  int name_columns = 0;
  for (const Procedure& p : kProcedures)
    name_columns = std::max(name_columns, static_cast<int>(std::strlen(p.name)));
  for (const Procedure& p : kProcedures) {
    std::printf("  %-*s %s: ", name_columns, p.name, p.title);
    print_record_ids(stdout, p);
    std::printf("\n");
  }
  std::printf(
      "\n"
      "options (also as --name=value):\n"
      "  --procedure NAME    the reporting procedure of the file (required without --xml)\n"
      "  --xml FILE          check FILE as an XML message (A1, RV-BEA) instead of a\n"
      "                      record file; takes no --procedure and no --charset\n"
      "  --timestamp YYYYMMDDhhmmss\n"
      "                      processing date and time, 14 digits; without it the\n"
      "                      local date and time when the caller starts (now)\n"
      "  --flags N           RecordFlags, 0 to 127, decimal or 0x hexadecimal (default 0):\n"
      "                      1 shorter records, 2 blank bytes after a record, 4 test mode,\n"
      "                      8 hazard-tariff position (DEUEV), 16 SOKA-BAU approval\n"
      "                      receiver, 32 SOKA-BAU reports with errors out of the totals,\n"
      "                      64 BNA/BNZ sums (2012 forms: add up and compare the amounts)\n"
      "  --charset N         1 ISO 8859-1 (default), 2 code page 850: the charset of the\n"
      "                      records (of a UTF-8 file: the one its lines are converted into)\n"
      "  --help              this text\n"
      "\n"
      "exit status:\n"
      "  0  every record passed\n"
      "  1  errors found in at least one record or file\n"
      "  2  usage or input error: unknown option or procedure, malformed value,\n"
      "     file missing, a directory, empty, or holding no record of the procedure;\n"
      "     with --xml any status but 0; or the report could not be written\n");
}

// A usage error points to --help after its message; an input error does not.
enum class Refusal { usage, input };

// Writes the program's name and the message to standard error; returns the
// exit status of both kinds.
[[gnu::format(printf, 2, 3)]] int refuse(Refusal kind, const char* format, ...) {
  std::fprintf(stderr, "%s: ", kProgram);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n");
  if (kind == Refusal::usage) std::fprintf(stderr, "Try '%s --help'.\n", kProgram);
  return kExitUsage;
}

// Flushes the report; a report that could not be written in full is exit
// status 2, whatever the records gave. write_error: the errno of a write that
// failed before, if known.
int finish_report(int status, int write_error = 0) {
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  const int error = !flushed ? errno : write_error != 0 ? write_error : EIO;
  return refuse(Refusal::input, "cannot write the report: %s", std::strerror(error));
}

// Bytes outside printable ASCII are shown as \xHH, a backslash as \\.
void print_escaped(const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\\')
      std::fputs("\\\\", stdout);
    else if (c >= 0x20 && c < 0x7f)
      std::putchar(c);
    else
      std::printf("\\x%02x", c);
  }
}

// "record N ID" with the identifier (the first `columns` bytes: four, or a
// SOKA-BAU report's five) escaped and padded to that many columns.
void print_record_label(long long number, const char* bytes, std::size_t size, std::size_t columns = 4) {
  const std::size_t id_size = size < columns ? size : columns;
  std::printf("record %lld ", number);
  print_escaped(bytes, id_size);
  for (std::size_t i = id_size; i < columns; ++i) std::putchar(' ');
}

// Prints the filled entries of the error buffer: code and text, blanks trimmed.
void print_errors(int count, const std::vector<char>& buffer, int width) {
  for (int i = 0; i < count && i < TVR_DBFE_ENTRIES; ++i) {
    const char* entry = buffer.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    int end = width;
    while (end > 4 && entry[end - 1] == ' ') --end;
    std::fputs("    ", stdout);
    print_escaped(entry + 4, static_cast<std::size_t>(end - 4));
    std::putchar('\n');
  }
}

// ---- option values ---------------------------------------------------------------

// A whole number in decimal, or hexadecimal after 0x, within [low, high].
bool parse_number(const char* text, long low, long high, int* out) {
  int base = 10;
  const char* digits = text;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    digits = text + 2;
  }
  if (*digits == '\0') return false;
  for (const char* c = digits; *c; ++c) {
    const bool ok = base == 10
                        ? (*c >= '0' && *c <= '9')
                        : ((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f') || (*c >= 'A' && *c <= 'F'));
    if (!ok) return false;
  }
  errno = 0;
  const long value = std::strtol(digits, nullptr, base);
  if (errno == ERANGE || value < low || value > high) return false;
  *out = static_cast<int>(value);
  return true;
}

int two_digits(const char* s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

// 14 digits YYYYMMDDhhmmss naming a real date (from the year 1850) and time.
bool valid_timestamp(const char* text) {
  if (std::strlen(text) != 14) return false;
  for (int i = 0; i < 14; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const int year = two_digits(text) * 100 + two_digits(text + 2);
  const int month = two_digits(text + 4);
  const int day = two_digits(text + 6);
  if (year < 1850 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days_in_month = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= days_in_month && two_digits(text + 8) <= 23 && two_digits(text + 10) <= 59 &&
         two_digits(text + 12) <= 59;
}

// ---- files stored in UTF-8 --------------------------------------------------------

// IBM code page 850: the Unicode character of each byte 0x80-0xFF (the bytes
// below 0x80 are ASCII).
constexpr char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0-B7
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8-CF
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0-D7
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8-DF
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0-E7
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8-EF
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0-F7
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

const char* charset_name(int charset) {
  return charset == TVR_CHARSET_LATIN1 ? "ISO 8859-1" : "code page 850";
}

// The character's byte in the charset of the run (CharsetId 1: ISO 8859-1,
// 2: code page 850), or -1 when the charset has none.
int charset_byte(char32_t character, int charset) {
  if (character < 0x80) return static_cast<int>(character);
  if (charset == TVR_CHARSET_LATIN1) return character <= 0xFF ? static_cast<int>(character) : -1;
  for (int i = 0; i < 128; ++i)
    if (kCp850[i] == character) return 0x80 + i;
  return -1;
}

// The lead bytes of the UTF-8 sequences of two to four bytes: the bytes
// they take, the value bits they carry and the least code point that needs
// that many (a smaller one there is an overlong form).
struct Utf8Lead {
  unsigned char low, high;
  std::size_t length;
  unsigned value_bits;
  char32_t least;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
};

// The UTF-8 character that begins at bytes[0] (size > 0): its length in bytes
// and, through character, its code point; 0 when the bytes there are no UTF-8
// (a continuation byte without its lead, a sequence cut short, an overlong
// form, a surrogate, or a code point above U+10FFFF).
std::size_t decode_utf8(const unsigned char* bytes, std::size_t size, char32_t* character) {
  const unsigned char lead = bytes[0];
  if (lead < 0x80) {
    *character = lead;
    return 1;
  }
  const Utf8Lead* kind = std::find_if(std::begin(kUtf8Leads), std::end(kUtf8Leads),
                                      [&](const Utf8Lead& k) { return lead >= k.low && lead <= k.high; });
  if (kind == std::end(kUtf8Leads) || size < kind->length) return 0;
  char32_t value = lead & kind->value_bits;
  for (std::size_t i = 1; i < kind->length; ++i) {
    if ((bytes[i] & 0xC0u) != 0x80u) return 0;
    value = (value << 6) | (bytes[i] & 0x3Fu);
  }
  if (value < kind->least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *character = value;
  return kind->length;
}

// Where a line of a UTF-8 file could not be converted into the run's charset.
struct ConversionFault {
  static constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
  std::size_t position = 0;       // the line's first byte that could not be converted, from 1
  unsigned char byte = 0;         // that byte
  char32_t character = kNotUtf8;  // the character it begins, which the charset lacks; kNotUtf8: no UTF-8
};

// Converts the UTF-8 bytes into the run's charset, one byte per character,
// into out (room for size bytes): true with the bytes written in *written,
// false with the fault.
bool convert_utf8(const char* in, std::size_t size, char* out, int charset, std::size_t* written,
                  ConversionFault* fault) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(in);
  *written = 0;
  for (std::size_t i = 0; i < size;) {
    char32_t character = 0;
    const std::size_t length = decode_utf8(bytes + i, size - i, &character);
    const int converted = length == 0 ? -1 : charset_byte(character, charset);
    if (converted < 0) {
      *fault = ConversionFault{i + 1, bytes[i], length == 0 ? ConversionFault::kNotUtf8 : character};
      return false;
    }
    out[(*written)++] = static_cast<char>(converted);
    i += length;
  }
  return true;
}

// ---- reading the file record by record --------------------------------------------

// Reads a file line by line through one fixed block, keeping at most
// kMaxRecordBytes of a line: memory does not grow with the file. A line is a
// record when it holds a byte after its CR LF or LF is removed; a UTF-8
// byte-order mark before the first line and an end-of-file byte (0x1A) that is
// the file's last byte belong to no record. A file that begins with the mark
// is UTF-8: each of its records is converted into the charset of the run
// before the caller sees it, and one that cannot be is handed over as it
// stands (unconvertible).
class RecordReader {
 public:
  enum class Result { record, too_long, unconvertible, end, failed };

  RecordReader(FILE* file, int charset)
      : file_(file),
        charset_(charset),
        block_(std::size_t{1} << 16),
        record_(kMaxRecordBytes + 2) {}  // and a CR and 0x1A

  // The next record. too_long: its line held more than kMaxRecordBytes
  // (full_size() tells how many); unconvertible: a line of a UTF-8 file that
  // is no UTF-8 or holds a character that the charset lacks (fault() tells
  // where), its bytes as they stand in the file.
  Result next() {
    for (;;) {
      const Result result = next_line();
      if (result != Result::record) return result;
      if (full_size_ > 0) return utf8_ ? convert() : result;
    }
  }

  const char* data() const { return record_.data(); }
  std::size_t size() const { return size_; }
  std::size_t full_size() const { return full_size_; }
  // The line number of the last record, counting every line of the file.
  long long line() const { return line_; }
  const ConversionFault& fault() const { return fault_; }
  // The CR bytes inside the last record's line: none ends a record, only an LF does.
  std::size_t lone_crs() const { return lone_crs_; }
  // An LF was read up to the end of the last record's line.
  bool lf_seen() const { return lf_seen_; }

 private:
  static constexpr char kEndOfFile = 0x1a;

  // The next line without its line end; a line without bytes is a record of
  // size 0 here.
  Result next_line() {
    size_ = 0;
    full_size_ = 0;
    lone_crs_ = 0;
    last_[0] = last_[1] = '\0';
    bool started = false;
    bool ended_by_newline = false;
    for (;;) {
      if (pos_ == end_) {
        if (at_end_) break;
        end_ = std::fread(block_.data(), 1, block_.size(), file_);
        pos_ = 0;
        if (end_ == 0) {
          if (std::ferror(file_)) return Result::failed;
          at_end_ = true;
          break;
        }
        if (first_block_) {
          first_block_ = false;
          if (end_ >= 3 && std::memcmp(block_.data(), "\xef\xbb\xbf", 3) == 0) {
            pos_ = 3;
            utf8_ = true;
            converted_.resize(record_.size());
          }
          if (pos_ == end_) continue;
        }
      }
      started = true;
      const char* start = block_.data() + pos_;
      const std::size_t available = end_ - pos_;
      const void* newline = std::memchr(start, '\n', available);
      const std::size_t take =
          newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : available;
      append(start, take);
      pos_ += take;
      if (newline) {
        ++pos_;
        ended_by_newline = true;
        lf_seen_ = true;
        break;
      }
    }
    if (!started) return Result::end;
    ++line_;
    // The file's last byte 0x1A ends it; it only stands on a line that the end
    // of the file ends. A line ending read after that is dropped too.
    if (!ended_by_newline && at_end_ && full_size_ > 0 && last_[1] == kEndOfFile) drop_last();
    if (full_size_ > 0 && last_[1] == '\r') {
      drop_last();
      --lone_crs_;
    }
    return full_size_ > kMaxRecordBytes ? Result::too_long : Result::record;
  }

  void append(const char* bytes, std::size_t count) {
    if (count == 0) return;
    const std::size_t room = record_.size() - size_;
    const std::size_t kept = count < room ? count : room;
    std::memcpy(record_.data() + size_, bytes, kept);
    size_ += kept;
    full_size_ += count;
    lone_crs_ += static_cast<std::size_t>(std::count(bytes, bytes + count, '\r'));
    last_[0] = count >= 2 ? bytes[count - 2] : last_[1];
    last_[1] = bytes[count - 1];
  }

  // Removes the line's last byte (a CR or the end-of-file byte).
  void drop_last() {
    if (size_ == full_size_) --size_;
    --full_size_;
    last_[1] = last_[0];
    last_[0] = '\0';
  }

  // The record of a UTF-8 file in the charset of the run: it takes the place
  // of the file's bytes, which stay when the line cannot be converted.
  Result convert() {
    std::size_t converted = 0;
    if (!convert_utf8(record_.data(), size_, converted_.data(), charset_, &converted, &fault_))
      return Result::unconvertible;
    record_.swap(converted_);
    size_ = converted;
    return Result::record;
  }

  FILE* file_;
  int charset_;
  std::vector<char> block_;
  std::vector<char> record_;
  std::vector<char> converted_;  // a UTF-8 file's record in the run's charset
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  bool first_block_ = true;
  bool utf8_ = false;  // the file began with the UTF-8 byte-order mark
  std::size_t size_ = 0;
  std::size_t full_size_ = 0;
  std::size_t lone_crs_ = 0;
  bool lf_seen_ = false;
  ConversionFault fault_;
  char last_[2] = {};  // the line's last two bytes, the last one at [1]
  long long line_ = 0;
};

// ---- checking a file -----------------------------------------------------------------

struct Options {
  const Procedure* procedure = nullptr;
  const char* path = nullptr;  // "-": standard input
  int flags = 0;
  int charset = TVR_CHARSET_LATIN1;
  char timestamp[15] = {};
};

// The input's name in messages.
const char* input_name(const Options& options) {
  return std::strcmp(options.path, "-") == 0 ? "standard input" : options.path;
}

struct Totals {
  long long records = 0;
  long long faulty = 0;
  long long errors = 0;
  long long file_errors = 0;  // files without a trailer, records that belong to no file
};

// Where the reading stands in the file structure, and what the current file's
// header check handed back for its later records.
struct FileState {
  enum class Place {
    before_header,  // no header yet (the start of the input): records are checked without one
    in_file,        // after a header, before its trailer
    after_trailer,  // a trailer ended the last file and no header followed yet
  };
  Place place = Place::before_header;
  long long header_record = 0;   // in_file: the record number of the header
  long long trailer_record = 0;  // after_trailer: the record number of the trailer
  long long between = 0;         // records since the header (or since the start)
  bool header_usable = false;    // the header check filled SenderKind and VoszSummary
  bool without_told = false;     // the caller said that records go without them
  int sender_kind = 0;
  char summary[TVR_VOSZ_SUMMARY_LEN] = {};
  double control_sum = 0.0;      // the totals that the file's statements handed back, added up
};

void tell_checked_without_header(FileState& file, long long record_number) {
  if (file.header_usable || file.without_told) return;
  std::printf(
      "no usable header record before record %lld: the records up to the next header are "
      "checked without SenderKind and VoszSummary\n",
      record_number);
  file.without_told = true;
}

// A file that ended (at the end of the input or at the next header) before
// its trailer.
void tell_missing_trailer(const FileState& file, long long last_record, Totals& totals) {
  std::printf("file ends without trailer record: header record %lld, last record %lld\n", file.header_record,
              last_record);
  ++totals.file_errors;
}

void report(long long number, const char* bytes, std::size_t size, int count, int length,
            const std::vector<char>& buffer, int width, std::size_t columns = 4) {
  print_record_label(number, bytes, size, columns);
  if (count == 0) {
    std::printf(": ok\n");
    return;
  }
  std::printf(": %d error%s", count, count == 1 ? "" : "s");
  if (length < 0 || static_cast<std::size_t>(length) != size) std::printf(" (length should be %d)", length);
  std::printf("\n");
  print_errors(count, buffer, width);
}

// One record as the reader gave it.
struct RecordLine {
  const char* bytes;
  std::size_t size;       // the bytes kept, at most kMaxRecordBytes and a few
  std::size_t full_size;  // the bytes of the line
  long long line;
  RecordReader::Result result;  // record, too_long or unconvertible
  const RecordReader& reader;   // unconvertible: where; the line's CR bytes

  // A line that goes to no check: too long, or a line of a UTF-8 file that
  // cannot be converted. It is still a record of its file, as the sender
  // counted it.
  bool unchecked() const { return result != RecordReader::Result::record; }
};

void add_to_totals(int count, Totals& totals) {
  if (count > 0) {
    ++totals.faulty;
    totals.errors += count;
  }
}

// Reports a line that goes to no check, after its label, and counts it: a
// line too long for any record as a record with an error, as it has always
// been counted; a line of a UTF-8 file that cannot be converted as a file
// error, since the file's encoding is at fault, not the record.
void report_unchecked(const Options& options, const RecordLine& rec, Totals& totals) {
  if (rec.result == RecordReader::Result::too_long) {
    std::printf(": line %lld has %zu bytes, more than the %zu that a record can have: not checked\n",
                rec.line, rec.full_size, kMaxRecordBytes);
    add_to_totals(1, totals);
    return;
  }
  const ConversionFault& fault = rec.reader.fault();
  if (fault.character == ConversionFault::kNotUtf8)
    std::printf(": line %lld is no UTF-8 from its byte %zu (0x%02x): not checked\n", rec.line, fault.position,
                fault.byte);
  else
    std::printf(": line %lld holds U+%04lX at its byte %zu, which %s cannot represent: not checked\n",
                rec.line, static_cast<unsigned long>(fault.character), fault.position,
                charset_name(options.charset));
  ++totals.file_errors;
}

// A CR that no LF follows ends no record: a file with CR-only line ends reads
// as one long record. Says so after the record whose line holds such CRs.
void tell_lone_crs(const RecordLine& rec) {
  const std::size_t crs = rec.reader.lone_crs();
  if (crs == 0) return;
  std::printf("    line %lld holds %zu CR byte%s%s: a CR alone ends no record (records end at LF or CR LF)\n",
              rec.line, crs, crs == 1 ? "" : "s",
              rec.reader.lf_seen() ? "" : " and the file no LF up to its end");
}

// Checks one report of a procedure that checks on a handle, through the
// export its name picks, and adds it to the totals. The handle carries the
// file's state from report to report.
void check_report_on_handle(const Options& options, const RecordLine& rec, CheckHandle* handle,
                            Totals& totals, std::vector<char>& buffer) {
  const Procedure& p = *options.procedure;
  const long long number = ++totals.records;
  const std::size_t columns = id_columns(p);
  const RecordEntry* entry = rec.unchecked() ? nullptr : find_record_entry(p, rec.bytes, rec.size);
  if (rec.unchecked()) {
    print_record_label(number, rec.bytes, rec.size, columns);
    report_unchecked(options, rec, totals);
  } else if (!entry) {
    print_record_label(number, rec.bytes, rec.size, columns);
    std::printf(": no check for this report name\n");
    add_to_totals(1, totals);
  } else {
    int length = static_cast<int>(rec.size);
    const int count = entry->handle_check(handle, rec.bytes, &length, buffer.data());
    report(number, rec.bytes, rec.size, count, length, buffer, p.entry_width, columns);
    add_to_totals(count, totals);
  }
}

// The procedure marker (VFMM) of a header record: five bytes behind the
// identifier of a VOSZ, the three letters and two blanks of a VOSX's.
void print_marker(const char* header_id, const char* bytes, std::size_t size) {
  const std::size_t offset = std::strcmp(header_id, "VOSX") == 0 ? 10 : 4;
  std::size_t end = std::min(size, offset + 5);
  while (end > offset && bytes[end - 1] == ' ') --end;
  print_escaped(bytes + offset, end > offset ? end - offset : 0);
}

// The SenderKind that procedure q's header check hands back for a header
// line, -1 for none. A line of another length than q's header is first
// fitted to the length that the check writes back (cut, or filled with
// blanks): here only its procedure marker counts.
int header_sender_kind(const Procedure& q, const Options& options, const char* bytes, std::size_t size) {
  std::vector<char> fitted;
  const char* record = bytes;
  int record_size = static_cast<int>(size);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int length = record_size;
    int sender_kind = -1;
    char summary[TVR_VOSZ_SUMMARY_LEN] = {};
    q.header(options.charset, options.flags, record, &length, nullptr, &sender_kind, summary,
             options.timestamp);
    if (sender_kind >= 0 || length <= 0 || length == record_size || length > kMaxHeaderBytes)
      return sender_kind;
    fitted.assign(static_cast<std::size_t>(length), ' ');
    std::memcpy(fitted.data(), bytes, std::min(size, fitted.size()));
    record = fitted.data();
    record_size = length;
  }
  return -1;
}

// A header that the run's procedure hands back no SenderKind for, or a header
// of another procedure's kind: when its procedure marker (VFMM) is not one
// that the run's procedure lists, names the procedures whose header check
// takes it (hands back a SenderKind for it), so that the user can pick the
// right --procedure.
void tell_marker_owners(const Options& options, const char* bytes, std::size_t size) {
  const Procedure& p = *options.procedure;
  if (same_id(p.header_id, bytes, size) && header_sender_kind(p, options, bytes, size) > 0) return;
  const Procedure* owners[std::size(kProcedures)] = {};
  std::size_t owner_count = 0;
  for (const Procedure& other : kProcedures)
    if (&other != &p && !other.checks_on_handle() && same_id(other.header_id, bytes, size) &&
        header_sender_kind(other, options, bytes, size) > 0)
      owners[owner_count++] = &other;
  if (owner_count == 0) return;
  std::printf("    procedure marker ");
  print_marker(owners[0]->header_id, bytes, size);
  std::printf(" belongs to --procedure ");
  for (std::size_t i = 0; i < owner_count; ++i)
    std::printf("%s%s", i == 0 ? "" : i + 1 == owner_count ? " and " : ", ", owners[i]->name);
  std::printf(", not to %s\n", p.name);
}

// Checks one record in its place in the file structure and adds it to the totals.
void check_record(const Options& options, const RecordLine& rec, FileState& file, Totals& totals,
                  std::vector<char>& buffer) {
  const Procedure& p = *options.procedure;
  const long long number = ++totals.records;
  const char* bytes = rec.bytes;
  const std::size_t size = rec.size;
  const bool is_header = !rec.unchecked() && same_id(p.header_id, bytes, size);
  const bool is_trailer = !rec.unchecked() && same_id(p.trailer_id, bytes, size);

  if (!is_header && file.place == FileState::Place::after_trailer) {
    print_record_label(number, bytes, size);
    std::printf(": belongs to no file (after the trailer record %lld, no header record since): not checked\n",
                file.trailer_record);
    ++totals.file_errors;
    return;
  }
  if (is_header && file.place == FileState::Place::in_file) tell_missing_trailer(file, number - 1, totals);

  int length = static_cast<int>(size);
  int count = 0;
  if (rec.unchecked()) {
    ++file.between;
    print_record_label(number, bytes, size);
    report_unchecked(options, rec, totals);
    return;
  }
  if (is_header) {
    file = FileState{};
    file.place = FileState::Place::in_file;
    file.header_record = number;
    file.sender_kind = -1;  // no header check hands back a negative SenderKind
    count = p.header(options.charset, options.flags, bytes, &length, buffer.data(), &file.sender_kind,
                     file.summary, options.timestamp);
    file.header_usable = file.sender_kind >= 0;
    if (!file.header_usable) file.sender_kind = 0;
    report(number, bytes, size, count, length, buffer, p.entry_width);
    if (file.sender_kind == 0) tell_marker_owners(options, bytes, size);
    if (!file.header_usable) {
      std::printf(
          "    the header check handed back no SenderKind and VoszSummary: the records up to the "
          "next header are checked without them\n");
      file.without_told = true;
    }
  } else if (is_trailer) {
    tell_checked_without_header(file, number);
    const int expected = file.between > INT_MAX ? INT_MAX : static_cast<int>(file.between);
    const char* summary = file.header_usable ? file.summary : nullptr;
    if (p.trailer_with_sum)
      count = p.trailer_with_sum(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind,
                                 summary, options.timestamp, expected, &file.control_sum);
    else
      count = p.trailer(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind, summary,
                        options.timestamp, expected);
    report(number, bytes, size, count, length, buffer, p.entry_width);
    file = FileState{};  // the trailer ends the file
    file.place = FileState::Place::after_trailer;
    file.trailer_record = number;
  } else if (const RecordEntry* entry = find_record_entry(p, bytes, size)) {
    ++file.between;
    tell_checked_without_header(file, number);
    const char* summary = file.header_usable ? file.summary : nullptr;
    if (entry->sum_check) {
      // A statement hands back its total; the file's totals add up to the trailer's control sum.
      double total = 0.0;
      count = entry->sum_check(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind,
                               summary, options.timestamp, &total);
      file.control_sum += total;
    } else {
      count = entry->check(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind,
                           summary, options.timestamp);
    }
    report(number, bytes, size, count, length, buffer, p.entry_width);
  } else {
    ++file.between;
    print_record_label(number, bytes, size);
    std::printf(": no check for this record identifier\n");
    tell_marker_owners(options, bytes, size);
    count = 1;
  }
  add_to_totals(count, totals);
}

// Standard input cannot be kept in a temporary file (errno tells why).
int refuse_keeping_standard_input() {
  return refuse(Refusal::input, "cannot keep standard input in a temporary file: %s", std::strerror(errno));
}

// Copies standard input to the file `copy` (from its start): false, after
// refusing with the reason and the exit status in *status, when it cannot.
bool keep_standard_input(FILE* copy, int* status) {
  std::vector<char> block(std::size_t{1} << 16);
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), stdin);
    if (got > 0 && std::fwrite(block.data(), 1, got, copy) != got) break;
    if (got < block.size()) {
      if (std::ferror(stdin)) {
        *status = refuse(Refusal::input, "cannot read standard input: %s", std::strerror(errno));
        return false;
      }
      if (std::fflush(copy) == 0) return true;
      break;
    }
  }
  *status = refuse_keeping_standard_input();
  return false;
}

// The named file opened for reading; null, after refusing with its name and
// the system's reason, when it is missing, unreadable, a directory or no
// regular file. what: the kind of file it should be ("a record file").
FILE* open_named_file(const char* path, const char* what, int* status) {
  struct stat info {};
  if (::stat(path, &info) != 0) {
    *status = refuse(Refusal::input, "cannot open %s: %s", path, std::strerror(errno));
    return nullptr;
  }
  if (S_ISDIR(info.st_mode)) {
    *status = refuse(Refusal::input, "%s is a directory, not %s", path, what);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    *status = refuse(Refusal::input, "%s is not a regular file", path);
    return nullptr;
  }
  FILE* file = std::fopen(path, "rb");
  if (!file) *status = refuse(Refusal::input, "cannot open %s: %s", path, std::strerror(errno));
  return file;
}

// The input to check: the file opened for reading, or standard input.
// Standard input that is no regular file (a pipe, a terminal) is first copied
// to a temporary file, since the file is read twice. Null, with the exit
// status, when there is nothing to read.
FILE* open_record_file(const Options& options, int* status) {
  if (std::strcmp(options.path, "-") != 0) return open_named_file(options.path, "a record file", status);
  struct stat info {};
  if (::fstat(fileno(stdin), &info) == 0 && S_ISREG(info.st_mode)) return stdin;
  FILE* copy = std::tmpfile();
  if (!copy) {
    *status = refuse_keeping_standard_input();
    return nullptr;
  }
  if (!keep_standard_input(copy, status)) {
    std::fclose(copy);
    return nullptr;
  }
  std::rewind(copy);
  return copy;
}

// Reads up to the first record of the procedure (or a line too long to be
// one, which is reported): false (with the exit status) when the file is
// empty, unreadable or holds none.
bool has_procedure_record(FILE* file, const Options& options, int* status) {
  RecordReader reader(file, options.charset);
  bool any_byte = false;
  for (;;) {
    const RecordReader::Result result = reader.next();
    if (result == RecordReader::Result::failed) {
      *status = refuse(Refusal::input, "cannot read %s: %s", input_name(options), std::strerror(errno));
      return false;
    }
    if (reader.line() > 0) any_byte = true;
    if (result == RecordReader::Result::end) break;
    // A line of a UTF-8 file that cannot be converted counts by its identifier as it stands.
    if (result == RecordReader::Result::too_long ||
        is_procedure_record(*options.procedure, reader.data(), reader.size()))
      return true;
  }
  if (!any_byte) {
    *status = refuse(Refusal::input, "%s is empty", input_name(options));
    return false;
  }
  std::fprintf(stderr, "%s: %s holds no record of procedure %s (", kProgram, input_name(options),
               options.procedure->name);
  print_record_ids(stderr, *options.procedure);
  std::fprintf(stderr, ")\n");
  *status = kExitUsage;
  return false;
}

int check_file(const Options& options) {
  int status = kExitPassed;
  FILE* file = open_record_file(options, &status);
  if (!file) return status;
  const bool is_stdin = file == stdin;
  const auto close = [&] {
    if (!is_stdin) std::fclose(file);
  };
  const off_t start = ::ftello(file);
  if (!has_procedure_record(file, options, &status)) {
    close();
    return status;
  }
  if (start < 0 || ::fseeko(file, start, SEEK_SET) != 0) {
    status = refuse(Refusal::input, "cannot read %s again: %s", input_name(options), std::strerror(errno));
    close();
    return status;
  }

  // A procedure that checks on a handle: one for the whole file.
  CheckHandle* handle = nullptr;
  if (options.procedure->checks_on_handle()) {
    char message[TVR_INIT_MESSAGE_LEN] = {};
    handle = tvr_dtval_init(options.charset, options.flags, options.timestamp, 1, 0, message);
    if (!handle) {
      status = refuse(Refusal::input, "cannot create the check handle: %s", message);
      close();
      return status;
    }
  }
  const auto release = [&] {
    tvr_dtval_cleanup(handle);
    close();
  };

  const int width = options.procedure->entry_width;
  std::vector<char> buffer(static_cast<std::size_t>(TVR_DBFE_ENTRIES) * static_cast<std::size_t>(width));
  RecordReader reader(file, options.charset);
  FileState state;
  Totals totals;
  int write_error = 0;
  for (;;) {
    const RecordReader::Result result = reader.next();
    if (result == RecordReader::Result::end) break;
    if (result == RecordReader::Result::failed) {
      std::fflush(stdout);
      status = refuse(Refusal::input, "cannot read %s after record %lld: %s", input_name(options),
                      totals.records, std::strerror(errno));
      release();
      return status;
    }
    const RecordLine rec{reader.data(), reader.size(), reader.full_size(), reader.line(), result, reader};
    if (handle)
      check_report_on_handle(options, rec, handle, totals, buffer);
    else
      check_record(options, rec, state, totals, buffer);
    tell_lone_crs(rec);
    if (std::ferror(stdout)) {  // the report cannot be written: no use checking on
      write_error = errno;
      break;
    }
  }
  release();
  if (state.place == FileState::Place::in_file) tell_missing_trailer(state, totals.records, totals);
  std::printf("%lld record%s checked, %lld with errors, %lld error%s in all", totals.records,
              totals.records == 1 ? "" : "s", totals.faulty, totals.errors, totals.errors == 1 ? "" : "s");
  if (totals.file_errors > 0)
    std::printf(", %lld file error%s", totals.file_errors, totals.file_errors == 1 ? "" : "s");
  std::printf("\n");
  return finish_report(totals.faulty > 0 || totals.file_errors > 0 ? kExitErrors : kExitPassed, write_error);
}

// ---- an XML message (--xml) -------------------------------------------------

// The error entries of the handle of --xml: every error of a message of 100
// data records with nine errors each, its header, communication record and
// trailer, fits.
constexpr int kXmlErrorCapacity = 1000;

// The text without its trailing blanks.
int trimmed_length(const char* text, int length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

// Checks the XML message in the file path and reports it.
int check_xml_message(const char* path, const Options& options) {
  XmlCheckHandle* handle = nullptr;
  char message[TVR_XML_MESSAGE_LEN] = {};
  if (tvr_dtval_xml_init(&handle, kXmlErrorCapacity, 0, message) != 0)
    return refuse(Refusal::input, "cannot create the XML check handle: %s", message);
  int error_count = 0;
  int hint_count = 0;
  const int status =
      tvr_dtval_xml_check(handle, path, options.flags, options.timestamp, &error_count, &hint_count, message);
  std::printf("status %d%s", status, message[0] != '\0' ? ": " : "");
  print_escaped(message, std::strlen(message));
  std::printf("\n");
  if (status != 0) {
    tvr_dtval_xml_cleanup(handle);
    return finish_report(kExitUsage);
  }
  for (int i = 1; i <= error_count; ++i) {
    char dbfe[TVR_HANDLE_BLOCK_LEN] = {};
    char record_id[TVR_XML_RECORD_ID_LEN] = {};
    tvr_dtval_xml_get_error(handle, static_cast<unsigned>(i), dbfe, record_id);
    // The record's identifier and identification, then the entry's code and
    // text (behind "DBFE").
    std::printf("error %d, record ", i);
    print_escaped(record_id, static_cast<std::size_t>(trimmed_length(record_id, TVR_XML_RECORD_ID_LEN - 1)));
    std::printf(": ");
    print_escaped(dbfe + 4, static_cast<std::size_t>(trimmed_length(dbfe + 4, TVR_DBFE_WIDTH - 4)));
    std::printf("\n");
  }
  tvr_dtval_xml_cleanup(handle);
  std::printf("%d error%s", error_count, error_count == 1 ? "" : "s");
  if (error_count >= kXmlErrorCapacity)
    std::printf("; the list is full: later records were not checked");
  std::printf("\n");
  return finish_report(error_count > 0 ? kExitErrors : kExitPassed);
}

// Checks an XML message (--xml): a file that is no regular file is refused
// with its name and the system's reason before the library sees it. The XML
// check reads a file by its name: standard input is first kept in a named
// temporary file, removed after the check.
int check_xml_file(const Options& options) {
  int status = kExitPassed;
  if (std::strcmp(options.path, "-") != 0) {
    FILE* file = open_named_file(options.path, "an XML message", &status);
    if (!file) return status;
    std::fclose(file);
    return check_xml_message(options.path, options);
  }
  const char* directory = std::getenv("TMPDIR");
  char kept[4096];
  std::snprintf(kept, sizeof kept, "%s/tvrdtval-check-XXXXXX", directory && *directory ? directory : "/tmp");
  const int descriptor = ::mkstemp(kept);
  FILE* copy = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
  if (!copy) {
    status = refuse_keeping_standard_input();
    if (descriptor >= 0) {
      ::close(descriptor);
      std::remove(kept);
    }
    return status;
  }
  const bool kept_whole = keep_standard_input(copy, &status);
  std::fclose(copy);
  if (kept_whole) status = check_xml_message(kept, options);
  std::remove(kept);
  return status;
}

// The local date and time as 14 digits.
void now_timestamp(char (&out)[15]) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(out, sizeof out, "%Y%m%d%H%M%S", &local);
}

// The options that take a value, as "--name value" or "--name=value".
constexpr const char* kValueOptions[] = {"--procedure", "--timestamp", "--flags", "--charset", "--xml"};

// The option named by arg (its part before a '='), or null.
const char* value_option(const char* arg) {
  const std::size_t name_size = std::strcspn(arg, "=");
  for (const char* name : kValueOptions)
    if (std::strlen(name) == name_size && std::strncmp(arg, name, name_size) == 0) return name;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const char* procedure_name = nullptr;
  const char* timestamp = nullptr;
  const char* xml_path = nullptr;
  bool charset_given = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      print_help();
      return finish_report(kExitPassed);
    }
    if (const char* name = value_option(arg)) {
      const char* value = nullptr;
      if (arg[std::strlen(name)] == '=') {
        value = arg + std::strlen(name) + 1;
      } else {
        if (i + 1 >= argc) return refuse(Refusal::usage, "option %s needs a value", name);
        value = argv[++i];
      }
      if (name == kValueOptions[0]) {
        procedure_name = value;
      } else if (name == kValueOptions[1]) {
        timestamp = value;
      } else if (name == kValueOptions[2]) {
        if (!parse_number(value, 0, 127, &options.flags))
          return refuse(Refusal::usage, "--flags takes a number from 0 to 127, not \"%s\"", value);
      } else if (name == kValueOptions[4]) {
        xml_path = value;
      } else {
        charset_given = true;
        if (!parse_number(value, 1, 2, &options.charset))
          return refuse(Refusal::usage, "--charset takes 1 (ISO 8859-1) or 2 (code page 850), not \"%s\"",
                        value);
      }
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return refuse(Refusal::usage, "unknown option %.*s", static_cast<int>(std::strcspn(arg, "=")), arg);
    } else if (options.path) {
      return refuse(Refusal::usage, "one file only, not also %s", arg);
    } else {
      options.path = arg;
    }
  }
  if (xml_path) {
    if (procedure_name) return refuse(Refusal::usage, "--xml takes no --procedure: the message names its own");
    if (charset_given) return refuse(Refusal::usage, "--xml takes no --charset");
    if (options.path) return refuse(Refusal::usage, "one file only, not also %s", options.path);
    options.path = xml_path;
  } else {
    if (!procedure_name) return refuse(Refusal::usage, "--procedure is missing");
    options.procedure = find_procedure(procedure_name);
    if (!options.procedure) {
      std::fprintf(stderr, "%s: unknown procedure \"%s\" (known procedures:", kProgram, procedure_name);
      for (const Procedure& p : kProcedures) std::fprintf(stderr, " %s", p.name);
      std::fprintf(stderr, ")\n");
      return kExitUsage;
    }
    if (!options.path) return refuse(Refusal::usage, "no record file given");
  }
  if (timestamp) {
    if (!valid_timestamp(timestamp))
      return refuse(Refusal::usage,
                    "--timestamp takes 14 digits YYYYMMDDhhmmss of a real date and time, not \"%s\"",
                    timestamp);
    std::memcpy(options.timestamp, timestamp, 14);
  } else {
    now_timestamp(options.timestamp);
  }
  return xml_path ? check_xml_file(options) : check_file(options);
}
