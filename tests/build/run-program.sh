#!/usr/bin/env bash
# `make run`'s own script, as a new developer meets it, in an account of its own (a fresh HOME):
# - it starts the build folder's program on a virtual keyboard, and the program's first start leaves the
#   user's session as it was: no entry under ~/.config/autostart names the build folder;
# - a model the model table does not have stops it before the window, saying so, with a failing status.
# With --beside-another-instance the same runs while another `make run` of the same account runs without a
# runtime folder of its own (over ssh, in a container): that one keeps its single-instance lock in Qt's
# shared fallback (runtime-<user> in the temporary folder, here the test's own TMPDIR), which the program
# started here must not meet.
# With --beside-a-running-copy a second `make run` of the same account and session starts while the first
# one's program runs (as beside the user's own copy of the program): it ends at once, says that the running
# copy was brought to the front and that it is to be stopped to run the new build, with status 1; the
# running copy is asked to show its window and goes on. Then once more while that program is stopped
# (SIGSTOP): the kernel still takes the connection, but nothing answers, and the second `make run` says so
# after the program's 10 s, with status 1.
set -uo pipefail
source=${1:?usage: run-program.sh SOURCE_DIR BUILD_DIR [--beside-another-instance]}
build=${2:?usage: run-program.sh SOURCE_DIR BUILD_DIR [--beside-another-instance]}
beside=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/tovrel-run-program.XXXXXX")
runner=""
other=""
# Ends the script started in the background as process $1 (and with it its virtual keyboard): its program
# first, then the script itself if it is still there.
stop_runner() {
  local program
  program=$(program_under "$1")
  # A stopped program would keep the signal pending.
  [[ -n "$program" ]] && kill -CONT $program 2>/dev/null && kill -TERM $program 2>/dev/null
  wait_for 30 bash -c "! kill -0 $1 2>/dev/null" || kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  [[ -n "$runner" ]] && stop_runner "$runner"
  [[ -n "$other" ]] && stop_runner "$other"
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
# HOME ($1) and the variables that follow. Like a desktop session it gives the program a runtime folder of
# its own: the program keeps its single-instance lock there, and without one Qt takes a folder that every
# instance of the account without one shares. With $own_runtime set to 0 it gives none, as ssh does. A
# TMPDIR of the test is kept, so Qt's fallback is the test's own too.
own_runtime=1
run_program() {
  local home=$1 runtime=()
  shift
  mkdir -p "$home"
  if ((own_runtime)); then
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    runtime=(XDG_RUNTIME_DIR="$home/runtime")
  fi
  exec timeout -k 5 $((90 * factor)) env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    ${TMPDIR+TMPDIR="$TMPDIR"} ${runtime[@]+"${runtime[@]}"} \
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

# The program's log in the home $1.
log_in() { echo "$1/.local/share/tovrel-keyboard/logDir/$(date +%Y-%m-%d).log"; }
# Whether the program of the home $1 shows the virtual keyboard, or its script started as process $2 ended.
shown_or_ended() { grep -q 'keyboard photo: ".*Keyboard_TK75HE' "$(log_in "$1")" 2>/dev/null || ! kill -0 "$2" 2>/dev/null; }
shown() { grep -q 'keyboard photo: ".*Keyboard_TK75HE' "$(log_in "$1")" 2>/dev/null; }
# Prints what the program of the home $1 said, its script's output ($2) and its log, indented.
print_run() {
  echo "It said:"
  sed 's/^/  /' "$2"
  [[ -f "$(log_in "$1")" ]] && { echo "Its log:"; sed 's/^/  /' "$(log_in "$1")"; }
}

# A second `make run` in the home $1 (the same session) while the program of the script started as process $2
# runs there.
start_beside_the_running_copy() {
  local home=$1 first=$2 output status start=$SECONDS
  local asked='A later start of the program asked for this copy.s window: it is brought to the front'
  output=$(run_program "$home" 2>&1)
  status=$?
  [[ $status -eq 1 ]] || fail "make run beside the running copy ended with status $status, not 1"
  grep -q 'Another copy of the program runs (process [0-9]*, .*tovrel-keyboard): it was asked to show its window' \
    <<<"$output" || fail "make run beside the running copy did not say which copy runs and that it was asked to show"
  grep -q 'make run: the new build did not start: the copy of the program that already runs was brought to the front instead; stop it (Quit in its tray menu) to run the new build' \
    <<<"$output" || fail "make run beside the running copy did not say to stop it to run the new build"
  grep -q 'EXE already runing' <<<"$output" && fail "make run beside the running copy still said only \"EXE already runing\""
  ((SECONDS - start < 20 * factor)) || fail "make run beside the running copy took $((SECONDS - start)) s to stop"
  wait_for $((10 * factor)) grep -q "$asked" "$(log_in "$home")" ||
    fail "the running copy was not asked to show its window"
  [[ -n "$(program_under "$first")" ]] || fail "the running copy ended when make run was started beside it"
  ((failures == before)) || { echo "The second make run said:"; sed 's/^/  /' <<<"$output"; }
}

# A second `make run` in the home $1 while the program of the script started as process $2 is stopped: the
# connection and the message land in the socket's buffer, and no answer comes.
start_beside_a_stopped_copy() {
  local home=$1 program output status start=$SECONDS
  program=$(program_under "$2")
  [[ -n "$program" ]] || { fail "no running copy to stop"; return; }
  kill -STOP "$program"
  output=$(run_program "$home" 2>&1)
  status=$?
  kill -CONT "$program"
  [[ $status -eq 1 ]] || fail "make run beside the stopped copy ended with status $status, not 1"
  grep -q "Another copy of the program runs (process $program, .*tovrel-keyboard): it did not answer within 10 s" \
    <<<"$output" || fail "make run beside the stopped copy did not say that the running copy did not answer"
  grep -q 'make run: the new build did not start: another copy of the program runs but did not answer; stop it to run the new build' \
    <<<"$output" || fail "make run beside the stopped copy did not say that the copy did not answer"
  grep -q 'asked to show its window\|brought to the front' <<<"$output" &&
    fail "make run beside the stopped copy said the copy was asked to show its window"
  ((SECONDS - start >= 10)) || fail "make run beside the stopped copy gave up after $((SECONDS - start)) s, before 10 s"
  ((SECONDS - start < 10 + 20 * factor)) || fail "make run beside the stopped copy took $((SECONDS - start)) s to stop"
  ((failures == before)) || { echo "The make run beside the stopped copy said:"; sed 's/^/  /' <<<"$output"; }
}

# Another `make run` of the account, without a runtime folder, holding its lock in the test's fallback.
if [[ "$beside" == "--beside-another-instance" ]]; then
  export TMPDIR="$work/tmp"
  mkdir -p "$TMPDIR"
  own_runtime=0 run_program "$work/other" >"$work/other.out" 2>&1 &
  other=$!
  if ! wait_for $((60 * factor)) shown_or_ended "$work/other" "$other" || ! shown "$work/other"; then
    fail "the other instance, without a runtime folder, did not show its virtual keyboard"
    print_run "$work/other" "$work/other.out"
    exit 1
  fi
  compgen -G "$TMPDIR/runtime-*/*.lock" >/dev/null ||
    { fail "the other instance holds no lock in Qt's fallback runtime folder ($TMPDIR/runtime-<user>)"; exit 1; }
elif [[ -n "$beside" && "$beside" != "--beside-a-running-copy" ]]; then
  echo "run-program.sh: unknown option $beside" >&2
  exit 2
fi

# The program started by the script, once the window shows the virtual keyboard.
home="$work/home"
before=$failures
run_program "$home" >"$work/run.out" 2>&1 &
runner=$!
if wait_for $((60 * factor)) shown_or_ended "$home" "$runner" && shown "$home"; then
  if [[ "$beside" == "--beside-a-running-copy" ]]; then
    start_beside_the_running_copy "$home" "$runner"
    start_beside_a_stopped_copy "$home" "$runner"
  fi
  program=$(program_under "$runner")
  [[ -n "$program" ]] && kill -CONT "$program" && kill -TERM "$program"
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
elif kill -0 "$runner" 2>/dev/null; then
  fail "the program started by make run's script did not show the virtual keyboard within $((60 * factor)) s"
else
  wait "$runner"
  status=$?
  runner=""
  fail "make run's script ended (status $status) before its program showed the virtual keyboard"
fi
((failures == before)) || print_run "$home" "$work/run.out"
if [[ -n "$other" ]]; then
  kill -0 "$other" 2>/dev/null && [[ -n "$(program_under "$other")" ]] ||
    { fail "the other instance ended while the program ran beside it"; print_run "$work/other" "$work/other.out"; }
fi

# An unknown model: a failing status and the keyboard's own word, before the program starts.
home="$work/unknown"
before=$failures
start=$SECONDS
output=$(run_program "$home" MODEL=TK99 2>&1)
status=$?
[[ $status -ne 0 ]] || fail "make run MODEL=TK99 ended with status 0"
grep -q 'unknown model "TK99"' <<<"$output" || fail "make run MODEL=TK99 did not say the model is unknown"
grep -q 'make run: the virtual keyboard of model "TK99" did not start' <<<"$output" ||
  fail "make run MODEL=TK99 did not say that the virtual keyboard did not start"
[[ ! -e "$home/.local/share/tovrel-keyboard" ]] || fail "make run MODEL=TK99 started the program"
((SECONDS - start < 20 * factor)) || fail "make run MODEL=TK99 took $((SECONDS - start)) s to stop"
((failures == before)) || { echo "It said:"; sed 's/^/  /' <<<"$output"; }
[[ $failures -eq 0 ]] || exit 1
echo "make run's script left the session as it was and stopped on an unknown model (status $status)"
