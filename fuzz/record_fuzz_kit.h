// What the record-check harnesses of the procedures share: the input with its
// cursor, exactly sized copies, the call parameters every record target
// varies, the run of a procedure's exports on the bytes, and the patching of a
// valid record template with the fuzzer's bytes. Each procedure has its own
// harness (record_checks_fuzz.cpp for DEUEV, eel_fuzz.cpp for EEL) with its
// own seed corpus; a harness expands its export list into ExportRows with
// export_rows.inc.
#ifndef TVR_FUZZ_RECORD_FUZZ_KIT_H
#define TVR_FUZZ_RECORD_FUZZ_KIT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "tvrdtval.h"

namespace tvr::fuzzkit {

// The bytes a target works on, with a cursor for the parameters it takes from
// the front. Reads past the end give 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) noexcept : data_(data), size_(size) {}
  std::uint8_t take() noexcept { return pos_ < size_ ? data_[pos_++] : 0; }
  const char* rest() const noexcept { return reinterpret_cast<const char*>(data_ + pos_); }
  int rest_size() const noexcept { return static_cast<int>(size_ - pos_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// An exactly sized heap copy, so that the address sanitizer sees one byte too far.
inline std::unique_ptr<char[]> exact_copy(const char* bytes, int size) {
  std::unique_ptr<char[]> copy(new char[static_cast<std::size_t>(size > 0 ? size : 1)]);
  if (size > 0) std::memcpy(copy.get(), bytes, static_cast<std::size_t>(size));
  return copy;
}

// One row per export, expanded from a procedure's export list (export_rows.inc),
// with the export's DbfeBlock width (TVR_DBFE_WIDTH_AAG for the AAG exports).
// One of the check pointers is set, by the row's shape.
struct ExportRow {
  const char* name;
  int width;
  HeaderCheckFn header;
  RecordCheckFn record;
  TrailerCheckFn trailer;
  SumRecordCheckFn sum_record = nullptr;         // a record that hands back its total
  TrailerCheckWithSumFn trailer_with_sum = nullptr;  // a trailer that compares a control sum
};

// A procedure's exports for the record targets: its rows, and the data-record
// check that also runs with the negated length and no error buffer.
struct ExportSet {
  std::span<const ExportRow> rows;
  RecordCheckFn negated;
};

// The processing dates the record targets take: the releases of the
// procedures' rules, the local clock (null) and two timestamps that are none.
inline constexpr const char* kTimestamps[] = {
    nullptr,          "20190615120000", "20150615120000", "20170615120000", "20100615120000",
    "20110601000000", "2019061512000",  "20181301120000",
    "20130615120000",  // 20110701-20150100: EEL's DSLW version 06
    "20180215120000",  // 20180101-20180331: EEL's DSLW versions 08 and 09 both
};

// What every record target varies: charset, flags, SenderKind, summary,
// timestamp, and a length up to the bytes given.
struct CallParams {
  int charset;
  int flags;
  int sender_kind;
  bool with_summary;
  const char* timestamp;
  int cut;
};

inline CallParams take_call_params(Input& in) {
  CallParams p{};
  const std::uint8_t c = in.take();
  p.charset = c % 4 == 0 ? 2 : (c % 4 == 3 ? static_cast<std::int8_t>(c) : 1);
  p.flags = in.take() & 0x7F;
  p.sender_kind = in.take() % 82;
  p.with_summary = in.take() % 2 == 0;
  p.timestamp = kTimestamps[in.take() % std::size(kTimestamps)];
  p.cut = in.take() % 8 == 0 ? in.take() : 0;
  return p;
}

// The expected control sums a trailer with sum runs with besides none: the
// total that a statement handed back, and values no statement gives.
inline constexpr double kControlSums[] = {
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 1e300, -0.0, 99999999999.99};

// Runs every export of the set on the bytes, each with an exactly sized copy
// and an error buffer of its own width. The trailer's record count is the
// SenderKind byte; the set's negated check also runs with the negated length
// and no error buffer. A record that hands back its total runs with and
// without the total's pointer (and with the negated length); a trailer with
// sum without a control sum, with the total handed back last, and with each
// of kControlSums.
inline void run_exports(const ExportSet& exports, const char* bytes, int size, const CallParams& p,
                        const char* summary) {
  const int given = size - (p.cut <= size ? p.cut : size);
  auto record = exact_copy(bytes, size);
  double total = 0.0;
  for (const ExportRow& row : exports.rows) {
    std::unique_ptr<char[]> errors(new char[static_cast<std::size_t>(9 * row.width)]);
    int length = given;
    if (row.header) {
      int kind = 0;
      char out_summary[TVR_VOSZ_SUMMARY_LEN];
      row.header(p.charset, p.flags, record.get(), &length, errors.get(), &kind, out_summary, p.timestamp);
    } else if (row.trailer) {
      row.trailer(p.charset, p.flags, record.get(), &length, errors.get(), 0, summary, nullptr, p.sender_kind);
    } else if (row.sum_record) {
      row.sum_record(p.charset, p.flags, record.get(), &length, errors.get(), p.sender_kind, summary, p.timestamp,
                     &total);
      length = -given;
      row.sum_record(p.charset, p.flags, record.get(), &length, nullptr, p.sender_kind, summary, p.timestamp,
                     nullptr);
    } else if (row.trailer_with_sum) {
      const auto run = [&](const double* sum) {
        int trailer_length = given;
        row.trailer_with_sum(p.charset, p.flags, record.get(), &trailer_length, errors.get(), 0, summary,
                             p.timestamp, p.sender_kind, sum);
      };
      run(nullptr);
      run(&total);
      for (const double& sum : kControlSums) run(&sum);
    } else {
      row.record(p.charset, p.flags, record.get(), &length, errors.get(), p.sender_kind, summary, p.timestamp);
    }
  }
  int length = -given;
  exports.negated(p.charset, p.flags, record.get(), &length, nullptr, p.sender_kind, summary, p.timestamp);
}

// The raw bytes as a record of every record type of the set, with a summary
// taken from the input.
inline void run_raw_records(Input in, const ExportSet& exports) {
  const CallParams p = take_call_params(in);
  char summary[TVR_VOSZ_SUMMARY_LEN];
  for (char& b : summary) b = static_cast<char>(in.take());
  run_exports(exports, in.rest(), in.rest_size(), p, p.with_summary ? summary : nullptr);
}

// Writes text into s at `at`, growing s with blanks when needed.
inline void put(std::string& s, std::size_t at, const char* text) {
  const std::size_t n = std::strlen(text);
  if (s.size() < at + n) s.resize(at + n, ' ');
  s.replace(at, n, text);
}

// A block of `length` blanks with the given fields.
inline std::string make_block(std::size_t length,
                              std::initializer_list<std::pair<std::size_t, const char*>> fields) {
  std::string b(length, ' ');
  for (const auto& [at, text] : fields) put(b, at, text);
  return b;
}

// A header (105 bytes) of the marker `vfmm` from the sender to the receiver,
// with the creation stamp (date and file number, 14 digits) and version 01.
inline std::string header_record(const char* vfmm, const char* sender, const char* receiver, const char* stamp) {
  return make_block(105, {{0, "VOSZ"}, {4, vfmm}, {9, sender}, {24, receiver}, {39, stamp}, {103, "01"}});
}

// A communication record (415 bytes) from the employer 12345671 to the
// acceptance office 66667777: `head` holds KENNUNG, VERFAHREN and the sender
// (bytes 0-16), then the version, the creation stamp, the contact fields and,
// for a version below 04, the confirmation fields (bytes 410-411).
inline std::string communication_record(const char* head, const char* version, const char* created,
                                        const char* confirmation) {
  std::string r(415, ' ');
  put(r, 0, head);
  put(r, 24, "66667777");
  put(r, 39, version);
  put(r, 41, created);
  put(r, 61, "00");
  put(r, 63, "12345671");
  put(r, 93, "Musterfirma GmbH");
  put(r, 183, "10115");
  put(r, 193, "Berlin");
  put(r, 269, "WErika Muster");
  put(r, 300, "030 1234567");
  put(r, 340, "lohn@musterfirma.de");
  if (version[0] == '0' && version[1] < '4') put(r, 410, confirmation);
  return r;
}

// Patches a template with the fuzzer's bytes and runs the set's exports on it.
inline void run_patched(Input& in, const ExportSet& exports, const CallParams& p, const std::string& tmpl,
                        const char* summary = nullptr) {
  std::string record = tmpl;
  // Pairs of (position, byte) patch the record; a position past its end
  // appends instead, so the chain meets extra blocks and tails.
  const int patches = in.take() % 16;
  for (int i = 0; i < patches; ++i) {
    const int at = (in.take() << 8 | in.take()) % (static_cast<int>(record.size()) + 80);
    const char b = static_cast<char>(in.take());
    if (at < static_cast<int>(record.size()))
      record[static_cast<std::size_t>(at)] = b;
    else
      record.push_back(b);
  }
  record.append(in.rest(), static_cast<std::size_t>(in.rest_size()));
  run_exports(exports, record.data(), static_cast<int>(record.size()), p, summary);
}

// A template and the SenderKind it is valid for.
struct Template {
  const std::string& record;
  int sender_kind;
};

// Patches one of two templates, chosen by the next input byte; on every other
// input the call takes the template's SenderKind, so the block rules are reached.
inline void run_one_of_two(Input& in, const ExportSet& exports, CallParams p, const Template& first,
                           const Template& second) {
  const std::uint8_t choice = in.take();
  const Template& t = choice % 2 == 1 ? second : first;
  if (choice % 4 < 2) p.sender_kind = t.sender_kind;
  run_patched(in, exports, p, t.record);
}

// A target runs on the input behind the first byte; `variant`, the first
// byte divided by the number of targets, picks among a target's kinds of
// input (the templates of a patched target) and leaves the target unchanged.
struct Target {
  const char* name;
  void (*run)(Input, int variant);
};

// The harness's LLVMFuzzerTestOneInput: the first byte picks the target.
template <std::size_t N>
int run_target(const Target (&targets)[N], const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Target& target = targets[data[0] % N];
  target.run(Input(data + 1, size - 1), static_cast<int>(data[0] / N));
  return 0;
}

}  // namespace tvr::fuzzkit

#endif
