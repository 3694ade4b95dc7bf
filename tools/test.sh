#!/usr/bin/env bash
# Installs what is missing, then builds and tests twice: a normal build and one under
# AddressSanitizer and UndefinedBehaviorSanitizer; last, each fuzz target runs briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

build() {  # build <dir> <cmake options...>
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DPYM_BENCH=ON "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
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

if [ -d tests/fuzz ] && ls tests/fuzz/fuzz_*.cpp > /dev/null 2>&1; then
  build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DPYM_FUZZ=ON -DPYM_TESTS=OFF -DPYM_BENCH=OFF
  for source in tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    corpus=build/fuzz/corpus-$name
    mkdir -p "$corpus"
    [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$corpus/"
    echo "== fuzzing $name"
    "build/fuzz/fuzz/$name" -max_total_time="${PYM_FUZZ_SECONDS:-15}" -rss_limit_mb=2048 "$corpus" 2>&1 | tail -3
    test "${PIPESTATUS[0]}" -eq 0
  done
fi
echo "tests: $passed passed, 0 failed"
