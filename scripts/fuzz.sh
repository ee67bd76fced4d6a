#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/fuzz.sh [TARGET|all] [SECONDS]
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs
# TARGET (default: all of them, one after another) for SECONDS each (default
# 600), and on until 1,000,000 executions when that comes later. Runs at the
# lowest priority. New inputs collect in build-fuzz/corpus/<target> (the seeds
# of fuzz/corpus/<target> are read too, never written), crash inputs in
# build-fuzz/crashes/<target>/, output in build-fuzz/logs/<target>.log.
# A crash input worth keeping goes to fuzz/regressions/<target>/, where the
# test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS=(pack_text checker cartridge bmp manifest port_sources squad_table)
target=${1:-all}
seconds=${2:-600}
MIN_RUNS=1000000
if [ "$target" = all ]; then
  run=("${TARGETS[@]}")
else
  [[ " ${TARGETS[*]} " == *" $target "* ]] || { echo "unknown target: $target (${TARGETS[*]})" >&2; exit 2; }
  run=("$target")
fi

bash scripts/install-deps.sh --fuzz
cmake -S . -B build-fuzz -DKAVRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS=-O1 -DKAVRA_BUILD_TESTS=OFF -DKAVRA_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${run[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
# A run ends early with an input that broke a contract, or when stopped.
stopped() {
  echo "$1: stopped early; crash inputs, if any, are in build-fuzz/crashes/$1/, the output in build-fuzz/logs/$1.log"
}
status=0
for t in "${run[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t" build-fuzz/logs
  log="build-fuzz/logs/$t.log"
  : >"$log"
  fuzz() {
    nice -n 19 "build-fuzz/bin/fuzz_$t" -print_final_stats=1 -timeout=30 -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/crashes/$t/" "$@" "build-fuzz/corpus/$t" "fuzz/corpus/$t" >>"$log" 2>&1
  }
  echo "fuzzing $t for ${seconds}s (log: $log)"
  if ! fuzz -max_total_time="$seconds"; then
    stopped "$t"; status=1; continue
  fi
  done_runs=$(awk '/stat::number_of_executed_units/ {n = $2} END {print n + 0}' "$log")
  if [ "$done_runs" -lt "$MIN_RUNS" ]; then
    echo "$t: $done_runs executions in ${seconds}s; going on to $MIN_RUNS"
    if ! fuzz -runs=$((MIN_RUNS - done_runs)); then
      stopped "$t"; status=1; continue
    fi
  fi
  grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::average_exec_per_sec' "$log" | sed "s/^/$t: /"
done
exit $status
