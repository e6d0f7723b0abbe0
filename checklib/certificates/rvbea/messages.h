// The RV-BEA MessageTable: the error numbers of the RV-BEA checks (an enum
// named after the codes) and their texts, both expanded from messages.def.
// The table has 100 texts and no closing null entry.
//
// Checks name errors only through the enum: record_error(st, rvbea::DXRR050).
#ifndef TVR_CERTIFICATES_RVBEA_MESSAGES_H
#define TVR_CERTIFICATES_RVBEA_MESSAGES_H

#include "core/message_table.h"

namespace tvr::rvbea {

#define TVR_MESSAGES_DEF "certificates/rvbea/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#define TVR_MESSAGES_WITHOUT_NULL_ENTRY
#include "core/message_table.inc"

// The table's size, the absent null entry, and the first error number of
// each record.
static_assert(kMsgCount == 100);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount);
static_assert(sizeof(kMessageLengths) / sizeof(kMessageLengths[0]) == kMsgCount);
static_assert(VOSXP10 == 0);
static_assert(DXKOP10 == 13);
static_assert(DXRRP10 == 29);
static_assert(DXARP10 == 43);
static_assert(DXEBP10 == 64);
static_assert(NCSXP10 == 94);
static_assert(NCSX910 == kMsgCount - 1);

}  // namespace tvr::rvbea

#endif
