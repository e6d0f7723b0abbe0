// The four KSK exports, one per row of exports.def: charset test, CheckState,
// record check, copy-out of the KSK messages into nine 76-byte DbfeBlocks.
#include "core/exports.h"

#include "insured/ksk/ksk.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::ksk::kMessages, ::tvr::ksk, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::ksk::kMessages, ::tvr::ksk, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::ksk::kMessages, ::tvr::ksk, __VA_ARGS__)
#include "insured/ksk/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
