// Throughput of the RV-BEA data records: records per second for a valid
// registration DXRR with two entries, a valid request DXAR with two value
// names and three months, and a valid earnings certificate DXEB with a
// hindrance month and a month of two values, each also with nine errors (the
// copy-out of all nine entries is part of that cost); the valid records also
// beside the floor.
#include <benchmark/benchmark.h>

#include "certificates/rvbea/rvbea_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kRvbeaDate;

void BM_RvbeaDxrrValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxrr(2), tvr_dtval_rvbea_dxrr, 78, kRvbeaDate);
}
void BM_RvbeaDxrrFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxrr_nine_errors(), tvr_dtval_rvbea_dxrr, 78, kRvbeaDate);
}
void BM_Paired_RvbeaDxrrValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::rvbea_dxrr(2), tvr_dtval_rvbea_dxrr, 78);
}

void BM_RvbeaDxarValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxar(), tvr_dtval_rvbea_dxar, 79, kRvbeaDate);
}
void BM_RvbeaDxarFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxar_nine_errors(), tvr_dtval_rvbea_dxar, 79, kRvbeaDate);
}
void BM_Paired_RvbeaDxarValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::rvbea_dxar(), tvr_dtval_rvbea_dxar, 79);
}

void BM_RvbeaDxebValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxeb(), tvr_dtval_rvbea_dxeb, 78, kRvbeaDate);
}
void BM_RvbeaDxebFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::rvbea_dxeb_nine_errors(), tvr_dtval_rvbea_dxeb, 78, kRvbeaDate);
}
void BM_Paired_RvbeaDxebValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::rvbea_dxeb(), tvr_dtval_rvbea_dxeb, 78);
}

BENCHMARK(BM_RvbeaDxrrValid);
BENCHMARK(BM_RvbeaDxrrFaulty);
BENCHMARK(BM_Paired_RvbeaDxrrValid);
BENCHMARK(BM_RvbeaDxarValid);
BENCHMARK(BM_RvbeaDxarFaulty);
BENCHMARK(BM_Paired_RvbeaDxarValid);
BENCHMARK(BM_RvbeaDxebValid);
BENCHMARK(BM_RvbeaDxebFaulty);
BENCHMARK(BM_Paired_RvbeaDxebValid);

}  // namespace
