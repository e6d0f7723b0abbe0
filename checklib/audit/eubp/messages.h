// The euBP MessageTable: the error numbers of the euBP checks (an enum named
// after the codes) and their texts, both expanded from messages.def.
//
// Checks name errors only through the enum: record_error(st, eubp::DSAG910).
#ifndef TVR_AUDIT_EUBP_MESSAGES_H
#define TVR_AUDIT_EUBP_MESSAGES_H

#include "core/message_table.h"

namespace tvr::eubp {

#define TVR_MESSAGES_DEF "audit/eubp/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size, its closing null entry and the first error number of
// each record and block.
static_assert(kMsgCount == 1723);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(kMessageTexts[kMsgCount] == nullptr);
static_assert(VOSZv01 == 0);
static_assert(DSKOv01 == 16);
static_assert(DSAGv01 == 50);
static_assert(DBS1001 == 90);
static_assert(DSANv01 == 97);
static_assert(DBKN001 == 202);
static_assert(DBS3001 == 208);
static_assert(DSEKv01 == 217);
static_assert(DSBNv01 == 248);
static_assert(DBSC001 == 372);
static_assert(DBRB001 == 417);
static_assert(DBS2001 == 462);
static_assert(DSLAv01 == 476);
static_assert(DBKG001 == 696);
static_assert(DBAT001 == 723);
static_assert(DBWO001 == 771);
static_assert(DBWW001 == 856);
static_assert(DBS4001 == 941);
static_assert(DBVT001 == 972);
static_assert(DBVK001 == 1026);
static_assert(DBVS001 == 1053);
static_assert(DBVF001 == 1080);
static_assert(DBVA001 == 1128);
static_assert(DBOS001 == 1176);
static_assert(DBOA001 == 1261);
static_assert(DBWS001 == 1346);
static_assert(DBWA001 == 1431);
static_assert(DBS5001 == 1516);
static_assert(DSKBv01 == 1522);
static_assert(DSSMv01 == 1576);
static_assert(DSGMv01 == 1600);
static_assert(DSUMv01 == 1652);
static_assert(DSKKZ99 == 1706);
static_assert(DSSLZ99 == 1707);
static_assert(DBFE001 == 1708);
static_assert(NCSZv01 == 1710);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::eubp

#endif
