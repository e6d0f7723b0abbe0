// Throughput of the SOKA-BAU report checks: records per second of each
// report (URMEL, the monthly holiday and wage report, is the procedure's main
// one), valid and with nine errors (the copy-out of all nine
// entries is part of that cost), each checked again and again on one handle
// as the reports of a file are (the valid GEMEL and SUMEL close the group and
// the file's totals they open, so each call compares with the same counts).
#include <benchmark/benchmark.h>

#include "audit/sokabau/sokabau_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, HandleRecordCheckFn check) {
  const tvr::testkit::HandlePtr handle = tvr::testkit::make_handle(1, 0, tvr::testkit::kSokabauDate);
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(handle.get(), rec.data(), &length, errors));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_SokabauSimelValid(benchmark::State& state) {
  run(state, tvr::testkit::simel(), tvr_dtval_sokabau_simel);
}
void BM_SokabauSimelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::simel_nine_errors(), tvr_dtval_sokabau_simel);
}
void BM_SokabauGemelValid(benchmark::State& state) {
  run(state, tvr::testkit::gemel(1, 0, 0), tvr_dtval_sokabau_gemel);
}
void BM_SokabauGemelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::gemel_nine_errors(), tvr_dtval_sokabau_gemel);
}
void BM_SokabauRamelValid(benchmark::State& state) {
  run(state, tvr::testkit::ramel(), tvr_dtval_sokabau_ramel);
}
void BM_SokabauRamelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::ramel_nine_errors(), tvr_dtval_sokabau_ramel);
}
void BM_SokabauSumelValid(benchmark::State& state) {
  run(state, tvr::testkit::sumel(1), tvr_dtval_sokabau_sumel);
}
void BM_SokabauSumelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::sumel_nine_errors(), tvr_dtval_sokabau_sumel);
}

void BM_SokabauAnmelValid(benchmark::State& state) {
  run(state, tvr::testkit::anmel(), tvr_dtval_sokabau_anmel);
}
void BM_SokabauAnmelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::anmel_nine_errors(), tvr_dtval_sokabau_anmel);
}
void BM_SokabauBemelValid(benchmark::State& state) {
  run(state, tvr::testkit::bemel(), tvr_dtval_sokabau_bemel);
}
void BM_SokabauBemelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::bemel_nine_errors(), tvr_dtval_sokabau_bemel);
}
void BM_SokabauBgmelValid(benchmark::State& state) {
  run(state, tvr::testkit::bgmel(), tvr_dtval_sokabau_bgmel);
}
void BM_SokabauBgmelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::bgmel_nine_errors(), tvr_dtval_sokabau_bgmel);
}
void BM_SokabauUrmelValid(benchmark::State& state) {
  run(state, tvr::testkit::urmel(), tvr_dtval_sokabau_urmel);
}
void BM_SokabauUrmelFaulty(benchmark::State& state) {
  run(state, tvr::testkit::urmel_nine_errors(), tvr_dtval_sokabau_urmel);
}

BENCHMARK(BM_SokabauSimelValid);
BENCHMARK(BM_SokabauSimelFaulty);
BENCHMARK(BM_SokabauGemelValid);
BENCHMARK(BM_SokabauGemelFaulty);
BENCHMARK(BM_SokabauRamelValid);
BENCHMARK(BM_SokabauRamelFaulty);
BENCHMARK(BM_SokabauSumelValid);
BENCHMARK(BM_SokabauSumelFaulty);
BENCHMARK(BM_SokabauAnmelValid);
BENCHMARK(BM_SokabauAnmelFaulty);
BENCHMARK(BM_SokabauBemelValid);
BENCHMARK(BM_SokabauBemelFaulty);
BENCHMARK(BM_SokabauBgmelValid);
BENCHMARK(BM_SokabauBgmelFaulty);
BENCHMARK(BM_SokabauUrmelValid);
BENCHMARK(BM_SokabauUrmelFaulty);

}  // namespace
