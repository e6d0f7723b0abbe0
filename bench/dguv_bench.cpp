// Throughput of the DGUV record checks: records per second for the
// communication record of an employer's wage-statement file (SenderKind 77),
// for the wage statement DSLN (two wage groups, DBAP, DBFU of two entries) and
// the master-data request DSAS (DBAP, DBFU of two entries), each valid and
// with nine errors (the copy-out of all nine entries is part of that cost),
// and for a valid answer DSSD (which can record two errors at most); the valid
// DSLN also beside the floor.
#include <benchmark/benchmark.h>

#include "audit/dguv/dguv_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check) {
  tvr::bench::run_rate(state, rec, check, 77, tvr::testkit::kDguvDate);
}

void BM_DguvDskoValid(benchmark::State& state) { run(state, tvr::testkit::dguv_dsko(), tvr_dtval_dguv_dsko); }
void BM_DguvDskoFaulty(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsko_nine_errors(), tvr_dtval_dguv_dsko);
}
void BM_DguvDslnValid(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsln_with_blocks(), tvr_dtval_dguv_dsln);
}
void BM_DguvDslnFaulty(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsln_nine_errors(), tvr_dtval_dguv_dsln);
}
void BM_DguvDsasValid(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsas_with_blocks(), tvr_dtval_dguv_dsas);
}
void BM_DguvDsasFaulty(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsas_nine_errors(), tvr_dtval_dguv_dsas);
}
void BM_DguvDssdValid(benchmark::State& state) { run(state, tvr::testkit::dguv_dssd(), tvr_dtval_dguv_dssd); }
void BM_Paired_DguvDslnValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::dguv_dsln_with_blocks(), tvr_dtval_dguv_dsln, 77);
}

BENCHMARK(BM_DguvDskoValid);
BENCHMARK(BM_DguvDskoFaulty);
BENCHMARK(BM_DguvDslnValid);
BENCHMARK(BM_DguvDslnFaulty);
BENCHMARK(BM_DguvDsasValid);
BENCHMARK(BM_DguvDsasFaulty);
BENCHMARK(BM_DguvDssdValid);
BENCHMARK(BM_Paired_DguvDslnValid);

}  // namespace
