// The nine A1 exports, one per row of exports.def: the seven ordinary ones
// (charset test, CheckState, record check, copy-out of the A1 messages into
// nine 76-byte DbfeBlocks) and the two handle variants (the errors appended
// to the handle's error list).
#include "core/exports.h"

#include "certificates/a1/a1.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::a1::kMessages, ::tvr::a1, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::a1::kMessages, ::tvr::a1, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::a1::kMessages, ::tvr::a1, __VA_ARGS__)
#define HANDLE_LIST_EXPORT(...) TVR_DEFINE_HANDLE_LIST_EXPORT(::tvr::a1::kMessages, ::tvr::a1, __VA_ARGS__)
#include "certificates/a1/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef HANDLE_LIST_EXPORT
