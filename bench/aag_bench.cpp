// Throughput of the AAG record checks: records per second for a valid DSRA
// with its blocks DBRA, DBAP and DBNA and for one with nine errors over the
// fixed part and the blocks (the copy-out of all nine 354-byte entries is part
// of that cost), from a health insurer's file (SenderKind 58); and the same
// for an employer's (SenderKind 57) claim DSER of version 05 with DBAU, DBBV,
// DBNA and DBAA.
#include <benchmark/benchmark.h>

#include "employer/aag/dser_records.h"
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

void BM_AagDserValid(benchmark::State& state) {
  const auto& d = tvr::testkit::kDserV05;
  tvr::bench::run_rate_wide(state, tvr::testkit::aag_dser(d), tvr_dtval_aag_dser, 57, d.timestamp);
}
void BM_AagDserFaulty(benchmark::State& state) {
  tvr::bench::run_rate_wide(state, tvr::testkit::aag_dser_nine_errors(), tvr_dtval_aag_dser, 57,
                            tvr::testkit::kDserV05.timestamp);
}

BENCHMARK(BM_AagDsraValid);
BENCHMARK(BM_AagDsraFaulty);
BENCHMARK(BM_AagDserValid);
BENCHMARK(BM_AagDserFaulty);

}  // namespace
