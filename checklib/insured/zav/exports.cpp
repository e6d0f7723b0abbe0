// The four ZAV exports, one per row of exports.def: CheckState (no charset
// test), record check, copy-out of the ZAV messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "insured/zav/zav.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::zav::kMessages, ::tvr::zav, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::zav::kMessages, ::tvr::zav, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::zav::kMessages, ::tvr::zav, __VA_ARGS__)
#include "insured/zav/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
