// The index's search box: keeps the verbs whose infinitive or gloss holds
// what is typed. Accents, ñ and the drill's typing (rei'r, ensen~ar) do
// not matter, so "reir" finds reír. Without this script the whole list
// shows and the box stays hidden.
"use strict";

// Lower case, without accents or the drill's marks; NFKC first makes
// full-width and half-width letters alike.
function plain(text) {
    return text.normalize("NFKC").normalize("NFD").replace(/[\u0300-\u036f'~:]/g, "").toLowerCase();
}

function filter(query, entries, found) {
    const words = plain(query).split(/\s+/).filter(word => word !== "");
    let shown = 0;
    for (const entry of entries) {
        const keep = words.every(word => entry.key.includes(word));
        entry.item.hidden = !keep;
        if (keep)
            shown++;
    }
    found.textContent = words.length === 0 ? "" : shown === 0 ? "見つかりません" : shown + " 件";
}

document.addEventListener("DOMContentLoaded", () => {
    const form = document.querySelector("form.search");
    const box = document.getElementById("q");
    const found = document.getElementById("found");
    const entries = Array.from(document.querySelectorAll("#verbs li"), item => ({
        item: item,
        key: plain(item.querySelector(".infinitive").textContent + " " + item.querySelector(".gloss").textContent),
    }));
    // The box filters as one types; Enter has nothing to send.
    form.addEventListener("submit", event => event.preventDefault());
    box.addEventListener("input", () => filter(box.value, entries, found));
    // index.html?q=comer opens with the search made.
    box.value = new URLSearchParams(location.search).get("q") || "";
    filter(box.value, entries, found);
    form.hidden = false;
});
