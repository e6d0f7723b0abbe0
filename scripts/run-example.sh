#!/usr/bin/env bash
# Builds the library and the example caller, then checks FILE (default: the
# DEUEV sample tests/data/dua_valid.txt) record by record as a payroll program
# would.
#
#   bash scripts/run-example.sh [FILE]
#
# A sample of tests/data/ is checked as the test suite checks it: with the
# procedure its name begins with (the part before the first "_"; xml_: an XML
# message, --xml) and the processing date and RecordFlags of its row in
# examples/samples.txt. Any other file is checked with the procedure its name
# begins with when the caller knows that procedure, else as a DEUEV file
# (--procedure dua), at the current date and time (the caller's default: a
# file of one's own is checked as it is processed today) with RecordFlags 0;
# the script says so on standard error. TVR_EXAMPLE_CALLER names a caller that is
# already built: the script then installs and builds nothing.
set -euo pipefail
me=$(basename "$0")
root=$(cd "$(dirname "$0")/.." && pwd)
file=${1:-$root/tests/data/dua_valid.txt}

caller=${TVR_EXAMPLE_CALLER:-}
if [[ -z $caller ]]; then
  (
    cd "$root"
    bash scripts/install-deps.sh
    cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ >/dev/null
    cmake --build build/normal --target tvrdtval-check
  )
  caller=$root/build/normal/examples/tvrdtval-check
fi

base=$(basename -- "$file")
name=${base%.*}
prefix=${name%%_*}
timestamp=
flags=0
row=$(awk -v name="$name" '$1 == name { print $2, $3; exit }' "$root/examples/samples.txt")
if [[ -n $row ]]; then
  read -r timestamp flags <<<"$row"
fi
if [[ $prefix == xml ]]; then
  input=(--xml "$file")
  as="as an XML message (--xml)"
else
  # The caller's procedures, as its --help lists them.
  known=$("$caller" --help | awk '/^procedures:/ { on = 1; next } on && NF == 0 { exit } on { print $1 }')
  if grep -qxF -- "$prefix" <<<"$known"; then
    input=(--procedure "$prefix" "$file")
    as="with --procedure $prefix, its name's prefix,"
  else
    input=(--procedure dua "$file")
    as="as a DEUEV file (--procedure dua), since its name names no procedure,"
  fi
fi
if [[ -z $row ]]; then
  echo "$me: $base is no sample of examples/samples.txt: checked $as at the current date and time (no --timestamp) with --flags $flags" >&2
  exec "$caller" "${input[@]}" --flags "$flags"
fi
exec "$caller" "${input[@]}" --timestamp "$timestamp" --flags "$flags"
