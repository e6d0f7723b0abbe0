// Throughput of the ALG record checks: records per second for a valid
// communication record and one with nine errors (the copy-out of all nine
// entries is part of that cost), from an employer's file (SenderKind 67);
// the valid communication record also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/alg/alg_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kAlgDate;

void BM_AlgDskoValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::alg_dsko(), tvr_dtval_alg_dsko, 67, kAlgDate);
}
void BM_AlgDskoFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::alg_dsko_nine_errors(), tvr_dtval_alg_dsko, 67, kAlgDate);
}
void BM_Paired_AlgDskoValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::alg_dsko(), tvr_dtval_alg_dsko, 67);
}

BENCHMARK(BM_AlgDskoValid);
BENCHMARK(BM_AlgDskoFaulty);
BENCHMARK(BM_Paired_AlgDskoValid);

}  // namespace
