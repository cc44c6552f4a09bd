#!/usr/bin/python3
"""What each wake-up of some processes costs, from the kernel's scheduler trace over one window.

    wakecost.py SECONDS NAME=PID [NAME=PID ...]

A wake-up runs from the moment one of the process's threads is switched in after sleeping to the moment it
sleeps again; where it was pushed off the processor in between (the keyboard it wrote to ran first), the
parts are added up. Prints one line per process: its wake-ups and the mean, median and 90th percentile of
their length in microseconds.

The sum over a window (threadusage.py) also holds the odd wake-up that lasts milliseconds because the
hypervisor took the processor away in the middle of it: such a guest reports no stolen time, so the task
that was running is charged. The median is the cost of a wake-up itself; the mean beside it shows how much
of the window such events took.

Needs a writable tracefs (root); the trace goes to an instance of its own, so other traces and other runs
are not touched. Prints "no scheduler trace: ..." and exits 0 where there is none.
"""
import os
import re
import sys
import time

TRACEFS = "/sys/kernel/tracing"
SWITCH = re.compile(r"\s([\d.]+): sched_switch: .*prev_pid=(\d+) .*prev_state=(\S+) ==> .*next_pid=(\d+)")


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def threads_of(pid):
    try:
        return set(os.listdir(f"/proc/{pid}/task"))
    except OSError:
        return set()


def record(instance, tids, seconds):
    write(f"{instance}/buffer_size_kb", "1024")
    write(f"{instance}/set_event_pid", " ".join(sorted(tids)))
    write(f"{instance}/options/event-fork", "1")
    write(f"{instance}/events/sched/sched_switch/enable", "1")
    write(f"{instance}/tracing_on", "1")
    time.sleep(seconds)
    write(f"{instance}/tracing_on", "0")
    with open(f"{instance}/trace") as f:
        return f.read().splitlines()


def wake_lengths(lines, owner):
    """Per process name, the length in microseconds of each wake-up seen whole in the trace."""
    running = {}  # tid -> (switched in at, run so far)
    preempted = {}  # tid -> run so far, while it waits for the processor again
    lengths = {name: [] for name in set(owner.values())}
    for line in lines:
        match = SWITCH.search(line)
        if not match:
            continue
        at, prev, state, nxt = float(match.group(1)), match.group(2), match.group(3), match.group(4)
        if prev in running:
            since, before = running.pop(prev)
            run = before + at - since
            if state.startswith("R"):
                preempted[prev] = run
            else:
                lengths[owner[prev]].append(run * 1e6)
        if nxt in owner:
            running[nxt] = (at, preempted.pop(nxt, 0.0))
    return lengths


def describe(name, values, seconds):
    if not values:
        return f"{name}: no wake-up in {seconds:g} s"
    values = sorted(values)
    count = len(values)

    def at(fraction):
        return values[min(count - 1, int(fraction * count))]

    return (f"{name}: {count} wake-ups in {seconds:g} s; per wake-up mean {sum(values) / count:.0f} us, "
            f"median {at(0.5):.0f} us, 90th percentile {at(0.9):.0f} us")


def main():
    seconds = float(sys.argv[1])
    processes = [arg.split("=", 1) for arg in sys.argv[2:]]
    if not os.access(f"{TRACEFS}/instances", os.W_OK):
        print(f"no scheduler trace: {TRACEFS}/instances is not writable")
        return 0
    owner = {}
    for name, pid in processes:
        for tid in threads_of(pid):
            owner[tid] = name
    instance = f"{TRACEFS}/instances/rest-{os.getpid()}"
    try:
        os.mkdir(instance)
        lines = record(instance, owner, seconds)
    except OSError as error:
        print(f"no scheduler trace: {error}")
        return 0
    finally:
        # An instance goes with rmdir alone (its files cannot be removed one by one), once nothing reads it.
        if os.path.isdir(instance):
            os.rmdir(instance)
    # Threads that started in the window were traced (event-fork) but belong to no one named here: they
    # are found again by their process.
    for name, pid in processes:
        for tid in threads_of(pid):
            owner.setdefault(tid, name)
    lengths = wake_lengths(lines, owner)
    for name, _ in processes:
        print(describe(name, lengths[name], seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
