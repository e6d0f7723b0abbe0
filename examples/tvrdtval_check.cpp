// tvrdtval-check: checks a record file record by record through the library's
// exports, the way a calling program does, and prints each record's errors.
//
//   tvrdtval-check --procedure NAME [--timestamp YYYYMMDDhhmmss] [--flags N]
//                  [--charset N] FILE
//
// The file holds one record per line (LF or CR LF, ISO 8859-1 or code page 850
// bytes) and is read one record at a time, so memory stays the same for a file
// of any size. The header record (VOSZ) hands its SenderKind and VoszSummary on
// to the later checks of its file; the trailer (NCSZ) is checked against the
// number of records of the file, header and trailer included. When the header
// check hands back nothing (its record is too short or too long), the caller
// says so once and checks the records up to the next header without them.
//
// Exit status: 0 when every record passed, 1 when any record has errors, 2 on a
// usage error or when the file cannot be checked at all (missing, a directory,
// empty, or holding no record of the procedure).
#include <sys/stat.h>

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

// ---- the procedures and their exports ---------------------------------------

// The export shapes are the public header's RecordCheckFn, HeaderCheckFn and
// TrailerCheckFn.

struct RecordEntry {
  const char* id;
  RecordCheckFn check;
};

// One procedure: its header and trailer checks and its data-record checks by
// identifier.
struct Procedure {
  const char* name;
  const char* title;
  int entry_width;
  const char* header_id;
  HeaderCheckFn header;
  const char* trailer_id;
  TrailerCheckFn trailer;
  const RecordEntry* records;
  std::size_t record_count;
};

// The procedure table: one row per procedure and one entry per data-record
// export, expanded from each procedure's export list (exports.def). Nothing
// else in this file names an export.
constexpr RecordEntry kDuaRecords[] = {
#define HEADER_EXPORT(name, id, test, width, check)
#define RECORD_EXPORT(name, id, test, width, check) {id, name},
#define TRAILER_EXPORT(name, id, test, width, check)
#include "insured/dua/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
};

// The header and trailer exports of a procedure and its DbfeBlock width.
struct FrameExports {
  const char* header_id = nullptr;
  HeaderCheckFn header = nullptr;
  const char* trailer_id = nullptr;
  TrailerCheckFn trailer = nullptr;
  int entry_width = 0;
};

constexpr FrameExports dua_frame_exports() {
  FrameExports f;
#define HEADER_EXPORT(name, id, test, width, check) \
  f.header_id = id;                                 \
  f.header = name;                                  \
  f.entry_width = width;
#define RECORD_EXPORT(name, id, test, width, check)
#define TRAILER_EXPORT(name, id, test, width, check) \
  f.trailer_id = id;                                 \
  f.trailer = name;
#include "insured/dua/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
  return f;
}
constexpr FrameExports kDuaFrame = dua_frame_exports();

constexpr Procedure kProcedures[] = {
    {"dua", "DEUEV", kDuaFrame.entry_width, kDuaFrame.header_id, kDuaFrame.header, kDuaFrame.trailer_id,
     kDuaFrame.trailer, kDuaRecords, std::size(kDuaRecords)},
};

const Procedure* find_procedure(const char* name) {
  for (const Procedure& p : kProcedures)
    if (std::strcmp(p.name, name) == 0) return &p;
  return nullptr;
}

bool same_id(const char* id, const char* bytes, std::size_t size) {
  return size >= 4 && std::memcmp(id, bytes, 4) == 0;
}

// The data-record check of the record's identifier, or null.
RecordCheckFn find_record_check(const Procedure& p, const char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < p.record_count; ++i)
    if (same_id(p.records[i].id, bytes, size)) return p.records[i].check;
  return nullptr;
}

bool is_procedure_record(const Procedure& p, const char* bytes, std::size_t size) {
  return same_id(p.header_id, bytes, size) || same_id(p.trailer_id, bytes, size) ||
         find_record_check(p, bytes, size) != nullptr;
}

// Writes the procedure's record identifiers, header first and trailer last.
void print_record_ids(FILE* out, const Procedure& p) {
  std::fprintf(out, "%s", p.header_id);
  for (std::size_t i = 0; i < p.record_count; ++i) std::fprintf(out, ", %s", p.records[i].id);
  std::fprintf(out, ", %s", p.trailer_id);
}

