#!/usr/bin/python3
"""The reference's worksheet page in headless Chromium, used as a teacher
uses it: verbs added by the search box with the keyboard and a whole level
ticked, two tenses, ten blocks and a fixed number; then the address printed
to PDF on A4 and on Letter (chromium --print-to-pdf) and read back with
pdftotext. The sheet shows no answer; the key shows every form of every
block as the table's record has it, row by row; both fit a page each, in
black and white, with nothing of the page's controls; the same address
prints the same sheet. The printed pages are kept in SHOTS as PNG.
Usage: reference_worksheet.py REFERENCE_FOLDER TABLE VERBTABLE SHOTS"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from browser import Browser  # noqa: E402

folder, table, verbtable, shots = sys.argv[1:5]
worksheet = "file://" + os.path.abspath(os.path.join(folder, "worksheet.html"))
work = tempfile.mkdtemp(prefix="worksheet-")
failures = []

TENSES = ["直説法現在", "直説法不完了過去", "直説法未来", "接続法現在", "接続法過去", "直説法過去未来", "直説法過去", "命令法"]
PRONOUNS = ["yo", "tú", "él, ella, usted", "nosotros", "vosotros", "ellos, ellas, ustedes"]
# The paper sizes in PDF points.
PAPERS = {"a4": (595, 842), "letter": (612, 792)}


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def records():
    """The table's forms as verbtable dump shows them, in Spanish letters:
    infinitive → [tense][person]."""
    dump = subprocess.run([verbtable, "dump", "--accents", table], check=True, capture_output=True,
                          text=True).stdout
    forms = {}
    for line in dump.splitlines():
        fields = line.split("\t")
        forms[fields[0].split(" ")[0]] = [fields[5 + 6 * t:11 + 6 * t] for t in range(8)]
    return forms


def print_pdf(url, name):
    path = os.path.join(work, name)
    subprocess.run(["timeout", "120", "chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                    "--no-first-run", "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", f"--user-data-dir={tempfile.mkdtemp(dir=work)}", "--no-pdf-header-footer",
                    f"--print-to-pdf={path}", url], check=True, capture_output=True)
    return path


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
    return pages, (round(float(size.group(1))), round(float(size.group(2))))


def pdf_text(path, page):
    """A page's text in the order it was drawn, which is the page's order."""
    return subprocess.run(["pdftotext", "-raw", "-f", str(page), "-l", str(page), path, "-"], check=True,
                          capture_output=True, text=True).stdout


def words(text):
    return text.split()


def pronoun(tense, person):
    """A row's pronouns: the imperative speaks to usted and ustedes only."""
    if tense == 7 and person in (2, 5):
        return "usted" if person == 2 else "ustedes"
    return PRONOUNS[person]


def rows_in_order(text, blocks, forms, persons):
    """The blocks' rows, pronoun then form, in the key's order; the first
    row that is missing or out of place, or None."""
    tokens = words(text)
    at = 0
    for verb, tense in blocks:
        for p in persons:
            expected = words(pronoun(tense, p)) + words(forms[verb][tense][p] or "— 使われない形")
            found = next((i for i in range(at, len(tokens)) if tokens[i:i + len(expected)] == expected), None)
            if found is None:
                return f"{verb} {TENSES[tense]} {PRONOUNS[p]}: {' '.join(expected)}"
            at = found + len(expected)
    return None


def black_and_white(path, name):
    """Renders the PDF's pages into SHOTS; the highest colour saturation of
    any pixel, 0 for grey."""
    prefix = os.path.join(shots, name)
    subprocess.run(["pdftoppm", "-r", "60", "-png", path, prefix], check=True)
    saturation = 0.0
    for png in sorted(f for f in os.listdir(shots) if f.startswith(name) and f.endswith(".png")):
        value = subprocess.run(["convert", os.path.join(shots, png), "-colorspace", "HSL", "-channel", "G",
                                "-separate", "-format", "%[fx:maxima]", "info:"], check=True, capture_output=True,
                               text=True).stdout
        saturation = max(saturation, float(value))
    return saturation


def set_value(browser, selector, value):
    browser.evaluate(f"""(() => {{
        const box = document.querySelector({selector!r});
        box.value = {value!r};
        box.dispatchEvent(new Event("change", {{bubbles: true}}));
    }})()""")


