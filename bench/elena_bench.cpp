// Throughput of the ELENA record checks: records per second for a valid
// communication record and for the monthly report MVDS of version 02 with its
// usual blocks (DBEN, DBNA, DBGB, DBAN, DBAG), valid and with nine errors (the
// copy-out of all nine entries is part of that cost), each from an employer's
// file (SenderKind 50) at 20110315; and the DSVV with its three person blocks,
// valid and with nine errors, from an employer's file without earnings
// (SenderKind 51). The valid MVDS also beside the floor.
#include <benchmark/benchmark.h>

#include "insured/elena/mvds_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::bench::run_rate;
using tvr::testkit::kAgele;
using tvr::testkit::kAgenr;
using tvr::testkit::kElenaDate;

void BM_ElenaDskoValid(benchmark::State& state) {
  run_rate(state, tvr::testkit::elena_dsko(), tvr_dtval_elena_dsko, kAgele, kElenaDate);
}
void BM_ElenaMvdsValid(benchmark::State& state) {
  run_rate(state, tvr::testkit::mvds_v02(), tvr_dtval_elena_mvds, kAgele, kElenaDate);
}
void BM_ElenaMvdsFaulty(benchmark::State& state) {
  run_rate(state, tvr::testkit::mvds_v02_nine_errors(), tvr_dtval_elena_mvds, kAgele, kElenaDate);
}
void BM_ElenaDsvvValid(benchmark::State& state) {
  run_rate(state, tvr::testkit::elena_dsvv(), tvr_dtval_elena_dsvv, kAgenr, kElenaDate);
}
void BM_ElenaDsvvFaulty(benchmark::State& state) {
  run_rate(state, tvr::testkit::elena_dsvv_nine_errors(), tvr_dtval_elena_dsvv, kAgenr, kElenaDate);
}
void BM_Paired_ElenaMvdsValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::mvds_v02(), tvr_dtval_elena_mvds, kAgele, kElenaDate);
}
void BM_Paired_ElenaDsvvValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::elena_dsvv(), tvr_dtval_elena_dsvv, kAgenr, kElenaDate);
}

BENCHMARK(BM_ElenaDskoValid);
BENCHMARK(BM_ElenaMvdsValid);
BENCHMARK(BM_ElenaMvdsFaulty);
BENCHMARK(BM_ElenaDsvvValid);
BENCHMARK(BM_ElenaDsvvFaulty);
BENCHMARK(BM_Paired_ElenaMvdsValid);
BENCHMARK(BM_Paired_ElenaDsvvValid);

}  // namespace
