// RV-BEA records for the RV-BEA suites: a file of the employer 12345671 to
// the pension insurance (66667777), created on 15 June 2019 at 10:30 and
// checked on that day at noon.
#ifndef TVR_TESTS_RVBEA_RVBEA_RECORDS_H
#define TVR_TESTS_RVBEA_RVBEA_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kRvbeaDate = "20190615120000";

// A VOSX header of 171 bytes with the marker, the sender and the receiver.
Rec rvbea_vosx(const char* marker = "ARV", const char* sender = "12345671", const char* receiver = "66667777");
// A DXKO of 442 bytes with a blank PROD-ID and MOD-ID.
Rec rvbea_dxko();
// An NCSX of 116 bytes counting `records` records.
Rec rvbea_ncsx(const char* records = "000003");

// A DXRR of the processing date's version with `entries` registrations
// ("GML57" and "BESCH" by turns), 174 + 131 x entries bytes.
Rec rvbea_dxrr(int entries = 2);
// The offset of a DXRR's registration entry (counted from 0).
constexpr int dxrr_entry(int n) { return 74 + 131 * n; }

// A DXAR of the version requesting `names` value names for `months` months:
// 470 + 15 x names + 106 x months bytes.
Rec rvbea_dxar(const char* version = "010100", int names = 2, int months = 3);
constexpr int dxar_month(int names, int n) { return 162 + 15 * names + 106 * n; }

// A DXEB of the version: a hindrance month (HINDERUNGSGRUND 11) and a month
// of two named values, 261 + 2 x 511 + 60 = 1343 bytes.
Rec rvbea_dxeb(const char* version = "010100");
inline constexpr int kDxebMonth2 = 161 + 511;  // the second month's offset
inline constexpr int kDxebValues = kDxebMonth2 + 11;
// A DXEB of the version without months (HINDERUNGSGRUND `hindrance`), 261 bytes.
Rec rvbea_dxeb_plain(const char* hindrance = "13", const char* version = "010100");

// The valid records above with nine faulty fields each, in the order the
// check reports them.
Rec rvbea_dxrr_nine_errors();
Rec rvbea_dxar_nine_errors();
Rec rvbea_dxeb_nine_errors();

}  // namespace tvr::testkit

#endif
