// The BEA MessageTable: the error numbers of the BEA checks (an enum named
// after the codes) and their texts, both expanded from messages.def. The
// table has 185 texts and a closing null entry.
//
// Checks name errors only through the enum: record_error(st, bea::DSBE042).
#ifndef TVR_EMPLOYER_BEA_MESSAGES_H
#define TVR_EMPLOYER_BEA_MESSAGES_H

#include "core/message_table.h"

namespace tvr::bea {

#define TVR_MESSAGES_DEF "employer/bea/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size, the closing null entry, and the first error number of
// each record and block.
static_assert(kMsgCount == 185);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZX01 == 0);
static_assert(DSKO005 == 11);
static_assert(DSBE005 == 44);
static_assert(DBMI001 == 122);
static_assert(DBHB001 == 161);
static_assert(DBFE910 == 166);
static_assert(DBBF001 == 168);
static_assert(NCSZX01 == 175);
static_assert(NCSZX99 == kMsgCount - 1);

}  // namespace tvr::bea

#endif
