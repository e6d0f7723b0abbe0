// The export wrapper: the definitions of a procedure's exports, one per row of
// its export list (exports.def). Each export runs the five steps of the check
// frame (run_record_check) around the procedure's record check, with the
// procedure's message table and DbfeBlock width.
//
//   // checklib/insured/dua/exports.cpp
//   #include "core/exports.h"
//   #define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::dua::kMessages, ::tvr::dua, __VA_ARGS__)
//   ...   (HEADER_EXPORT, TRAILER_EXPORT the same)
//   #include "insured/dua/exports.def"
//
// The record check of a row takes (CheckState&, record, length, then the
// export's own arguments): a header check the SenderKind and VoszSummary out
// pointers and the timestamp, a record check the SenderKind, VoszSummary and
// timestamp, a trailer check the VoszSummary and the record count.
//
// Two further row kinds serve the procedures with a control sum (BNA, BNZ):
// SUM_RECORD_EXPORT, a record that hands back its total (SumRecordCheckFn:
// the record check's arguments, then the total's double pointer, which may be
// null), and TRAILER_WITH_SUM_EXPORT, a trailer that also compares a control
// sum (TrailerCheckWithSumFn: the record count, then the expected sum's
// const double pointer, null for none). Their checks take the arguments of
// the record check and of the trailer check, then the pointer:
//   sum record:       (st, record, length, sender_kind, summary, timestamp, total)
//   trailer with sum: (st, record, length, summary, timestamp, record_count, control_sum)
// (the trailer with sum takes the timestamp, as its processing date picks
// the trailer's form).
//
// A procedure whose checks keep a file's state in the caller's CheckHandle
// (SOKA-BAU) lists HANDLE_EXPORT rows: the export takes (handle or null,
// record, length, errors), reads CharsetId, RecordFlags and the CheckTimestamp
// from the handle (handle_settings) and runs the frame around the row's
// function, which takes (CheckState&, record, length, HandleSettings) and
// does the procedure's own work on the handle's FileContext.
//
// A procedure whose checks collect their errors in the handle's error list
// (the A1 handle variants) lists HANDLE_LIST_EXPORT rows: the export takes
// (handle, record, length, error count or null, hint count or null), reads
// CharsetId, RecordFlags and the CheckTimestamp from the handle as the
// HANDLE_EXPORT rows do, runs the row's record check (SenderKind 0, no
// VoszSummary), appends its errors to the handle's list and advances the
// handle's record number (run_handle_list_check).
#ifndef TVR_CORE_EXPORTS_H
#define TVR_CORE_EXPORTS_H

#include "core/frame.h"
#include "core/handle.h"
#include "tvrdtval.h"

namespace tvr {

// The frame of an export that checks on a handle: the settings of the handle
// (or their defaults without one), then the five steps of run_record_check,
// the row's function in the checker's place.
template <typename Run>
int run_handle_check(CharsetTest test, const char* record_id, int entry_width, MessageTable table,
                     CheckHandle* handle, char* errors, Run&& run) noexcept {
  const HandleSettings settings = handle_settings(handle);
  return run_record_check(test, record_id, entry_width, table, settings.charset, settings.flags, errors,
                          [&](CheckState& st) { return run(st, settings); });
}

// Results of the exports that collect errors on a handle.
inline constexpr int kHandleListDone = 0;
inline constexpr int kHandleListRefusedCharset = 4;
inline constexpr int kHandleListNoHandle = 5;

// The frame of an export that collects its errors in the handle's error
// list: 5 without a handle; 4 when the handle's CharsetId is refused (the
// handle and both outputs untouched); otherwise the check with the handle's
// settings, its errors appended to the list (each with the handle's record
// number; those beyond the list's capacity dropped), the list's error and
// hint counts written where given, the record number advanced, 0.
template <typename Check>
int run_handle_list_check(CharsetTest test, const char* record_id, MessageTable table, CheckHandle* handle,
                          int* error_count, int* hint_count, Check&& check) noexcept {
  if (!handle) return kHandleListNoHandle;
  const HandleSettings settings = handle_settings(handle);
  if ((test == CharsetTest::latin1_or_850 && check_charset(settings.charset, record_id, nullptr, 0)) ||
      (test == CharsetTest::latin1_only && check_charset_latin1(settings.charset, record_id, nullptr, 0)))
    return kHandleListRefusedCharset;
  CheckState state{};
  state.charset = settings.charset;
  state.flags = settings.flags;
  check(state, settings.timestamp);
  if (state.count > 0) append_errors_to_handle(state, handle, table);
  if (error_count) *error_count = handle->errors_used;
  if (hint_count) *hint_count = handle->hints_used;
  ++handle->record_number;
  return kHandleListDone;
}

}  // namespace tvr

