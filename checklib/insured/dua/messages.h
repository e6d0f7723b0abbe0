// The DEUEV MessageTable: the error numbers of the DEUEV checks (an enum named
// after the codes) and their texts, both expanded from messages.def.
//
// Checks name errors only through the enum: record_error(st, dua::DSME248).
#ifndef TVR_INSURED_DUA_MESSAGES_H
#define TVR_INSURED_DUA_MESSAGES_H

#include "core/message_table.h"

namespace tvr::dua {

#define TVR_MESSAGES_DEF "insured/dua/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 1443);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZv01 == 0);
static_assert(DSKO004 == 17);
static_assert(DSME004 == 59);
static_assert(DBME001 == 293);
static_assert(DBNA001 == 454);
static_assert(DBGB001 == 500);
static_assert(DBAN001 == 544);
static_assert(DBEU001 == 590);
static_assert(DBUV001 == 594);
static_assert(DBKS001 == 650);
static_assert(DBSV001 == 659);
static_assert(DBVR001 == 662);
static_assert(DBRG001 == 683);
static_assert(DBSO001 == 687);
static_assert(DBKV001 == 693);
static_assert(DSAE004 == 750);
static_assert(DBAZ001 == 809);
static_assert(DBEZ001 == 837);
static_assert(DSQUv01 == 891);
static_assert(DBQDv01 == 929);
static_assert(DBQKv01 == 940);
static_assert(DBQVv01 == 951);
static_assert(DSBD004 == 962);
static_assert(DBKA020 == 1073);
static_assert(DBPA020 == 1106);
static_assert(DBTN020 == 1140);
static_assert(DSKK004 == 1164);
static_assert(DBMM001 == 1229);
static_assert(DBMS001 == 1244);
static_assert(DBGZ001 == 1257);
static_assert(DBBG001 == 1292);
static_assert(DSVV001 == 1352);
static_assert(DBBF001 == 1388);
static_assert(DBBM001 == 1393);
static_assert(DBFE910 == 1428);
static_assert(NCSZv01 == 1430);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::dua

#endif
