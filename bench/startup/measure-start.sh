#!/usr/bin/env bash
# Start-up cost of the program against a bare Qt window of the same size started the same way, all in
# one private Xvfb. Run from the source tree after a build:
#   bench/startup/measure-start.sh [BUILD_DIR] [RUNS]          (RUNS counted rounds, default 7)
# One warm-up round, then RUNS rounds of four starts in turn: the bare window as Qt starts it (its widgets
# able to use OpenGL, which loads the OpenGL stack), the bare window declining OpenGL as the program does,
# the same with one line of text in the program's font (what any window with text pays: the font
# database and font files), and the program. The program starts with one virtual keyboard and the same home folder each time
# (settings kept, log emptied), as a user's daily start. Prints medians: start to window mapped of each
# and the program's ratio to each bare window (round by round), start to the keyboard listed, the shared
# libraries loaded and the main thread's CPU time when the window was mapped (the ratio of CPU times holds
# better than the wall times on a busy machine), and resident memory SETTLE_SECONDS (default 5) after the
# keyboard was listed (a bare window: after it was mapped).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [[ ${1:-} == --inside ]]; then
  bin=$2 runs=$3 home=$4
  settle=${SETTLE_SECONDS:-5}
  log_dir="$home/.local/share/tovrel-keyboard/logDir"
  results=$(mktemp)
  for ((run = 0; run <= runs; run++)); do
    bare=$("$bin/bench_mapwatch" --settle "$settle" -- "$bin/bench_barewindow")
    raster=$("$bin/bench_mapwatch" --settle "$settle" -- "$bin/bench_barewindow" --raster)
    text=$("$bin/bench_mapwatch" --settle "$settle" -- "$bin/bench_barewindow" --raster --text)
    rm -rf "$log_dir"
    program=$("$bin/bench_mapwatch" --log-dir "$home/.local/share" --log-text "This App Support HidNum:" \
      --settle "$settle" -- "$bin/tovrel-keyboard")
    ((run == 0)) && continue # warm-up
    echo "$bare $raster $text $program" | sed 's/=/ /g' >>"$results"
  done
  # Columns: mapped_ms listed_ms rss_kb libs cpu_ms faults of the bare window, the raster bare window, the
  # raster bare window with text, then of the program (each value after its name).
  awk '
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    {
      n++; bm[n] = $2; br[n] = $6; rm[n] = $14; rr[n] = $18; rl[n] = $20; rc[n] = $22; rf[n] = $24
      tm[n] = $26; tc[n] = $34; tf[n] = $36
      pm[n] = $38; pl[n] = $40; pr[n] = $42; plib[n] = $44; pc[n] = $46; pf[n] = $48
      ratio[n] = $38 / ($2 > 0 ? $2 : 1); rratio[n] = $38 / ($14 > 0 ? $14 : 1); tratio[n] = $38 / ($26 > 0 ? $26 : 1)
      cratio[n] = $46 / ($22 > 0 ? $22 : 1); tcratio[n] = $46 / ($34 > 0 ? $34 : 1)
      extra[n] = ($42 - $6) / 1024; rextra[n] = ($42 - $18) / 1024
    }
    END {
      printf "rounds %d (median of each)\n", n
      printf "start to window mapped: program %d ms; bare window %d ms (ratio %.2f), bare window without OpenGL %d ms (ratio %.2f)\n",
             median(pm, n), median(bm, n), median(ratio, n), median(rm, n), median(rratio, n)
      printf "  the same window with one line of text %d ms (ratio %.2f)\n", median(tm, n), median(tratio, n)
      printf "start to first keyboard listed: %d ms\n", median(pl, n)
      printf "main thread CPU until the window was mapped: program %d ms; bare window without OpenGL %d ms (ratio %.2f), with text %d ms (ratio %.2f)\n",
             median(pc, n), median(rc, n), median(cratio, n), median(tc, n), median(tcratio, n)
      printf "page faults until the window was mapped: program %d; bare window without OpenGL %d, with text %d\n",
             median(pf, n), median(rf, n), median(tf, n)
      printf "shared libraries loaded when the window was mapped: program %d, bare window without OpenGL %d\n",
             median(plib, n), median(rl, n)
      printf "resident memory after start: program %.1f MB; bare window %.1f MB (%+.1f MB), bare window without OpenGL %.1f MB (%+.1f MB)\n",
             median(pr, n) / 1024, median(br, n) / 1024, median(extra, n), median(rr, n) / 1024, median(rextra, n)
    }' "$results"
  rm -f "$results"
  exit 0
fi

build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-7}
bin="$build/bin"
work=$(mktemp -d)
trap 'kill "${keyboard_pid:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/keyboards" "$work/runtime"
chmod 700 "$work/runtime"
"$bin/tovrel-virtual-keyboard" --model TK75HE --serial "$(printf 'START%027d' 1)" --state "$work/state.json" \
  --dir "$work/keyboards" >/dev/null 2>&1 &
keyboard_pid=$!
for ((t = 0; t < 200; t++)); do
  [[ -n $(find "$work/keyboards" -name 'kbd-*.sock') ]] && break
  sleep 0.05
done
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
  TOVREL_VIRTUAL_KEYBOARD_DIR="$work/keyboards" \
  "$root/scripts/xvfb-exec" bash "$0" --inside "$bin" "$runs" "$work/home"