BLOCKS = "Array.from(document.querySelectorAll('#sheet .block'), b => [b.dataset.verb, +b.dataset.tense])"

os.makedirs(shots, exist_ok=True)
forms = records()

with Browser() as browser:
    browser.open(worksheet)
    # The teacher's lesson: two verbs found by a form, as typed, and Enter.
    browser.evaluate("document.getElementById('find').focus()")
    browser.type("tengo")
    browser.key("Enter")
    browser.type("fui")
    hits = browser.evaluate("Array.from(document.querySelectorAll('#hits .infinitive'), s => s.textContent)")
    check(hits[:3] == ["ir", "ser", "irse"], f"'fui' finds ir, ser and irse, as the index does: {hits}")
    browser.key("Enter")
    picked = browser.evaluate("Array.from(document.querySelectorAll('#picked .infinitive'), s => s.textContent)")
    check(picked == ["tener", "ir"], f"Enter adds the first hit: {picked}")
    check(browser.evaluate("document.activeElement.id + '|' + document.activeElement.value") == "find|",
          "the search box is emptied and keeps the focus for the next verb")
    # A verb added by mistake, taken out again with the keyboard.
    browser.type("comer")
    browser.key("Enter")
    browser.evaluate("document.querySelector('#picked button[aria-label=\"comer を外す\"]').focus()")
    browser.key("Enter")
    picked = browser.evaluate("Array.from(document.querySelectorAll('#picked .infinitive'), s => s.textContent)")
    focused = browser.evaluate("document.activeElement.getAttribute('aria-label')")
    check(picked == ["tener", "ir"] and focused == "ir を外す",
          f"Enter on 外す takes the verb out, and the focus stays among the verbs: {picked}, {focused}")
    # Then the first level's verbs, the preterite beside the present,
    # five verbs and a fixed number.
    browser.evaluate("document.querySelector('input[name=level][value=\"1\"]').click()")
    browser.evaluate("document.querySelector('input[name=tense][value=\"6\"]').click()")
    set_value(browser, "#count", "5")
    set_value(browser, "#seed", "2026")
    summary = browser.evaluate("document.getElementById('summary').textContent")
    check(summary == "10 問（動詞 5 語 × 時制 2 つ）", f"the summary counts ten blocks: {summary!r}")
    address = browser.evaluate("location.href")
    query = urllib.parse.parse_qs(urllib.parse.urlparse(address).query)
    check(query.get("v") == ["tener,ir"] and query.get("level") == ["1"] and query.get("t") == ["0,6"]
          and query.get("seed") == ["2026"] and query.get("n") == ["5"], f"the address holds the choice: {address}")
    blocks = [tuple(b) for b in browser.evaluate(BLOCKS)]
    level1 = set(browser.evaluate("worksheetData.verbs.filter(v => v.level === 1).map(v => v.infinitive)"))
    verbs = list(dict.fromkeys(verb for verb, _ in blocks))
    check(len(blocks) == 10 and [t for _, t in blocks] == [0, 6] * 5 and len(verbs) == 5
          and all(v in level1 or v in ("tener", "ir") for v in verbs),
          f"ten blocks, five verbs of the lesson in two tenses: {blocks}")
    sheet_text = browser.evaluate("document.getElementById('sheet').innerText")
    browser.evaluate("document.querySelector('input[name=paper][value=\"letter\"]').click()")
    letter_address = browser.evaluate("location.href")

    # Another number deals another sheet; the same address deals the same.
    set_value(browser, "#seed", "2027")
    other = [tuple(b) for b in browser.evaluate(BLOCKS)]
    check(other != blocks, "another number deals another sheet")
    browser.open(address)
    check([tuple(b) for b in browser.evaluate(BLOCKS)] == blocks
          and browser.evaluate("document.getElementById('sheet').innerText") == sheet_text,
          "the kept address deals the same sheet")
    check(browser.evaluate("location.href") == address, "opening the address leaves it as it was")

