// The worksheet page: a teacher chooses verbs (by the index's search, by
// level, or all of them), tenses and persons; the page deals the verbs in
// an order that the sheet's number decides, and draws the sheet, with
// empty cells, and its answer key, with the forms and their marks. The
// forms come from worksheet-data.js as the reference's pages show them;
// nothing is conjugated here. The whole choice lives in the page's
// address, so that a kept link makes the same sheet again.
"use strict";

// Blocks (a verb in a tense) that one printed sheet holds.
const BlocksPerSheet = 10;

// A small generator of numbers in [0, 1) from a seed (mulberry32): the same
// seed deals the same sheet in every browser.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function shuffled(items, random) {
    const result = items.slice();
    for (let i = result.length - 1; i > 0; i--) {
        const j = Math.floor(random() * (i + 1));
        [result[i], result[j]] = [result[j], result[i]];
    }
    return result;
}

function newSeed() {
    return 1 + Math.floor(Math.random() * 9999);
}

// The choice, as the address holds it:
// ?v=tener,ir&level=1&all=1&t=0,6&p=5&n=5&seed=42&ex=1&title=…&paper=letter&print=sheet
function readAddress(search) {
    const query = new URLSearchParams(search);
    const list = name => (query.get(name) || "").split(",").filter(item => item !== "");
    const number = (name, fallback) => {
        const value = parseInt(query.get(name), 10);
        return Number.isFinite(value) && value > 0 ? value : fallback;
    };
    const tenses = list("t").map(Number).filter(t => t >= 0 && t < worksheetData.tenses.length);
    const one = (name, allowed) => allowed.includes(query.get(name)) ? query.get(name) : allowed[0];
    return {
        verbs: list("v"),
        levels: list("level").map(Number),
        all: query.get("all") === "1",
        tenses: tenses.length > 0 ? Array.from(new Set(tenses)).sort((a, b) => a - b) : [0],
        persons: query.get("p") === "5" ? 5 : 6,
        count: number("n", 5),
        seed: number("seed", 0),
        examples: Math.min(number("ex", 0), 2),
        title: query.get("title") || "",
        paper: one("paper", ["a4", "letter"]),
        print: one("print", ["both", "sheet", "key"]),
    };
}

function writeAddress(choice) {
    const query = new URLSearchParams();
    if (choice.verbs.length > 0)
        query.set("v", choice.verbs.join(","));
    if (choice.levels.length > 0)
        query.set("level", choice.levels.join(","));
    if (choice.all)
        query.set("all", "1");
    query.set("t", choice.tenses.join(","));
    query.set("p", String(choice.persons));
    query.set("n", String(choice.count));
    query.set("seed", String(choice.seed));
    query.set("ex", String(choice.examples));
    if (choice.title !== "")
        query.set("title", choice.title);
    query.set("paper", choice.paper);
    query.set("print", choice.print);
    return "?" + query.toString();
}

// The verbs the sheet draws from, as indexes into worksheetData.verbs in
// the reference's order, so that the order they were added in does not
// change the sheet.
function poolOf(choice, byInfinitive) {
    const pool = new Set();
    worksheetData.verbs.forEach((verb, i) => {
        if (choice.all || choice.levels.includes(verb.level))
            pool.add(i);
    });
    for (const infinitive of choice.verbs) {
        if (byInfinitive.has(infinitive))
            pool.add(byInfinitive.get(infinitive));
    }
    return Array.from(pool).sort((a, b) => a - b);
}

// The rows of a block: the persons asked for, in order.
function personsOf(choice) {
    return worksheetData.persons.map((caption, p) => p)
        .filter(p => choice.persons === 6 || p !== worksheetData.vosotros);
}

