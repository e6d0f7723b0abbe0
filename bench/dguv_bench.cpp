// Throughput of the DGUV record checks: records per second for the
// communication record of an employer's wage-statement file (SenderKind 77),
// valid and with nine errors (the copy-out of all nine entries is part of
// that cost).
#include <benchmark/benchmark.h>

#include "audit/dguv/dguv_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, 77, nullptr, tvr::testkit::kDguvDate));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_DguvDskoValid(benchmark::State& state) { run(state, tvr::testkit::dguv_dsko(), tvr_dtval_dguv_dsko); }
void BM_DguvDskoFaulty(benchmark::State& state) {
  run(state, tvr::testkit::dguv_dsko_nine_errors(), tvr_dtval_dguv_dsko);
}

BENCHMARK(BM_DguvDskoValid);
BENCHMARK(BM_DguvDskoFaulty);

}  // namespace
