// Throughput of the ALG record checks: records per second for a valid
// communication record and DSAB (with all its blocks) and one of each with
// nine errors (the copy-out of all nine entries is part of that cost), from
// an employer's file (SenderKind 67); the valid records also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/alg/alg_records.h"
#include "employer/alg/certificate_records.h"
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

void BM_AlgDsabValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::alg_dsab(), tvr_dtval_alg_dsab, 67, kAlgDate);
}
void BM_AlgDsabFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::alg_dsab_nine_errors(), tvr_dtval_alg_dsab, 67, kAlgDate);
}
void BM_Paired_AlgDsabValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::alg_dsab(), tvr_dtval_alg_dsab, 67, kAlgDate);
}

BENCHMARK(BM_AlgDskoValid);
BENCHMARK(BM_AlgDskoFaulty);
BENCHMARK(BM_Paired_AlgDskoValid);
BENCHMARK(BM_AlgDsabValid);
BENCHMARK(BM_AlgDsabFaulty);
BENCHMARK(BM_Paired_AlgDsabValid);

}  // namespace
