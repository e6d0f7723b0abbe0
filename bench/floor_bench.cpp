// The floor the record checks are measured against: one scalar pass over the
// same record bytes with a 256-entry class table (letter, digit, blank, other),
// as the least a check that looks at every byte once must do.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "insured/dua/dsme_records.h"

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
// build type): the classes of all bytes summed.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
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

}  // namespace
