#!/bin/sh
# Saves the start, the middle and the boss of every stage of the built pack as play-field PNGs under
# BUILD_DIR/stage-frames/<folder>/, from the weave demo of each stage played alone, and prints where.
# Usage: scripts/stage_frames.sh [BUILD_DIR] (default build; kivreplay and the pack must be built).
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
exec python3 -B tests/content/stage_frames.py --replay "$build/tools/kivreplay/kivreplay" --build "$build" \
  --out "$build/stage-frames"
