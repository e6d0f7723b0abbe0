// Throughput of the AAG answer check: records per second for a valid DSRA
// with its blocks DBRA, DBAP and DBNA and for one with nine errors over the
// fixed part and the blocks (the copy-out of all nine 354-byte entries is part
// of that cost), from a health insurer's file (SenderKind 58).
#include <benchmark/benchmark.h>

#include "employer/aag/dsra_records.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kAagDate;

void BM_AagDsraValid(benchmark::State& state) {
  tvr::bench::run_rate_wide(state, tvr::testkit::aag_dsra(), tvr_dtval_aag_dsra, 58, kAagDate);
}
void BM_AagDsraFaulty(benchmark::State& state) {
  tvr::bench::run_rate_wide(state, tvr::testkit::aag_dsra_nine_errors(), tvr_dtval_aag_dsra, 58, kAagDate);
}

BENCHMARK(BM_AagDsraValid);
BENCHMARK(BM_AagDsraFaulty);

}  // namespace
