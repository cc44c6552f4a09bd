#!/usr/bin/env bash
# One measurement of measure-rest.sh, inside its Xvfb: starts the program, times the listing, then reads
# the program's CPU and each thread's waits over a quiet stretch. Arguments: PROGRAM KEYBOARD_COUNT LOG_FILE.
set -uo pipefail
program=$1 count=$2 log=$3
ticks=$(getconf CLK_TCK)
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
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Thread id, name and waits (voluntary switches) of every thread: who wakes how often.
thread_waits() {
  for s in /proc/$pid/task/*; do
    printf '%s %s %s\n' "${s##*/}" "$(tr ' ' '_' <"$s/comm")" "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$s/status")"
  done 2>/dev/null | sort
}
waits_before=$(thread_waits)
before=$(cpu_ticks)
switches_before=$(for s in /proc/$pid/task/*/status; do awk '/ctxt_switches/ {s += $2} END {print s}' "$s"; done | awk '{s += $1} END {print s}')
sleep "$REST_SECONDS"
after=$(cpu_ticks)
switches_after=$(for s in /proc/$pid/task/*/status; do awk '/ctxt_switches/ {s += $2} END {print s}' "$s"; done | awk '{s += $1} END {print s}')
waits_after=$(thread_waits)
threads=$(ls "/proc/$pid/task" | wc -l)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
awk -v c="$count" -v l="$listed_ms" -v b="$before" -v a="$after" -v hz="$ticks" -v s="$REST_SECONDS" \
  -v sb="$switches_before" -v sa="$switches_after" -v th="$threads" \
  'BEGIN { printf "keyboards %d: start-to-listed %d ms; at rest %.3f %% of one core over %d s; %.1f context switches/s (%d threads)\n",
           c, l, 100 * (a - b) / hz / s, s, (sa - sb) / s, th }'
join <(echo "$waits_before") <(echo "$waits_after") | awk -v s="$REST_SECONDS" \
  '{ w = ($5 - $3) / s; if (w >= 0.05) line = line sprintf(" %s %.2f,", $2, w) }
   END { sub(/,$/, "", line); printf "  waits/s by thread:%s\n", line == "" ? " none" : line }'