#define TVR_DEFINE_HEADER_EXPORT(messages, ns, name, id, test, width, check)                             \
  extern "C" TVR_API int name(int charset, int flags, const char* record, int* length, char* errors,    \
                              int* sender_kind, char* summary, const char* timestamp) noexcept {       \
    return ::tvr::run_record_check(::tvr::CharsetTest::test, id, width, messages, charset, flags, errors, \
                                   [&](::tvr::CheckState& st) {                                       \
                                     return ns::check(st, record, length, sender_kind, summary,        \
                                                      timestamp);                                      \
                                   });                                                                 \
  }

#define TVR_DEFINE_RECORD_EXPORT(messages, ns, name, id, test, width, check)                             \
  extern "C" TVR_API int name(int charset, int flags, const char* record, int* length, char* errors,    \
                              int sender_kind, const char* summary, const char* timestamp) noexcept {  \
    return ::tvr::run_record_check(::tvr::CharsetTest::test, id, width, messages, charset, flags, errors, \
                                   [&](::tvr::CheckState& st) {                                       \
                                     return ns::check(st, record, length, sender_kind, summary,        \
                                                      timestamp);                                      \
                                   });                                                                 \
  }

#define TVR_DEFINE_TRAILER_EXPORT(messages, ns, name, id, test, width, check)                            \
  extern "C" TVR_API int name(int charset, int flags, const char* record, int* length, char* errors,    \
                              int, const char* summary, const char*, int record_count) noexcept {      \
    return ::tvr::run_record_check(::tvr::CharsetTest::test, id, width, messages, charset, flags, errors, \
                                   [&](::tvr::CheckState& st) {                                       \
                                     return ns::check(st, record, length, summary, record_count);      \
                                   });                                                                 \
  }

#define TVR_DEFINE_SUM_RECORD_EXPORT(messages, ns, name, id, test, width, check)                         \
  extern "C" TVR_API int name(int charset, int flags, const char* record, int* length, char* errors,    \
                              int sender_kind, const char* summary, const char* timestamp,             \
                              double* total) noexcept {                                                \
    return ::tvr::run_record_check(::tvr::CharsetTest::test, id, width, messages, charset, flags, errors, \
                                   [&](::tvr::CheckState& st) {                                       \
                                     return ns::check(st, record, length, sender_kind, summary,        \
                                                      timestamp, total);                               \
                                   });                                                                 \
  }

#define TVR_DEFINE_TRAILER_WITH_SUM_EXPORT(messages, ns, name, id, test, width, check)                    \
  extern "C" TVR_API int name(int charset, int flags, const char* record, int* length, char* errors,    \
                              int, const char* summary, const char* timestamp, int record_count,       \
                              const double* control_sum) noexcept {                                    \
    return ::tvr::run_record_check(::tvr::CharsetTest::test, id, width, messages, charset, flags, errors, \
                                   [&](::tvr::CheckState& st) {                                       \
                                     return ns::check(st, record, length, summary, timestamp,          \
                                                      record_count, control_sum);                      \
                                   });                                                                 \
  }

#define TVR_DEFINE_HANDLE_EXPORT(messages, ns, name, id, test, width, run)                                  \
  extern "C" TVR_API int name(CheckHandle* handle, const char* record, int* length, char* errors) noexcept { \
    return ::tvr::run_handle_check(::tvr::CharsetTest::test, id, width, messages, handle, errors,            \
                                   [&](::tvr::CheckState& st, const ::tvr::HandleSettings& settings) {       \
                                     return ns::run(st, record, length, settings);                           \
                                   });                                                                       \
  }

// The row's width names the DbfeBlock width of the ordinary export of the
// same record; the handle's ErrorEntries have their own fixed width.
#define TVR_DEFINE_HANDLE_LIST_EXPORT(messages, ns, name, id, test, width, check)                         \
  extern "C" TVR_API int name(CheckHandle* handle, const char* record, int* length, int* error_count,      \
                              int* hint_count) noexcept {                                                 \
    return ::tvr::run_handle_list_check(::tvr::CharsetTest::test, id, messages, handle, error_count,       \
                                        hint_count, [&](::tvr::CheckState& st, const char* timestamp) {    \
                                          return ns::check(st, record, length, 0, nullptr, timestamp);     \
                                        });                                                                \
  }

#endif
