// The four EEL exports, one per row of exports.def: charset test,
// CheckState, record check, copy-out of the EEL messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "insured/eel/eel.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::eel::kMessages, ::tvr::eel, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::eel::kMessages, ::tvr::eel, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::eel::kMessages, ::tvr::eel, __VA_ARGS__)
#include "insured/eel/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
