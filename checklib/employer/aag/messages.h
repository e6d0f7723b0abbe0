// The AAG MessageTable: the error numbers of the AAG checks (an enum named
// after the codes, one name per wording) and their texts, both expanded from
// messages.def, closed by a null entry.
//
// The AAG DbfeBlocks are 354 bytes wide: the table keeps no stored
// EntryTexts (they are 72 characters wide, for the common 76-byte entry); the
// copy-out pads each text to the 350 characters of an entry itself.
//
// Checks name errors only through the enum: record_error(st, aag::DSRA910).
#ifndef TVR_EMPLOYER_AAG_MESSAGES_H
#define TVR_EMPLOYER_AAG_MESSAGES_H

#include "core/message_table.h"

namespace tvr::aag {

#define TVR_MESSAGES_DEF "employer/aag/messages.def"
#include "core/message_table.inc"

// The table's size and the first error number of each record and block.
static_assert(kMsgCount == 469);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSZv01 == 0);
static_assert(DSKO004 == 13);
static_assert(DSER010 == 51);
static_assert(DSRA010 == 138);
static_assert(DBRA010 == 173);
static_assert(DBAU001 == 201);
static_assert(DBBT001 == 252);
static_assert(DBZU001 == 288);
static_assert(DBBV001 == 325);
static_assert(DBNA001 == 344);
static_assert(DBAN001 == 388);
static_assert(DBAA001 == 434);
static_assert(DBBF001 == 438);
static_assert(DBAP010 == 443);
static_assert(DBFE910 == 454);
static_assert(NCSZv01 == 456);
static_assert(NCSZv99 == kMsgCount - 1);

}  // namespace tvr::aag

#endif
