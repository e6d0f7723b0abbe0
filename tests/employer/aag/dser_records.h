// AAG claims for the suites, the benchmark and the no-allocation batch: an
// employer's (AGAAG, SenderKind 57) claim DSER of each version, from the
// employer 12345671 to the data-acceptance office 66667777 (also its
// BBNR-KK), for the insured person 15070649C103 employed since 20100101,
// with its reimbursement and shared blocks.
#ifndef TVR_TESTS_AAG_DSER_RECORDS_H
#define TVR_TESTS_AAG_DSER_RECORDS_H

#include <optional>

#include "employer/aag/dsra_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {

// A processing timestamp inside each version's window and the claim's
// creation stamp a fortnight before it (versions 04 twice: while the shorter
// fixed length still holds, and after March 2016).
struct DserDates {
  int version;
  const char* timestamp;  // processing date and time
  const char* created;    // DATUM-ERSTELLUNG, 20 digits
};
inline constexpr DserDates kDserV01{1, "20120615120000", "20120601080000000000"};
inline constexpr DserDates kDserV02{2, "20130615120000", "20130601080000000000"};
inline constexpr DserDates kDserV03{3, "20150615120000", "20150601080000000000"};
inline constexpr DserDates kDserV04Early{4, "20160215120000", "20160201080000000000"};
inline constexpr DserDates kDserV04{4, "20160615120000", "20160601080000000000"};
inline constexpr DserDates kDserV05{5, "20190215120000", "20190201080000000000"};

// The fixed part of a claim for incapacity to work (ABGABEGRUND 01, a man,
// ART-VERSICHERUNG 0) of the version (223 bytes for 01-03, 455 for 04 and
// 05), announcing DBAU, DBBV, DBNA and DBAN (before 2013) or DBAA.
Rec aag_dser_fixed(const DserDates& d);

// DBAU of the version for the period from 2 to 13 January of the creation
// year (last day at work 1 January), not cancelled: 3000.00 pay, sick pay
// paid on for 80 hours (ART-AUSFALLZEIT 3, 40 hours a week, 8 a day), 2500.00
// gross and 500.00 employer's shares, 80 per cent, 2000.00 claimed; version
// 05 with 100.00 SVAE.
Rec aag_dbau(const DserDates& d);
// DBBT of the version for 2 to 31 January of the creation year: 2500.00 gross,
// 500.00 employer's shares, 100.00 per cent, 3000.00 claimed, ban kind 1,
// expected birth 15 June of the year (from 2013).
Rec aag_dbbt(const DserDates& d);
// DBZU of the version for 2 to 31 January of the creation year, protection
// period 1 December before to 31 March: 3000.00 gross, 65.00 net a day,
// 2000.00 net a month, 1500.00 supplement, expected birth 1 February (from
// 2013).
Rec aag_dbzu(const DserDates& d);
// The bank details of the version: the account number and bank code as well
// in versions 01 and 02.
Rec aag_claim_dbbv(const DserDates& d);

// The blocks a fixed part announces, built for its version and creation year
// and the processing timestamp (its byte 222 is MMDBAN before 2013): DBAU,
// DBBT and DBZU, DBBV, DBNA, DBAN or DBAA, and in version 04 a DBBF of one
// entry.
Rec aag_claim(const Rec& fixed, const char* timestamp);

// The whole claim: the fixed part, DBAU, DBBV, DBNA and DBAN (before 2013)
// or DBAA.
Rec aag_dser(const DserDates& d);

// The version-05 claim with exactly nine errors: VERFAHREN, the blanks behind
// EMPFAENGERNUMMER, the creation date, FEHLER-ANZAHL without FEHLER-KENNZ,
// BBNR-VERURSACHER, GESCHLECHT, and in the blocks EZEIT-BIS before EZEIT-VOM,
// ABTRETUNG and a blank family name.
Rec aag_dser_nine_errors();

// A DSER through its export with the SenderKind (AGAAG unless given),
// processing timestamp and RecordFlags (and a length argument other than the
// record's size, and a VoszSummary).
CheckResult run_aag_dser(const Rec& rec, const char* timestamp, int flags = 0, int kind = 57,
                         std::optional<int> length = {}, const char* summary = nullptr);

}  // namespace tvr::testkit

#endif
