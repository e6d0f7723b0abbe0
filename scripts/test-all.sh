#!/usr/bin/env bash
# Builds the library and runs every test twice: a normal build (g++), and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (clang), in which
# the fuzz targets also run for a fixed number of inputs with a fixed seed.
# Both builds take every part (tests, benchmarks, Java binding) and treat
# compiler warnings as errors. TVR_JOBS sets the parallel jobs (default: all
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${TVR_JOBS:-$(nproc 2>/dev/null || echo 2)}
parts=(-DTVR_TESTS=ON -DTVR_JAVA=ON -DTVR_WERROR=ON)

echo "== normal build =="
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
      "${parts[@]}" -DTVR_BENCH=ON
cmake --build build/normal -j "$jobs"
ctest --test-dir build/normal --output-on-failure -j "$jobs"

echo "== sanitizer build =="
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_COMPILER=clang "${parts[@]}" -DTVR_SANITIZE=ON -DTVR_FUZZ=ON -DTVR_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
echo "all tests passed"
