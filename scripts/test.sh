#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in which any report fails the run, followed by each fuzz harness for
# 10 seconds. --quick skips the sanitizer build and the fuzzing. The browser version is built and
# tested in headless Chromium after the normal build. Each step prints its wall and CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/phase_time.sh
# All in one apt-get run, the browser version's too.
timed_phase packages ensure_packages "${LOOM_PACKAGES[@]}" "${LOOM_TEST_PACKAGES[@]}" "${LOOM_FUZZ_PACKAGES[@]}" \
  "${LOOM_WEB_PACKAGES[@]}" "${LOOM_BROWSER_TEST_PACKAGES[@]}"

quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs=${LOOM_JOBS:-$(nproc)}

# The browser libraries, when this machine has not built them yet, take a few minutes, most of
# them configuring SDL2 on one core: they are built in the background, in a process group of
# their own, while the native build runs.
mkdir -p build-web
setsid bash -c 'source scripts/web/libraries.sh && source scripts/phase_time.sh && export NODE_PATH=/usr/share/nodejs &&
  timed_phase "browser libraries" ensure_web_libraries "$1"' _ "$jobs" >build-web/libraries.log 2>&1 &
libraries=$!
trap 'kill -- -"$libraries" 2>/dev/null || true' EXIT

run_suite() {
  local dir=$1
  shift
  # A new build folder is made for Ninja; one made earlier keeps its generator.
  local generator=()
  [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
  timed_phase "$dir: configure" cmake -S . -B "$dir" "${generator[@]}" "$@"
  timed_phase "$dir: build" cmake --build "$dir" -j"$jobs"
  timed_phase "$dir: tests" ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 600
}

# Line tables only (-g1): stack traces and sanitizer reports keep their files and lines, and each
# file compiles about a quarter faster than with full debugging information.
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
if [ -x build/loom_bench ]; then
  echo "Benchmark smoke run (each case once, timings not compared):"
  bench_smoke() { ./build/loom_bench --benchmark_min_time=0.0001 >/dev/null; }
  timed_phase "benchmark smoke run" bench_smoke
  echo "benchmarks ran"
fi
wait "$libraries" || { cat build-web/libraries.log; echo "The browser libraries failed to build"; exit 1; }
cat build-web/libraries.log
# The browser version against the program just built.
timed_phase "browser build and test" bash scripts/web/test.sh

if [ "$quick" -eq 0 ]; then
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  # -O1 keeps every sanitizer check and assertion, and runs the slowest tests four to nine times
  # faster than -O0 (measured on 2 cores: every level by the bot 61 s against 228 s, the level
  # scene checks 32 s against 126 s, the whole game from the menu 23 s against 208 s).
  # clang compiles this build in about 60 % of g++'s time and its undefined-behaviour checks
  # include float-to-integer overflow; the normal build stays on g++, so both compilers see the code.
  run_suite build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DLOOM_SANITIZE=ON -DLOOM_BUILD_BENCH=OFF
  timed_phase fuzzing bash scripts/fuzz.sh 10
fi
