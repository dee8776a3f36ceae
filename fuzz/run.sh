#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/), gathers their seed corpora from the
# real assets, saves and scripts, and runs each for SECONDS (default 60) on its corpus.
# Exits non-zero when a target finds a crash; the reproducer is left in build-fuzz/.
#
#   fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/setup.sh clang libclang-rt-14-dev python3
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTR_FUZZ=ON -DTR_TESTS=OFF -DTR_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_library fuzz_store fuzz_resume fuzz_script fuzz_svg twentyrooms
python3 fuzz/seeds.py build-fuzz/twentyrooms build-fuzz/corpus
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
# The five run side by side: CI waits one SECONDS, not five.
targets=(fuzz_library fuzz_store fuzz_resume fuzz_script fuzz_svg)
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/found/$target"
  echo "fuzz: $target for ${seconds}s"
  build-fuzz/fuzz/$target -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -max_len=1048576 -artifact_prefix="build-fuzz/found/$target/" \
    "build-fuzz/corpus/$target" 2>"build-fuzz/$target.log" &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if ! wait "${pids[$i]}"; then
    echo "fuzz: $target FOUND A FAULT (build-fuzz/$target.log, build-fuzz/found/$target/)"
    tail -40 "build-fuzz/$target.log"
    status=1
  fi
  echo -n "fuzz: $target: "
  grep -E "^(#[0-9]+ +DONE|Done [0-9]+ runs)" "build-fuzz/$target.log" | tail -1 || echo
done
exit $status
