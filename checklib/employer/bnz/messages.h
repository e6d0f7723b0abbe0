// The BNZ MessageTable: the error numbers of the BNZ checks (an enum named
// after the codes, one name per wording) and their texts, both expanded from
// messages.def.
//
// Checks name errors only through the enum, and a form's check names the
// wording that its form shows: record_error(st, bnz::BW03010_).
#ifndef TVR_EMPLOYER_BNZ_MESSAGES_H
#define TVR_EMPLOYER_BNZ_MESSAGES_H

#include "core/message_table.h"

namespace tvr::bnz {

#define TVR_MESSAGES_DEF "employer/bnz/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 279);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZv01 == 0);
static_assert(DSKO004 == 14);
static_assert(BW03010 == 50);
static_assert(DBFE910 == 255);
static_assert(NCSZv01 == 257);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::bnz

#endif
