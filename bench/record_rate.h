// The plain rate rows of the record checks: one export called on one record
// again and again, the length argument reset before each call, records and
// bytes per second counted.
#ifndef TVR_BENCH_RECORD_RATE_H
#define TVR_BENCH_RECORD_RATE_H

#include <benchmark/benchmark.h>

#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::bench {

// The check on the record with the SenderKind and processing date given, no
// VoszSummary, an error buffer of nine 76-byte entries.
inline void run_rate(benchmark::State& state, const tvr::testkit::Rec& rec, RecordCheckFn check, int sender_kind,
                     const char* timestamp) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, timestamp));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

// The same for a procedure whose DbfeBlocks are wider (AAG: 354 bytes), with
// an error buffer of nine entries of that width.
inline void run_rate_wide(benchmark::State& state, const tvr::testkit::Rec& rec, RecordCheckFn check,
                          int sender_kind, const char* timestamp) {
  char errors[9 * TVR_DBFE_WIDTH_AAG];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, timestamp));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

}  // namespace tvr::bench

#endif
