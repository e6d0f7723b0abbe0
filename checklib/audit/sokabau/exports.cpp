// The eight SOKA-BAU exports, one per row of exports.def: the handle's
// settings, charset test, CheckState, the report's run on the handle, copy-out
// of the SOKA-BAU messages into nine 76-byte DbfeBlocks.
#include "core/exports.h"

#include "audit/sokabau/sokabau.h"

#define HANDLE_EXPORT(...) TVR_DEFINE_HANDLE_EXPORT(::tvr::sokabau::kMessages, ::tvr::sokabau, __VA_ARGS__)
#include "audit/sokabau/exports.def"
#undef HANDLE_EXPORT
