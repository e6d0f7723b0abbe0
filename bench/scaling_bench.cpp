// Thread scaling of the DSME check: 1, 2, 4 and 8 threads, each with its own
// record copy and error buffer, once with a processing timestamp and once with
// a null one (the check then reads the local clock).
//
// On a shared machine the cores run at different speeds, and the one-thread
// row lands on whichever core the system gives it. The each-core rows run one
// thread on every core the program may use, in turn, and report the mean of
// the cores' rates: eight times that mean is what eight threads would do if
// nothing they share slowed them down, the fair measure of their scaling.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <vector>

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

// Each step pins the thread to the next allowed core and times a batch of
// checks there; the affinity is restored at the end.
void run_on_each_core(benchmark::State& state, const char* timestamp) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBatch = 4096;  // about a millisecond: moving to the next core costs little
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    state.SkipWithError("the allowed cores cannot be read");
    return;
  }
  std::vector<int> cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  std::vector<Clock::duration> time(cores.size());
  std::vector<long> checks(cores.size());
  const tvr::testkit::Rec rec = tvr::testkit::dsme_v04();
  char errors[9 * TVR_DBFE_WIDTH];
  std::size_t next = 0;
  for (auto _ : state) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cores[next], &one);
    sched_setaffinity(0, sizeof one, &one);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      int length = rec.size();
      benchmark::DoNotOptimize(tvr_dtval_dua_dsme(1, 0, rec.data(), &length, errors, 3, nullptr, timestamp));
      benchmark::ClobberMemory();
    }
    time[next] += Clock::now() - start;
    checks[next] += kBatch;
    next = (next + 1) % cores.size();
  }
  sched_setaffinity(0, sizeof allowed, &allowed);
  double sum = 0;
  int measured = 0;
  for (std::size_t i = 0; i < cores.size(); ++i) {
    const double seconds = std::chrono::duration<double>(time[i]).count();
    if (seconds <= 0) continue;
    sum += static_cast<double>(checks[i]) / seconds;
    ++measured;
  }
  if (measured > 0) state.counters["mean_core_records_per_s"] = sum / measured;
  state.counters["cores"] = measured;
}

void BM_DsmeValidEachCore_Timestamp(benchmark::State& state) { run_on_each_core(state, "20190615120000"); }
void BM_DsmeValidEachCore_NullTimestamp(benchmark::State& state) { run_on_each_core(state, nullptr); }

BENCHMARK(BM_DsmeValidEachCore_Timestamp);
BENCHMARK(BM_DsmeValidEachCore_NullTimestamp);
BENCHMARK(BM_DsmeValidThreads_Timestamp)->ThreadRange(1, 8)->UseRealTime();
BENCHMARK(BM_DsmeValidThreads_NullTimestamp)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
