#!/bin/sh
# Builds kivreplay and kiv.dat in build-bench/ (Release) and measures the score server: the server CPU of
# one verification and hsGet.php requests per second under gunicorn (docs/BENCHMARKS.md).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh bench
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DKIV_BENCH=ON -DKIV_TESTS=OFF >/dev/null
cmake --build "$dir" --target kivreplay content -j 4
exec /usr/bin/python3 -B bench/scoreserver_bench.py "$dir"
