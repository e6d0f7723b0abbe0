// The ZAV MessageTable: the error numbers of the ZAV checks (an enum named
// after the codes, one name per wording) and their texts, both expanded from
// messages.def. The table has no closing null entry.
//
// Checks name errors only through the enum: record_error(st, zav::DBKZ095_).
#ifndef TVR_INSURED_ZAV_MESSAGES_H
#define TVR_INSURED_ZAV_MESSAGES_H

#include "core/message_table.h"

namespace tvr::zav {

#define TVR_MESSAGES_DEF "insured/zav/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#define TVR_MESSAGES_WITHOUT_NULL_ENTRY
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 312);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount);
static_assert(VOSZv01 == 0);
static_assert(DSKO004 == 12);
static_assert(DSVZ004 == 48);
static_assert(DBZK001 == 117);
static_assert(DBNA001 == 163);
static_assert(DBGA001 == 206);
static_assert(DBKZ001 == 212);
static_assert(DBAN001 == 241);
static_assert(DBPS001 == 286);
static_assert(DBBF910 == 293);
static_assert(DBFE910 == 297);
static_assert(NCSZv01 == 299);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::zav

#endif
