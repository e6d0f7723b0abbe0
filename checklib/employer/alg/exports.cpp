// The six ALG exports, one per row of exports.def: charset test,
// CheckState, record check, copy-out of the ALG messages into nine 76-byte
// DbfeBlocks.
#include "core/exports.h"

#include "employer/alg/alg.h"

#define HEADER_EXPORT(...) TVR_DEFINE_HEADER_EXPORT(::tvr::alg::kMessages, ::tvr::alg, __VA_ARGS__)
#define RECORD_EXPORT(...) TVR_DEFINE_RECORD_EXPORT(::tvr::alg::kMessages, ::tvr::alg, __VA_ARGS__)
#define TRAILER_EXPORT(...) TVR_DEFINE_TRAILER_EXPORT(::tvr::alg::kMessages, ::tvr::alg, __VA_ARGS__)
#include "employer/alg/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
