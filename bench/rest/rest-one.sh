#!/usr/bin/env bash
# One measurement of measure-rest.sh, inside its Xvfb: starts the program, times the listing, lets it
# settle and measures it at rest beside the do-nothing loops (beside-loops.sh).
# Arguments: PROGRAM KEYBOARD_COUNT LOG_FILE LOOP_PROGRAM.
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
printf 'keyboards %d: start-to-listed %d ms; ' "$count" "$listed_ms"
bash "$here/beside-loops.sh" "$pid" "$loop"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
