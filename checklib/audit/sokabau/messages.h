// The SOKA-BAU MessageTable: the error numbers of the SOKA-BAU checks (an
// enum named after the codes) and their texts, both expanded from
// messages.def. Unlike the other procedures' tables it has no null entry
// after its last text.
//
// Checks name errors only through the enum: record_error(st, sokabau::SIME162).
#ifndef TVR_AUDIT_SOKABAU_MESSAGES_H
#define TVR_AUDIT_SOKABAU_MESSAGES_H

#include "core/message_table.h"

namespace tvr::sokabau {

#define TVR_MESSAGES_DEF "audit/sokabau/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#define TVR_MESSAGES_WITHOUT_NULL_ENTRY
#include "core/message_table.inc"

// The table's size, its end without a null entry, and the first error number
// of each report.
static_assert(kMsgCount == 368);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount);
static_assert(sizeof(kMessageLengths) / sizeof(kMessageLengths[0]) == kMsgCount);
static_assert(ANME001 == 0);
static_assert(BEME001 == 63);
static_assert(BGME001 == 108);
static_assert(GEME001 == 153);
static_assert(RAME001 == 175);
static_assert(SIME001 == 204);
static_assert(SUME001 == 239);
static_assert(URME001 == 278);
static_assert(DBFE001 == 366);
static_assert(DBFE910 == kMsgCount - 1);

}  // namespace tvr::sokabau

#endif
