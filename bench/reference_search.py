#!/usr/bin/env python3
"""Measures the conjugation reference's search in headless Chromium, beside
the plain infinitive filter that the index had before it searched forms.

It takes the reference that the build made from the shipped table
(BUILD_DIR/reference) and a copy of its index.html whose script is the plain
filter: it keeps the list items whose infinitive or gloss holds what is
typed, hiding the others, with no form index. For each page, N times:

  load       navigation start to the first paint of the page's content
             (paint), to the search being ready (ready: forms.js read and
             split, which the page does once it is drawn; the plain filter
             at the end of DOMContentLoaded), and to the load event;
  keystroke  one keystroke's work: the box's value set, its input handler
             run and the page's style and layout brought up to date (read
             back with offsetHeight), for each query of QUERIES, typed one
             letter at a time as a learner types, REPEAT times each;
  frame      from a real key pressed (DevTools' Input.dispatchKeyEvent) to
             the next frame that shows its hits (the input event's time
             stamp to the next animation frame's callback), every key of
             QUERIES typed into an empty box once the page is ready, the
             first key after the page opened included.

It prints the index's size (forms, keys, bytes), the medians of the loads,
and of the keystrokes the median, the 95th percentile and the slowest of
all tries, and the slowest keystroke taken at its best try: on a machine
that other work keeps busy, that is the keystroke's own cost.
Usage: bench/reference_search.py [-n RUNS] [BUILD_DIR]
"""
import argparse
import json
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from browser import Browser  # noqa: E402

QUERIES = ["tengo", "me levanto", "a", "ir", "teni'a", "たべる", "habl"]
REPEAT = 10
PREFIXES = [query[:n] for query in QUERIES for n in range(1, len(query) + 1)]

PLAIN_FILTER = """<script>
"use strict";
function plain(text) {
    return text.normalize("NFKC").normalize("NFD").replace(/[\\u0300-\\u036f'~:]/g, "").toLowerCase();
}
document.addEventListener("DOMContentLoaded", () => {
    const box = document.getElementById("q");
    const entries = Array.from(document.querySelectorAll("#verbs li"), item => ({
        item: item,
        key: plain(item.querySelector(".infinitive").textContent + " " + item.querySelector(".gloss").textContent),
    }));
    box.addEventListener("input", () => {
        const words = plain(box.value).split(/\\s+/).filter(word => word !== "");
        for (const entry of entries)
            entry.item.hidden = !words.every(word => entry.key.includes(word));
    });
    document.querySelector("form.search").hidden = false;
});
</script>"""

# One keystroke: for each prefix of each query, typed after the prefix one
# letter shorter, the times of REPEAT tries, in ms.
KEYSTROKES = """((queries, repeat) => {
    const box = document.getElementById("q");
    const set = text => {
        box.value = text;
        box.dispatchEvent(new Event("input"));
        document.body.offsetHeight;
    };
    const times = [];
    for (const query of queries) {
        for (let n = 1; n <= query.length; n++) {
            const tries = [];
            for (let i = 0; i < repeat; i++) {
                set(query.slice(0, n - 1));
                const start = performance.now();
                set(query.slice(0, n));
                tries.push(performance.now() - start);
            }
            times.push(tries);
        }
    }
    set("");
    return times;
})(%s, %d)"""

# The search is ready when the forms are read (the form search), or when
# DOMContentLoaded has ended (the plain filter); polled every 2 ms.
LOAD = """new Promise(done => {
    const n = performance.getEntriesByType("navigation")[0];
    const check = () => {
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        const forms = typeof formIndex !== "undefined" || !document.querySelector("script[src='search.js']");
        if (paint && forms && n.loadEventEnd > 0)
            done([paint.startTime, Math.max(performance.now(), n.domContentLoadedEventEnd), n.loadEventEnd]);
        else
            setTimeout(check, 2);
    };
    check();
})"""


