// The five ELENA exports, one per row of exports.def: charset test (ISO
// 8859-1 only), CheckState, record check, copy-out of the ELENA messages into
// nine 76-byte DbfeBlocks.
#include "core/exports.h"

#include "insured/elena/elena.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::elena::kMessages, ::tvr::elena, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::elena::kMessages, ::tvr::elena, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::elena::kMessages, ::tvr::elena, __VA_ARGS__)
#include "insured/elena/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
