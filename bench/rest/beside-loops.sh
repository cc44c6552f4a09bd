#!/usr/bin/env bash
# The measuring half of a rest run, for a process that is already at rest: reads its rate of wake-ups
# (waits) over RATE_SECONDS, then starts two do-nothing loops at that rate (a bare one and one alike the
# process) and reads the process's and the loops' CPU and waits side by side over REST_SECONDS
# (threadusage.py, all windows at once), and where the scheduler can be traced, the length of each wake-up
# over the same window (wakecost.py). Prints "at rest ..." and the lines that follow it; the process is
# left running. Arguments: PID LOOP_PROGRAM.
set -uo pipefail
pid=$1 loop=$2
here=$(dirname "$0")
rate_line=$(/usr/bin/python3 "$here/threadusage.py" "$pid" "$RATE_SECONDS")
rate_line=$(head -1 <<<"$rate_line")
rate=$(sed -n 's/.*; \([0-9.]*\) waits\/s.*/\1/p' <<<"$rate_line")
waking=$(sed -n 's/.*, \([0-9]*\) woke at least.*/\1/p' <<<"$rate_line")
((${waking:-0} >= 1)) || waking=1
# Two do-nothing loops at that rate: a bare one, and one alike the program (its resident memory, mapped in
# small pages; as many threads as woke in it, each at its share of the rate and woken by another process as
# the keyboards wake the program, answering it as the program answers a status with the handshake), for a
# machine whose wake-ups cost by more than what they do.
footprint_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
loop_pids=()
if awk -v r="${rate:-0}" 'BEGIN { exit !(r > 0) }'; then
  "$loop" "$rate" &
  loop_pids+=($!)
  ready=$(mktemp)
  "$loop" "$rate" --footprint "${footprint_kb:-0}" --threads "$waking" --peer --answer >"$ready" &
  loop_pids+=($!)
  # Its memory is mapped and touched before the window opens: that work is no wake-up's.
  for ((t = 0; t < 600; t++)); do
    grep -qs ready "$ready" && break
    sleep 0.05
  done
  rm -f "$ready"
fi
# Per thread from schedstat (nanoseconds) and voluntary switches, read through the window so that threads
# which end in it are counted too.
loop_usage=()
readers=()
for loop_pid in "${loop_pids[@]}"; do
  usage_file=$(mktemp)
  loop_usage+=("$usage_file")
  /usr/bin/python3 "$here/threadusage.py" "$loop_pid" "$REST_SECONDS" >"$usage_file" &
  readers+=($!)
done
wake_cost=$(mktemp)
wake_names=(program loop alike)
wake_args=()
for i in "${!loop_pids[@]}"; do wake_args+=("${wake_names[$((i + 1))]}=${loop_pids[$i]}"); done
/usr/bin/python3 "$here/wakecost.py" "$REST_SECONDS" "program=$pid" "${wake_args[@]}" >"$wake_cost" &
readers+=($!)
usage=$(/usr/bin/python3 "$here/threadusage.py" "$pid" "$REST_SECONDS")
for reader in "${readers[@]}"; do wait "$reader" 2>/dev/null; done
for loop_pid in "${loop_pids[@]}"; do kill "$loop_pid" 2>/dev/null && wait "$loop_pid" 2>/dev/null; done
summary=$(head -1 <<<"$usage")
printf 'at rest %s\n' "$summary"
tail -n +2 <<<"$usage"
if [[ ${#loop_usage[@]} -eq 2 ]]; then
  program_cpu=$(awk '{ print $1 }' <<<"$summary")
  labels=("a do-nothing loop" "a do-nothing loop alike the program (${footprint_kb} KB, ${waking} threads woken by another process and answering it)")
  for i in 0 1; do
    loop_summary=$(head -1 "${loop_usage[$i]}")
    loop_cpu=$(awk '{ print $1 }' <<<"$loop_summary")
    awk -v p="$program_cpu" -v l="$loop_cpu" -v s="$loop_summary" -v r="$rate" -v what="${labels[$i]}" \
      'BEGIN { printf "  beside %s woken %s times a second: loop %s; program/loop %.2fx\n", what, r, s, (l > 0 ? p / l : 0) }'
  done
else
  echo "  no do-nothing loop: the program did not wake in ${RATE_SECONDS} s"
fi
# Each wake-up's length: the median leaves out the odd wake-up the hypervisor stretched.
sed 's/^/  scheduler trace, /' "$wake_cost"
awk '/ per wake-up mean / { for (i = 1; i <= NF; ++i) { if ($i == "mean") m[$1] = $(i + 1); if ($i == "median") d[$1] = $(i + 1) } }
  END { if (m["program:"] > 0 && m["loop:"] > 0 && m["alike:"] > 0)
          printf "  per wake-up, program/loop: mean %.2fx, median %.2fx; program/alike loop: mean %.2fx, median %.2fx\n",
                 m["program:"] / m["loop:"], d["program:"] / d["loop:"], m["program:"] / m["alike:"], d["program:"] / d["alike:"] }' "$wake_cost"
rm -f "${loop_usage[@]}" "$wake_cost"
