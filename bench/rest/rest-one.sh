#!/usr/bin/env bash
# One measurement of measure-rest.sh, inside its Xvfb: starts the program, times the listing, lets it
# settle, reads its rate of wake-ups (waits) over RATE_SECONDS, then starts the do-nothing loop at that
# rate and reads the program's and the loop's CPU and waits side by side over REST_SECONDS
# (threadusage.py, both windows at once). Arguments: PROGRAM KEYBOARD_COUNT LOG_FILE LOOP_PROGRAM.
set -uo pipefail
program=$1 count=$2 log=$3 loop=$4
here=$(dirname "$0")
start_ns=$(date +%s%N)
"$program" >"$log" 2>&1 &
pid=$!
listed_ms=-1
for ((t = 0; t < 3000; t++)); do
  if grep -rqs "This App Support HidNum:" "$XDG_DATA_HOME"; then
    listed_ms=$((($(date +%s%N) - start_ns) / 1000000))
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.005
done
sleep "$SETTLE_SECONDS"
rate=$(/usr/bin/python3 "$here/threadusage.py" "$pid" "$RATE_SECONDS" | head -1 | sed -n 's/.*; \([0-9.]*\) waits\/s.*/\1/p')
loop_pid=
if awk -v r="${rate:-0}" 'BEGIN { exit !(r > 0) }'; then
  "$loop" "$rate" &
  loop_pid=$!
fi
# Per thread from schedstat (nanoseconds) and voluntary switches, read through the window so that threads
# which end in it are counted too.
loop_usage=$(mktemp)
[[ -n $loop_pid ]] && /usr/bin/python3 "$here/threadusage.py" "$loop_pid" "$REST_SECONDS" >"$loop_usage" &
loop_reader=$!
usage=$(/usr/bin/python3 "$here/threadusage.py" "$pid" "$REST_SECONDS")
wait "$loop_reader" 2>/dev/null
[[ -n $loop_pid ]] && kill "$loop_pid" 2>/dev/null && wait "$loop_pid" 2>/dev/null
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
summary=$(head -1 <<<"$usage")
printf 'keyboards %d: start-to-listed %d ms; at rest %s\n' "$count" "$listed_ms" "$summary"
tail -n +2 <<<"$usage"
loop_summary=$(head -1 "$loop_usage")
rm -f "$loop_usage"
if [[ -n $loop_summary ]]; then
  program_cpu=$(awk '{ print $1 }' <<<"$summary")
  loop_cpu=$(awk '{ print $1 }' <<<"$loop_summary")
  awk -v p="$program_cpu" -v l="$loop_cpu" -v s="$loop_summary" -v r="$rate" \
    'BEGIN { printf "  beside a do-nothing loop woken %s times a second: loop %s; program/loop %.2fx\n", r, s, (l > 0 ? p / l : 0) }'
else
  echo "  no do-nothing loop: the program did not wake in ${RATE_SECONDS} s"
fi
