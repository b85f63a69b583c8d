#!/usr/bin/python3
"""The shipped reference in headless Chromium, used as a learner uses it:
the search box has the focus, forms typed key by key find their verbs
ranked, Enter opens the first hit; a verb page read as a screen reader
reads it (its headings) and as it prints (the pronouns stay, the marks
show without colour). Screenshots of both are kept in SHOTS.
Usage: reference_search.py REFERENCE_FOLDER SHOTS"""
import base64
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from browser import Browser  # noqa: E402

folder, shots = sys.argv[1], sys.argv[2]
index = "file://" + os.path.abspath(os.path.join(folder, "index.html"))
failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


HITS = """Array.from(document.querySelectorAll('#hits li'), li => [
    li.querySelector('.infinitive').textContent,
    li.querySelector('.match') ? li.querySelector('.match').textContent : ''])"""


def shot(browser, name):
    data = browser.call("Page.captureScreenshot", format="png")["data"]
    with open(os.path.join(shots, name), "wb") as f:
        f.write(base64.b64decode(data))


def search(browser, query):
    """Types query into an empty box, key by key; the hits it shows."""
    browser.evaluate("document.getElementById('q').value = ''; document.getElementById('q').focus()")
    browser.type(query)
    return browser.evaluate(HITS)


# (what is typed, the infinitives the first hits must be, in order, and the
# first hit's matched form where it shows one)
CASES = [
    ("tengo", ["tener"], "tengo：直説法現在 １人称 単数"),
    ("fui", ["ir", "ser", "irse"], "fui：直説法過去 １人称 単数"),
    ("me levanto", ["levantarse", "levantar"], "me levanto：直説法現在 １人称 単数"),
    ("levanto", ["levantar", "levantarse"], "levanto：直説法現在 １人称 単数"),
    # Every person a form stands for.
    ("teni'a", ["tener"], "tenía：直説法不完了過去 １・３人称 単数"),
    ("tenia", ["tener"], "tenía：直説法不完了過去 １・３人称 単数"),
    ("hable", ["hablar"], "hable：接続法現在 １・３人称 単数、命令法 usted"),
    ("TENÍA", ["tener"], None),
    ("ｔｅｎｇｏ", ["tener"], None),
    ("ir", ["ir", "irse"], ""),
    ("ser", ["ser"], ""),
    ("hare'", ["hacer"], "haré：直説法未来 １人称 単数"),
    ("construyo", ["construir"], None),
    ("no te levantes", ["levantarse", "levantar"], "te levantes：接続法現在 ２人称 単数"),
    ("ensene", ["enseñar"], None),
    ("ensen~e'", ["enseñar"], "enseñé：直説法過去 １人称 単数"),
    ("imprimido", ["imprimir"], "imprimido：過去分詞（練習では入力しない）"),
    ("fuese", ["ir", "ser"], "fuese：接続法過去 -se 形 １・３人称 単数（練習では入力しない）"),
    # Words of real text: pronouns before a form or attached to it, with or
    # without accents.
    ("me levanté", ["levantarse"], "me levanté：直説法過去 １人称 単数"),
    ("me levante", ["levantarse"], "me levante：接続法現在 １人称 単数"),
    ("se fue", ["irse"], "se fue：直説法過去 ３人称 単数"),
    ("no sé", ["saber", "ser"], "sé：直説法現在 １人称 単数"),
    ("sé", ["saber", "ser"], "sé：直説法現在 １人称 単数"),
    ("te quiero", ["querer"], "quiero：直説法現在 １人称 単数"),
    ("dame", ["dar"], "da：命令法 ２人称 単数"),
    ("dímelo", ["decir"], "di：命令法 ２人称 単数"),
    ("dimelo", ["decir"], "di：命令法 ２人称 単数"),
    ("hazlo", ["hacer"], "haz：命令法 ２人称 単数"),
    ("levantándose", ["levantarse"], "levantándose：現在分詞"),
    ("hay", ["haber"], "hay：直説法現在 ３人称 単数（練習では入力しない）"),
    # ñ is told from n; the commoner verb comes first.
    ("sueño", ["soñar", "sonar"], None),
    ("sueno", ["sonar", "soñar"], None),
    ("podemos", ["poder", "podar"], None),
    # A meaning itself first, then one that begins with it, the commoner
    # verb first.
    ("いく", ["ir"], ""),
    ("くる", ["venir"], ""),
    ("みる", ["ver"], ""),
    ("見る", ["ver"], ""),
    ("かく", ["escribir"], ""),
    ("たべる", ["comer"], ""),
    ("タベル", ["comer"], ""),
    ("おきる", ["levantarse"], ""),
    ("食べる", ["comer"], ""),
]

os.makedirs(shots, exist_ok=True)
def ready(browser):
    """Waits for the forms, which the page reads once it is drawn."""
    browser.evaluate("""new Promise(done => {
        const check = () => typeof formIndex !== "undefined" ? done() : setTimeout(check, 10);
        check();
    })""")


