#!/usr/bin/env bash
# Builds the library and the example caller, then checks the DEUEV sample file
# record by record as a payroll program would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build build/normal --target tvrdtval-check
exec build/normal/examples/tvrdtval-check --procedure dua --timestamp 20190615120000 \
  "${1:-tests/data/dua_valid.txt}"
