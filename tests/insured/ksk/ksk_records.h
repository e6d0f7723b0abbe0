// KSK records for the KSK suites, the benchmark and the fuzz target: the
// fund's file (KSMNK, SenderKind 65) from 28180427 to the data-acceptance
// office 98094032, created on 20160110 and checked on 20160115, with its
// DSKS and DSMK and the blocks their markers announce; and a health
// insurer's header (KVMNK, SenderKind 66) to the fund's partner 01085914.
#ifndef TVR_TESTS_KSK_KSK_RECORDS_H
#define TVR_TESTS_KSK_KSK_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kKskDate = "20160115120000";
inline constexpr int kKsmnk = 65;
inline constexpr int kKvmnk = 66;

// The fund's header (VFMM KSMNK) and a health insurer's (VFMM KVMNK).
Rec ksk_vosz();
Rec ksk_vosz_kvmnk();
// The trailer of the fund's file with `count` records between header and trailer.
Rec ksk_ncsz(const char* count = "00000002");

// The fixed parts, each announcing its three blocks.
Rec dsks_fixed();  // 190 bytes: DBSA, DBNA, DBAN
Rec dsmk_fixed();  // 220 bytes: DBMK, DBNA, DBAN
// The blocks, each valid.
Rec ksk_dbsa();  // 22
Rec ksk_dbmk();  // 86
Rec ksk_dbna();  // 125
Rec ksk_dban();  // 133

// The whole records: the fixed part and its three blocks.
Rec ksk_dsks();  // 470 bytes
Rec ksk_dsmk();  // 564 bytes
// The same with exactly nine errors in their fixed parts and blocks.
Rec ksk_dsks_nine_errors();
Rec ksk_dsmk_nine_errors();

}  // namespace tvr::testkit

#endif
