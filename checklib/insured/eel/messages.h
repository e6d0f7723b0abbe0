// The EEL MessageTable: the error numbers of the EEL checks (an enum named
// after the codes, one name per wording) and their texts, both expanded from
// messages.def.
//
// Checks name errors only through the enum, and a version's check names the
// wording that its version shows: record_error(st, eel::DSLW191_gt_).
#ifndef TVR_INSURED_EEL_MESSAGES_H
#define TVR_INSURED_EEL_MESSAGES_H

#include "core/message_table.h"

namespace tvr::eel {

#define TVR_MESSAGES_DEF "insured/eel/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 1321);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZv01 == 0);
static_assert(DSKO004 == 14);
static_assert(DSLW010 == 50);
static_assert(DBNA001 == 302);
static_assert(DBAN001 == 346);
static_assert(DBAL010 == 392);
static_assert(DBAE010 == 469);
static_assert(DBEE010 == 553);
static_assert(DBZA010 == 571);
static_assert(DBZE010 == 608);
static_assert(DBAW010 == 652);
static_assert(DBFZ010 == 670);
static_assert(DBFR010 == 687);
static_assert(DBUN010 == 799);
static_assert(DBMU010 == 853);
static_assert(DBAV010 == 966);
static_assert(DBVO010 == 971);
static_assert(DBHE010 == 1132);
static_assert(DBBE010 == 1144);
static_assert(DBLT010 == 1150);
static_assert(DBSE010 == 1245);
static_assert(DBSF010 == 1257);
static_assert(DBTK010 == 1281);
static_assert(DBAP010 == 1293);
static_assert(DBID010 == 1304);
static_assert(DBFE001 == 1306);
static_assert(NCSZv01 == 1308);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::eel

#endif
