// Throughput of the euBP record checks: records per second for a valid
// communication record and one with nine errors (the copy-out of all nine
// entries is part of that cost), from the employer's payroll program
// (SenderKind 61) at a processing date of the new versions.
#include <benchmark/benchmark.h>

#include "audit/eubp/eubp_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::kEubpNewDate;

constexpr int kAgbpl = 61;

void BM_EubpDskoValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::eubp_dsko(), tvr_dtval_eubp_dsko, kAgbpl, kEubpNewDate);
}
void BM_EubpDskoFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::eubp_dsko_nine_errors(), tvr_dtval_eubp_dsko, kAgbpl, kEubpNewDate);
}

BENCHMARK(BM_EubpDskoValid);
BENCHMARK(BM_EubpDskoFaulty);

// The data records, valid and with nine errors: DSAG with a group and its
// DBS1 block, DSAN with a person group, an entry, DBKN and DBS3, DSBN with a
// group, DBSC and DBRB (VERNR 04); the records without data blocks, each with
// one group or entry (DSEK, DSKB) or one group of one entry (DSGM, DSUM); the
// pension side's records from RVBPL (SenderKind 63).
constexpr int kRvbpl = 63;
#define TVR_EUBP_BENCH_PAIR(Name, fn, kind)                                                          \
  void BM_Eubp##Name##Valid(benchmark::State& state) {                                                \
    tvr::bench::run_rate(state, tvr::testkit::eubp_##fn(), tvr_dtval_eubp_##fn, kind, kEubpNewDate); \
  }                                                                                                   \
  void BM_Eubp##Name##Faulty(benchmark::State& state) {                                               \
    tvr::bench::run_rate(state, tvr::testkit::eubp_##fn##_nine_errors(), tvr_dtval_eubp_##fn, kind,   \
                         kEubpNewDate);                                                               \
  }                                                                                                   \
  BENCHMARK(BM_Eubp##Name##Valid);                                                                    \
  BENCHMARK(BM_Eubp##Name##Faulty)
TVR_EUBP_BENCH_PAIR(Dsag, dsag, kAgbpl);
TVR_EUBP_BENCH_PAIR(Dsan, dsan, kAgbpl);
TVR_EUBP_BENCH_PAIR(Dsbn, dsbn, kAgbpl);
TVR_EUBP_BENCH_PAIR(Dsek, dsek, kAgbpl);
TVR_EUBP_BENCH_PAIR(Dskb, dskb, kAgbpl);
TVR_EUBP_BENCH_PAIR(Dsgm, dsgm, kRvbpl);
TVR_EUBP_BENCH_PAIR(Dssm, dssm, kRvbpl);
TVR_EUBP_BENCH_PAIR(Dsum, dsum, kRvbpl);
#undef TVR_EUBP_BENCH_PAIR

// DSEK, the shortest of them, against the floor timed alternately with it.
void BM_Paired_EubpDsekValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::eubp_dsek(), tvr_dtval_eubp_dsek, kAgbpl, kEubpNewDate);
}
BENCHMARK(BM_Paired_EubpDsekValid);

// The payroll record DSLA: two groups with a sub-entry and all five blocks
// each, and DBVT with its nine nested blocks; and that record with nine errors.
void BM_EubpDslaValid(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::eubp_dsla(), tvr_dtval_eubp_dsla, kAgbpl, kEubpNewDate);
}
void BM_EubpDslaFaulty(benchmark::State& state) {
  tvr::bench::run_rate(state, tvr::testkit::eubp_dsla_nine_errors(), tvr_dtval_eubp_dsla, kAgbpl, kEubpNewDate);
}

BENCHMARK(BM_EubpDslaValid);
BENCHMARK(BM_EubpDslaFaulty);

}  // namespace
