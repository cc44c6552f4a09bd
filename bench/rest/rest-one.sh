#!/usr/bin/env bash
# One measurement of measure-rest.sh, inside its Xvfb: starts the program, times the listing, then reads
# the program's CPU and each thread's waits over a quiet stretch (threadusage.py). Arguments: PROGRAM
# KEYBOARD_COUNT LOG_FILE.
set -uo pipefail
program=$1 count=$2 log=$3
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
# Per thread from schedstat (nanoseconds) and voluntary switches, read through the window so that threads
# which end in it are counted too.
usage=$(/usr/bin/python3 "$(dirname "$0")/threadusage.py" "$pid" "$REST_SECONDS")
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
summary=$(head -1 <<<"$usage")
printf 'keyboards %d: start-to-listed %d ms; at rest %s\n' "$count" "$listed_ms" "$summary"
tail -n +2 <<<"$usage"
