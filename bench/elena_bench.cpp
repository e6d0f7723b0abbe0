// Throughput of the ELENA record checks: records per second for a valid
// communication record and for the monthly report MVDS of version 02 with its
// usual blocks (DBEN, DBNA, DBGB, DBAN, DBAG), valid and with nine errors (the
// copy-out of all nine entries is part of that cost), each from an employer's
// file (SenderKind 50) at 20110315; and the DSVV with its three person blocks,
// valid and with nine errors, from an employer's file without earnings
// (SenderKind 51).
#include <benchmark/benchmark.h>

#include "insured/elena/mvds_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check, int sender_kind = tvr::testkit::kAgele) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(
        check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, tvr::testkit::kElenaDate));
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
void BM_ElenaDsvvValid(benchmark::State& state) {
  run(state, tvr::testkit::elena_dsvv(), tvr_dtval_elena_dsvv, tvr::testkit::kAgenr);
}
void BM_ElenaDsvvFaulty(benchmark::State& state) {
  run(state, tvr::testkit::elena_dsvv_nine_errors(), tvr_dtval_elena_dsvv, tvr::testkit::kAgenr);
}

BENCHMARK(BM_ElenaDskoValid);
BENCHMARK(BM_ElenaMvdsValid);
BENCHMARK(BM_ElenaMvdsFaulty);
BENCHMARK(BM_ElenaDsvvValid);
BENCHMARK(BM_ElenaDsvvFaulty);

}  // namespace
