#!/usr/bin/env bash
# The keyboard link's I/O at rest on its own (bench_restio: one I/O thread per keyboard, as in the
# program, against light keyboards that cost the processor next to nothing, as a keyboard on USB does),
# with 1 and 8 keyboards (or the counts given), beside the same two do-nothing loops as measure-rest.sh
# (beside-loops.sh). The program's figures in measure-rest.sh also carry what its virtual keyboards, whole
# Qt programs waking on the same processors, cost the program's wake-ups; these do not. Run from the
# source tree after a build:
#   bench/rest/measure-io.sh [BUILD_DIR] [COUNTS...]
# REST_SECONDS (default 20), SETTLE_SECONDS (default 30: a handshake settles into the wake-up of its
# keyboard's status within 20 s) and RATE_SECONDS (default 10) as there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
default_counts=(1 8)
source "$here/arguments.sh"
export REST_SECONDS=${REST_SECONDS:-20} RATE_SECONDS=${RATE_SECONDS:-10}
settle=${SETTLE_SECONDS:-30}
bin="$build/bin"

for count in "${counts[@]}"; do
  out=$(mktemp)
  "$bin/bench_restio" "$count" >"$out" 2>&1 &
  pid=$!
  for ((t = 0; t < 600; t++)); do
    grep -qs ready "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -qs ready "$out"; then
    echo "light keyboards $count: bench_restio did not start: $(tail -1 "$out")"
    kill "$pid" 2>/dev/null || true
    rm -f "$out"
    continue
  fi
  sleep "$settle"
  printf 'light keyboards %d: ' "$count"
  bash "$here/beside-loops.sh" "$pid" "$bin/bench_restloop"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$out"
done
