// Throughput of the EEL record checks: records per second for a valid
// communication record and for DSLW of version 09, valid (a report on
// ABGABEGRUND 21 with eleven blocks, each checked field by field) and with
// nine errors in its head (the copy-out of all nine entries is part of that
// cost), each from an employer's file (SenderKind 1). The same two for
// version 06 at a processing date of its window (ABGABEGRUND 21 with nine
// blocks; nine errors in the fixed part). The valid DSLW of each version also
// timed alternately with the floor (the paired rows).
#include <benchmark/benchmark.h>

#include "insured/eel/dslw_records.h"
#include "paired.h"
#include "record_rate.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

// The shared rate loop from an employer's file (SenderKind 1).
void run(benchmark::State& state, const Rec& rec, RecordCheckFn check,
         const char* timestamp = tvr::testkit::kEelDate) {
  tvr::bench::run_rate(state, rec, check, 1, timestamp);
}

void BM_EelDskoValid(benchmark::State& state) { run(state, tvr::testkit::eel_dsko(), tvr_dtval_eel_dsko); }
void BM_EelDslwValid(benchmark::State& state) { run(state, tvr::testkit::dslw_v09(), tvr_dtval_eel_dslw); }
void BM_EelDslwFaulty(benchmark::State& state) {
  run(state, tvr::testkit::dslw_v09_nine_errors(), tvr_dtval_eel_dslw);
}
void BM_EelDslwV06Valid(benchmark::State& state) {
  run(state, tvr::testkit::dslw_v06_valid(), tvr_dtval_eel_dslw, tvr::testkit::kEelV06Date);
}
void BM_EelDslwV06Faulty(benchmark::State& state) {
  run(state, tvr::testkit::dslw_v06_nine_errors(), tvr_dtval_eel_dslw, tvr::testkit::kEelV06Date);
}
void BM_Paired_EelDslwValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::dslw_v09(), tvr_dtval_eel_dslw, 1);
}
void BM_Paired_EelDslwV06Valid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::dslw_v06_valid(), tvr_dtval_eel_dslw, 1,
                         tvr::testkit::kEelV06Date);
}

BENCHMARK(BM_EelDskoValid);
BENCHMARK(BM_EelDslwValid);
BENCHMARK(BM_EelDslwFaulty);
BENCHMARK(BM_EelDslwV06Valid);
BENCHMARK(BM_EelDslwV06Faulty);
BENCHMARK(BM_Paired_EelDslwValid);
BENCHMARK(BM_Paired_EelDslwV06Valid);

}  // namespace
