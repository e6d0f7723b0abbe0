// The test kit: build fixed-width records by offset and run an export on them
// as a calling program would, so that a case reads as one line of a table.
//
//   Rec dsko = Rec(415).put(0, "DSKO").put(4, "DEUEV").put(9, "12345678");
//   CheckResult r = run_check(tvr_dtval_dua_dsko, dsko, Options{.sender_kind = 3});
//   EXPECT_EQ(r.codes, Codes({"DSKO004", "DSKOv15"}));
#ifndef TVR_TESTS_RECORD_KIT_H
#define TVR_TESTS_RECORD_KIT_H

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame.h"
#include "core/message_table.h"
#include "tvrdtval.h"

namespace tvr::testkit {

// A record under construction: blanks of a given length, fields put by offset.
class Rec {
 public:
  explicit Rec(int length = 0, char fill = ' ') : bytes_(static_cast<std::size_t>(length), fill) {}
  explicit Rec(std::string_view bytes) : bytes_(bytes) {}

  // Writes text at offset, growing the record with blanks when needed.
  Rec& put(int offset, std::string_view text);
  // Writes count copies of c at offset.
  Rec& fill(int offset, int count, char c);
  // Appends a block (or any bytes) at the end.
  Rec& append(std::string_view text);
  Rec& append(const Rec& block) { return append(block.str()); }
  // Cuts or extends (with blanks) the record to length bytes.
  Rec& resize(int length, char fill = ' ');

  const char* data() const { return bytes_.data(); }
  int size() const { return static_cast<int>(bytes_.size()); }
  const std::string& str() const { return bytes_; }
  // The bytes at offset (count bytes).
  std::string at(int offset, int count) const { return bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)); }

 private:
  std::string bytes_;
};

// A copy of the record with text put at offset: a one-field change in a table.
inline Rec with(Rec rec, int offset, std::string_view text) { return rec.put(offset, text); }

// A number of 0 to 99 as two digits with a leading zero, as a record's counts,
// days and months stand.
std::string two_digits(int n);

using Codes = std::vector<std::string>;

// The FileContext of a CheckHandle as a test states it: the counts and sums,
// and the keys, the text keys as strings (empty while unset). All 0 and empty
// without a handle.
struct FileContextView {
  int group_count = 0;
  long long gsbtrg = 0;
  long long enbtrg = 0;
  int file_count = 0;
  long long urmel_wage = 0;
  long long urmel_holiday_pay = 0;
  long long restansp = 0;
  long long blsum = 0;
  long long byan = 0;
  long long tby = 0;
  long long bgmel = 0;
  std::string wkz{};
  std::string rzab{};
  int bkn = 0;
  int ed = 0;
  int abrmonat = 0;
  int abrjahr = 0;

  bool operator==(const FileContextView&) const = default;
};
// The fields that are not 0 or empty, for a failure message.
std::string describe(const FileContextView& context);

// What one export call gave back.
struct CheckResult {
  int count = 0;            // the export's result
  Codes codes;              // the 7-character codes of the filled entries, in order
  std::vector<std::string> texts;  // the filled entries without "DBFE", trailing blanks removed
  int length = 0;           // the length argument after the call
  std::string buffer;       // the whole error buffer (9 entries), as it was left
  bool buffer_untouched = false;  // the buffer still holds its pre-fill
  int sender_kind = 0;      // header checks: the SenderKind handed back
  std::string summary;      // header checks: the 49 VoszSummary bytes
  double total = 0.0;       // records that hand back their total (-99.0 when none was written)
  FileContextView context;  // checks on a handle: the handle's FileContext after the call
};

struct Options {
  int charset = 1;
  int flags = 0;
  int sender_kind = 0;
  const char* summary = nullptr;  // VoszSummary passed to the check (null: none)
  const char* timestamp = "20190601120000";
  int width = 76;                 // DbfeBlock entry width of the procedure
  std::optional<int> length{};    // the length argument; none: the record's size
  bool null_buffer = false;       // pass a null error buffer
};

// The export shapes of the public header.
using RecordCheckFn = ::RecordCheckFn;
using HeaderCheckFn = ::HeaderCheckFn;
using TrailerCheckFn = ::TrailerCheckFn;
using TrailerCheckWithSumFn = ::TrailerCheckWithSumFn;
using SumRecordCheckFn = ::SumRecordCheckFn;

CheckResult run_check(RecordCheckFn fn, const Rec& record, const Options& options = {});
CheckResult run_header(HeaderCheckFn fn, const Rec& record, const Options& options = {});
CheckResult run_trailer(TrailerCheckFn fn, const Rec& record, int record_count,
                        const Options& options = {});
// A trailer that also compares a control sum (null: none).
CheckResult run_trailer_with_sum(TrailerCheckWithSumFn fn, const Rec& record, int record_count,
                                 const double* control_sum, const Options& options = {});
// A record that hands back its total (in CheckResult::total).
CheckResult run_sum_record(SumRecordCheckFn fn, const Rec& record, const Options& options = {});