// The blocks of the sheet: each verb dealt, in each tense chosen, with the
// rows given as examples, always leaving a row to fill in (llover has one
// form in the present). The examples come from a generator of their own,
// so that asking for more verbs leaves the first blocks as they were.
function deal(choice, pool) {
    const verbs = shuffled(pool, generator(choice.seed)).slice(0, choice.count);
    const random = generator(choice.seed ^ 0x5bd1e995);
    const persons = personsOf(choice);
    const blocks = [];
    for (const verb of verbs) {
        for (const tense of choice.tenses) {
            const forms = worksheetData.verbs[verb].forms[tense];
            const open = shuffled(persons.filter(p => forms[p] !== ""), random);
            const examples = Math.min(choice.examples, open.length - 1);
            blocks.push({ verb: verb, tense: tense, examples: new Set(open.slice(0, Math.max(examples, 0))) });
        }
    }
    return blocks;
}

function element(parent, tag, className, text, lang) {
    const node = parent.appendChild(document.createElement(tag));
    if (className)
        node.className = className;
    if (text !== undefined)
        node.textContent = text;
    if (lang)
        node.lang = lang;
    return node;
}

// A form with its changed letters marked, as the verb pages mark them,
// and whether it is given as an example.
function formInto(parent, cell, example) {
    const form = element(parent, "span", "form", undefined, "es");
    const [before, changed, after, kind, other] = typeof cell === "string" ? [cell, "", ""] : cell;
    form.append(before);
    if (changed !== "")
        element(form, "mark", kind, changed);
    form.append(after);
    if (changed !== "")
        element(parent, "span", "hidden-text", kind === "irregular" ? "（不規則）" : "（つづりの変化）");
    if (example)
        element(parent, "span", "example", "例");
    if (other) {
        const alternative = element(parent, "span", "alternative");
        element(alternative, "span", "", other, "es");
        alternative.append(" とも言う");
        element(alternative, "span", "untyped", "練習では入力しない");
    }
}

function tenseHeading(parent, tense) {
    const heading = element(parent, "p", "tense", worksheetData.tenses[tense].caption);
    if (worksheetData.tenses[tense].textbook !== "")
        element(heading, "span", "textbook", worksheetData.tenses[tense].textbook);
}

function drawBlock(parent, block, number, choice, withForms) {
    const verb = worksheetData.verbs[block.verb];
    const section = element(parent, "section", "block");
    section.dataset.verb = verb.infinitive;
    section.dataset.tense = block.tense;
    const heading = element(section, "h3", "");
    element(heading, "span", "number", String(number));
    heading.append(" ");
    element(heading, "span", "infinitive", verb.infinitive, "es");
    heading.append(" ");
    element(heading, "span", "gloss", verb.gloss);
    tenseHeading(section, block.tense);
    const table = element(section, "table", "");
    const pronouns = worksheetData.tenses[block.tense].pronouns;
    for (const p of personsOf(choice)) {
        const cell = verb.forms[block.tense][p];
        const row = element(table, "tr", "");
        const header = element(row, "th", "", undefined);
        header.scope = "row";
        element(header, "span", "hidden-text", worksheetData.persons[p] + " ");
        element(header, "span", "", pronouns[p], "es");
        const answer = element(row, "td", "");
        if (cell === "") {
            answer.className = "unused";
            answer.textContent = "— 使われない形";
        } else if (withForms || block.examples.has(p)) {
            formInto(answer, cell, block.examples.has(p));
        } else {
            answer.className = "blank";
            element(answer, "span", "hidden-text", "空欄");
        }
    }
}

function drawSheet(article, choice, blocks, withForms) {
    article.textContent = "";
    if (blocks.length === 0)
        return;
    const header = element(article, "header", "");
    const title = element(header, "h2", "title", choice.title !== "" ? choice.title : "スペイン語 動詞の活用");
    if (withForms)
        element(title, "span", "answers", "解答");
    element(header, "p", "number", `プリント番号 ${choice.seed}`);
    if (withForms) {
        const legend = element(article, "p", "legend", "");
        element(legend, "mark", "irregular", "網かけ");
        legend.append("の文字は規則変化と違うところ（不規則）、");
        element(legend, "mark", "spelling", "点線で囲んだ文字");
        legend.append("は音を保つためのつづりの変化です。");
    } else {
        const line = element(article, "p", "name-line", "");
        element(line, "span", "date", "　　月　　日");
        element(line, "span", "name", "名前");
        element(article, "p", "instruction",
                "それぞれの動詞を指定の時制に活用させて、空欄に書き入れましょう。"
                + (choice.examples > 0 ? "「例」は書き方の見本です。" : ""));
    }
    const grid = element(article, "div", "blocks");
    blocks.forEach((block, i) => drawBlock(grid, block, i + 1, choice, withForms));
}

