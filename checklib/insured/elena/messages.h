// The ELENA MessageTable: the error numbers of the ELENA checks (an enum named
// after the codes, one name per text) and their texts, both expanded from
// messages.def.
//
// Checks name errors only through the enum, and a version's check names the
// text that its version shows: record_error(st, elena::MVDS746_MMKE).
#ifndef TVR_INSURED_ELENA_MESSAGES_H
#define TVR_INSURED_ELENA_MESSAGES_H

#include "core/message_table.h"

namespace tvr::elena {

#define TVR_MESSAGES_DEF "insured/elena/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 633);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZz01 == 0);
static_assert(DSKO001 == 11);
static_assert(MVDS001 == 46);
static_assert(DBEN001 == 150);
static_assert(DBNA001 == 224);
static_assert(DBGB001 == 256);
static_assert(DBAN001 == 284);
static_assert(DBAG001 == 329);
static_assert(DBAB001 == 365);
static_assert(DBFZ001 == 381);
static_assert(DBSE001 == 395);
static_assert(DBSB001 == 404);
static_assert(DBAS001 == 413);
static_assert(DBZD004 == 425);
static_assert(DBNB001 == 449);
static_assert(DBHA001 == 457);
static_assert(DBKE001 == 465);
static_assert(DSVV001 == 562);
static_assert(DBFE910 == 618);
static_assert(NCSZz01 == 620);
static_assert(NCSZz99 == kMsgCount - 1);

}  // namespace tvr::elena

#endif
