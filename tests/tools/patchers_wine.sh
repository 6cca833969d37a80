#!/bin/bash
# Runs blankfix.exe and colorfix.exe under wine on Xvfb, answers their boxes, checks exit codes and registry.
#
# Usage: patchers_wine.sh BLANKFIX_EXE COLORFIX_EXE [GAME_ZIP]
# An empty path means mingw-w64 was not found when the build was configured. With GAME_ZIP (the Windows
# edition's zip) the tools are the zip's, run in the unpacked game folder beside kiv.exe, and the main
# edition's ID must equal the link time stamp in the packed kiv.exe's PE header. Exits 77 (skip) when
# wine or mingw-w64 is missing, 1 when any check fails, 0 when all pass. Every wait has a time-out.
set -u -o pipefail

readonly SKIP=77
readonly TOTAL_SECONDS=480    # the whole script, so it always cleans up before CTest's time-out
readonly BOOT_SECONDS=240     # wineboot of a fresh prefix
readonly RUN_SECONDS=60       # one tool run, from start to exit
readonly BOX_SECONDS=30       # a message box to appear
readonly RUN_ATTEMPTS=2       # runs of a tool whose first box never appears
readonly CLOSE_SECONDS=5      # a message box to close after its key
readonly POLL=0.05
readonly BLANK_CAPTION="Fullscreen Blank Patcher"
readonly COLOR_CAPTION="Fullscreen Color Patcher"
readonly LAYERS_KEY='HKCU\Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Layers'
readonly DDRAW_KEY='HKLM\Software\Microsoft\DirectDraw\Compatibility'
readonly MAIN_KEY="$DDRAW_KEY\\kiv torvo"
readonly GRELL_KEY="$DDRAW_KEY\\kiv grell torvo"

blankfix=${1:-}
colorfix=${2:-}
game_zip=${3:-}
if [ -n "$game_zip" ] && [ ! -f "$game_zip" ]; then
  echo "SKIP: $game_zip is missing (scripts/windows.sh builds it; it needs mingw-w64)"
  exit $SKIP
fi
[ -n "$game_zip" ] && game_zip=$(realpath "$game_zip")
# Only the fresh prefix made below is ever used, shut down or removed.
unset WINEPREFIX

if ! command -v wine >/dev/null 2>&1; then
  echo "SKIP: wine is not installed (Debian packages wine and wine64); the registry tools were not run"
  exit $SKIP
fi
if [ -z "$blankfix" ] || [ -z "$colorfix" ]; then
  echo "SKIP: x86_64-w64-mingw32-g++ was not found when the build was configured (Debian package"
  echo "      g++-mingw-w64-x86-64), so blankfix.exe and colorfix.exe were not built"
  exit $SKIP
fi
for exe in "$blankfix" "$colorfix"; do
  if [ ! -f "$exe" ]; then
    echo "FAIL: $exe does not exist; build the blankfix_exe and colorfix_exe targets first"
    exit 1
  fi
done
blankfix=$(realpath "$blankfix")
colorfix=$(realpath "$colorfix")
for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kivpatchers.XXXXXX")
xvfb_pid=""
tool_pid=""
failures=0

# The watchdog: ends the script (and so runs its clean-up) when the whole run takes too long.
(
  trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
  sleep $TOTAL_SECONDS &
  sleeper=$!
  wait "$sleeper" || exit 0
  echo "FAIL: gave up after ${TOTAL_SECONDS}s"
  kill -TERM $$ 2>/dev/null
) &
watchdog_pid=$!

cleanup() {
  [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null
  if [ -n "${WINEPREFIX:-}" ]; then
    timeout 20 wineserver -k >/dev/null 2>&1
    timeout 20 wineserver -w >/dev/null 2>&1
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  kill "$watchdog_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs "$@" until it succeeds or $1 seconds pass.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep $POLL
  done
}

# --- display and prefix -----------------------------------------------------------------------------

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  display_ready() { grep -q '[0-9]' "$work/display" 2>/dev/null; }
  if ! wait_until 20 display_ready; then
    echo "FAIL: Xvfb did not start"
    cat "$work/xvfb.log"
    exit 1
  fi
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}

