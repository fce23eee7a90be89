#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice:
# a build under AddressSanitizer and UndefinedBehaviorSanitizer, and a normal
# build; then fuzzes the archive decoders and the saved-file readers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
# Line tables are enough for the sanitizers' stack traces and compile faster than full debug info.
bash scripts/build.sh build-asan -DKESTRIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DKESTRIN_WERROR=ON
# One process per shard rather than one per test: starting a sanitized
# process hundreds of times costs more than the tests themselves.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
logs=$(mktemp -d)
pids=()
for ((i = 0; i < jobs; i++)); do
  (cd build-asan && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i ./kestrin_tests \
     --gtest_brief=1 >"$logs/shard$i.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed=1
    echo "-- sanitizer shard $i failed:"
    tail -n 60 "$logs/shard$i.log"
  fi
done
rm -rf "$logs"
[ "$failed" -eq 0 ] || { echo "sanitizer build: tests failed"; exit 1; }
echo "sanitizer build: all tests passed"

if [ -x tests/fuzz/run_fuzz.sh ]; then
  echo "== fuzzing the archive decoders and the saved-file readers"
  bash tests/fuzz/run_fuzz.sh "${FUZZ_SECONDS:-10}"
fi

echo "== normal build"
bash scripts/build.sh build -DKESTRIN_WERROR=ON
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)