# Each input event's time stamp to the next animation frame, in ms.
FRAMES = """(() => {
    window.frameTimes = [];
    document.getElementById("q").addEventListener("input", event => {
        const start = event.timeStamp;
        requestAnimationFrame(now => frameTimes.push(now - start));
    });
})()"""
CLEAR = """new Promise(done => {
    const box = document.getElementById("q");
    box.value = "";
    box.dispatchEvent(new Event("input"));
    box.focus();
    requestAnimationFrame(() => setTimeout(done));
})"""
SETTLED = "new Promise(done => requestAnimationFrame(() => setTimeout(() => done(frameTimes))))"


def measure(browser, url, runs):
    paints, loads, ready, keys, frames = [], [], [], [], []
    for _ in range(runs):
        browser.open(url)
        paint, dom, load = browser.evaluate(LOAD)
        paints.append(paint)
        ready.append(dom)
        loads.append(load)
        browser.evaluate(FRAMES)
        for query in QUERIES:
            browser.type(query)
            frames += browser.evaluate(SETTLED)
            browser.evaluate("frameTimes.length = 0")
            browser.evaluate(CLEAR)
            browser.evaluate("frameTimes.length = 0")
        keys += browser.evaluate(KEYSTROKES % (json.dumps(QUERIES), REPEAT))
    return paints, ready, loads, keys, frames


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=5)
    parser.add_argument("build", nargs="?", default="build")
    args = parser.parse_args()
    reference = os.path.join(args.build, "reference")
    if not os.path.exists(os.path.join(reference, "forms.js")):
        sys.exit(f"{reference}/forms.js: missing; build the target 'reference' first")

    work = tempfile.mkdtemp(prefix="reference-bench-")
    try:
        copy = os.path.join(work, "reference")
        shutil.copytree(reference, copy)
        with open(os.path.join(copy, "index.html"), encoding="utf-8") as f:
            index = f.read()
        plain = re.sub(r'<script src="[^"]*" defer="defer"></script>\n', "", index).replace(
            "</head>", PLAIN_FILTER + "\n</head>")
        with open(os.path.join(copy, "plain.html"), "w", encoding="utf-8") as f:
            f.write(plain)

        with open(os.path.join(copy, "forms.js"), encoding="utf-8") as f:
            script = f.read()
        data = json.loads(script[script.index("{"):script.rindex("}") + 1])
        keys = data["keys"].split("\n")
        hits = sum(len(line.split("|")) for line in data["hits"].split("\n"))
        size = os.path.getsize(os.path.join(copy, "forms.js"))
        print(f"index: {len(data['verbs'])} verbs, {hits} forms under {len(keys)} keys, "
              f"forms.js {size / 1024:.0f} KiB ({size} bytes)")

        with Browser() as browser:
            rows = []
            for name, page in [("form search", "index.html"), ("plain filter", "plain.html")]:
                rows.append((name,) + measure(browser, "file://" + os.path.join(copy, page), args.runs))
        print(f"{'':14}{'paint':>8}{'ready':>8}{'load':>8}{'key median':>12}{'p95':>8}{'slowest':>9}{'slowest best':>14}"
              f"{'frame median':>14}{'p95':>8}{'slowest':>9}  (ms)")
        for name, paints, ready, loads, strokes, frames in rows:
            frames = sorted(frames)
            every = sorted(t for tries in strokes for t in tries)
            best = max(min(tries) for tries in strokes)
            worst = sorted(zip((min(tries) for tries in strokes), PREFIXES * args.runs), reverse=True)[:3]
            print(f"{name:14}{statistics.median(paints):8.0f}{statistics.median(ready):8.0f}{statistics.median(loads):8.0f}"
                  f"{statistics.median(every):12.2f}{every[int(len(every) * 0.95)]:8.2f}{every[-1]:9.2f}{best:14.2f}"
                  f"{statistics.median(frames):14.1f}{frames[int(len(frames) * 0.95)]:8.1f}{frames[-1]:9.1f}"
                  f"   {', '.join(f'{p!r} {t:.1f}' for t, p in worst)}")
        print(f"({args.runs} runs; keystrokes: every prefix of {', '.join(QUERIES)}, {REPEAT} tries each; "
              f"load average {os.getloadavg()[0]:.1f})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