// ---- checks on a handle -----------------------------------------------------------
// The exports of the HandleRecordCheckFn shape take CharsetId, RecordFlags and
// the timestamp from the handle (the Options' are not used):
//   HandlePtr h = make_handle(1, 0, "20190615120000");
//   CheckResult r = run_on_handle(tvr_dtval_sokabau_simel, simel, h.get());

using HandleRecordCheckFn = ::HandleRecordCheckFn;

struct HandleDeleter {
  void operator()(CheckHandle* handle) const noexcept;
};
using HandlePtr = std::unique_ptr<CheckHandle, HandleDeleter>;

// A handle from tvr_dtval_init with room for one error entry and no hints.
HandlePtr make_handle(int charset, int flags, const char* timestamp);

// One call on the handle (null: none); the result carries the FileContext
// after it. Of the Options only length, null_buffer and width count.
CheckResult run_on_handle(HandleRecordCheckFn fn, const Rec& record, CheckHandle* handle,
                          const Options& options = {});

// One record of a sequence on one handle, with the RecordFlags the handle
// carries for its call.
struct HandleStep {
  HandleRecordCheckFn fn;
  Rec record;
  int flags = 0;
};

// The records in order on one handle (null: each without one), the handle's
// RecordFlags set to each step's before its call: each step's result with
// the FileContext after it.
std::vector<CheckResult> run_sequence(CheckHandle* handle, const std::vector<HandleStep>& steps);

// ---- handle variants: errors collected in the handle's error list ------------------
// The exports of the shape (handle, record, length, error count, hint count)
// take CharsetId, RecordFlags and the timestamp from the handle:
//   HandlePtr h = make_handle(1, 0, "20190615120000", 20);
//   HandleListResult r = run_handle_list(tvr_dtval_a1_dxa1_v2, dxa1, h.get());

using HandleListCheckFn = int (*)(CheckHandle* handle, const char* record, int* length, int* error_count,
                                  int* hint_count);

// A handle from tvr_dtval_init with room for error_capacity error entries and no hints.
HandlePtr make_handle(int charset, int flags, const char* timestamp, int error_capacity);

// One ErrorEntry of a handle, as tvr_dtval_get_error hands it back.
struct HandleEntry {
  std::string code;  // the 7-character code
  std::string text;  // the entry without "DBFE", trailing blanks removed
  int value = 0;
  int record_number = 0;
  bool operator==(const HandleEntry&) const = default;
};

// What one call of a handle variant gave back. The counts keep their
// pre-fill (-7) when the export did not write them.
struct HandleListResult {
  int status = 0;
  int error_count = -7;
  int hint_count = -7;
  int length = 0;
  std::vector<HandleEntry> entries;  // every entry in the handle's list after the call
};

// One call on the handle (null: none), then the handle's whole error list.
HandleListResult run_handle_list(HandleListCheckFn fn, const Rec& record, CheckHandle* handle,
                                 std::optional<int> length = {});

// The entries of a handle's error list (index 1 up to the entries used).
std::vector<HandleEntry> handle_entries(CheckHandle* handle);

// ---- block checks ----------------------------------------------------------------
// A block check of a module, called with its record's context:
//   CheckResult r = run_block(dua::check_dua_dbna, dbna(), ctx, dua::kMessages);

struct BlockOptions {
  int charset = 1;
  int flags = 0;
  std::optional<int> remaining{};  // the bytes from the block's start; none: the block's size
};

// The codes and texts of what a CheckState recorded, read through the table;
// count is the block check's answer.
CheckResult read_state(const CheckState& st, int answer, const MessageTable& table);

// A block check with arguments of its own (an entry count it hands back, say),
// as a callable on the CheckState:
//   run_block_with([&](CheckState& st) { return check_dua_dbuv_v02(st, b.data(), b.size(), ctx, &count); },
//                  dua::kMessages);
template <typename Check>
CheckResult run_block_with(const Check& check, const MessageTable& table, const BlockOptions& options = {}) {
  CheckState st{};
  st.charset = options.charset;
  st.flags = options.flags;
  const int answer = check(st);
  return read_state(st, answer, table);
}

template <typename Ctx>
CheckResult run_block(int (*check)(CheckState&, const char*, int, Ctx&) noexcept, const Rec& block, Ctx& ctx,
                      const MessageTable& table, const BlockOptions& options = {}) {
  const int remaining = options.remaining.value_or(block.size());
  return run_block_with([&](CheckState& st) { return check(st, block.data(), remaining, ctx); }, table, options);
}

// ---- reading the results ---------------------------------------------------------------

// The codes among `wanted`, in the order recorded. Prefer the whole list where
// a test knows the whole record.
Codes only(const Codes& codes, std::initializer_list<const char*> wanted);

// Reads a DbfeBlock buffer as the caller would: the codes of the first count entries.
CheckResult read_buffer(int count, const std::string& buffer, int width);

}  // namespace tvr::testkit

#endif
