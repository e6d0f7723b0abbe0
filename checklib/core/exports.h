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
#ifndef TVR_CORE_EXPORTS_H
#define TVR_CORE_EXPORTS_H

#include "core/frame.h"
#include "tvrdtval.h"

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

#endif
