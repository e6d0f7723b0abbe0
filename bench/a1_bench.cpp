// Throughput of the A1 record checks: records per second for a valid DXAB
// and one with nine errors (the copy-out of all nine entries is part of that
// cost), a valid VOSX header and a valid DXAA; the valid DXAB also beside
// the floor. DXA1: a valid record with every group (3688 bytes) and one with
// nine errors, the valid one also beside the floor. DXAV the same (a valid
// record of 5081 bytes).
#include <benchmark/benchmark.h>

#include "certificates/a1/a1_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kA1Date;

void BM_A1DxabValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxab(), tvr_dtval_a1_dxab, 0, kA1Date);
}
void BM_A1DxabFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxab_nine_errors(), tvr_dtval_a1_dxab, 0, kA1Date);
}
void BM_A1DxaaValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxaa(), tvr_dtval_a1_dxaa, 0, kA1Date);
}
void BM_Paired_A1DxabValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::a1_dxab(), tvr_dtval_a1_dxab, 0);
}

void BM_A1Dxa1Valid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxa1("010200", tvr::testkit::kDxa1AllGroups), tvr_dtval_a1_dxa1, 0,
                       kA1Date);
}
void BM_A1Dxa1Faulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxa1_nine_errors(), tvr_dtval_a1_dxa1, 0, kA1Date);
}
void BM_Paired_A1Dxa1Valid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::a1_dxa1("010200", tvr::testkit::kDxa1AllGroups), tvr_dtval_a1_dxa1, 0);
}

void BM_A1DxavValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxav("010100", tvr::testkit::kDxavAllGroups), tvr_dtval_a1_dxav, 0,
                       kA1Date);
}
void BM_A1DxavFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::a1_dxav_nine_errors(), tvr_dtval_a1_dxav, 0, kA1Date);
}
void BM_Paired_A1DxavValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::a1_dxav("010100", tvr::testkit::kDxavAllGroups), tvr_dtval_a1_dxav, 0);
}

// The header: the SenderKind handed back, no summary written.
void BM_A1VosxValid(benchmark::State& state) {
  const tvr::testkit::Rec rec = tvr::testkit::a1_vosx();
  char errors[9 * TVR_DBFE_WIDTH];
  char summary[TVR_VOSZ_SUMMARY_LEN];
  int sender_kind = 0;
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(
        tvr_dtval_a1_vosx(1, 0, rec.data(), &length, errors, &sender_kind, summary, kA1Date));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

BENCHMARK(BM_A1DxabValid);
BENCHMARK(BM_A1DxabFaulty);
BENCHMARK(BM_A1DxaaValid);
BENCHMARK(BM_A1VosxValid);
BENCHMARK(BM_Paired_A1DxabValid);
BENCHMARK(BM_A1Dxa1Valid);
BENCHMARK(BM_A1Dxa1Faulty);
BENCHMARK(BM_Paired_A1Dxa1Valid);
BENCHMARK(BM_A1DxavValid);
BENCHMARK(BM_A1DxavFaulty);
BENCHMARK(BM_Paired_A1DxavValid);

}  // namespace
