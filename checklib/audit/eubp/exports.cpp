// The fourteen euBP exports, one per row of exports.def: charset test,
// CheckState, record check, copy-out of the euBP messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "audit/eubp/eubp.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::eubp::kMessages, ::tvr::eubp, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::eubp::kMessages, ::tvr::eubp, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::eubp::kMessages, ::tvr::eubp, __VA_ARGS__)
#include "audit/eubp/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
