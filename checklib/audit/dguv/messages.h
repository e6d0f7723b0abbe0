// The DGUV MessageTable: the error numbers of the DGUV checks (an enum named
// after the codes) and their texts, both expanded from messages.def. The
// table has 206 texts and no closing null entry.
//
// Checks name errors only through the enum: record_error(st, dguv::DSKOV10).
#ifndef TVR_AUDIT_DGUV_MESSAGES_H
#define TVR_AUDIT_DGUV_MESSAGES_H

#include "core/message_table.h"

namespace tvr::dguv {

#define TVR_MESSAGES_DEF "audit/dguv/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#define TVR_MESSAGES_WITHOUT_NULL_ENTRY
#include "core/message_table.inc"

// The table's size, the absent null entry, and the first error number of
// each record and block.
static_assert(kMsgCount == 206);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount);
static_assert(sizeof(kMessageLengths) / sizeof(kMessageLengths[0]) == kMsgCount);
static_assert(VOSZv01 == 0);
static_assert(DSKO001 == 14);
static_assert(DSLN001 == 50);
static_assert(DSAS001 == 121);
static_assert(DSSD001 == 177);
static_assert(DBAP010 == 179);
static_assert(DBFUP01 == 186);
static_assert(DBFE001 == 191);
static_assert(NCSZv01 == 193);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::dguv

#endif
