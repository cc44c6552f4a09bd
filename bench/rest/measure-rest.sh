#!/usr/bin/env bash
# The program's cost at rest and its time to list keyboards, with 0, 1 and 8 virtual keyboards attached
# (or the counts given as arguments). Each run gets its own HOME, Xvfb and keyboard folder. Run from the
# source tree after a build:
#   bench/rest/measure-rest.sh [BUILD_DIR] [COUNTS...]        e.g. bench/rest/measure-rest.sh build 0 1 8
# Prints, per count: start-to-listed (ms from start to the log line that reports the listed keyboards) and
# the CPU the program used over REST_SECONDS (default 20) of nothing happening, after SETTLE_SECONDS
# (default 35: the start's one-off work, such as the update check, is over), in % of one core, with its
# waits (voluntary context switches, each ending in a wake-up) per second, from every thread's schedstat
# and status read through the window (threads that end in it counted), the same per thread, and from
# these the wake-ups one keyboard adds per second. Beside it, over the same window, two do-nothing loops
# (bench_restloop) woken as often as the program woke over RATE_SECONDS (default 10) before the window, a
# bare one and one alike the program (as much memory, its wake-ups shared by as many threads as woke in the
# program, each woken by another process as the keyboards wake the program and answering it as the program
# answers with the handshake): their CPU, and the program's as a multiple of each. The second is the floor
# on a virtual machine whose wake-ups cost by more than what they do. Where the scheduler can be traced
# (root), also the length of each wake-up of the three over the same window (wakecost.py): mean and
# median, the median leaving out wake-ups the hypervisor stretched. measure-io.sh measures the keyboards'
# I/O alone, against keyboards lighter than the virtual one. Each run has its own runtime folder, and its
# update checks go to loopback ports that refuse at once. LOOP_PROGRAM names another bench_restloop (to measure
# a build without one).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
default_counts=(0 1 8)
source "$here/arguments.sh"
rest=${REST_SECONDS:-20}
settle=${SETTLE_SECONDS:-35}
rate_seconds=${RATE_SECONDS:-10}
bin="$build/bin"
models=(TK104 TK75HE TK68HE TK98BT)

measure() {
  local count=$1 work
  work=$(mktemp -d)
  mkdir -p "$work/home" "$work/keyboards" "$work/state" "$work/runtime"
  chmod 700 "$work/runtime"
  # The update server's addresses: ports on the loopback that refuse at once (no lookup, no wait).
  local config="$work/home/.local/share/tovrel-keyboard/UserConfig"
  mkdir -p "$config"
  printf '[FtpServer]\nAddress0=ftp://127.0.0.1:1\nAddress1=ftp://127.0.0.1:2\n' >"$config/TovrelConfig.ini"
  local pids=()
  for ((i = 0; i < count; i++)); do
    local model=${models[$((i % ${#models[@]}))]}
    local serial
    serial=$(printf 'REST%028d' "$i")
    "$bin/tovrel-virtual-keyboard" --model "$model" --serial "$serial" --state "$work/state/$i.json" \
      --dir "$work/keyboards" >/dev/null 2>&1 &
    pids+=($!)
  done
  # Every keyboard socket is there before the program starts.
  for ((t = 0; t < 200; t++)); do
    [[ $(find "$work/keyboards" -name 'kbd-*.sock' | wc -l) -ge $count ]] && break
    sleep 0.05
  done
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
    TOVREL_VIRTUAL_KEYBOARD_DIR="$work/keyboards" REST_SECONDS="$rest" SETTLE_SECONDS="$settle" \
    RATE_SECONDS="$rate_seconds" "$root/scripts/xvfb-exec" bash "$here/rest-one.sh" "$bin/tovrel-keyboard" "$count" \
    "$work/program.log" "${LOOP_PROGRAM:-$bin/bench_restloop}"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# With a run without keyboards among them, each other run also tells what one keyboard adds at rest: its
# context switches per second beyond the program's own, divided by the number of keyboards.
declare -A switches
for count in "${counts[@]}"; do
  line=$(measure "$count")
  echo "$line"
  line=$(head -1 <<<"$line")
  switches[$count]=$(sed -n 's/.*; \([0-9.]*\) waits\/s.*/\1/p' <<<"$line")
done
if [[ -n ${switches[0]:-} ]]; then
  for count in "${counts[@]}"; do
    ((count > 0)) || continue
    awk -v c="$count" -v n="${switches[$count]}" -v z="${switches[0]}" \
      'BEGIN { printf "keyboards %d: %.1f wake-ups per keyboard per second at rest\n", c, (n - z) / c }'
  done
fi
