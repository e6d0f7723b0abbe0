// Throughput of the BEA record checks: records per second for a valid
// contribution notification DSBE with its DBMI and DBHB and one with nine
// errors over the fixed part and the blocks (the copy-out of all nine
// entries is part of that cost), from an employer's file (SenderKind 54);
// the valid notification also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/bea/dsbe_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kBeaDate;

void BM_BeaDsbeValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::bea_dsbe(), tvr_dtval_bea_dsbe, 54, kBeaDate);
}
void BM_BeaDsbeFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::bea_dsbe_nine_errors(), tvr_dtval_bea_dsbe, 54, kBeaDate);
}
void BM_Paired_BeaDsbeValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bea_dsbe(), tvr_dtval_bea_dsbe, 54, kBeaDate);
}

BENCHMARK(BM_BeaDsbeValid);
BENCHMARK(BM_BeaDsbeFaulty);
BENCHMARK(BM_Paired_BeaDsbeValid);

}  // namespace
