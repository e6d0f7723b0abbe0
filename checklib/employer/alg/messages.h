// The ALG MessageTable: the error numbers of the ALG checks (an enum named
// after the codes, one name per wording) and their texts, both expanded from
// messages.def. The table has 636 texts and no closing null entry.
//
// Checks name errors only through the enum: record_error(st, alg::DSKO042).
#ifndef TVR_EMPLOYER_ALG_MESSAGES_H
#define TVR_EMPLOYER_ALG_MESSAGES_H

#include "core/message_table.h"

namespace tvr::alg {

#define TVR_MESSAGES_DEF "employer/alg/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#define TVR_MESSAGES_WITHOUT_NULL_ENTRY
#include "core/message_table.inc"

// The table's size, the absent null entry, and the first error number of
// each record and block.
static_assert(kMsgCount == 636);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount);
static_assert(sizeof(kMessageLengths) / sizeof(kMessageLengths[0]) == kMsgCount);
static_assert(VOSZv01 == 0);
static_assert(DSKO001 == 8);
static_assert(DSAB001 == 35);
static_assert(DSEU001 == 77);
static_assert(DSNE001 == 115);
static_assert(DBNA001 == 152);
static_assert(DBAN001 == 186);
static_assert(DBAG001 == 223);
static_assert(DBAB001 == 266);
static_assert(DBNE001 == 283);
static_assert(DBSE001 == 316);
static_assert(DBSV001 == 328);
static_assert(DBSA001 == 336);
static_assert(DBSB001 == 347);
static_assert(DBNB001 == 353);
static_assert(DBHN001 == 361);
static_assert(DBAZ001 == 368);
static_assert(DBEN001 == 381);
static_assert(DBEZ001 == 419);
static_assert(DBEE001 == 435);
static_assert(DBFZ001 == 453);
static_assert(DBHA001 == 469);
static_assert(DBKU001 == 472);
static_assert(DBKE001 == 524);
static_assert(DBFE910 == 624);
static_assert(NCSZv01 == 626);
static_assert(NCSZH10 == kMsgCount - 1);

}  // namespace tvr::alg

#endif
