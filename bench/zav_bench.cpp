// Throughput of the ZAV record checks: records per second for a valid
// communication record and one with nine errors (the copy-out of all nine
// entries is part of that cost), and the same for a DSVZ of version 02 with
// its blocks DBZK, DBNA, DBGA and DBAN, each from a paying agent's file
// (SenderKind 32); the valid communication record also beside the floor.
#include <benchmark/benchmark.h>

#include "insured/zav/zav_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kZavDate;

void BM_ZavDskoValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::zav_dsko(), tvr_dtval_zav_dsko, 32, kZavDate);
}
void BM_ZavDskoFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::zav_dsko_nine_errors(), tvr_dtval_zav_dsko, 32, kZavDate);
}
void BM_ZavDsvzValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::zav_dsvz_v02(), tvr_dtval_zav_dsvz, 32, kZavDate);
}
void BM_ZavDsvzFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::zav_dsvz_nine_errors(), tvr_dtval_zav_dsvz, 32, kZavDate);
}
void BM_Paired_ZavDskoValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::zav_dsko(), tvr_dtval_zav_dsko, 32);
}

BENCHMARK(BM_ZavDskoValid);
BENCHMARK(BM_ZavDskoFaulty);
BENCHMARK(BM_ZavDsvzValid);
BENCHMARK(BM_ZavDsvzFaulty);
BENCHMARK(BM_Paired_ZavDskoValid);

}  // namespace
