#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 60), starting from its seed corpus in fuzz/corpus/.
#   bash scripts/fuzz.sh [SECONDS] [prefs|input_script|canvas ...]
# Inputs found along the way stay in build-fuzz/corpus-NAME; a failing input is written to
# build-fuzz/NAME-crash-* and the script stops with its report.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${LOOM_PACKAGES[@]}" "${LOOM_FUZZ_PACKAGES[@]}"

seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(prefs input_script canvas)
jobs=${LOOM_JOBS:-$(nproc)}

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-fuzz -j"$jobs"

for name in "${harnesses[@]}"; do
  work=build-fuzz/corpus-$name
  log=build-fuzz/$name.log
  mkdir -p "$work"
  if ! ./build-fuzz/fuzz_"$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/"$name"- \
      "$work" fuzz/corpus/"$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed: see $log"
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  echo "fuzz_$name: $runs executions in ${seconds} s without a failure"
done
