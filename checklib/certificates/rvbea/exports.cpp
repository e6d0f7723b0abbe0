// The six RV-BEA exports, one per row of exports.def: charset test,
// CheckState, record check, copy-out of the RV-BEA messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "certificates/rvbea/rvbea.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::rvbea::kMessages, ::tvr::rvbea, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::rvbea::kMessages, ::tvr::rvbea, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::rvbea::kMessages, ::tvr::rvbea, __VA_ARGS__)
#include "certificates/rvbea/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