// ---- messages ------------------------------------------------------------------

void print_help() {
  std::printf(
      "usage: %s --procedure NAME [--timestamp YYYYMMDDhhmmss] [--flags N] [--charset N] FILE\n"
      "\n"
      "Checks a record file, one record per line (LF or CR LF), record by record\n"
      "through the tvrdtval library and prints each record's errors, then a summary.\n"
      "\n"
      "procedures:\n",
      kProgram);
  for (const Procedure& p : kProcedures) {
    std::printf("  %-6s %s: ", p.name, p.title);
    print_record_ids(stdout, p);
    std::printf("\n");
  }
  std::printf(
      "\n"
      "options:\n"
      "  --procedure NAME    the reporting procedure of the file (required)\n"
      "  --timestamp YYYYMMDDhhmmss\n"
      "                      processing date and time, 14 digits; without it the\n"
      "                      local date and time when the caller starts (now)\n"
      "  --flags N           option bits, 0 to 127, decimal or 0x hexadecimal (default 0):\n"
      "                      1 accept shorter records, 2 accept blank bytes after a record,\n"
      "                      4 test mode, 8 hazard-tariff position (DEUEV),\n"
      "                      16 and 32 SOKA-BAU, 64 BNA/BNZ sums\n"
      "  --charset N         1 ISO 8859-1 (default), 2 code page 850\n"
      "  --help              this text\n"
      "\n"
      "exit status:\n"
      "  0  every record passed\n"
      "  1  errors found in at least one record\n"
      "  2  usage or input error: unknown option or procedure, malformed value,\n"
      "     file missing, a directory, empty, or holding no record of the procedure\n");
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

// "record N ID" with the identifier (the first four bytes) escaped and padded
// to four columns.
void print_record_label(long long number, const char* bytes, std::size_t size) {
  const std::size_t id_size = size < 4 ? size : 4;
  std::printf("record %lld ", number);
  print_escaped(bytes, id_size);
  for (std::size_t i = id_size; i < 4; ++i) std::putchar(' ');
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

// ---- reading the file record by record --------------------------------------------

// Reads a file line by line through one fixed block, keeping at most
// kMaxRecordBytes of a line: memory does not grow with the file.
class RecordReader {
 public:
  enum class Result { record, too_long, end, failed };

  explicit RecordReader(FILE* file)
      : file_(file), block_(std::size_t{1} << 16), record_(kMaxRecordBytes + 1) {}  // and a CR

  // The next line without its LF or CR LF. too_long: the line held more than
  // kMaxRecordBytes (full_size() tells how many).
  Result next() {
    size_ = 0;
    full_size_ = 0;
    bool started = false;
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
        break;
      }
    }
    if (!started) return Result::end;
    if (size_ == full_size_ && size_ > 0 && record_[size_ - 1] == '\r') {
      --size_;
      --full_size_;
    }
    return full_size_ > kMaxRecordBytes ? Result::too_long : Result::record;
  }

  const char* data() const { return record_.data(); }
  std::size_t size() const { return size_; }
  std::size_t full_size() const { return full_size_; }

 private:
  void append(const char* bytes, std::size_t count) {
    const std::size_t room = record_.size() - size_;
    const std::size_t kept = count < room ? count : room;
    std::memcpy(record_.data() + size_, bytes, kept);
    size_ += kept;
    full_size_ += count;
  }

  FILE* file_;
  std::vector<char> block_;
  std::vector<char> record_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  std::size_t size_ = 0;
  std::size_t full_size_ = 0;
};

// ---- checking a file -----------------------------------------------------------------

struct Options {
  const Procedure* procedure = nullptr;
  const char* path = nullptr;
  int flags = 0;
  int charset = TVR_CHARSET_LATIN1;
  char timestamp[15] = {};
};

struct Totals {
  long long records = 0;
  long long faulty = 0;
  long long errors = 0;
};

// What the current file's header check handed back for its later records.
struct FileState {
  bool header_usable = false;  // the header check filled SenderKind and VoszSummary
  bool without_told = false;   // the caller said that records go without them
  int sender_kind = 0;
  char summary[TVR_VOSZ_SUMMARY_LEN] = {};
  long long records = 0;  // records of the file so far, header included
};

