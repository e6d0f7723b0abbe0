// Throughput of the contribution-statement checks: records per second for an
// employer's old-form BNA statement (BW02) and a pay office's old-form BNZ
// statement (BW03), both at the processing date 20110615, valid and with nine
// errors (the copy-out of all nine entries is part of that cost), the valid
// ones also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/bna/bw02_records.h"
#include "employer/bnz/bw03_records.h"
#include "paired.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, SumRecordCheckFn check, int sender_kind, const char* timestamp, const Rec& rec) {
  char errors[9 * TVR_DBFE_WIDTH];
  double total = 0.0;
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, timestamp, &total));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void run_bna(benchmark::State& state, const Rec& rec) {
  run(state, tvr_dtval_bna_bw02, 48, tvr::testkit::kBnaDate, rec);
}
void run_bnz(benchmark::State& state, const Rec& rec) {
  run(state, tvr_dtval_bnz_bw03, 49, tvr::testkit::kBnzDate, rec);
}

void BM_BnaBw02OldValid(benchmark::State& state) { run_bna(state, tvr::testkit::bna_bw02()); }
void BM_BnaBw02OldFaulty(benchmark::State& state) { run_bna(state, tvr::testkit::bna_bw02_nine_errors()); }
void BM_Paired_BnaBw02OldValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bna_bw02(), tvr_dtval_bna_bw02, 48, tvr::testkit::kBnaDate);
}
void BM_BnzBw03OldValid(benchmark::State& state) { run_bnz(state, tvr::testkit::bnz_bw03()); }
void BM_BnzBw03OldFaulty(benchmark::State& state) { run_bnz(state, tvr::testkit::bnz_bw03_nine_errors()); }
void BM_Paired_BnzBw03OldValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bnz_bw03(), tvr_dtval_bnz_bw03, 49, tvr::testkit::kBnzDate);
}

BENCHMARK(BM_BnaBw02OldValid);
BENCHMARK(BM_BnaBw02OldFaulty);
BENCHMARK(BM_Paired_BnaBw02OldValid);
BENCHMARK(BM_BnzBw03OldValid);
BENCHMARK(BM_BnzBw03OldFaulty);
BENCHMARK(BM_Paired_BnzBw03OldValid);

}  // namespace
