// The index's search box. It finds a verb by its infinitive, by any of its
// forms as spelt or as typed in the drill (tengo, teni'a, me levanto), and
// by its gloss or the gloss's reading in kana (たべる). Accents, case,
// full-width letters, katakana and the drill's marks (' ~ :) do not count.
// The hits come ranked: the infinitive itself, then a form itself, then
// a form without its pronoun, then infinitives and forms that begin with
// what is typed, then glosses, then infinitives that hold it; each says
// which form it matched, and Enter opens the first. The forms come from
// forms.js, sorted by key, so that a form and the forms that begin with a
// text are found by bisection.
// Without this script the whole list shows under its A–Z headings.
"use strict";

// As verbtable folds the keys of forms.js (FormIndex::fold).
function fold(text) {
    return text.normalize("NFKC")
        .replace(/[\u30a1-\u30f6]/g, c => String.fromCharCode(c.charCodeAt(0) - 0x60))
        .normalize("NFD").replace(/[\u0300-\u036f'~:]/g, "")
        .toLowerCase().normalize("NFC").replace(/\s+/g, " ").trim();
}

const Rank = { infinitive: 0, form: 1, formWithoutPronoun: 2, infinitiveStart: 3, formStart: 4, meaning: 5, inside: 6 };
const MaxShown = 50;
// Forms looked at for one prefix: enough for every verb that has one.
const MaxPrefixKeys = 4000;

// The first key not less than key.
function lowerBound(keys, key) {
    let low = 0;
    let high = keys.length;
    while (low < high) {
        const middle = (low + high) >> 1;
        if (keys[middle] < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// What is typed in Spanish letters, accents kept: the drill's ensen~e'
// is enseñé, so that of the forms folded alike the one typed comes first.
function spelt(text) {
    return text.normalize("NFKC").toLowerCase().replace(/\s+/g, " ").trim()
        .replace(/([aeiou])'/g, (all, vowel) => "áéíóú"["aeiou".indexOf(vowel)])
        .replace(/n~/g, "ñ").replace(/u:/g, "ü");
}

// The texts to look for: what is typed, then without a negative's "no",
// then without a pronoun (no te levantes, te levantes, levantes), each
// ranked after the one before.
function variants(query) {
    const texts = [query];
    for (const start of [/^no /, /^(me|te|se|nos|os) /]) {
        const shorter = texts[texts.length - 1].replace(start, "");
        if (shorter !== texts[texts.length - 1] && shorter !== "")
            texts.push(shorter);
    }
    return texts;
}

// The verbs that query finds, by rank: {verb, rank, form, label}.
function search(index, query, typed) {
    const best = new Map();
    const offer = (verb, rank, form, label) => {
        const old = best.get(verb);
        if (!old || rank < old.rank || (rank === old.rank && form === typed && old.form !== typed))
            best.set(verb, { verb: verb, rank: rank, form: form, label: label });
    };
    variants(query).forEach((text, step) => {
        const shift = step * 10;
        // A hit is "verb.label", or "verb:label" for a form found without
        // its pronoun, then "=form" where the form is spelt otherwise.
        const hitsOf = (i, rank) => {
            for (const hit of index.hits[i].split(" ")) {
                const equals = hit.indexOf("=");
                const place = equals < 0 ? hit : hit.slice(0, equals);
                const bare = place.includes(":");
                const [verb, label] = place.split(/[.:]/);
                offer(+verb, (bare && rank === Rank.form ? Rank.formWithoutPronoun : rank) + shift,
                      equals < 0 ? index.keys[i] : hit.slice(equals + 1), +label);
            }
        };
        let i = lowerBound(index.keys, text);
        for (; i < index.keys.length && index.keys[i] === text; i++)
            hitsOf(i, Rank.form);
        for (const end = i + MaxPrefixKeys; i < index.keys.length && i < end && index.keys[i].startsWith(text); i++)
            hitsOf(i, Rank.formStart);
        index.verbs.forEach((verb, n) => {
            if (verb[3] === text)
                offer(n, Rank.infinitive + shift);
            else if (verb[3].startsWith(text))
                offer(n, Rank.infinitiveStart + shift);
            else if (verb[4].includes(text))
                offer(n, Rank.meaning + shift);
            else if (verb[3].includes(text))
                offer(n, Rank.inside + shift);
        });
    });
    return Array.from(best.values()).sort((a, b) => a.rank - b.rank || a.verb - b.verb);
}

// The search data of forms.js, its keys and hits split into lines.
function readIndex() {
    return {
        labels: formIndex.labels,
        verbs: formIndex.verbs,
        keys: formIndex.keys.split("\n"),
        hits: formIndex.hits.split("\n"),
    };
}

// The verbs that query finds, best first, for any page that has read
// forms.js: {infinitive, file, gloss, matched}, where matched is the form
// found ("" when the infinitive, gloss or reading was).
function searchVerbs(query) {
    const text = fold(query);
    if (text === "" || typeof formIndex === "undefined")
        return [];
    searchVerbs.index = searchVerbs.index || readIndex();
    const index = searchVerbs.index;
    return search(index, text, spelt(query)).map(hit => {
        const verb = index.verbs[hit.verb];
        return { infinitive: verb[0], file: verb[1], gloss: verb[2],
                 matched: hit.form !== undefined && hit.form !== verb[0] ? hit.form : "" };
    });
}

function hitItem(index, hit) {
    const verb = index.verbs[hit.verb];
    const item = document.createElement("li");
    const link = item.appendChild(document.createElement("a"));
    link.href = verb[1];
    const span = (parent, className, text, lang) => {
        const element = parent.appendChild(document.createElement("span"));
        element.className = className;
        element.textContent = text;
        if (lang)
            element.lang = lang;
        return element;
    };
    span(link, "infinitive", verb[0], "es");
    link.append(" ");
    span(link, "gloss", verb[2]);
    if (hit.form !== undefined && hit.form !== verb[0]) {
        const match = span(link, "match", "");
        span(match, "", hit.form, "es");
        match.append("：" + index.labels[hit.label]);
    }
    return item;
}

function show(index, query, page) {
    const text = fold(query);
    page.letters.hidden = page.verbs.hidden = text !== "";
    page.hits.hidden = text === "";
    page.hits.textContent = "";
    if (text === "") {
        page.found.textContent = "";
        return;
    }
    if (!index) {
        page.found.textContent = "読み込み中…";
        return;
    }
    const hits = search(index, text, spelt(query));
    page.hits.append(...hits.slice(0, MaxShown).map(hit => hitItem(index, hit)));
    page.found.textContent = hits.length === 0 ? "見つかりません"
        : hits.length > MaxShown ? `${hits.length} 語（はじめの ${MaxShown} 語を表示）`
        : `${hits.length} 語`;
}

document.addEventListener("DOMContentLoaded", () => {
    const page = {
        form: document.querySelector("form.search"),
        box: document.getElementById("q"),
        found: document.getElementById("found"),
        hits: document.getElementById("hits"),
        letters: document.getElementById("letters"),
        verbs: document.getElementById("verbs"),
    };
    // Another page that reads this script for searchVerbs has no box.
    if (!page.form)
        return;
    let index = null;
    // Enter opens the first hit.
    page.form.addEventListener("submit", event => {
        event.preventDefault();
        const first = page.hits.querySelector("a");
        if (first && !page.hits.hidden)
            location.href = first.href;
    });
    page.box.addEventListener("input", () => show(index, page.box.value, page));
    // index.html?q=tengo opens with the search made.
    page.box.value = new URLSearchParams(location.search).get("q") || "";
    show(index, page.box.value, page);
    page.form.hidden = false;
    page.box.focus();

    // The forms are read once the list has been drawn (a frame has gone
    // by when the second frame's callback runs), so that the page shows at
    // once; what is typed meanwhile is searched when they come. A page
    // opened with a search made reads them at once.
    const readForms = () => {
        const script = document.createElement("script");
        script.src = "forms.js";
        script.addEventListener("load", () => {
            index = readIndex();
            show(index, page.box.value, page);
        });
        document.head.append(script);
    };
    if (page.box.value !== "")
        readForms();
    else
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(readForms)));
});
