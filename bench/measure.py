#!/usr/bin/env python3
"""Measures the whole program against the floor programs, side by side.

Alternately, N times each, it starts the program (build/src/laparta) and the
floor programs (build/bench/floor_window, build/bench/floor_list) in a folder
holding a table of 32,767 verbs, and takes:

  start-up   launch to the first window being mapped (the menu);
  verbs      pressing Enter on the focused "動詞" button to the verb window
             being mapped (floor_list: reading, decoding and listing every
             name in one list widget, filled in each of its three ways);
  peak RSS   the process's peak resident memory over the run (/usr/bin/time);
  hints      (the program only, once) the CPU time of ten hints on the verb
             screen, against the same time spent idle with the focus in the box.

Window maps are seen by `xev` watching the root window; Enter is sent with
`xdotool keydown`, and the time is taken when xdotool returns, by which point
the X server has delivered the key. It prints the medians and the ratios to
the floors. Without a display it runs itself under scripts/xsession.sh.

Usage: bench/measure.py [-n RUNS] [BUILD_DIR]
"""
import argparse
import os
import queue
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RECORDS = 32767
RECORD_SIZE = 1060


def field(text):
    data = text.encode("cp932")
    return data.ljust(20, b" ")


def write_table(path):
    """A table like a teacher's: the verb and its Japanese meaning."""
    forms = b"".join(field("habla'ramos%d" % (i // 6)) for i in range(48))
    with open(path, "wb") as f:
        for n in range(1, RECORDS + 1):
            f.write(field("hablar%d 話す" % n) + field("hablado") + field("hablando")
                    + field("") + field("") + forms)
    assert os.path.getsize(path) == RECORDS * RECORD_SIZE


class MapWatcher:
    """Reports the time each top-level window is mapped, as xev sees it."""

    def __init__(self):
        self.maps = queue.Queue()
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                    stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.xev.stdout:
            if line.startswith("MapNotify event"):
                self.maps.put(time.monotonic())

    def next_map(self, after, timeout=10.0):
        deadline = time.monotonic() + timeout
        while True:
            t = self.maps.get(timeout=max(0.0, deadline - time.monotonic()))
            if t >= after:
                return t

    def drain(self):
        while not self.maps.empty():
            self.maps.get_nowait()

    def stop(self):
        self.xev.terminate()


def child_of(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return int(f.read().split()[0])


def cpu_seconds(pid):
    """CPU time of every thread of the process, from the scheduler's counters."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
            total += int(f.read().split()[0])
    return total / 1e9


def click(window, x, y):
    """Clicks at a point of the window's client area, in pixels."""
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.3)


def measure_hints(watcher, program, folder, count=10):
    """Starts a drill the way a learner does and asks for `count` hints.

    Returns the CPU seconds of the hints and of as long a time spent idle."""
    watcher.drain()
    t0 = time.monotonic()
    process = subprocess.Popen([program], cwd=folder, stderr=subprocess.DEVNULL)
    watcher.next_map(t0)
    time.sleep(0.4)
    t1 = time.monotonic()
    key("Return")  # 動詞
    watcher.next_map(t1)
    time.sleep(0.4)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^動詞の活用練習$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    # Positions from the verb screen's layout (twips / 15): List1, List2, ？.
    click(window, 80, 56)    # the first verb; List1 has the focus
    click(window, 300, 56)   # leaving List1 without a tense asks for one...
    key("Return")            # ...the message goes, the focus is in List2
    key("Down")              # the first tense
    key("Tab")               # leaving List2 starts the drill
    before = cpu_seconds(process.pid)
    t2 = time.monotonic()
    for _ in range(count):
        click(window, 472, 308)
        time.sleep(1.3)  # a hint's wait lasts up to 1.5 s; clicks meanwhile would queue
    hints = cpu_seconds(process.pid) - before
    elapsed = time.monotonic() - t2
    before = cpu_seconds(process.pid)
    time.sleep(elapsed)
    idle = cpu_seconds(process.pid) - before
    process.terminate()
    process.wait()
    return hints, idle


def run_once(watcher, command, folder, press):
    """Starts command under /usr/bin/time; returns (start-up, verbs or None, peak KiB)."""
    rss_file = os.path.join(folder, "rss")
    watcher.drain()
    t0 = time.monotonic()
    timer = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_file] + command, cwd=folder,
                             stderr=subprocess.DEVNULL)
    mapped = watcher.next_map(t0)
    verbs = None
    if press:
        time.sleep(0.4)  # let the menu settle: painted, focused
        watcher.drain()
        subprocess.run(["xdotool", "keydown", "Return"], check=True)
        t1 = time.monotonic()
        verbs = watcher.next_map(t1) - t1
        subprocess.run(["xdotool", "keyup", "Return"], check=True)
    time.sleep(0.3)
    os.kill(child_of(timer.pid), signal.SIGTERM)
    timer.wait()
    with open(rss_file) as f:
        peak = int(f.read().split()[-1])
    return mapped - t0, verbs, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=11)
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        xsession = os.path.join(HERE, "..", "scripts", "xsession.sh")
        os.execv(xsession, [xsession, sys.executable] + sys.argv)

    build = os.path.abspath(args.build)
    programs = {
        "laparta": [os.path.join(build, "src", "laparta")],
        "floor_window": [os.path.join(build, "bench", "floor_window")],
        "floor_list model": [os.path.join(build, "bench", "floor_list"), "model"],
        "floor_list additems": [os.path.join(build, "bench", "floor_list"), "additems"],
        "floor_list items": [os.path.join(build, "bench", "floor_list"), "items"],
    }
    results = {name: ([], [], []) for name in programs}
    watcher = MapWatcher()
    with tempfile.TemporaryDirectory() as folder:
        write_table(os.path.join(folder, "esp_verb.dat"))
        for i in range(args.runs):
            for name, command in programs.items():
                start, verbs, peak = run_once(watcher, command, folder, press=name != "floor_window")
                results[name][0].append(start * 1000)
                if verbs is not None:
                    results[name][1].append(verbs * 1000)
                results[name][2].append(peak / 1024)
            print("run %d of %d done" % (i + 1, args.runs), file=sys.stderr)
        hints, idle = measure_hints(watcher, programs["laparta"][0], folder)
    watcher.stop()

    med = {name: [statistics.median(v) if v else None for v in values] for name, values in results.items()}
    print("Medians of %d alternating runs, %d-record table:" % (args.runs, RECORDS))
    print("%-22s %12s %12s %14s" % ("program", "start-up ms", "verbs ms", "peak RSS MB"))
    for name, (start, verbs, peak) in med.items():
        print("%-22s %12.1f %12s %14.1f" % (name, start, "-" if verbs is None else "%.1f" % verbs, peak))
    print()
    floor_start = med["floor_window"][0]
    floor_verbs = med["floor_list model"][1]
    print("start-up: %.2f x floor_window (target <= 1.10)" % (med["laparta"][0] / floor_start))
    print("verbs:    %.2f x floor_list model (target <= 1.5)" % (med["laparta"][1] / floor_verbs))
    for technique in ("additems", "items"):
        print("          floor_list %s: %.2f x model" % (technique, med["floor_list " + technique][1] / floor_verbs))
    print("peak RSS: floor_window + %.1f MB (target <= + 25 MB)" % (med["laparta"][2] - med["floor_window"][2]))
    print("hints:    10 hints %.4f CPU s (target <= 0.02); as long idle %.4f CPU s" % (hints, idle))


if __name__ == "__main__":
    main()