with Browser() as browser:
    browser.open(index)
    ready(browser)
    check(browser.evaluate("document.activeElement.id") == "q", "the search box has the focus when the page opens")
    for query, first, match in CASES:
        hits = search(browser, query)
        names = [h[0] for h in hits[:len(first)]]
        check(names == first, f"{query!r} finds {first} first: {names}")
        if match is not None and hits:
            check(hits[0][1] == match, f"{query!r} says {match!r}: {hits[0][1]!r}")
    # A form whose verbs are all shown, and the count in words.
    search(browser, "fui")
    found = browser.evaluate("document.getElementById('found').textContent")
    check(found == "3 語", f"'fui' counts its hits: {found!r}")
    hits = search(browser, "zzzz")
    check(hits == [] and browser.evaluate("document.getElementById('found').textContent") == "見つかりません",
          "a search that finds nothing says so")
    # Whatever is typed, the list ends in hits or in 「見つかりません」.
    for query in ["n", "o", "no", "me", "se", "no se", "no sé", "me levanté", "te quiero", "á", "ñ", "1",
                  "?", "me me", "no no no", "lo", "ー", "ん", "a b", "levantándoselo"]:
        hits = search(browser, query)
        found = browser.evaluate("document.getElementById('found').textContent")
        ends = (found == "見つかりません" and hits == []) or (re.match(r"^\d+ 語", found) is not None and hits != [])
        check(ends, f"{query!r} ends in hits or 見つかりません: {found!r}, {len(hits)} hits")
    search(browser, "tengo")
    shot(browser, "index-tengo.png")
    browser.key("Enter")
    browser.wait_for("Page.loadEventFired")
    href = browser.evaluate("location.href")
    check(href.endswith("/verbs/tener.html"), f"Enter opens the first hit: {href}")

    # The screen reader's view: a heading for each tense, to jump between.
    tree = browser.call("Accessibility.getFullAXTree")["nodes"]
    headings = [n["name"]["value"] for n in tree
                if n.get("role", {}).get("value") == "heading" and "name" in n]
    for tense in ["分詞", "現在 直説法現在", "点過去 直説法過去", "線過去 直説法不完了過去", "命令 命令法",
                  "no ＋ 接続法現在 否定命令 練習では入力しない", "接続法過去 -se 形 練習では入力しない"]:
        check(tense in headings, f"the heading {tense!r} is in the accessibility tree")
    check(any(n.get("role", {}).get("value") == "link" and n.get("name", {}).get("value") == "mantener"
              for n in tree), "tener's page links to mantener, which follows it")
    shot(browser, "tener.png")

    # The marked letters of tengo: a filled, outlined box round the g, tail
    # included.
    mark = browser.evaluate("""(() => {
        const mark = document.querySelector('section.tense tr.irregular mark');
        const style = getComputedStyle(mark);
        const box = mark.getBoundingClientRect();
        const form = mark.closest('.form').getBoundingClientRect();
        return [mark.textContent, style.backgroundColor, style.outlineStyle, box.bottom >= form.bottom - 1];
    })()""")
    check(mark[0] == "g" and mark[1] != "rgba(0, 0, 0, 0)" and mark[2] == "solid" and mark[3],
          f"tengo's g is boxed to its tail: {mark}")

    # In print, the pronouns stay and the marks keep their outline.
    browser.call("Emulation.setEmulatedMedia", media="print")
    printed = browser.evaluate("""[
        getComputedStyle(document.querySelector('.pronoun:not(:empty)')).display,
        getComputedStyle(document.querySelector('mark')).outlineStyle]""")
    check(printed == ["block", "solid"], f"in print the pronouns show and the marks are outlined: {printed}")
    # The textbook's order of the tenses.
    order = browser.evaluate("Array.from(document.querySelectorAll('section.tense h2 .tense-name'), h => h.textContent)")
    check(order[1:9] == ["直説法現在", "直説法過去", "直説法不完了過去", "直説法未来", "直説法過去未来",
                         "接続法現在", "接続法過去", "命令法"], f"the tenses in a textbook's order: {order}")

    # One verb on one printed sheet, A4 and Letter, as the browser prints it.
    for verb in ["tener", "levantarse", "construir"]:
        browser.open(index.replace("index.html", f"verbs/{verb}.html"))
        for paper, width, height in [("A4", 8.27, 11.69), ("Letter", 8.5, 11)]:
            pdf = base64.b64decode(browser.call("Page.printToPDF", paperWidth=width, paperHeight=height,
                                                printBackground=True)["data"])
            path = os.path.join(shots, f"{verb}-{paper}.pdf")
            with open(path, "wb") as f:
                f.write(pdf)
            info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
            pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
            count = pages.group(1) if pages else info
            check(count == "1", f"{verb} prints on one {paper} sheet: {count} pages")

print(f"{len(failures)} failed" if failures else "all passed")
sys.exit(1 if failures else 0)
