/*
 * Runs exports the way a calling program would and turns what they hand back into a CheckResult.
 * Each run_* helper prefills a nine-entry error buffer with '#', calls its export shape with the
 * Options' arguments, and lets finish read the filled entries into codes and texts. The handle
 * helpers wrap tvr_dtval_init and tvr_dtval_cleanup in a HandlePtr and read the error list through
 * tvr_dtval_get_error. They also copy the handle's FileContext into a FileContextView. read_state
 * builds the same CheckResult from a block check's CheckState through a MessageTable.
 */
#include "support/record_kit.h"

#include <algorithm>
#include <sstream>

#include "core/handle.h"

namespace tvr::testkit {
namespace {

// A buffer that is still all '#' after a call was not written, which buffer_untouched reports; a
// blank prefill could not tell written blanks apart.
constexpr char kPrefill = '#';

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Options.length overrides the record's size, e.g. a length of 10 for a 415-byte record.
int length_argument(const Rec& record, const Options& options) {
  return options.length.value_or(record.size());
}

void finish(CheckResult& r, int count, const std::string& buffer, int width) {
  r.count = count;
  r.buffer = buffer;
  // Codes and texts are read only when some byte changed, so an untouched buffer leaves them empty
  // even when count is nonzero.
  r.buffer_untouched = std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == kPrefill; });
  if (!r.buffer_untouched) {
    CheckResult read = read_buffer(count, buffer, width);
    r.codes = std::move(read.codes);
    r.texts = std::move(read.texts);
  }
}

}  // namespace

Rec& Rec::put(int offset, std::string_view text) {
  const std::size_t end = static_cast<std::size_t>(offset) + text.size();
  // Putting 10 bytes at offset 410 of a 400-byte record grows it to 420: bytes 400 to 409 stay
  // blank and 410 to 419 take the text.
  if (bytes_.size() < end) bytes_.resize(end, ' ');
  bytes_.replace(static_cast<std::size_t>(offset), text.size(), text);
  return *this;
}

Rec& Rec::fill(int offset, int count, char c) { return put(offset, std::string(static_cast<std::size_t>(count), c)); }

Rec& Rec::append(std::string_view text) {
  bytes_.append(text);
  return *this;
}

Rec& Rec::resize(int length, char fill) {
  bytes_.resize(static_cast<std::size_t>(length), fill);
  return *this;
}

std::string two_digits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

CheckResult read_buffer(int count, const std::string& buffer, int width) {
  CheckResult r;
  // At most the buffer's nine slots are read; a count of 12 reads 9 entries.
  const int entries = std::min(count, 9);
  for (int i = 0; i < entries; ++i) {
    const std::string entry = buffer.substr(static_cast<std::size_t>(i * width), static_cast<std::size_t>(width));
    // Each entry starts with the four bytes "DBFE". Bytes 4 to 10 are the code, and the rest, with
    // trailing blanks cut, is the text.
    r.codes.push_back(entry.substr(4, 7));
    r.texts.push_back(rtrim(entry.substr(4)));
  }
  return r;
}

CheckResult run_check(RecordCheckFn fn, const Rec& record, const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  r.length = length_argument(record, options);
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), options.sender_kind,
                       options.summary, options.timestamp);
  finish(r, count, buffer, options.width);
  return r;
}

CheckResult run_header(HeaderCheckFn fn, const Rec& record, const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  std::string summary(49, kPrefill);
  r.length = length_argument(record, options);
  // Prefilled with -99 so that a header which writes no SenderKind is visible in the result.
  r.sender_kind = -99;
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), &r.sender_kind,
                       summary.data(), options.timestamp);
  finish(r, count, buffer, options.width);
  // All 49 summary bytes are kept, '#' included, so a test sees which of them the header wrote.
  r.summary = summary;
  return r;
}

CheckResult run_trailer(TrailerCheckFn fn, const Rec& record, int record_count, const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  r.length = length_argument(record, options);
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), options.sender_kind,
                       options.summary, options.timestamp, record_count);
  finish(r, count, buffer, options.width);
  return r;
}

CheckResult run_trailer_with_sum(TrailerCheckWithSumFn fn, const Rec& record, int record_count,
                                 const double* control_sum, const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  r.length = length_argument(record, options);
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), options.sender_kind,
                       options.summary, options.timestamp, record_count, control_sum);
  finish(r, count, buffer, options.width);
  return r;
}

CheckResult run_sum_record(SumRecordCheckFn fn, const Rec& record, const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  r.length = length_argument(record, options);
  r.total = -99.0;  // a check that writes no total leaves this
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), options.sender_kind,
                       options.summary, options.timestamp, &r.total);
  finish(r, count, buffer, options.width);
  return r;
}

namespace {

// A text key: its bytes while its first byte is not NUL, else empty.
std::string text_key(const char* key, std::size_t width) {
  // A NUL first byte reads as unset and gives an empty string. Otherwise all width bytes are
  // taken, including any blanks inside.
  return key[0] == '\0' ? std::string() : std::string(key, width);
}

FileContextView view_of(const FileContext& fc) {
  FileContextView v;
  v.group_count = fc.group_count;
  v.gsbtrg = fc.gsbtrg_sum;
  v.enbtrg = fc.enbtrg_sum;
  v.file_count = fc.file_record_count;
  v.urmel_wage = fc.urmel_wage_sum;
  v.urmel_holiday_pay = fc.urmel_holiday_pay_sum;
  v.restansp = fc.restansp_sum;
  v.blsum = fc.blsum_sum;
  v.byan = fc.byan_sum;
  v.tby = fc.tby_sum;
  v.bgmel = fc.bgmel_sum;
  v.wkz = text_key(fc.group_wkz, sizeof fc.group_wkz);
  v.rzab = text_key(fc.file_rzab, sizeof fc.file_rzab);
  v.bkn = fc.group_bkn;
  v.ed = fc.group_ed;
  v.abrmonat = fc.group_abrmonat;
  v.abrjahr = fc.group_abrjahr;
  return v;
}

}  // namespace

