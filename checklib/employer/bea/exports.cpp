// The four BEA exports, one per row of exports.def: charset test (none),
// CheckState, record check, copy-out of the BEA messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "employer/bea/bea.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::bea::kMessages, ::tvr::bea, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::bea::kMessages, ::tvr::bea, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::bea::kMessages, ::tvr::bea, __VA_ARGS__)
#include "employer/bea/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
