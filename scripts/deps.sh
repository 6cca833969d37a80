#!/bin/sh
# Installs the Debian packages a purpose needs, only those that are missing.
# Usage: scripts/deps.sh build|test|bench
set -eu

BUILD_PACKAGES="cmake g++ make pkg-config python3 liballegro4-dev libaldmb1-dev libdumb1-dev libpng-dev zlib1g-dev libcurl4-openssl-dev libx11-dev"
TEST_PACKAGES="libgtest-dev xvfb xdotool imagemagick x11-utils libopenmpt-dev openmpt123 sox desktop-file-utils appstream"
# Tests that need these skip with a message when they cannot be installed.
OPTIONAL_PACKAGES="clang libclang-rt-14-dev wine wine64 g++-mingw-w64-x86-64"
# The score server's tests on PostgreSQL and under gunicorn (they skip without them).
SERVER_TEST_PACKAGES="python3-psycopg postgresql gunicorn"
BENCH_PACKAGES="libbenchmark-dev"

case "${1:-build}" in
  build) wanted="$BUILD_PACKAGES" ;;
  test) wanted="$BUILD_PACKAGES $TEST_PACKAGES $BENCH_PACKAGES"; optional="$OPTIONAL_PACKAGES $SERVER_TEST_PACKAGES" ;;
  bench) wanted="$BUILD_PACKAGES $BENCH_PACKAGES"; optional="wrk $SERVER_TEST_PACKAGES" ;;
  *) echo "usage: scripts/deps.sh build|test|bench" >&2; exit 2 ;;
esac

optional="${optional:-}"

missing_of() {
  out=""
  for pkg in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
      *"install ok installed"*) ;;
      *) out="$out $pkg" ;;
    esac
  done
  echo "$out"
}

# shellcheck disable=SC2086
missing=$(missing_of $wanted)
# shellcheck disable=SC2086
missing_optional=$(missing_of $optional)
[ -z "$missing$missing_optional" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "deps: missing packages:$missing (run as root or install sudo)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq
if [ -n "$missing" ]; then
  echo "deps: installing$missing" >&2
  # shellcheck disable=SC2086
  $as_root apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
if [ -n "$missing_optional" ]; then
  echo "deps: installing optional$missing_optional" >&2
  # shellcheck disable=SC2086
  if ! $as_root apt-get install -y -qq --no-install-recommends $missing_optional >/dev/null; then
    # One package that cannot be installed does not keep the others out.
    for pkg in $missing_optional; do
      $as_root apt-get install -y -qq --no-install-recommends "$pkg" >/dev/null ||
        echo "deps: optional package $pkg not installed; its tests will skip" >&2
    done
  fi
fi
