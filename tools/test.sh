#!/usr/bin/env bash
# Installs what is missing, then builds and tests twice: a normal build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer; the tests of the stages that
# threads share run once more under ThreadSanitizer; last, each fuzz target runs briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

build() {  # build <dir> <cmake options...>
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DPYM_BENCH=ON -DPYM_WERROR=ON "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs"
}

mkdir -p build
build build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
passed=0
run_tests() {  # run_tests <dir>: ctest, counting what passed for the closing line
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600 2>&1 | tee "$1.ctest.log"
  test "${PIPESTATUS[0]}" -eq 0
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$1.ctest.log")))
}
run_tests build/normal

build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPYM_SANITIZE=ON -DPYM_BENCH=OFF
run_tests build/sanitize

# The colour-conversion workers share the colour-match objects and the white-amount cache;
# the band driver runs them and the halftoning workers on shared band lines.
thread_tests="imaging_test_white_amount imaging_test_colour_match imaging_test_trans_color imaging_test_band_driver imaging_test_line_runs imaging_test_pipeline imaging_test_job_reference api_test_print_spool"
# The communication library is called from the applications' worker threads, while the
# printer simulator serves each port on a thread of its own.
thread_tests="$thread_tests bidi_test_fault_matrix bidi_test_job_client bidi_test_network_control_client bidi_test_network_port bidi_test_zrbidi_c_interface"
cmake -S . -B build/thread -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYM_SANITIZE_THREAD=ON \
  -DPYM_BENCH=OFF -DPYM_WERROR=ON > build/thread.configure.log 2>&1 || { cat build/thread.configure.log; exit 1; }
cmake --build build/thread -j "$jobs" --target $thread_tests
# Each runs in a process of its own, so they run side by side; the long pipeline tests in
# four shards. A failure prints its log.
thread_one() {  # thread_one <test> [<shard> <shards>]
  local log="build/thread/$1${2:+.$2}.log"
  if TSAN_OPTIONS=halt_on_error=1 GTEST_SHARD_INDEX=${2:-0} GTEST_TOTAL_SHARDS=${3:-1} \
      "build/thread/tests/$1" --gtest_brief=1 > "$log" 2>&1; then
    echo "== $1${2:+ (shard $2 of $3)} under ThreadSanitizer: $(grep -E 'PASSED' "$log")"
  else
    echo "== $1${2:+ (shard $2 of $3)} failed under ThreadSanitizer:"; tail -60 "$log"; return 1
  fi
}
export -f thread_one
for t in $thread_tests; do
  if [ "$t" = imaging_test_pipeline ]; then for i in 0 1 2 3; do echo "$t $i 4"; done; else echo "$t"; fi
done | xargs -P "$jobs" -L1 bash -c 'thread_one "$@"' _

if [ -d tests/fuzz ] && ls tests/fuzz/fuzz_*.cpp > /dev/null 2>&1; then
  build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DPYM_FUZZ=ON -DPYM_TESTS=OFF -DPYM_BENCH=OFF
  # Every target fuzzes at once, each on its own core, seeded from its corpus.
  fuzz_one() {
    local name=$1 corpus=build/fuzz/corpus-$1 options=""
    mkdir -p "$corpus"
    if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "tests/fuzz/corpus/$name/." "$corpus/"; fi
    # tests/fuzz/<name>.options: the target's own flags (-max_len, -rss_limit_mb, ...), read last.
    if [ -f "tests/fuzz/$name.options" ]; then options=$(cat "tests/fuzz/$name.options"); fi
    # shellcheck disable=SC2086
    if "build/fuzz/fuzz/$name" -max_total_time="${PYM_FUZZ_SECONDS:-30}" -rss_limit_mb=2048 $options "$corpus" \
        > "build/fuzz/$name.log" 2>&1; then
      echo "== fuzzed $name: $(grep -E '^Done' "build/fuzz/$name.log")"
    else
      echo "== fuzz target $name failed:"; tail -40 "build/fuzz/$name.log"; return 1
    fi
  }
  export -f fuzz_one
  ls tests/fuzz/fuzz_*.cpp | xargs -n1 basename | sed 's/\.cpp$//' | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'
fi
echo "tests: $passed passed, 0 failed"
