// The index page's search box, on searchVerbs of search.js: the hits show
// as the learner types, each with the form it matched, and Enter opens the
// first. Whatever is typed, the list ends in hits or in 「見つかりません」.
// Without this script the whole list shows under its A–Z headings.
"use strict";

const MaxShown = 50;

function hitItem(hit) {
    const item = document.createElement("li");
    const link = item.appendChild(document.createElement("a"));
    link.href = hit.file;
    const span = (parent, className, text, lang) => {
        const element = parent.appendChild(document.createElement("span"));
        element.className = className;
        element.textContent = text;
        if (lang)
            element.lang = lang;
        return element;
    };
    span(link, "infinitive", hit.infinitive, "es");
    link.append(" ");
    span(link, "gloss", hit.gloss);
    if (hit.matched) {
        const colon = hit.matched.indexOf("：");
        const match = span(link, "match", "");
        span(match, "", hit.matched.slice(0, colon), "es");
        match.append(hit.matched.slice(colon));
    }
    return item;
}

function show(query, loaded, page) {
    const empty = fold(query) === "";
    // Set only when it changes: the whole list's style is worked out anew
    // whenever its hidden is set.
    if (page.verbs.hidden === empty) {
        page.letters.hidden = page.verbs.hidden = !empty;
        page.hits.hidden = empty;
    }
    page.hits.textContent = "";
    if (empty) {
        page.found.textContent = "";
        return;
    }
    if (!loaded) {
        page.found.textContent = "読み込み中…";
        return;
    }
    let hits = [];
    try {
        hits = searchVerbs(query);
    } catch (error) {
        // A fault of the script is no reason to leave the list as it was.
        console.error(error);
    }
    page.hits.append(...hits.slice(0, MaxShown).map(hitItem));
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
    let loaded = false;
    // Enter opens the first hit.
    page.form.addEventListener("submit", event => {
        event.preventDefault();
        const first = page.hits.querySelector("a");
        if (first && !page.hits.hidden)
            location.href = first.href;
    });
    page.box.addEventListener("input", () => show(page.box.value, loaded, page));
    // index.html?q=tengo opens with the search made.
    page.box.value = new URLSearchParams(location.search).get("q") || "";
    show(page.box.value, loaded, page);
    page.form.hidden = false;
    page.box.focus();

    // The forms are read once the list has been drawn (a frame has gone
    // by when the second frame's callback runs), so that the page shows at
    // once; what is typed meanwhile is searched when they come. A page
    // opened with a search made reads them at once. Without them (the file
    // missing or broken) the search finds the infinitives of the list.
    const readForms = () => {
        const script = document.createElement("script");
        script.src = "forms.js";
        const done = () => {
            if (typeof formIndex === "undefined")
                window.formIndex = listedVerbs(page.verbs);
            // Split the keys now rather than on the first key typed; a
            // broken index is the search's to report, as it is typed.
            try {
                loadedIndex();
            } catch (error) {
                console.error(error);
            }
            loaded = true;
            show(page.box.value, loaded, page);
        };
        script.addEventListener("load", done);
        script.addEventListener("error", done);
        document.head.append(script);
    };
    if (page.box.value !== "")
        readForms();
    else
        requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(readForms)));
});

// An index of the infinitives and glosses the page lists, with no forms.
function listedVerbs(list) {
    const verbs = Array.from(list.querySelectorAll("a"), link => {
        const infinitive = link.querySelector(".infinitive").textContent;
        const gloss = link.querySelector(".gloss").textContent;
        return [infinitive, link.getAttribute("href"), gloss, fold(infinitive), [fold(gloss)], 3];
    });
    return { labels: [], verbs: verbs, keys: "", hits: "" };
}
