// The nine DEUEV exports: charset test, CheckState, record check, copy-out of
// the DEUEV messages into nine 76-byte DbfeBlocks.
#include "insured/dua/dua.h"
#include "tvrdtval.h"

using tvr::CharsetTest;
using tvr::CheckState;

namespace {

// Shared by all nine exports: Checker is any callable that takes the CheckState& and returns the
// check's int result, as the lambdas below do. It is taken by forwarding reference and handed on
// as an lvalue, so it is not copied here.
template <typename Checker>
int run(CharsetTest test, const char* id, int charset, int flags, char* errors,
        Checker&& checker) noexcept {
  // The error buffer is filled in blocks of TVR_DBFE_WIDTH bytes with texts from dua::kMessages.
  // Charset and flags go through unchanged, and whatever run_record_check returns is the export's
  // result.
  return tvr::run_record_check(test, id, TVR_DBFE_WIDTH, tvr::dua::kMessages, charset, flags,
                               errors, checker);
}

}  // namespace

extern "C" {

// The header export takes the SenderKind as a pointer and the summary as a writable buffer. The
// other eight exports take both by value and read-only, so the header's results can be handed on
// to the later records of the same file.
TVR_API int tvr_dtval_dua_vosz(int charset, int flags, const char* record, int* length,
                               char* errors, int* sender_kind, char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "VOSZ", charset, flags, errors, [&](CheckState& st) {
    // The lambda captures the export's arguments by reference, which holds only as long as the
    // checker runs before this export returns.
    return tvr::dua::check_dua_vosz(st, record, length, sender_kind, summary, timestamp);
  });
}

// DSKO and the six record exports after it differ only in the four-letter id, the check they call
// and, for DSQU, the charset test.
TVR_API int tvr_dtval_dua_dsko(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSKO", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsko(st, record, length, sender_kind, summary, timestamp);
  });
}

TVR_API int tvr_dtval_dua_dsme(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSME", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsme(st, record, length, sender_kind, summary, timestamp);
  });
}

TVR_API int tvr_dtval_dua_dsae(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSAE", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsae(st, record, length, sender_kind, summary, timestamp);
  });
}

TVR_API int tvr_dtval_dua_dsbd(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSBD", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsbd(st, record, length, sender_kind, summary, timestamp);
  });
}

TVR_API int tvr_dtval_dua_dskk(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSKK", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dskk(st, record, length, sender_kind, summary, timestamp);
  });
}

// The acknowledgement record is checked whatever CharsetId it comes with.
TVR_API int tvr_dtval_dua_dsqu(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::none, "DSQU", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsqu(st, record, length, sender_kind, summary, timestamp);
  });
}

TVR_API int tvr_dtval_dua_dsvv(int charset, int flags, const char* record, int* length,
                               char* errors, int sender_kind, const char* summary,
                               const char* timestamp) noexcept {
  return run(CharsetTest::latin1_or_850, "DSVV", charset, flags, errors, [&](CheckState& st) {
    return tvr::dua::check_dua_dsvv(st, record, length, sender_kind, summary, timestamp);
  });
}

// The trailer ignores the SenderKind and the timestamp; its ninth argument is
// the caller's record count (0: not compared).
TVR_API int tvr_dtval_dua_ncsz(int charset, int flags, const char* record, int* length,
                               char* errors, int, const char* summary, const char*,
                               int record_count) noexcept {
  return run(CharsetTest::latin1_or_850, "NCSZ", charset, flags, errors, [&](CheckState& st) {
    // The trailer check gets the header summary and the caller's record count, but no SenderKind
    // and no timestamp.
    return tvr::dua::check_dua_ncsz(st, record, length, summary, record_count);
  });
}

}  // extern "C"
