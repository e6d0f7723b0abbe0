// Throughput of the KSK record checks: records per second for the fund's
// DSKS with DBSA, DBNA and DBAN and its DSMK with DBMK, DBNA and DBAN, valid
// and with nine errors (the copy-out of all nine entries is part of that
// cost), from the fund's file (SenderKind 65) at 20160115. The valid records
// also beside the floor.
#include <benchmark/benchmark.h>

#include "insured/ksk/ksk_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::bench::run_rate;
using tvr::testkit::kKskDate;
using tvr::testkit::kKsmnk;

void BM_KskDsksValid(benchmark::State& state) {
  run_rate(state, tvr::testkit::ksk_dsks(), tvr_dtval_ksk_dsks, kKsmnk, kKskDate);
}
void BM_KskDsksFaulty(benchmark::State& state) {
  run_rate(state, tvr::testkit::ksk_dsks_nine_errors(), tvr_dtval_ksk_dsks, kKsmnk, kKskDate);
}
void BM_KskDsmkValid(benchmark::State& state) {
  run_rate(state, tvr::testkit::ksk_dsmk(), tvr_dtval_ksk_dsmk, kKsmnk, kKskDate);
}
void BM_KskDsmkFaulty(benchmark::State& state) {
  run_rate(state, tvr::testkit::ksk_dsmk_nine_errors(), tvr_dtval_ksk_dsmk, kKsmnk, kKskDate);
}
void BM_Paired_KskDsksValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::ksk_dsks(), tvr_dtval_ksk_dsks, kKsmnk, kKskDate);
}
void BM_Paired_KskDsmkValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::ksk_dsmk(), tvr_dtval_ksk_dsmk, kKsmnk, kKskDate);
}

BENCHMARK(BM_KskDsksValid);
BENCHMARK(BM_KskDsksFaulty);
BENCHMARK(BM_KskDsmkValid);
BENCHMARK(BM_KskDsmkFaulty);
BENCHMARK(BM_Paired_KskDsksValid);
BENCHMARK(BM_Paired_KskDsmkValid);

}  // namespace
