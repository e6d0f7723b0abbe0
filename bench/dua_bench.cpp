// Throughput of the DEUEV record checks: records per second for a valid DSME
// (fixed part, DBME, DBNA, DBGB, DBAN), a faulty one, and the frame records.
#include <benchmark/benchmark.h>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace {

using tvr::testkit::Rec;

void run(benchmark::State& state, const Rec& rec, RecordCheckFn check, int sender_kind = 3) {
  char errors[9 * TVR_DBFE_WIDTH];
  for (auto _ : state) {
    int length = rec.size();
    benchmark::DoNotOptimize(check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, "20190615120000"));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}

void BM_DsmeValid(benchmark::State& state) { run(state, tvr::testkit::dsme_v04(), tvr_dtval_dua_dsme); }

// Nine errors spread over the fixed part and the blocks: the copy-out of all
// nine entries is part of the cost.
void BM_DsmeFaulty(benchmark::State& state) { run(state, tvr::testkit::dsme_v04_nine_errors(), tvr_dtval_dua_dsme); }

// The accident insurance's annual report (GD 92) with nine DBUV entries.
void BM_DsmeNineUvEntries(benchmark::State& state) { run(state, tvr::testkit::dsme_gd92(9), tvr_dtval_dua_dsme); }

// The largest valid DSME: a health insurer's registration with DBME, DBNA,
// DBAN, DBKS and the former report's data (DBBM), 1795 bytes.
void BM_DsmeLargestValid(benchmark::State& state) { run(state, tvr::testkit::dsme_with_dbbm(), tvr_dtval_dua_dsme, 4); }

void BM_DskoValid(benchmark::State& state) {
  const Rec rec = Rec(415)
                      .put(0, "DSKODEUEV12345671").put(24, "66667777").put(39, "0420190601080000000000")
                      .put(61, "0012345671").put(93, "Musterfirma").put(183, "10115").put(193, "Berlin")
                      .put(269, "WErika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
  run(state, rec, tvr_dtval_dua_dsko);
}

BENCHMARK(BM_DsmeValid);
BENCHMARK(BM_DsmeFaulty);
BENCHMARK(BM_DsmeNineUvEntries);
BENCHMARK(BM_DsmeLargestValid);
BENCHMARK(BM_DskoValid);

}  // namespace