void tell_checked_without_header(FileState& file, long long record_number) {
  if (file.header_usable || file.without_told) return;
  std::printf(
      "no usable header record before record %lld: the records up to the next header are "
      "checked without SenderKind and VoszSummary\n",
      record_number);
  file.without_told = true;
}

void report(long long number, const char* bytes, std::size_t size, int count, int length,
            const std::vector<char>& buffer, int width) {
  print_record_label(number, bytes, size);
  if (count == 0) {
    std::printf(": ok\n");
    return;
  }
  std::printf(": %d error%s", count, count == 1 ? "" : "s");
  if (length < 0 || static_cast<std::size_t>(length) != size) std::printf(" (length should be %d)", length);
  std::printf("\n");
  print_errors(count, buffer, width);
}

// Checks one record and adds it to the totals.
void check_record(const Options& options, const char* bytes, std::size_t size, FileState& file,
                  Totals& totals, std::vector<char>& buffer) {
  const Procedure& p = *options.procedure;
  const long long number = ++totals.records;
  ++file.records;
  int length = static_cast<int>(size);
  int count = 0;
  if (same_id(p.header_id, bytes, size)) {
    file = FileState{};
    file.records = 1;
    file.sender_kind = -1;  // no header check hands back a negative SenderKind
    count = p.header(options.charset, options.flags, bytes, &length, buffer.data(), &file.sender_kind,
                     file.summary, options.timestamp);
    file.header_usable = file.sender_kind >= 0;
    if (!file.header_usable) file.sender_kind = 0;
    report(number, bytes, size, count, length, buffer, p.entry_width);
    if (!file.header_usable) {
      std::printf(
          "    the header check handed back no SenderKind and VoszSummary: the records up to the "
          "next header are checked without them\n");
      file.without_told = true;
    }
  } else if (same_id(p.trailer_id, bytes, size)) {
    tell_checked_without_header(file, number);
    const int expected = file.records > INT_MAX ? INT_MAX : static_cast<int>(file.records);
    count = p.trailer(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind,
                      file.header_usable ? file.summary : nullptr, options.timestamp, expected);
    report(number, bytes, size, count, length, buffer, p.entry_width);
    file = FileState{};  // the trailer ends the file
  } else if (RecordCheckFn check = find_record_check(p, bytes, size)) {
    tell_checked_without_header(file, number);
    count = check(options.charset, options.flags, bytes, &length, buffer.data(), file.sender_kind,
                  file.header_usable ? file.summary : nullptr, options.timestamp);
    report(number, bytes, size, count, length, buffer, p.entry_width);
  } else {
    print_record_label(number, bytes, size);
    std::printf(": no check for this record identifier\n");
    count = 1;
  }
  if (count > 0) {
    ++totals.faulty;
    totals.errors += count;
  }
}

