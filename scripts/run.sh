#!/bin/sh
# Builds everything and starts the game in build/.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh build
scripts/build.sh build
cd build
exec ./kiv
