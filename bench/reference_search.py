#!/usr/bin/env python3
"""Measures the conjugation reference's search in headless Chromium, beside
the plain infinitive filter that the index had before it searched forms.

It takes the reference that the build made from the shipped table
(BUILD_DIR/reference) and a copy of its index.html whose script is the plain
filter: it keeps the list items whose infinitive or gloss holds what is
typed, hiding the others, with no form index. For each page, N times:

  load       navigation start to the end of DOMContentLoaded, when the
             search is ready (forms.js read and split), and to the load event;
  keystroke  one keystroke's work: the box's value set, its input handler
             run and the page's style and layout brought up to date (read
             back with offsetHeight), for each query of QUERIES, typed one
             letter at a time as a learner types.

It prints the index's size (forms, keys, bytes) and the medians.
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

# One keystroke: the time of each prefix of each query, in ms.
KEYSTROKES = """((queries) => {
    const box = document.getElementById("q");
    const times = [];
    for (const query of queries) {
        for (let n = 1; n <= query.length; n++) {
            const start = performance.now();
            box.value = query.slice(0, n);
            box.dispatchEvent(new Event("input"));
            document.body.offsetHeight;
            times.push(performance.now() - start);
        }
        box.value = "";
        box.dispatchEvent(new Event("input"));
    }
    return times;
})(%s)"""

LOAD = """(() => {
    const n = performance.getEntriesByType("navigation")[0];
    return [n.domContentLoadedEventEnd, n.loadEventEnd];
})()"""


def measure(browser, url, runs):
    loads, ready, keys = [], [], []
    for _ in range(runs):
        browser.open(url)
        browser.evaluate("new Promise(r => setTimeout(r, 50))")
        dom, load = browser.evaluate(LOAD)
        ready.append(dom)
        loads.append(load)
        keys += browser.evaluate(KEYSTROKES % json.dumps(QUERIES))
    return ready, loads, keys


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
        hits = sum(len(line.split(" ")) for line in data["hits"].split("\n"))
        size = os.path.getsize(os.path.join(copy, "forms.js"))
        print(f"index: {len(data['verbs'])} verbs, {hits} forms under {len(keys)} keys, "
              f"forms.js {size / 1024:.0f} KiB ({size} bytes)")

        with Browser() as browser:
            rows = []
            for name, page in [("form search", "index.html"), ("plain filter", "plain.html")]:
                ready, loads, strokes = measure(browser, "file://" + os.path.join(copy, page), args.runs)
                rows.append((name, ready, loads, strokes))
        print(f"{'':14}{'ready (ms)':>12}{'load (ms)':>12}{'key median':>12}{'key p95':>10}{'key max':>10}")
        for name, ready, loads, strokes in rows:
            strokes.sort()
            p95 = strokes[int(len(strokes) * 0.95)]
            print(f"{name:14}{statistics.median(ready):12.1f}{statistics.median(loads):12.1f}"
                  f"{statistics.median(strokes):12.2f}{p95:10.2f}{strokes[-1]:10.2f}")
        print(f"({args.runs} runs; keystrokes: every prefix of {', '.join(QUERIES)})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
