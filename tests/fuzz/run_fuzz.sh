#!/usr/bin/env bash
# Builds the archive and saved-file fuzz targets with clang's libFuzzer (AddressSanitizer and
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

# Waits for every background job started since the last call; fails if one did.
jobs_pids=()
wait_all() {
  local pid status=0
  for pid in "${jobs_pids[@]}"; do wait "$pid" || status=1; done
  jobs_pids=()
  return $status
}

echo "== building the fuzz targets in $work"
objects=()
for src in "${sources[@]}"; do
  obj="$work/obj/$(basename "${src%.cpp}").o"
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
  jobs_pids+=($!)
  objects+=("$obj")
done

# The saved-file readers, each target reading one file image in a folder of its own.
record_sources=("$root"/core/{config_file,progress_file,score_file,replay_file,record_io}.cpp
                "$root/core/game_state.cpp" "$root/tests/fuzz/fuzz_records_platform.cpp")
record_objects=()
for src in "${record_sources[@]}"; do
  obj="$work/obj/record_$(basename "${src%.cpp}").o"
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
  jobs_pids+=($!)
  record_objects+=("$obj")
done
wait_all
"$cxx" "${common[@]}" "$root/tests/fuzz/make_fuzz_seeds.cpp" "${sources[@]}" "${libs[@]}" -o "$work/make_fuzz_seeds" &
jobs_pids+=($!)
for target in fuzz_lz fuzz_huffman fuzz_archive_open fuzz_archive_memory; do
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$root/tests/fuzz/$target.cpp" \
    "${objects[@]}" "${libs[@]}" -o "$work/$target" &
  jobs_pids+=($!)
done
"$cxx" "${common[@]}" "$root/tests/fuzz/make_record_seeds.cpp" "${record_sources[@]}" \
  -o "$work/make_record_seeds" &
jobs_pids+=($!)
for target in fuzz_config_file fuzz_progress_file fuzz_score_file fuzz_replay_file; do
  "$cxx" "${common[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$root/tests/fuzz/$target.cpp" \
    "${record_objects[@]}" -o "$work/$target" &
  jobs_pids+=($!)
done
wait_all

rm -rf "$work/seeds"
mkdir -p "$work/seeds"
"$work/make_fuzz_seeds" "$work/seeds"
"$work/make_record_seeds" "$work/seeds"

# The archive target writes each input to a file there.
rm -rf "$work/tmp"
mkdir -p "$work/tmp"

# The targets run side by side, one process each, so the step takes about
# SECONDS_PER_TARGET however many targets there are.
targets=()
pids=()
run() {
  local target=$1 seeds=$2 max_len=${3:-8192}
  local corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  TMPDIR="$work/tmp" ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$work/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -timeout=10 -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$work/$target-" \
    "$corpus" "$seeds" >"$work/$target.log" 2>&1 &
  targets+=("$target")
  pids+=($!)
}
echo "== running the fuzz targets for ${seconds}s each, side by side"
run fuzz_lz "$work/seeds/lz"
run fuzz_huffman "$work/seeds/huffman"
run fuzz_archive_open "$work/seeds/archive"
run fuzz_archive_memory "$work/seeds/archive"
# A whole progress or ranking file is some 10 KB.
run fuzz_config_file "$work/seeds/config"
run fuzz_progress_file "$work/seeds/progress" 16384
run fuzz_score_file "$work/seeds/score" 16384
run fuzz_replay_file "$work/seeds/replay"

failed=()
for i in "${!pids[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "-- $target: $(grep -E "^stat::number_of_executed_units" "$work/$target.log" | tail -n 1 || true)"
  else
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs: $work/<target>-crash-*, logs: $work/<target>.log)"
  exit 1
fi
echo "fuzzing: no faults in ${#targets[@]} targets"
