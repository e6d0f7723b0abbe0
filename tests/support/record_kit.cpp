#include "support/record_kit.h"

#include <algorithm>

namespace tvr::testkit {
namespace {

constexpr char kPrefill = '#';

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int length_argument(const Rec& record, const Options& options) {
  return options.length.value_or(record.size());
}

void finish(CheckResult& r, int count, const std::string& buffer, int width) {
  r.count = count;
  r.buffer = buffer;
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

CheckResult read_buffer(int count, const std::string& buffer, int width) {
  CheckResult r;
  const int entries = std::min(count, 9);
  for (int i = 0; i < entries; ++i) {
    const std::string entry = buffer.substr(static_cast<std::size_t>(i * width), static_cast<std::size_t>(width));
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
  r.sender_kind = -99;
  const int count = fn(options.charset, options.flags, record.data(), &r.length,
                       options.null_buffer ? nullptr : buffer.data(), &r.sender_kind,
                       summary.data(), options.timestamp);
  finish(r, count, buffer, options.width);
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

CheckResult read_state(const CheckState& st, int answer, const MessageTable& table) {
  CheckResult r;
  r.count = answer;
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