document.addEventListener("DOMContentLoaded", () => {
    const form = document.getElementById("choice");
    const find = document.getElementById("find");
    const hits = document.getElementById("hits");
    const hitCount = document.getElementById("hit-count");
    const picked = document.getElementById("picked");
    const sheet = document.getElementById("sheet");
    const key = document.getElementById("key");
    const byInfinitive = new Map(worksheetData.verbs.map((verb, i) => [verb.infinitive, i]));
    const glossOf = infinitive => worksheetData.verbs[byInfinitive.get(infinitive)].gloss;

    // The level and tense boxes, from the data.
    const levels = new Map();
    for (const verb of worksheetData.verbs) {
        if (verb.level > 0)
            levels.set(verb.level, (levels.get(verb.level) || 0) + 1);
    }
    const levelBoxes = document.getElementById("levels");
    for (const level of Array.from(levels.keys()).sort((a, b) => a - b)) {
        const label = element(levelBoxes, "label", "option", "");
        const box = element(label, "input", "");
        box.type = "checkbox";
        box.name = "level";
        box.value = String(level);
        label.append(` レベル ${level} の動詞（${levels.get(level)} 語）`);
    }
    document.getElementById("all-label").textContent = `一覧のすべての動詞（${worksheetData.verbs.length} 語）`;
    const tenseBoxes = document.getElementById("tenses");
    worksheetData.tenses.forEach((tense, t) => {
        const label = element(tenseBoxes, "label", "option", "");
        const box = element(label, "input", "");
        box.type = "checkbox";
        box.name = "tense";
        box.value = String(t);
        label.append(" " + tense.caption);
        if (tense.textbook !== "")
            element(label, "span", "textbook", tense.textbook);
    });

    let choice = readAddress(location.search);
    choice.verbs = choice.verbs.filter(infinitive => byInfinitive.has(infinitive));
    if (choice.seed === 0)
        choice.seed = newSeed();

    const checked = name => Array.from(form.querySelectorAll(`input[name="${name}"]:checked`), box => box.value);
    const setChecked = (name, values) => {
        for (const box of form.querySelectorAll(`input[name="${name}"]`))
            box.checked = values.includes(box.value);
    };

    const drawPicked = () => {
        picked.textContent = "";
        for (const infinitive of choice.verbs) {
            const item = element(picked, "li", "");
            element(item, "span", "infinitive", infinitive, "es");
            item.append(" ");
            element(item, "span", "gloss", glossOf(infinitive));
            item.append(" ");
            const remove = element(item, "button", "", "外す");
            remove.type = "button";
            remove.setAttribute("aria-label", `${infinitive} を外す`);
            remove.addEventListener("click", () => {
                const at = choice.verbs.indexOf(infinitive);
                choice.verbs.splice(at, 1);
                update();
                // The focus goes to the next verb's button, or back to the box.
                const buttons = picked.querySelectorAll("button");
                (buttons[Math.min(at, buttons.length - 1)] || find).focus();
            });
        }
        picked.hidden = choice.verbs.length === 0;
        document.getElementById("picked-label").hidden = picked.hidden;
    };

    // Shows the controls as the choice has it, the address, the sheet and
    // its key.
    const update = () => {
        setChecked("level", choice.levels.map(String));
        document.getElementById("all").checked = choice.all;
        setChecked("tense", choice.tenses.map(String));
        setChecked("persons", [String(choice.persons)]);
        setChecked("examples", [String(choice.examples)]);
        setChecked("paper", [choice.paper]);
        setChecked("print", [choice.print]);
        document.getElementById("count").value = choice.count;
        document.getElementById("seed").value = choice.seed;
        if (document.activeElement !== document.getElementById("title"))
            document.getElementById("title").value = choice.title;
        drawPicked();
        history.replaceState(null, "", writeAddress(choice));
        document.getElementById("paper").textContent =
            `@page { size: ${choice.paper === "letter" ? "letter" : "A4"}; margin: 12mm; }`;
        document.body.dataset.print = choice.print;

        const pool = poolOf(choice, byInfinitive);
        const blocks = deal(choice, pool);
        document.getElementById("pool").textContent = `（選んだ ${pool.length} 語から）`;
        const summary = document.getElementById("summary");
        if (pool.length === 0)
            summary.textContent = "動詞を加えるか、レベルを選んでください。";
        else if (choice.tenses.length === 0)
            summary.textContent = "時制を選んでください。";
        else {
            const verbs = Math.min(choice.count, pool.length);
            summary.textContent = `${blocks.length} 問（動詞 ${verbs} 語 × 時制 ${choice.tenses.length} つ）`
                + (blocks.length > BlocksPerSheet ? `。${BlocksPerSheet} 問を超えると、1 枚に収まらないことがあります。` : "");
        }
        drawSheet(sheet, choice, blocks, false);
        drawSheet(key, choice, blocks, true);
    };

    const add = infinitive => {
        if (!choice.verbs.includes(infinitive))
            choice.verbs.push(infinitive);
        find.value = "";
        showHits();
        update();
    };
    const showHits = () => {
        hits.textContent = "";
        const found = searchVerbs(find.value);
        for (const hit of found.slice(0, 10)) {
            const item = element(hits, "li", "");
            const button = element(item, "button", "", "＋ ");
            button.type = "button";
            element(button, "span", "infinitive", hit.infinitive, "es");
            button.append(" ");
            element(button, "span", "gloss", hit.gloss);
            if (hit.matched !== "")
                element(button, "span", "match", hit.matched, "es");
            button.setAttribute("aria-label", `${hit.infinitive} ${hit.gloss} を加える`);
            button.addEventListener("click", () => {
                add(hit.infinitive);
                find.focus();
            });
        }
        hitCount.textContent = find.value.trim() === "" ? ""
            : found.length === 0 ? "見つかりません"
            : found.length > 10 ? `${found.length} 語（はじめの 10 語を表示）`
            : `${found.length} 語`;
    };

    find.addEventListener("input", showHits);
    find.addEventListener("keydown", event => {
        if (event.key !== "Enter")
            return;
        event.preventDefault();
        const first = searchVerbs(find.value)[0];
        if (first)
            add(first.infinitive);
    });
    form.addEventListener("submit", event => event.preventDefault());
    form.addEventListener("change", event => {
        const target = event.target;
        if (target === find)
            return;
        choice.levels = checked("level").map(Number);
        choice.all = document.getElementById("all").checked;
        choice.tenses = checked("tense").map(Number);
        choice.persons = Number(checked("persons")[0]);
        choice.examples = Number(checked("examples")[0]);
        choice.paper = checked("paper")[0];
        choice.print = checked("print")[0];
        const count = parseInt(document.getElementById("count").value, 10);
        choice.count = Number.isFinite(count) && count > 0 ? count : choice.count;
        const seed = parseInt(document.getElementById("seed").value, 10);
        choice.seed = Number.isFinite(seed) && seed > 0 ? seed : choice.seed;
        update();
    });
    document.getElementById("title").addEventListener("input", event => {
        choice.title = event.target.value;
        update();
    });
    document.getElementById("reshuffle").addEventListener("click", () => {
        choice.seed = newSeed();
        update();
    });
    document.getElementById("print").addEventListener("click", () => window.print());

    form.hidden = false;
    update();
});
