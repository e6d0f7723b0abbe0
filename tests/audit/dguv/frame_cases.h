// What the suites of the DGUV frame records share: the three kinds of DGUV
// file and the call options of each.
#ifndef TVR_TESTS_DGUV_FRAME_CASES_H
#define TVR_TESTS_DGUV_FRAME_CASES_H

#include "audit/dguv/dguv_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {

// A kind of file: the marker, its SenderKind, sender and receiver, and the
// procedure its communication record names.
struct FileKind {
  const char* vfmm;
  int kind;
  const char* sender;
  const char* receiver;
  const char* verfahren;
};
inline constexpr FileKind kUnuvl{"UNUVL", 77, kDguvEmployer, kDguvDataCentre, "UVELN"};
inline constexpr FileKind kUnuvs{"UNUVS", 75, kDguvEmployer, kDguvDataCentre, "UVSDD"};
inline constexpr FileKind kUvtun{"UVTUN", 76, kDguvDataCentre, kDguvEmployer, "UVELN"};

Rec vosz_of(const FileKind& f);
Rec dsko_of(const FileKind& f);
Rec ncsz_of(const FileKind& f);

// The options of a call: processing date, RecordFlags, SenderKind, and the
// VoszSummary of the SenderKind's kind of file (the data centre's for 76, an
// employer's wage-statement file's for any other).
Options dguv_options(const char* timestamp, int flags, int sender_kind);

}  // namespace tvr::testkit

#endif
