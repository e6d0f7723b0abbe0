// Throughput of the ZAV record checks: records per second for a valid
// communication record and one with nine errors (the copy-out of all nine
// entries is part of that cost), each from a paying agent's file
// (SenderKind 32); the valid one also beside the floor.
#include <benchmark/benchmark.h>

#include "insured/zav/zav_records.h"
#include "paired.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, 32, nullptr, tvr::testkit::kZavDate));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_ZavDskoValid(benchmark::State& state) { run(state, tvr::testkit::zav_dsko(), tvr_dtval_zav_dsko); }
void BM_ZavDskoFaulty(benchmark::State& state) {
  run(state, tvr::testkit::zav_dsko_nine_errors(), tvr_dtval_zav_dsko);
}
void BM_Paired_ZavDskoValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::zav_dsko(), tvr_dtval_zav_dsko, 32);
}

BENCHMARK(BM_ZavDskoValid);
BENCHMARK(BM_ZavDskoFaulty);
BENCHMARK(BM_Paired_ZavDskoValid);

}  // namespace
