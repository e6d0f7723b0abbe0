// The KSK MessageTable: the error numbers of the KSK checks (an enum named
// after the codes) and their texts, both expanded from messages.def.
#ifndef TVR_INSURED_KSK_MESSAGES_H
#define TVR_INSURED_KSK_MESSAGES_H

#include "core/message_table.h"

namespace tvr::ksk {

#define TVR_MESSAGES_DEF "insured/ksk/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 225);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZv01 == 0);
static_assert(DSMK001 == 13);
static_assert(DBMK001 == 54);
static_assert(DSKSv01 == 79);
static_assert(DBSA001 == 111);
static_assert(DBNA001 == 120);
static_assert(DBAN001 == 164);
static_assert(DBFE001 == 210);
static_assert(NCSZv01 == 212);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::ksk

#endif