// Only nonzero numbers and non-empty keys are printed, so an all-zero context prints "{ }".
std::string describe(const FileContextView& c) {
  std::ostringstream out;
  out << "{";
  const auto number = [&](const char* name, long long value) {
    if (value != 0) out << " " << name << "=" << value;
  };
  number("group_count", c.group_count);
  number("gsbtrg", c.gsbtrg);
  number("enbtrg", c.enbtrg);
  number("file_count", c.file_count);
  number("urmel_wage", c.urmel_wage);
  number("urmel_holiday_pay", c.urmel_holiday_pay);
  number("restansp", c.restansp);
  number("blsum", c.blsum);
  number("byan", c.byan);
  number("tby", c.tby);
  number("bgmel", c.bgmel);
  if (!c.wkz.empty()) out << " wkz=\"" << c.wkz << "\"";
  if (!c.rzab.empty()) out << " rzab=\"" << c.rzab << "\"";
  number("bkn", c.bkn);
  number("ed", c.ed);
  number("abrmonat", c.abrmonat);
  number("abrjahr", c.abrjahr);
  out << " }";
  return out.str();
}

// unique_ptr calls this only for a non-null handle, once, when the HandlePtr is destroyed or
// reset.
void HandleDeleter::operator()(CheckHandle* handle) const noexcept { tvr_dtval_cleanup(handle); }

HandlePtr make_handle(int charset, int flags, const char* timestamp) {
  char message[TVR_INIT_MESSAGE_LEN];
  // The init message buffer is filled by tvr_dtval_init and then dropped; a failed init leaves
  // whatever pointer init returns.
  return HandlePtr(tvr_dtval_init(charset, flags, timestamp, 1, 0, message));
}

HandlePtr make_handle(int charset, int flags, const char* timestamp, int error_capacity) {
  char message[TVR_INIT_MESSAGE_LEN];
  return HandlePtr(tvr_dtval_init(charset, flags, timestamp, error_capacity, 0, message));
}

std::vector<HandleEntry> handle_entries(CheckHandle* handle) {
  std::vector<HandleEntry> entries;
  // Indexes start at 1. The loop ends at the first nonzero answer or at an entry whose first byte
  // is NUL; out is zeroed each round, so a call that writes nothing ends it.
  for (unsigned i = 1;; ++i) {
    char out[TVR_HANDLE_BLOCK_LEN] = {};
    HandleEntry e;
    if (tvr_dtval_get_error(handle, i, out, &e.value, &e.record_number) != 0 || out[0] == '\0') break;
    std::string text(out + 4, TVR_DBFE_WIDTH - 4);
    // For an all-blank text, find_last_not_of gives npos, and npos + 1 wraps to 0, which erases
    // the whole string.
    text.erase(text.find_last_not_of(' ') + 1);
    e.code = text.substr(0, 7);
    e.text = text;
    entries.push_back(e);
  }
  return entries;
}

HandleListResult run_handle_list(HandleListCheckFn fn, const Rec& record, CheckHandle* handle,
                                 std::optional<int> length) {
  HandleListResult r;
  r.length = length.value_or(record.size());
  // error_count and hint_count keep their -7 prefill when the export does not write them.
  r.status = fn(handle, record.data(), &r.length, &r.error_count, &r.hint_count);
  if (handle) r.entries = handle_entries(handle);
  return r;
}

CheckResult run_on_handle(HandleRecordCheckFn fn, const Rec& record, CheckHandle* handle,
                          const Options& options) {
  CheckResult r;
  std::string buffer(static_cast<std::size_t>(9 * options.width), kPrefill);
  r.length = length_argument(record, options);
  const int count = fn(handle, record.data(), &r.length, options.null_buffer ? nullptr : buffer.data());
  finish(r, count, buffer, options.width);
  // Without a handle the context stays all zero and empty, as FileContextView defaults.
  if (handle) r.context = view_of(handle->file_context);
  return r;
}

std::vector<CheckResult> run_sequence(CheckHandle* handle, const std::vector<HandleStep>& steps) {
  std::vector<CheckResult> results;
  for (const HandleStep& step : steps) {
    // The handle variants read RecordFlags from the handle, so each step's flags must be set
    // before its call. run_on_handle then runs with default Options.
    if (handle) handle->flags = step.flags;
    results.push_back(run_on_handle(step.fn, step.record, handle));
  }
  return results;
}

CheckResult read_state(const CheckState& st, int answer, const MessageTable& table) {
  CheckResult r;
  r.count = answer;
  // Each of st.count recorded error indexes is looked up in the table; its first seven characters
  // are the code.
  for (int i = 0; i < st.count; ++i) {
    const std::string text = table.text(st.errors[i]);
    r.codes.push_back(text.substr(0, 7));
    r.texts.push_back(text);
  }
  return r;
}

Codes only(const Codes& codes, std::initializer_list<const char*> wanted) {
  Codes kept;
  for (const std::string& c : codes)
    if (std::find(wanted.begin(), wanted.end(), c) != wanted.end()) kept.push_back(c);
  return kept;
}

}  // namespace tvr::testkit
