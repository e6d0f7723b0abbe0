// What the ELENA MVDS suites share: the run of tvr_dtval_elena_mvds as the
// employer's file passes it (its SenderKind and VoszSummary), and the runner
// of a Case table that completes each fixed part with the blocks its markers
// announce.
#ifndef TVR_TESTS_ELENA_MVDS_CASES_H
#define TVR_TESTS_ELENA_MVDS_CASES_H

#include "insured/elena/mvds_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"

namespace tvr::testkit {

// The call's arguments: the SenderKind, the processing date, RecordFlags, and
// the employer's header summary unless `summary` is false.
struct MvdsCall {
  int kind = kAgele;
  const char* timestamp = kElenaDate;
  int flags = 0;
  bool summary = true;
  int length = -1;  // the length argument; -1: the record's size
};
CheckResult run_mvds(const Rec& rec, const MvdsCall& call = {});
// The same for tvr_dtval_elena_dsvv (SenderKind 51 unless the call names one).
CheckResult run_dsvv(const Rec& rec, MvdsCall call = {.kind = kAgenr});

// A Case's fixed part completed by with_announced_blocks, run with the case's
// SenderKind and processing date: its codes.
Codes mvds_case_codes(const Case& c);

}  // namespace tvr::testkit

#endif
