// Throughput of the ELENA record checks: records per second for a valid
// communication record and for the monthly report MVDS of version 02 with its
// usual blocks (DBEN, DBNA, DBGB, DBAN, DBAG), valid and with nine errors (the
// copy-out of all nine entries is part of that cost), each from an employer's
// file (SenderKind 50) at 20110315.
#include <benchmark/benchmark.h>

#include "insured/elena/mvds_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(
        check(1, 0, rec.data(), &length, errors, tvr::testkit::kAgele, nullptr, tvr::testkit::kElenaDate));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_ElenaDskoValid(benchmark::State& state) {
  run(state, tvr::testkit::elena_dsko(), tvr_dtval_elena_dsko);
}
void BM_ElenaMvdsValid(benchmark::State& state) {
  run(state, tvr::testkit::mvds_v02(), tvr_dtval_elena_mvds);
}
void BM_ElenaMvdsFaulty(benchmark::State& state) {
  run(state, tvr::testkit::mvds_v02_nine_errors(), tvr_dtval_elena_mvds);
}

BENCHMARK(BM_ElenaDskoValid);
BENCHMARK(BM_ElenaMvdsValid);
BENCHMARK(BM_ElenaMvdsFaulty);

}  // namespace
