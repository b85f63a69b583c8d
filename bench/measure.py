#!/usr/bin/env python3
"""Measures the whole program against the floor programs, side by side.

Alternately, N times each, it starts the program (build/src/laparta) and the
floor programs (build/bench/floor_window, build/bench/floor_list) in a folder
holding a table of 32,767 verbs, and takes:

  start-up   launch to the first window being mapped (the menu), and launch
             to its first paint: its content drawn, as the learner first sees it;
  verbs      a click on the "動詞" button to the verb window being mapped and
             to its first paint (floor_list: reading, decoding and listing
             every name in one list widget, filled in each of its three ways);
  peak RSS   the process's peak resident memory over the run (/usr/bin/time);
  hints      (the program only, once) the CPU time of ten hints on the verb
             screen, against the same time spent idle with the focus in the box.

Maps and first paints are seen by build/bench/paint_watch, which follows the
X server's damage reports (see there what counts as drawn). The click is
pressed with `xdotool` and released by paint_watch, which takes the time of
the release, on which the button acts. It prints the medians and the ratios to the floors.
Without a display it runs itself under scripts/xsession.sh, and without a
session bus under dbus-run-session, as on a desktop.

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


class ScreenWatcher:
    """Reports when top-level windows are mapped and first painted.

    paint_watch prints "map WINDOW SECONDS" and "paint WINDOW SECONDS" lines,
    with times on the clock of time.monotonic()."""

    def __init__(self, helper):
        self.events = []  # (kind, window, time)
        self.changed = threading.Condition()
        # Ahead of the programs it watches, where allowed, so that it hears of maps at once.
        self.helper = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                       preexec_fn=self._ahead)
        threading.Thread(target=self._read, daemon=True).start()
        self._wait(lambda: any(kind == "ready" for kind, _, _ in self.events), 10.0, "paint_watch")

    @staticmethod
    def _ahead():
        try:
            os.nice(-10)
        except PermissionError:
            pass

    def _read(self):
        for line in self.helper.stdout:
            kind, window, seconds = line.split()
            with self.changed:
                self.events.append((kind, window, float(seconds)))
                self.changed.notify_all()

    def _wait(self, found, timeout, what):
        with self.changed:
            if not self.changed.wait_for(found, timeout):
                raise TimeoutError("%s: not seen within %g s; last seen: %s" % (what, timeout, self.events[-6:]))
            return found()

    def next_map(self, after, timeout=10.0):
        """The first window mapped at or after `after`: (window, time)."""
        def found():
            return next(((w, t) for kind, w, t in self.events if kind == "map" and t >= after), None)
        return self._wait(found, timeout, "a window mapped")

    def paint(self, window, mapped, timeout=10.0):
        """The time the window mapped at `mapped` first had its content drawn.

        It may be stamped a little before the map: the paint's time is the X
        server's, the map's when paint_watch heard of it."""
        def found():
            start = self.events.index(("map", window, mapped))
            return next((t for kind, w, t in self.events[start:] if kind == "paint" and w == window), None)
        return self._wait(found, timeout, "window %s painted" % window)

    def release(self):
        """Releases the first mouse button; returns when that was done."""
        count = len(self.events)
        self.helper.stdin.write("release\n")
        self.helper.stdin.flush()
        def found():
            return next((t for kind, _, t in self.events[count:] if kind == "release"), None)
        return self._wait(found, 10.0, "the release")

    def stop(self):
        self.helper.terminate()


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
    t0 = time.monotonic()
    process = subprocess.Popen([program], cwd=folder, stderr=subprocess.DEVNULL)
    watcher.next_map(t0)
    time.sleep(0.4)
    t1 = time.monotonic()
    key("Return")  # 動詞
    window, _ = watcher.next_map(t1)
    time.sleep(0.4)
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


# Where the 動詞 button's middle is in the menu's client area, in the program
# (from the menu's layout, twips / 15) and in floor_list alike.
VERB_BUTTON = (56, 256)


def run_once(watcher, command, folder, click):
    """Starts command under /usr/bin/time and, if asked, clicks 動詞.

    Returns the start-up's map and paint times, the verb window's (or None)
    and the peak resident memory in KiB."""
    rss_file = os.path.join(folder, "rss")
    t0 = time.monotonic()
    timer = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_file] + command, cwd=folder,
                             stderr=subprocess.DEVNULL)
    menu, mapped = watcher.next_map(t0)
    start = (mapped - t0, watcher.paint(menu, mapped) - t0)
    verbs = None
    if click:
        time.sleep(0.4)  # let the menu settle: painted, focused
        subprocess.run(["xdotool", "mousemove", "--window", menu] + [str(v) for v in VERB_BUTTON], check=True)
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        time.sleep(0.1)
        t1 = watcher.release()  # the button acts on its release
        window, mapped = watcher.next_map(t1)
        verbs = (mapped - t1, watcher.paint(window, mapped) - t1)
    time.sleep(0.3)
    os.kill(child_of(timer.pid), signal.SIGTERM)
    timer.wait()
    with open(rss_file) as f:
        peak = int(f.read().split()[-1])
    return start, verbs, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=11)
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        xsession = os.path.join(HERE, "..", "scripts", "xsession.sh")
        os.execv(xsession, [xsession, sys.executable] + sys.argv)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        # A desktop has a session bus. Without one each Qt program would start
        # a bus of its own with dbus-launch, between its map and its first
        # paint: a cost of the bare display, not of the programs.
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

    build = os.path.abspath(args.build)
    programs = {
        "laparta": [os.path.join(build, "src", "laparta")],
        "floor_window": [os.path.join(build, "bench", "floor_window")],
        "floor_list model": [os.path.join(build, "bench", "floor_list"), "model"],
        "floor_list additems": [os.path.join(build, "bench", "floor_list"), "additems"],
        "floor_list items": [os.path.join(build, "bench", "floor_list"), "items"],
    }
    columns = ("start map", "start paint", "verbs map", "verbs paint", "peak RSS")
    results = {name: {column: [] for column in columns} for name in programs}
    watcher = ScreenWatcher(os.path.join(build, "bench", "paint_watch"))
    with tempfile.TemporaryDirectory() as folder:
        write_table(os.path.join(folder, "esp_verb.dat"))
        for i in range(args.runs):
            for name, command in programs.items():
                start, verbs, peak = run_once(watcher, command, folder, click=name != "floor_window")
                result = results[name]
                result["start map"].append(start[0] * 1000)
                result["start paint"].append(start[1] * 1000)
                if verbs:
                    result["verbs map"].append(verbs[0] * 1000)
                    result["verbs paint"].append(verbs[1] * 1000)
                result["peak RSS"].append(peak / 1024)
            print("run %d of %d done" % (i + 1, args.runs), file=sys.stderr)
        hints, idle = measure_hints(watcher, programs["laparta"][0], folder)
    watcher.stop()

    med = {name: {column: statistics.median(v) if v else None for column, v in result.items()}
           for name, result in results.items()}
    print("Medians of %d alternating runs, %d-record table (ms from launch or from the click; MB):"
          % (args.runs, RECORDS))
    print("%-20s" % "program" + "".join("%12s" % column for column in columns))
    for name, values in med.items():
        print("%-20s" % name + "".join("%12s" % ("-" if v is None else "%.1f" % v) for v in values.values()))
    print()
    laparta, floor, floor_list = med["laparta"], med["floor_window"], med["floor_list model"]
    for what in ("map", "paint"):
        print("start-up to %-6s %.2f x floor_window (target <= 1.10)"
              % (what + ":", laparta["start " + what] / floor["start " + what]))
    for what in ("map", "paint"):
        print("verbs to %-9s %.2f x floor_list model (target <= 1.5)"
              % (what + ":", laparta["verbs " + what] / floor_list["verbs " + what]))
    for technique in ("additems", "items"):
        print("          floor_list %s: %.2f x model (paint)"
              % (technique, med["floor_list " + technique]["verbs paint"] / floor_list["verbs paint"]))
    print("peak RSS: floor_window + %.1f MB (target <= + 25 MB)" % (laparta["peak RSS"] - floor["peak RSS"]))
    print("hints:    10 hints %.4f CPU s (target <= 0.02); as long idle %.4f CPU s" % (hints, idle))


if __name__ == "__main__":
    main()
