// Throughput of the contribution-statement checks: records per second for an
// employer's BNA statement (BW02) and a pay office's BNZ statement (BW03):
// the old forms at the processing date 20110615, the 2012 forms of version 12
// at 20190615, each with and without RecordFlags 0x40 (the subtotal and total
// recomputed); valid and with nine errors (the copy-out of all nine entries
// is part of that cost), the valid ones also beside the floor.
#include <benchmark/benchmark.h>

#include "employer/bna/bw02_records.h"
#include "employer/bnz/bw03_records.h"
#include "paired.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

// Times one sum-record check over the same record again and again; the errors buffer has room for
// nine entries of TVR_DBFE_WIDTH, and total takes the double the check hands back. DoNotOptimize
// and ClobberMemory keep the call and its writes from being dropped.
void run(benchmark::State& state, SumRecordCheckFn check, int sender_kind, const char* timestamp, const Rec& rec,
         int flags = 0) {
  char errors[9 * TVR_DBFE_WIDTH];
  double total = 0.0;
  for (auto _ : state) {
    // The length is passed by address, so it is set afresh on each pass and every pass starts from
    // the full record size.
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, flags, rec.data(), &length, errors, sender_kind, nullptr, timestamp, &total));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  // Bytes are reported as well as records because the main program's ratio to the floor is taken
  // per byte.
  state.SetBytesProcessed(state.iterations() * rec.size());
}

// The BNA statement always runs as SenderKind 48 at kBnaDate, the old forms' processing date, with
// no flags.
void run_bna(benchmark::State& state, const Rec& rec) {
  run(state, tvr_dtval_bna_bw02, 48, tvr::testkit::kBnaDate, rec);
}
// The BNZ statement always runs as SenderKind 49 at kBnzDate, likewise without flags.
void run_bnz(benchmark::State& state, const Rec& rec) {
  run(state, tvr_dtval_bnz_bw03, 49, tvr::testkit::kBnzDate, rec);
}

void BM_BnaBw02OldValid(benchmark::State& state) { run_bna(state, tvr::testkit::bna_bw02()); }
void BM_BnaBw02OldFaulty(benchmark::State& state) { run_bna(state, tvr::testkit::bna_bw02_nine_errors()); }
// The paired row uses the same sender kind and date as run_bna, so its floor_ratio and the
// BM_BnaBw02OldValid row describe the same check.
void BM_Paired_BnaBw02OldValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bna_bw02(), tvr_dtval_bna_bw02, 48, tvr::testkit::kBnaDate);
}
void BM_BnzBw03OldValid(benchmark::State& state) { run_bnz(state, tvr::testkit::bnz_bw03()); }
void BM_BnzBw03OldFaulty(benchmark::State& state) { run_bnz(state, tvr::testkit::bnz_bw03_nine_errors()); }
void BM_Paired_BnzBw03OldValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bnz_bw03(), tvr_dtval_bnz_bw03, 49, tvr::testkit::kBnzDate);
}

// The 2012 forms, version 12.
constexpr const char* k2019 = "20190615120000";
// Unlike the old-form helpers, the 2012 helpers pass the caller's flags through, so one record can
// be timed with and without the sums.
void run_bna_2012(benchmark::State& state, const Rec& rec, int flags) {
  run(state, tvr_dtval_bna_bw02, 48, k2019, rec, flags);
}
void run_bnz_2012(benchmark::State& state, const Rec& rec, int flags) {
  run(state, tvr_dtval_bnz_bw03, 49, k2019, rec, flags);
}
void BM_BnaBw02V12Valid(benchmark::State& state) { run_bna_2012(state, tvr::testkit::bna_bw02_2012(), 0); }
void BM_BnaBw02V12ValidSums(benchmark::State& state) {
  // Compared with BM_BnaBw02V12Valid, this row adds only the cost of TVR_FLAG_BNW_SUMS, the
  // recomputed subtotal and total.
  run_bna_2012(state, tvr::testkit::bna_bw02_2012(), TVR_FLAG_BNW_SUMS);
}
void BM_BnaBw02V12Faulty(benchmark::State& state) {
  run_bna_2012(state, tvr::testkit::bna_bw02_2012_nine_errors(), 0);
}
void BM_BnaBw02V12FaultySums(benchmark::State& state) {
  run_bna_2012(state, tvr::testkit::bna_bw02_2012_nine_errors(), TVR_FLAG_BNW_SUMS);
}
void BM_Paired_BnaBw02V12Valid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bna_bw02_2012(), tvr_dtval_bna_bw02, 48, k2019);
}
void BM_BnzBw03V12Valid(benchmark::State& state) { run_bnz_2012(state, tvr::testkit::bnz_bw03_2012(), 0); }
void BM_BnzBw03V12ValidSums(benchmark::State& state) {
  run_bnz_2012(state, tvr::testkit::bnz_bw03_2012(), TVR_FLAG_BNW_SUMS);
}
void BM_BnzBw03V12Faulty(benchmark::State& state) {
  run_bnz_2012(state, tvr::testkit::bnz_bw03_2012_nine_errors(), 0);
}
void BM_BnzBw03V12FaultySums(benchmark::State& state) {
  run_bnz_2012(state, tvr::testkit::bnz_bw03_2012_nine_errors(), TVR_FLAG_BNW_SUMS);
}
void BM_Paired_BnzBw03V12Valid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::bnz_bw03_2012(), tvr_dtval_bnz_bw03, 49, k2019);
}

// Registration order is the order in which the rows appear in the console and in the ratio table.
BENCHMARK(BM_BnaBw02OldValid);
BENCHMARK(BM_BnaBw02OldFaulty);
BENCHMARK(BM_Paired_BnaBw02OldValid);
BENCHMARK(BM_BnzBw03OldValid);
BENCHMARK(BM_BnzBw03OldFaulty);
BENCHMARK(BM_Paired_BnzBw03OldValid);
BENCHMARK(BM_BnaBw02V12Valid);
BENCHMARK(BM_BnaBw02V12ValidSums);
BENCHMARK(BM_BnaBw02V12Faulty);
BENCHMARK(BM_BnaBw02V12FaultySums);
BENCHMARK(BM_Paired_BnaBw02V12Valid);
BENCHMARK(BM_BnzBw03V12Valid);
BENCHMARK(BM_BnzBw03V12ValidSums);
BENCHMARK(BM_BnzBw03V12Faulty);
BENCHMARK(BM_BnzBw03V12FaultySums);
BENCHMARK(BM_Paired_BnzBw03V12Valid);

}  // namespace
