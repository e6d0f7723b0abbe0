// Thread scaling of the DSME check: 1, 2, 4 and 8 threads, each with its own
// record copy and error buffer, once with a processing timestamp and once with
// a null one (the check then reads the local clock).
#include <benchmark/benchmark.h>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace {

void run_threads(benchmark::State& state, const char* timestamp) {
  const tvr::testkit::Rec rec = tvr::testkit::dsme_v04();  // this thread's own bytes
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(tvr_dtval_dua_dsme(1, 0, rec.data(), &length, errors, 3, nullptr, timestamp));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_DsmeValidThreads_Timestamp(benchmark::State& state) { run_threads(state, "20190615120000"); }
void BM_DsmeValidThreads_NullTimestamp(benchmark::State& state) { run_threads(state, nullptr); }

BENCHMARK(BM_DsmeValidThreads_Timestamp)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_DsmeValidThreads_NullTimestamp)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
