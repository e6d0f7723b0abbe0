// tvrdtval-check: checks a record file record by record through the library's
// exports, the way a calling program does, and prints each record's errors.
//
//   tvrdtval-check --procedure dua [--timestamp YYYYMMDDhhmmss] [--flags N]
//                  [--charset N] FILE
//
// The file holds one record per line (CR/LF stripped, ISO 8859-1 or code page
// 850 bytes). The header record (VOSZ) hands its SenderKind and VoszSummary on
// to the later checks of its file; the trailer (NCSZ) is checked against the
// number of records of the file, header and trailer included. The exit status
// is 0 when every record passed, 1 when any record has errors, 2 on a usage or
// file error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tvrdtval.h"

namespace {

struct RecordEntry {
  const char* id;
  RecordCheckFn check;
};

// One procedure: its header, trailer and data-record checks by identifier.
struct Procedure {
  const char* name;
  int entry_width;
  HeaderCheckFn header;
  TrailerCheckFn trailer;
  std::vector<RecordEntry> records;
};

// A procedure's table, expanded from its export list.
Procedure dua_procedure() {
  Procedure p{"dua", 0, nullptr, nullptr, {}};
#define HEADER_EXPORT(name, id, test, width, check) \
  p.header = name;                                  \
  p.entry_width = width;
#define RECORD_EXPORT(name, id, test, width, check) p.records.push_back({id, name});
#define TRAILER_EXPORT(name, id, test, width, check) p.trailer = name;
#include "insured/dua/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
  return p;
}

const std::vector<Procedure>& procedures() {
  static const std::vector<Procedure> list = {dua_procedure()};
  return list;
}

int usage() {
  std::fprintf(stderr,
               "usage: tvrdtval-check --procedure NAME [--timestamp YYYYMMDDhhmmss] [--flags N]"
               " [--charset N] FILE\nprocedures:");
  for (const Procedure& p : procedures()) std::fprintf(stderr, " %s", p.name);
  std::fprintf(stderr, "\n");
  return 2;
}

bool read_lines(const char* path, std::vector<std::string>& lines) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::string line;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::fclose(f);
  return true;
}

// Prints the filled entries of the error buffer: code and text, blanks trimmed.
void print_errors(int count, const std::vector<char>& buffer, int width) {
  for (int i = 0; i < count && i < TVR_DBFE_ENTRIES; ++i) {
    const char* entry = buffer.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    int end = width;
    while (end > 4 && entry[end - 1] == ' ') --end;
    std::printf("    %.*s\n", end - 4, entry + 4);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* procedure_name = nullptr;
  const char* timestamp = nullptr;
  const char* path = nullptr;
  int flags = 0;
  int charset = TVR_CHARSET_LATIN1;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--procedure") == 0 && has_value) {
      procedure_name = argv[++i];
    } else if (std::strcmp(argv[i], "--timestamp") == 0 && has_value) {
      timestamp = argv[++i];
    } else if (std::strcmp(argv[i], "--flags") == 0 && has_value) {
      flags = static_cast<int>(std::strtol(argv[++i], nullptr, 0));
    } else if (std::strcmp(argv[i], "--charset") == 0 && has_value) {
      charset = static_cast<int>(std::strtol(argv[++i], nullptr, 0));
    } else if (argv[i][0] != '-' && !path) {
      path = argv[i];
    } else {
      return usage();
    }
  }
  const Procedure* procedure = nullptr;
  for (const Procedure& p : procedures())
    if (procedure_name && std::strcmp(p.name, procedure_name) == 0) procedure = &p;
  if (!procedure || !path) return usage();

  std::vector<std::string> lines;
  if (!read_lines(path, lines)) {
    std::fprintf(stderr, "tvrdtval-check: cannot read %s\n", path);
    return 2;
  }

  const int width = procedure->entry_width;
  std::vector<char> buffer(static_cast<std::size_t>(TVR_DBFE_ENTRIES * width));
  int sender_kind = 0;
  char summary[TVR_VOSZ_SUMMARY_LEN] = {};
  bool have_summary = false;
  int file_records = 0;
  int records = 0, faulty = 0, errors = 0;

  for (const std::string& line : lines) {
    ++records;
    ++file_records;
    const std::string id = line.substr(0, 4);
    int length = static_cast<int>(line.size());
    int count = 0;
    if (id == "VOSZ") {
      file_records = 1;  // a new file begins
      count = procedure->header(charset, flags, line.data(), &length, buffer.data(), &sender_kind,
                                summary, timestamp);
      have_summary = true;
    } else if (id == "NCSZ") {
      count = procedure->trailer(charset, flags, line.data(), &length, buffer.data(), sender_kind,
                                 have_summary ? summary : nullptr, timestamp, file_records);
    } else {
      RecordCheckFn check = nullptr;
      for (const RecordEntry& e : procedure->records)
        if (id == e.id) check = e.check;
      if (!check) {
        std::printf("record %d %-4s: no check for this record identifier\n", records, id.c_str());
        ++faulty;
        ++errors;
        continue;
      }
      count = check(charset, flags, line.data(), &length, buffer.data(), sender_kind,
                    have_summary ? summary : nullptr, timestamp);
    }
    if (count == 0) {
      std::printf("record %d %-4s: ok\n", records, id.c_str());
    } else {
      std::printf("record %d %-4s: %d error%s (length should be %d)\n", records, id.c_str(), count,
                  count == 1 ? "" : "s", length);
      print_errors(count, buffer, width);
      ++faulty;
      errors += count;
    }
  }
  std::printf("%d records checked, %d with errors, %d errors in all\n", records, faulty, errors);
  return faulty ? 1 : 0;
}
