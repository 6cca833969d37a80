#!/bin/sh
# Builds the fuzzers with clang into build-fuzz and runs every one (or the named ones) for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]     SECONDS per fuzzer, 5 by default; all fuzzers run at once.
#   scripts/fuzz.sh              the short run of the test command
#   scripts/fuzz.sh 1800         a long run: half an hour each
#   scripts/fuzz.sh 600 png wav  ten minutes for two of them
# Seeds come from the build's content pack; inputs found are kept in build-fuzz/fuzz-corpus/NAME and grow
# from run to run. A crash, hang, leak or sanitizer report fails the run and leaves the input in
# build-fuzz/fuzz-findings/ (replay one with build-fuzz/fuzz/fuzz_NAME FILE).
set -eu
cd "$(dirname "$0")/.."
. scripts/sanitizers.sh

seconds="${1:-5}"
[ $# -gt 0 ] && shift
names="${*:-archive definitions layer_map png wav settings highscores demo board play}"
build="$(pwd)/build-fuzz"
# An input that takes longer than this is reported as a hang.
hang_seconds=10

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; fuzzers skipped"
  exit 0
fi
probe="$(mktemp -d)"
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  rm -rf "$probe"
  echo "fuzz: clang++ cannot link libFuzzer (libclang-rt-14-dev missing?); fuzzers skipped"
  exit 0
fi
rm -rf "$probe"

scripts/build.sh "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DKIV_SANITIZE=ON \
  -DKIV_FUZZ=ON -DKIV_TESTS=OFF
python3 -B fuzz/make_seeds.py --stage "$build/content-stage" --archive "$build/kiv.dat" --out "$build/fuzz-corpus"
mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"

# Every path is absolute: a fuzzer works in a private folder of its own.
for name in $names; do
  "$build/fuzz/fuzz_$name" "$build/fuzz-corpus/$name" -max_total_time="$seconds" -timeout="$hang_seconds" \
    -rss_limit_mb=2048 -artifact_prefix="$build/fuzz-findings/$name-" -print_final_stats=1 \
    >"$build/fuzz-logs/$name.log" 2>&1 &&
    echo ok >"$build/fuzz-logs/$name.status" || echo failed >"$build/fuzz-logs/$name.status" &
done
wait

failed=""
for name in $names; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$name.log")
  if [ "$(cat "$build/fuzz-logs/$name.status")" = ok ]; then
    echo "fuzz: $name: ${runs:-0} inputs in ${seconds}s, no finding"
  else
    failed="$failed $name"
    echo "fuzz: $name FAILED; log $build/fuzz-logs/$name.log"
    grep -E "ERROR|SUMMARY|runtime error|artifact_prefix|Test unit written" "$build/fuzz-logs/$name.log" | head -n 8
  fi
done
[ -z "$failed" ] || { echo "fuzz: findings in:$failed"; exit 1; }
