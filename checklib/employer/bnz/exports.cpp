// The four BNZ exports, one per row of exports.def: charset test,
// CheckState, record check, copy-out of the BNZ messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "employer/bnz/bnz.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::bnz::kMessages, ::tvr::bnz, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::bnz::kMessages, ::tvr::bnz, __VA_ARGS__)
#define SUM_RECORD_EXPORT(...) TVR_DEFINE_SUM_RECORD_EXPORT(::tvr::bnz::kMessages, ::tvr::bnz, __VA_ARGS__)
#define TRAILER_WITH_SUM_EXPORT(...) \
  TVR_DEFINE_TRAILER_WITH_SUM_EXPORT(::tvr::bnz::kMessages, ::tvr::bnz, __VA_ARGS__)
#include "employer/bnz/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef SUM_RECORD_EXPORT
#undef TRAILER_WITH_SUM_EXPORT