// Opens the file for reading, or says why not (exit status 2).
FILE* open_record_file(const char* path, int* status) {
  struct stat info {};
  if (::stat(path, &info) != 0) {
    *status = refuse(Refusal::input, "cannot open %s: %s", path, std::strerror(errno));
    return nullptr;
  }
  if (S_ISDIR(info.st_mode)) {
    *status = refuse(Refusal::input, "%s is a directory, not a record file", path);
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

// Reads up to the first record of the procedure: false (with the exit status)
// when the file is empty, unreadable or holds none.
bool has_procedure_record(FILE* file, const Options& options, int* status) {
  RecordReader reader(file);
  bool any = false;
  for (;;) {
    const RecordReader::Result result = reader.next();
    if (result == RecordReader::Result::failed) {
      *status = refuse(Refusal::input, "cannot read %s: %s", options.path, std::strerror(errno));
      return false;
    }
    if (result == RecordReader::Result::end) break;
    any = true;
    if (result == RecordReader::Result::record &&
        is_procedure_record(*options.procedure, reader.data(), reader.size()))
      return true;
  }
  if (!any) {
    *status = refuse(Refusal::input, "%s is empty", options.path);
    return false;
  }
  std::fprintf(stderr, "%s: %s holds no record of procedure %s (", kProgram, options.path,
               options.procedure->name);
  print_record_ids(stderr, *options.procedure);
  std::fprintf(stderr, ")\n");
  *status = kExitUsage;
  return false;
}

int check_file(const Options& options) {
  int status = kExitPassed;
  FILE* file = open_record_file(options.path, &status);
  if (!file) return status;
  if (!has_procedure_record(file, options, &status)) {
    std::fclose(file);
    return status;
  }
  std::rewind(file);

  const int width = options.procedure->entry_width;
  std::vector<char> buffer(static_cast<std::size_t>(TVR_DBFE_ENTRIES) * static_cast<std::size_t>(width));
  RecordReader reader(file);
  FileState state;
  Totals totals;
  for (;;) {
    const RecordReader::Result result = reader.next();
    if (result == RecordReader::Result::end) break;
    if (result == RecordReader::Result::failed) {
      std::fflush(stdout);
      status = refuse(Refusal::input, "cannot read %s after record %lld: %s", options.path, totals.records,
                      std::strerror(errno));
      std::fclose(file);
      return status;
    }
    if (result == RecordReader::Result::too_long) {
      ++state.records;
      print_record_label(++totals.records, reader.data(), reader.size());
      std::printf(": %zu bytes, more than the %zu that a record can have: not checked\n", reader.full_size(),
                  kMaxRecordBytes);
      ++totals.faulty;
      ++totals.errors;
      continue;
    }
    check_record(options, reader.data(), reader.size(), state, totals, buffer);
  }
  std::fclose(file);
  std::printf("%lld records checked, %lld with errors, %lld errors in all\n", totals.records, totals.faulty,
              totals.errors);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write the report: %s\n", kProgram, std::strerror(errno));
    return kExitUsage;
  }
  return totals.faulty ? kExitErrors : kExitPassed;
}

// The local date and time as 14 digits.
void now_timestamp(char (&out)[15]) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(out, sizeof out, "%Y%m%d%H%M%S", &local);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const char* procedure_name = nullptr;
  const char* timestamp = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      print_help();
      return kExitPassed;
    }
    const bool takes_value = std::strcmp(arg, "--procedure") == 0 || std::strcmp(arg, "--timestamp") == 0 ||
                             std::strcmp(arg, "--flags") == 0 || std::strcmp(arg, "--charset") == 0;
    if (takes_value) {
      if (i + 1 >= argc) return refuse(Refusal::usage, "option %s needs a value", arg);
      const char* value = argv[++i];
      if (std::strcmp(arg, "--procedure") == 0) {
        procedure_name = value;
      } else if (std::strcmp(arg, "--timestamp") == 0) {
        timestamp = value;
      } else if (std::strcmp(arg, "--flags") == 0) {
        if (!parse_number(value, 0, 127, &options.flags))
          return refuse(Refusal::usage, "--flags takes a number from 0 to 127, not \"%s\"", value);
      } else if (!parse_number(value, 1, 2, &options.charset)) {
        return refuse(Refusal::usage, "--charset takes 1 (ISO 8859-1) or 2 (code page 850), not \"%s\"",
                      value);
      }
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return refuse(Refusal::usage, "unknown option %s", arg);
    } else if (options.path) {
      return refuse(Refusal::usage, "one file only, not also %s", arg);
    } else {
      options.path = arg;
    }
  }
  if (!procedure_name) return refuse(Refusal::usage, "--procedure is missing");
  options.procedure = find_procedure(procedure_name);
  if (!options.procedure) {
    std::fprintf(stderr, "%s: unknown procedure \"%s\" (known procedures:", kProgram, procedure_name);
    for (const Procedure& p : kProcedures) std::fprintf(stderr, " %s", p.name);
    std::fprintf(stderr, ")\n");
    return kExitUsage;
  }
  if (!options.path) return refuse(Refusal::usage, "no record file given");
  if (timestamp) {
    if (!valid_timestamp(timestamp))
      return refuse(Refusal::usage,
                    "--timestamp takes 14 digits YYYYMMDDhhmmss of a real date and time, not \"%s\"",
                    timestamp);
    std::memcpy(options.timestamp, timestamp, 14);
  } else {
    now_timestamp(options.timestamp);
  }
  return check_file(options);
}
