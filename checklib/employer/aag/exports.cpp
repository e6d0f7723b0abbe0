// The five AAG exports, one per row of exports.def: charset test, CheckState,
// record check, copy-out of the AAG messages into nine 354-byte DbfeBlocks.
#include "core/exports.h"

#include "employer/aag/aag.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::aag::kMessages, ::tvr::aag, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::aag::kMessages, ::tvr::aag, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::aag::kMessages, ::tvr::aag, __VA_ARGS__)
#include "employer/aag/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
