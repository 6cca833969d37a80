#!/bin/sh
# Builds the benchmarks (Release, in build-bench/) and runs them. Arguments go to kivbench, for example
# --benchmark_filter=tick/ or --benchmark_repetitions=3 --benchmark_report_aggregates_only=true.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh bench
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DKIV_BENCH=ON -DKIV_TESTS=OFF >/dev/null
cmake --build "$dir" --target kivbench -j 4
exec "$dir/bench/kivbench" "$@"
