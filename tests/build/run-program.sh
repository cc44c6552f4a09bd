#!/usr/bin/env bash
# `make run`'s own script, as a new developer meets it, in an account of its own (a fresh HOME):
# - it starts the build folder's program on a virtual keyboard, and the program's first start leaves the
#   user's session as it was: no entry under ~/.config/autostart names the build folder;
# - a model the model table does not have stops it before the window, saying so, with a failing status.
set -uo pipefail
source=${1:?usage: run-program.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: run-program.sh SOURCE_DIR BUILD_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/tovrel-run-program.XXXXXX")
runner=""
cleanup() {
  [[ -n "$runner" ]] && kill "$runner" 2>/dev/null
  [[ -n "$runner" ]] && wait "$runner" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
# A sanitized build runs this many times slower (tests/support/timefactor.h).
factor=${TOVREL_TEST_TIME_FACTOR:-1}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
  local limit=$1 deadline
  shift
  deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Runs scripts/run-program (in place of the calling shell, bounded) in a clean environment with a fresh
# HOME ($1) and the variables that follow.
run_program() {
  local home=$1
  shift
  mkdir -p "$home"
  exec timeout -k 5 $((90 * factor)) env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} "$@" "$source/scripts/run-program" "$build"
}

# The program's process among those under the process $1.
program_under() {
  ps -e -o pid=,ppid=,comm= | awk -v root="$1" '
    { pid[NR] = $1; parent[NR] = $2; name[NR] = $3 }
    END {
      under[root] = 1
      for (grown = 1; grown;) {
        grown = 0
        for (i = 1; i <= NR; i++) if (under[parent[i]] && !under[pid[i]]) { under[pid[i]] = 1; grown = 1 }
      }
      for (i = 1; i <= NR; i++) if (under[pid[i]] && name[i] == "tovrel-keyboard") print pid[i]
    }'
}

# The program started by the script, once the window shows the virtual keyboard.
home="$work/home"
log="$home/.local/share/tovrel-keyboard/logDir/$(date +%Y-%m-%d).log"
keyboard_shown() { grep -q 'keyboard photo: ".*Keyboard_TK75HE' "$log" 2>/dev/null; }
run_program "$home" >"$work/run.out" 2>&1 &
runner=$!
if wait_for $((60 * factor)) keyboard_shown; then
  program=$(program_under "$runner")
  [[ -n "$program" ]] && kill -TERM "$program"
  wait_for $((30 * factor)) bash -c "! kill -0 $runner 2>/dev/null" || fail "make run's script did not end after the program"
  wait "$runner"
  status=$?
  runner=""
  [[ $status -eq 0 ]] || fail "make run's script ended with status $status after the program ended on SIGTERM"
  entries=$(grep -rlF -- "$build" "$home/.config/autostart" 2>/dev/null)
  [[ -z "$entries" ]] || fail "the first start registered the build folder's program to start with the session:" \
    "$(cat $entries)"
  grep -q '^isAutoStart=' "$home/.local/share/tovrel-keyboard/UserConfig/TovrelConfig.ini" &&
    fail "the first start from the build folder chose to start with the session"
  [[ -f "$home/.local/state/tovrel-virtual-keyboard/TK75HE.json" ]] ||
    fail "the virtual keyboard's memory was not kept in ~/.local/state"
else
  fail "the program started by make run's script did not show the virtual keyboard within $((60 * factor)) s"
  sed 's/^/  /' "$work/run.out"
fi

# An unknown model: a failing status and the keyboard's own word, before the program starts.
home="$work/unknown"
start=$SECONDS
output=$(run_program "$home" MODEL=TK99 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "make run MODEL=TK99 ended with status 0"
grep -q 'unknown model "TK99"' <<<"$output" || fail "make run MODEL=TK99 did not say the model is unknown"
grep -q 'make run: the virtual keyboard of model "TK99" did not start' <<<"$output" ||
  fail "make run MODEL=TK99 did not say that the virtual keyboard did not start"
[[ ! -e "$home/.local/share/tovrel-keyboard" ]] || fail "make run MODEL=TK99 started the program"
((SECONDS - start < 20 * factor)) || fail "make run MODEL=TK99 took $((SECONDS - start)) s to stop"
[[ $failures -eq 0 ]] || { echo "It said:"; sed 's/^/  /' <<<"$output"; exit 1; }
echo "make run's script left the session as it was and stopped on an unknown model (status $status)"