wine_reg() { timeout 20 wine reg "$@" 2>/dev/null | tr -d '\r'; }

set_windows_version() {
  wine_reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null || fail "could not set the Windows version $1"
}

start_prefix() {
  export WINEPREFIX="$work/prefix"
  export WINEDEBUG=-all
  # No .NET or HTML engine installers, no desktop menu entries.
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
  if ! timeout $BOOT_SECONDS wineboot -i >"$work/wineboot.log" 2>&1; then
    echo "FAIL: wineboot -i did not finish within ${BOOT_SECONDS}s"
    cat "$work/wineboot.log"
    exit 1
  fi
  set_windows_version win10
  # With no window manager on Xvfb, managed windows wait two seconds each to be withdrawn.
  wine_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
}

# --- running a tool ---------------------------------------------------------------------------------

box_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
box_found() { [ -n "$(box_window "$1")" ]; }
box_gone() { ! xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$2"; }
box_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# Waits for the box with this caption, presses the key in it and waits for it to close. Returns 2 when no
# box appeared at all (the run may be retried), 1 when the box did not close.
answer_box() {
  local caption=$1 key=$2 window
  wait_until $BOX_SECONDS box_found "$caption" || return 2
  window=$(box_window "$caption")
  if ! wait_until 1 box_focused "$window"; then
    xdotool windowfocus "$window" 2>/dev/null
    wait_until 2 box_focused "$window"
  fi
  xdotool key "$key" 2>/dev/null
  if ! wait_until $CLOSE_SECONDS box_gone "$caption" "$window"; then
    fail "the \"$caption\" box did not close after $key"
    return 1
  fi
}

# One run of EXE from DIRECTORY answering one box per key; sets run_status to its exit code, or to
# "no-box" when the first box never appeared (a slow wine under load; nothing was answered yet).
run_once() {
  local exe=$1 caption=$2 directory=$3 key answered=0 result
  shift 3
  (cd "$directory" && exec timeout $RUN_SECONDS wine "$exe") >/dev/null 2>&1 &
  tool_pid=$!
  for key in "$@"; do
    answer_box "$caption" "$key"
    result=$?
    if [ $result = 2 ] && [ $answered = 0 ]; then
      kill "$tool_pid" 2>/dev/null
      wait "$tool_pid" 2>/dev/null
      tool_pid=""
      run_status=no-box
      return
    fi
    [ $result = 2 ] && fail "no \"$caption\" box appeared within ${BOX_SECONDS}s (to answer with $key)"
    [ $result = 0 ] || break
    answered=$((answered + 1))
  done
  wait "$tool_pid"
  run_status=$?
  tool_pid=""
}

# run_tool EXE CAPTION DIRECTORY EXPECTED_EXIT KEY...: runs EXE from DIRECTORY, answers one box per key. A run
# whose first box never shows is tried once more before it counts as a failure.
run_tool() {
  local exe=$1 caption=$2 directory=$3 expected=$4 attempt
  shift 4
  for attempt in $(seq $RUN_ATTEMPTS); do
    run_once "$exe" "$caption" "$directory" "$@"
    [ "$run_status" = no-box ] || break
    echo "  (no \"$caption\" box within ${BOX_SECONDS}s on attempt $attempt)"
  done
  if [ "$run_status" = no-box ]; then
    fail "no \"$caption\" box appeared within ${BOX_SECONDS}s in $RUN_ATTEMPTS runs (to answer with $1)"
    return
  fi
  [ "$run_status" = "$expected" ] ||
    fail "$(basename "$exe") in $directory answering [$*] exited with $run_status, expected $expected"
}

# --- reading the registry ---------------------------------------------------------------------------

# The value lines of KEY without their indentation, sorted; nothing when the key is absent.
values_of() { wine_reg query "$1" | grep '^    ' | sed 's/^    //' | sort; }
key_exists() { timeout 20 wine reg query "$1" >/dev/null 2>&1; }

show_lines() {
  if [ -z "$1" ]; then
    echo "    (no values)"
  else
    printf '%s\n' "$1" | sed 's/^/    /'
  fi
}

expect_values() {
  local key=$1 expected=$2 actual
  actual=$(values_of "$key")
  expected=$(printf '%s\n' "$expected" | sort)
  if [ "$actual" != "$expected" ]; then
    fail "values of $key differ"
    echo "  expected:"
    show_lines "$expected"
    echo "  actual:"
    show_lines "$actual"
  fi
}

expect_no_key() { key_exists "$1" && fail "$1 exists but nothing should have been written"; }

windows_path() { timeout 30 winepath -w "$1" 2>/dev/null | tr -d '\r'; }

layer_values_for() {
  local directory
  directory=$(windows_path "$1")
  printf '%s\n' "$directory\\kiv.exe    REG_SZ    ~ WIN7RTM" "$directory\\kivGrell.exe    REG_SZ    ~ WIN7RTM"
}

readonly GRELL_VALUES="Name    REG_SZ    kivgrell.exe
ID    REG_BINARY    3F6B785A
Flags    REG_BINARY    00080000"

# --- the cases --------------------------------------------------------------------------------------

game="$work/games/KIV Torvo"
elsewhere="$work/games/Elsewhere"
mkdir -p "$game" "$elsewhere"
if [ -n "$game_zip" ]; then
  python3 -m zipfile -e "$game_zip" "$game" || { echo "FAIL: cannot unpack $game_zip"; exit 1; }
  blankfix="$game/blankfix.exe"
  colorfix="$game/colorfix.exe"
fi
# The ID as reg prints it: the stamp's four bytes, little-endian, in hexadecimal.
main_id=426B785A
if [ -n "$game_zip" ]; then
  stamp=$(python3 "$(dirname "$0")/../../cmake/pe_stamp.py" read "$game/kiv.exe" | cut -d' ' -f1)
  main_id=$(printf '%s' "${stamp#0x}" | sed 's/\(..\)\(..\)\(..\)\(..\)/\4\3\2\1/')
  echo "kiv.exe's link time stamp: $stamp"
fi
readonly MAIN_VALUES="Name    REG_SZ    kiv.exe
ID    REG_BINARY    $main_id
Flags    REG_BINARY    00080000"

start_display
start_prefix
echo "wine prefix ready on display $DISPLAY"

echo "declining writes nothing"
run_tool "$blankfix" "$BLANK_CAPTION" "$game" 1 n
expect_values "$LAYERS_KEY" ""
run_tool "$colorfix" "$COLOR_CAPTION" "$game" 1 n
expect_no_key "$MAIN_KEY"
expect_no_key "$GRELL_KEY"

echo "blankfix registers the layer for both executables in the folder it runs in"
run_tool "$blankfix" "$BLANK_CAPTION" "$game" 0 Return Return
expect_values "$LAYERS_KEY" "$(layer_values_for "$game")"

echo "blankfix run from another folder registers that folder's paths"
run_tool "$blankfix" "$BLANK_CAPTION" "$elsewhere" 0 Return Return
expect_values "$LAYERS_KEY" "$(layer_values_for "$game")
$(layer_values_for "$elsewhere")"

echo "colorfix writes exactly three values in each DirectDraw key"
run_tool "$colorfix" "$COLOR_CAPTION" "$game" 0 Return Return
expect_values "$MAIN_KEY" "$MAIN_VALUES"
expect_values "$GRELL_KEY" "$GRELL_VALUES"

echo "colorfix run again replaces the keys, stale values included"
wine_reg add "$MAIN_KEY" /v Stale /t REG_DWORD /d 1 /f >/dev/null
wine_reg add "$GRELL_KEY" /v Stale /d stale.exe /f >/dev/null
run_tool "$colorfix" "$COLOR_CAPTION" "$game" 0 Return Return
expect_values "$MAIN_KEY" "$MAIN_VALUES"
expect_values "$GRELL_KEY" "$GRELL_VALUES"

echo "the version gates"
set_windows_version win7
run_tool "$blankfix" "$BLANK_CAPTION" "$elsewhere" 3 Return
run_tool "$colorfix" "$COLOR_CAPTION" "$elsewhere" 1 n
set_windows_version winxp64
run_tool "$colorfix" "$COLOR_CAPTION" "$elsewhere" 3 Return
set_windows_version win10

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all registry tool checks passed"