# Printed, on both papers.
first_sheet = None
for paper, url in (("a4", address), ("letter", letter_address)):
    pdf = print_pdf(url, f"worksheet-{paper}.pdf")
    pages, size = pdf_pages(pdf)
    check(pages == 2 and size == PAPERS[paper], f"{paper}: one page of sheet, one of key ({pages} pages, {size} pt)")
    sheet, key = pdf_text(pdf, 1), pdf_text(pdf, 2)
    first_sheet = first_sheet or sheet
    answers = {form for verb, tense in blocks for form in forms[verb][tense] if form}
    shown = [form for form in answers if re.search(r"(?<!\S)" + re.escape(form) + r"(?!\S)", sheet)]
    check(not shown, f"{paper}: the sheet shows no answer: {shown}")
    check(all(verb in words(sheet) for verb in verbs) and sheet.count("直説法過去") == 5
          and "名前" in sheet and "プリント番号 2026" in sheet,
          f"{paper}: the sheet names each verb, its tense, the number and where the name goes")
    missing = rows_in_order(key, blocks, forms, range(6))
    check(missing is None, f"{paper}: the key holds every form of the record, row by row: {missing or 'all'}")
    check("解答" in key and "プリント番号 2026" in key, f"{paper}: the key says it is the key, of which sheet")
    controls = [t for t in ("動詞を探して", "動詞の一覧", "印刷する", "プリントの題") if t in sheet + key]
    check(not controls, f"{paper}: no search box, link or control in print: {controls}")
    saturation = black_and_white(pdf, f"worksheet-{paper}")
    check(saturation < 0.05, f"{paper}: printed in black and white (saturation {saturation:.2f})")
check(pdf_text(print_pdf(address, "again.pdf"), 1) == first_sheet, "the same address prints the same sheet")

# Further choices, each printed: (what, the address's query, the persons
# of each block, a check of the sheet's and the key's words).
CASES = [
    ("without vosotros", "v=tener,ir&t=0,6&p=5&n=2&seed=7", [0, 1, 2, 3, 5],
     lambda sheet, key: "vosotros" not in sheet + key),
    ("a form not in use, another not asked", "v=ir&t=7&n=1&seed=1", range(6),
     lambda sheet, key: sheet.count("使われない形") == 1 and key.count("使われない形") == 1
     and "vayamosとも言う練習では入力しない" in "".join(key)),
    ("two examples a block", "v=tener,ir,ser&t=0&n=3&seed=5&ex=2", range(6),
     lambda sheet, key: sheet.count("例") == 3 * 2
     and sum(f in sheet for v in ("tener", "ir", "ser") for f in forms[v][0]) == 6),
    ("examples leave a row to fill", "v=llover&t=0&n=1&seed=1&ex=2", range(6),
     lambda sheet, key: sheet.count("例") == 1 and sum(f in sheet for f in forms["llover"][0] if f) == 1),
]
with Browser() as browser:
    for name, query, persons, passes in CASES:
        browser.open(worksheet + "?" + query)
        dealt = [tuple(b) for b in browser.evaluate(BLOCKS)]
        pdf = print_pdf(worksheet + "?" + query, "case.pdf")
        sheet, key = words(pdf_text(pdf, 1)), pdf_text(pdf, 2)
        missing = rows_in_order(key, dealt, forms, persons)
        check(missing is None and passes(sheet, words(key)),
              f"{name}: {query}: {dealt} {missing or ''}" + ("" if passes(sheet, words(key)) else f"\n{sheet}\n{key}"))

# The sheet alone, for the class, and the key alone, for the teacher.
for what, heading in (("sheet", "名前"), ("key", "解答")):
    pdf = print_pdf(address.replace("print=both", "print=" + what), f"{what}.pdf")
    pages, _ = pdf_pages(pdf)
    text = pdf_text(pdf, 1)
    answers = sum(bool(re.search(r"(?<!\S)" + re.escape(form) + r"(?!\S)", text))
                  for verb, tense in blocks for form in forms[verb][tense] if form)
    check(pages == 1 and heading in text and (answers == 0) == (what == "sheet"),
          f"print={what}: one page, {heading}, {answers} forms")

shutil.rmtree(work, ignore_errors=True)
print(f"{len(failures)} failed" if failures else "all passed")
sys.exit(1 if failures else 0)
