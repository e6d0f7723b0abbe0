// Valid DSME records and their blocks for the DSME suites: an employer's
// registration (GD 10) without VSNR of version 04, with DBME, DBNA, DBGB and
// DBAN, checked on 20190615.
#ifndef TVR_TESTS_DSME_RECORDS_H
#define TVR_TESTS_DSME_RECORDS_H

#include <string>

#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {

inline constexpr const char* kDsmeDate = "20190615120000";

// The fixed part of version 04 (559 bytes) from an employer (SenderKind 3).
Rec dsme_fixed_v04();

// The fixed part of version 02 (190 bytes), processing dates 20110601-20160331.
Rec dsme_fixed_v02();

// The DBME of the employer's registration, versions 04 (147 bytes) and 02 (46).
Rec dbme_v04();
Rec dbme_v02();

// A DBME that passes its own rules behind the fixed part it follows: the
// period by the GD (a registration from the 1st of the creation month, the
// annual reports the year before, other reports the month before), earnings
// where the GD needs them, the contribution group, KENNZGLE and occupation key
// of the person group, in the form of the fixed part's version. A fixed part
// whose creation date, GD or PERSGR is not numeric gets the version's standard
// DBME.
Rec dbme_for(const Rec& fixed);

// Name, birth and address of the person of the employer's registration.
Rec dbna();
Rec dbgb();
Rec dban();

// ---- the further blocks, each valid in the reports that may carry it ------------------

// Country of birth: France (129).
Rec dbeu();

// An accident insurer (01064065, member numbers of six digits) with its own
// hazard tariff, position "01" (listed from 20160101).
constexpr const char* kUvInsurer = "01064065";

// An entry of versions 02-04 without a reason: insurer, member number, hazard
// tariff, position, earnings; then the working hours in version 02, a blank
// RESERVE in versions 03/04.
Rec dbuv_entry(int version = 4);

// DBUV of versions 02-04 with `count` such entries.
Rec dbuv(int count = 1, int version = 4);

// DBUV of version 01: insurer, member number, one entry whose position lies in
// the member number (77777777) with earnings and working hours.
Rec dbuv_v01();

// Miners' health insurance "K" (the report's BBNRVU begins 980).
Rec dbks();
Rec dbsv();
// Assignment of an insurance number: reason 01, area 00, no number.
Rec dbvr();
Rec dbrg();
// Immediate report, no cancellation, from the processing day.
Rec dbso(const std::string& begin = "20190615");

// ---- whole reports carrying the further blocks ------------------------------------------

inline constexpr const char* kReportVsnr = "65150785M012";  // the VSNR of the person of DBGB

// A health insurer's report (SenderKind 4) of version 04 with a VSNR, the GD
// and the flags ME NA GB AN EU UV KS SV VR RG.
Rec dsme_fixed_v04_kv(const char* gd, const char* flags);

// The annual report of the accident insurance (GD 92, SenderKind 3), version
// 04: DBME for the calendar year of `year`, DBUV with `count` entries.
Rec dbme_gd92(const std::string& year = "2018");
Rec dsme_gd92(int count = 1, const std::string& year = "2018");

// A deregistration (GD 30, SenderKind 3) of version 01, created and checked on
// 20100615, with DBME and DBUV of version 01.
inline constexpr const char* kV01Date = "20100615120000";
Rec dsme_gd30_v01();

// A health insurer's request for an insurance number (GD 99, SenderKind 4)
// with the person's name, birth, address, country of birth and DBVR.
Rec dsme_gd99();

// A health insurer's registration (GD 10, SenderKind 4) with DBKS.
Rec dsme_with_dbks();

// A health insurer's report of a social-insurance card (GD 90, SenderKind 4).
Rec dsme_with_dbsv();

// A reply on marginal employment (GD 80, SenderKind 5).
Rec dsme_with_dbrg();

// An employer's immediate report (GD 20, SenderKind 15) to the pension
// insurance's acceptance office, with name, birth, address and DBSO.
Rec dsme_gd20();

// ---- DBKV, DBBF and DBBM: the chain's last blocks ------------------------------------------

// A DBKV that passes its own rules in a report of the version ("01" to "04")
// checked on the processing date (yyyymmdd): the period is the processing
// date's month (January 2012 at the earliest), 30 SV days, 3000.00 euro of
// earnings, BYGR 1111 in the west. The form is the date's: short before 2015
// (the old fields by the period: blank before 2013, numeric from then), long
// from 2015 (versions 01/02 with the old fields blank or 0 and the earnings of
// each branch; versions 03/04 with those only).
Rec dbkv_for(const std::string& version, int date);

// DBBF with `count` entries (their content is not checked).
Rec dbbf(int count = 1);

// A DBBM that passes its own rules behind the fixed part it follows, checked
// on the processing date: the former report's person group, reason and
// nationality as the fixed part's, its period beginning as DBME's (zeros
// without DBME), no end, no health-insurance dates; earnings 0 (from July 2018
// none in a registration).
Rec dbbm_for(const Rec& fixed, int date);

// A change of health insurer (GD 58, SenderKind 4) with DBKV alone, version 04,
// checked on 20190615.
Rec dsme_gd58_v04();

// The same from an employer (SenderKind 3; health insurers report GD 58 from
// July 2018 only) in version 02, created on the 1st of the processing date's
// month (yyyymmdd; 2011-12-01 to 2016-03-31): with DBNA and a short DBKV before 2015,
// a long one from then.
Rec dsme_gd58_v02(int date);

// A health insurer's registration (GD 10, SenderKind 4) of version 03 with
// the former report's inventory error (MM-BMDATEN, before 2018): DBBF with
// `count` entries, checked on 20170615.
inline constexpr const char* kV03Date = "20170615120000";
Rec dsme_v03_with_dbbf(int count = 2);

// The largest valid DSME: a health insurer's registration (GD 10, SenderKind
// 4) of version 04 with DBME, DBNA, DBAN, DBKS and the former report's data
// (DBBM), checked on 20190615.
Rec dsme_with_dbbm();

// The whole record: fixed part, DBME, DBNA, DBGB, DBAN.
Rec dsme_v04();
// A version-04 DSME with nine errors, one or two per part: VSTR, BBNRVU, SASC
// and KENNZ-UEBERGANG in the fixed part, the family and first name in DBNA,
// birth date and sex in DBGB, the postcode in DBAN.
Rec dsme_v04_nine_errors();
Rec dsme_v02();

// The context a DSME of the version hands to its blocks on the processing
// date: an employer's report (SenderKind 3) without cancellation.
dua::DsmeContext report_context(int version, int date);

// A whole DSME through the export, as a caller runs it.
CheckResult run_dsme(const Rec& rec, int sender_kind, const char* timestamp, int flags = 0);

}  // namespace tvr::testkit

#endif
