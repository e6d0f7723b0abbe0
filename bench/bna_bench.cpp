// Throughput of the BNA record checks: records per second for an employer's
// old-form contribution statement (BW02, processing date 20110615), valid and
// with nine errors (the copy-out of all nine entries is part of that cost),
// the valid one also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/bna/bw02_records.h"
#include "paired.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec) {
  char errors[9 * TVR_DBFE_WIDTH];
  double total = 0.0;
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(
        tvr_dtval_bna_bw02(1, 0, rec.data(), &length, errors, 48, nullptr, tvr::testkit::kBnaDate, &total));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_BnaBw02OldValid(benchmark::State& state) { run(state, tvr::testkit::bna_bw02()); }
void BM_BnaBw02OldFaulty(benchmark::State& state) { run(state, tvr::testkit::bna_bw02_nine_errors()); }
void BM_Paired_BnaBw02OldValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bna_bw02(), tvr_dtval_bna_bw02, 48, tvr::testkit::kBnaDate);
}

BENCHMARK(BM_BnaBw02OldValid);
BENCHMARK(BM_BnaBw02OldFaulty);
BENCHMARK(BM_Paired_BnaBw02OldValid);

}  // namespace
