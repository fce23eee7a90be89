#!/usr/bin/env bash
# Builds the archive fuzz targets with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each one briefly from a generated
# seed corpus. Exits non-zero when a target crashes, leaks past the sanitizers,
# hangs or runs out of memory; the failing input is left in the work folder.
#
# usage: tests/fuzz/run_fuzz.sh [SECONDS_PER_TARGET] [WORK_FOLDER]
#   SECONDS_PER_TARGET  default 20 (or $FUZZ_SECONDS)
#   WORK_FOLDER         default build-fuzz/ in the repository
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-20}}
work=${2:-$root/build-fuzz}
cxx=${FUZZ_CXX:-clang++}
mkdir -p "$work/obj"

common=(-std=c++17 -g -O1 -I"$root" -ffp-contract=off)
sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
sources=("$root"/archive/*.cpp "$root/platform/data_stream.cpp" "$root/platform/log.cpp")
libs=(-lz)

echo "== building the fuzz targets in $work"
objects=()
for src in "${sources[@]}"; do
  obj="$work/obj/$(basename "${src%.cpp}").o"
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj"
  objects+=("$obj")
done
"$cxx" "${common[@]}" "$root/tests/fuzz/make_fuzz_seeds.cpp" "${sources[@]}" "${libs[@]}" -o "$work/make_fuzz_seeds"
for target in fuzz_lz fuzz_huffman fuzz_archive_open fuzz_archive_memory; do
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$root/tests/fuzz/$target.cpp" \
    "${objects[@]}" "${libs[@]}" -o "$work/$target"
done

rm -rf "$work/seeds"
mkdir -p "$work/seeds"
"$work/make_fuzz_seeds" "$work/seeds"

# The archive target writes each input to a file there.
rm -rf "$work/tmp"
mkdir -p "$work/tmp"

failed=()
run() {
  local target=$1 seeds=$2
  local corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for ${seconds}s"
  if ! TMPDIR="$work/tmp" ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$work/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
      -timeout=10 -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/$target-" \
      "$corpus" "$seeds" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  else
    grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units)" "$work/$target.log" | tail -n 2 || true
  fi
}
run fuzz_lz "$work/seeds/lz"
run fuzz_huffman "$work/seeds/huffman"
run fuzz_archive_open "$work/seeds/archive"
run fuzz_archive_memory "$work/seeds/archive"

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs: $work/<target>-crash-*, logs: $work/<target>.log)"
  exit 1
fi
echo "fuzzing: no faults in 4 targets"
