#!/usr/bin/python3
"""CPU time and waits of every thread of one process over a window, read from /proc.

    threadusage.py PID SECONDS

Each thread's run time comes from its schedstat (nanoseconds, not clock ticks) and its waits from its
voluntary context switches. The threads are read every SAMPLE_MS (default 100) through the window, so a
thread that ends in the window keeps what it used up to its last reading, and one that starts in it
counts from zero. Prints one line: the process's CPU in % of one core, its waits per second, the threads
seen, how many of them ended and how many woke at least every two seconds; then one line per thread name that woke or ran.
"""
import os
import sys
import time


def read_threads(pid):
    threads = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tids:
        base = f"/proc/{pid}/task/{tid}"
        try:
            with open(f"{base}/comm") as f:
                name = f.read().strip()
            with open(f"{base}/schedstat") as f:
                run_ns = int(f.read().split()[0])
            waits = 0
            with open(f"{base}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        waits = int(line.split()[1])
        except (OSError, ValueError, IndexError):
            continue  # ended while being read: its last reading stands
        threads[tid] = (name, run_ns, waits)
    return threads


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    sample = float(os.environ.get("SAMPLE_MS", "100")) / 1000.0
    first = read_threads(pid) or {}
    last = dict(first)
    start = time.monotonic()
    while time.monotonic() - start < seconds:
        time.sleep(sample)
        now = read_threads(pid)
        if now is None:
            break
        last.update(now)
    elapsed = time.monotonic() - start
    alive = read_threads(pid) or {}
    last.update(alive)
    per_name = {}
    total_ns = total_waits = 0
    for tid, (name, run_ns, waits) in last.items():
        base_ns, base_waits = (first[tid][1], first[tid][2]) if tid in first else (0, 0)
        run, woke = run_ns - base_ns, waits - base_waits
        total_ns += run
        total_waits += woke
        ns, w = per_name.get(name, (0, 0))
        per_name[name] = (ns + run, w + woke)
    ended = len([t for t in last if t not in alive])
    # Threads that wait and wake at least every other second: what waits for a device or a deadline.
    waking = len([t for t, (_, _, waits) in last.items()
                  if (waits - (first[t][2] if t in first else 0)) / elapsed >= 0.5])
    print(f"{100.0 * total_ns / 1e9 / elapsed:.3f} % of one core over {elapsed:.0f} s; {total_waits / elapsed:.1f} waits/s; "
          f"{len(last)} threads seen, {ended} ended in the window, {waking} woke at least every 2 s")
    lines = [f" {name} {100.0 * ns / 1e9 / elapsed:.3f} % {w / elapsed:.2f}/s"
             for name, (ns, w) in sorted(per_name.items()) if ns > 0 or w > 0]
    print("  by thread (CPU, waits):" + (",".join(lines) if lines else " none"))


if __name__ == "__main__":
    main()
