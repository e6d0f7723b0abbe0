// The floor the record checks are measured against: one scalar pass over the
// same record bytes with a 256-entry class table (letter, digit, blank, other),
// as the least a check that looks at every byte once must do.
//
// On a shared machine the floor row and a check row run at different moments
// and their ratio swings with the load. The paired rows time the floor and a
// record check alternately in small batches within one benchmark, so both see
// the same moments, and report the ratio of their times as the counter
// floor_ratio (run_paired, bench/paired.h, for every procedure's rows).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "insured/dua/dsme_records.h"
#include "paired.h"
#include "tvrdtval.h"

namespace {

constexpr std::array<std::uint8_t, 256> make_classes() noexcept {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    std::uint8_t k = 8;  // anything else
    if (c >= '0' && c <= '9') k = 1;
    else if (c == ' ') k = 2;
    else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0) k = 4;
    classes[static_cast<std::size_t>(c)] = k;
  }
  return classes;
}
constexpr std::array<std::uint8_t, 256> kClasses = make_classes();

// One look-up per byte, kept scalar whatever the optimisation level (a
// vectoriser would emulate a gather here, and the floor would move with the
// build type): the classes of all bytes summed. The pass starts on a cache
// line of its own and is never inlined, so that its loop sits at the same
// place relative to the fetch blocks in every build: otherwise the floor's
// rate moved with whatever code the linker put before it.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
__attribute__((noinline, aligned(64)))
std::uint32_t classify_pass(const unsigned char* bytes, int size) noexcept {
  std::uint32_t sum = 0;
#if defined(__clang__)
#pragma clang loop vectorize(disable) interleave(disable)
#endif
  for (int i = 0; i < size; ++i) sum += kClasses[bytes[i]];
  return sum;
}

void BM_Floor_DsmeValid(benchmark::State& state) {
  const tvr::testkit::Rec rec = tvr::testkit::dsme_v04();
  for (auto _ : state) {
    benchmark::DoNotOptimize(classify_pass(reinterpret_cast<const unsigned char*>(rec.data()), rec.size()));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * rec.size());
}
BENCHMARK(BM_Floor_DsmeValid);

// The floor passes, and then the checks, of one timed batch.
constexpr int kBatch = 64;

void BM_Paired_DsmeValid(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::dsme_v04(), tvr_dtval_dua_dsme, 3);
}
void BM_Paired_DsmeFaulty(benchmark::State& state) {
  tvr::bench::run_paired(state, tvr::testkit::dsme_v04_nine_errors(), tvr_dtval_dua_dsme, 3);
}
BENCHMARK(BM_Paired_DsmeValid);
BENCHMARK(BM_Paired_DsmeFaulty);

}  // namespace

namespace tvr::bench {
namespace {

// The paired loop; `check(errors)` runs the record check once.
template <typename Check>
void run_paired_with(benchmark::State& state, const tvr::testkit::Rec& rec, const Check& check) {
  using Clock = std::chrono::steady_clock;
  const auto* bytes = reinterpret_cast<const unsigned char*>(rec.data());
  char errors[9 * TVR_DBFE_WIDTH];
  Clock::duration floor_time{};
  Clock::duration check_time{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      benchmark::DoNotOptimize(classify_pass(bytes, rec.size()));
      benchmark::ClobberMemory();
    }
    const Clock::time_point between = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      benchmark::DoNotOptimize(check(errors));
      benchmark::ClobberMemory();
    }
    const Clock::time_point end = Clock::now();
    floor_time += between - start;
    check_time += end - between;
  }
  const double check_seconds = std::chrono::duration<double>(check_time).count();
  if (check_seconds <= 0) return;
  state.counters["floor_ratio"] = std::chrono::duration<double>(floor_time).count() / check_seconds;
  state.counters["check_records_per_s"] = static_cast<double>(state.iterations()) * kBatch / check_seconds;
}

}  // namespace

void run_paired(benchmark::State& state, const tvr::testkit::Rec& rec, RecordCheckFn check, int sender_kind,
                const char* timestamp) {
  run_paired_with(state, rec, [&](char* errors) {
    int length = rec.size();
    return check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, timestamp);
  });
}

void run_paired(benchmark::State& state, const tvr::testkit::Rec& rec, SumRecordCheckFn check, int sender_kind,
                const char* timestamp) {
  run_paired_with(state, rec, [&](char* errors) {
    int length = rec.size();
    double total = 0.0;
    return check(1, 0, rec.data(), &length, errors, sender_kind, nullptr, timestamp, &total);
  });
}

}  // namespace tvr::bench
