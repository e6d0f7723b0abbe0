// The A1 MessageTable: the error numbers of the A1 checks (an enum named
// after the codes) and their texts, both expanded from messages.def.
//
// Checks name errors only through the enum: record_error(st, a1::DXAB180).
#ifndef TVR_CERTIFICATES_A1_MESSAGES_H
#define TVR_CERTIFICATES_A1_MESSAGES_H

#include "core/message_table.h"

namespace tvr::a1 {

#define TVR_MESSAGES_DEF "certificates/a1/messages.def"
#define TVR_MESSAGES_WITH_ENTRY_TEXTS
#include "core/message_table.inc"

// The table's size and the first error number of each record.
static_assert(kMsgCount == 901);
static_assert(sizeof(kMessageTexts) / sizeof(kMessageTexts[0]) == kMsgCount + 1);
static_assert(VOSXP10 == 0);
static_assert(DXKOP10 == 12);
static_assert(DXA1P10 == 37);
static_assert(DXAVP10 == 447);
static_assert(DXABP10 == 775);
static_assert(DXAAP10 == 834);
static_assert(NCSXP10 == 895);
static_assert(NCSX910 == kMsgCount - 1);

}  // namespace tvr::a1

#endif
