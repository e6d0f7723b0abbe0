// The paired rows: the floor (one classifying pass over the record's bytes)
// and a record check timed alternately within one benchmark, so that both see
// the same moments of a shared machine.
#ifndef TVR_BENCH_PAIRED_H
#define TVR_BENCH_PAIRED_H

#include <benchmark/benchmark.h>

#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::bench {

// Each step: a batch of floor passes over the record, then a batch of checks
// of the same record (at the processing date of `timestamp`, 20190615 unless
// the procedure's records belong to another time; no VoszSummary), each batch
// timed with the steady clock. The counter floor_ratio is the floor's time
// over the check's time for the same bytes (1 would be a check as fast as the
// floor); check_records_per_s the check's own rate in those steps.
void run_paired(benchmark::State& state, const tvr::testkit::Rec& rec, RecordCheckFn check, int sender_kind,
                const char* timestamp = "20190615120000");

// The same for a record that hands back its total, checked at the processing
// date of `timestamp`.
void run_paired(benchmark::State& state, const tvr::testkit::Rec& rec, SumRecordCheckFn check, int sender_kind,
                const char* timestamp);

}  // namespace tvr::bench

#endif
