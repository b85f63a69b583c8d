// The reference's search, for any page that loads forms.js and this
// script: searchVerbs(query) finds a verb by its infinitive, by any of its
// forms as spelt or as typed in the drill (tengo, teni'a, me levanto), with
// its pronouns before it or attached (no sé, me levanté, dímelo, hazlo), and
// by any of its meanings or their readings in kana (たべる). Accents, case,
// full-width letters, katakana and the drill's marks (' ~ :) do not count,
// but ñ is told from n among verbs found alike.
// The hits come ranked: the infinitive itself, then a form itself, then a
// form without its pronoun, then a meaning itself, then infinitives and
// forms that begin with what is typed, then meanings that begin with it,
// then meanings and infinitives that hold it; within each, the commoner
// verb first (its level). Each hit says which form it matched and every
// person the form stands for. The forms come from forms.js, sorted by key,
// so that a form and the forms that begin with a text are found by
// bisection. index.js binds it to the index page.
"use strict";

// As verbtable folds the keys of forms.js (FormIndex::fold).
function fold(text) {
    return text.normalize("NFKC")
        .replace(/[\u30a1-\u30f6]/g, c => String.fromCharCode(c.charCodeAt(0) - 0x60))
        .normalize("NFD").replace(/[\u0300-\u036f'~:]/g, "")
        .toLowerCase().normalize("NFC").replace(/\s+/g, " ").trim();
}

const Rank = {
    infinitive: 0, form: 1, formWithoutPronoun: 2, meaning: 3, infinitiveStart: 4, formStart: 5,
    meaningStart: 6, meaningInside: 7, inside: 8,
};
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
// is enseñé.
function spelt(text) {
    return text.normalize("NFKC").toLowerCase().replace(/\s+/g, " ").trim()
        .replace(/([aeiou])'/g, (all, vowel) => "áéíóú"["aeiou".indexOf(vowel)])
        .replace(/n~/g, "ñ").replace(/u:/g, "ü");
}

// The letters of a form with its accents gone but ñ kept, so that of the
// forms folded alike (sueno, sueño) the one typed comes first.
function letters(text) {
    return text.normalize("NFD").replace(/n\u0303/g, "ñ").replace(/[\u0300-\u036f]/g, "").normalize("NFC");
}

// How near a form is to what is typed: spelt alike, accents included (me
// levanté, not me levante), 2; its letters alike, ñ included, 1.
function likeness(form, typed) {
    if (form === undefined)
        return 0;
    const spelling = form.normalize("NFC");
    return spelling === typed ? 2 : letters(spelling) === letters(typed) ? 1 : 0;
}

// Pronouns are attached only to commands, gerunds and infinitives.
function takesAttachedPronouns(label) {
    return label[0] === "命令法" || label[0] === "現在分詞";
}

// The texts to look for: what is typed, then without a negative's "no",
// then without the pronouns before it (no te levantes, te levantes,
// levantes), each ranked after the one before; then, for a form or an
// infinitive itself only, without the pronouns attached to it (dímelo,
// dime, di).
function variants(query) {
    const texts = [query];
    for (const start of [/^no /, /^(me|te|se|nos|os|lo|la|los|las|le|les) /, /^(me|te|se|nos|os|lo|la|los|las|le|les) /]) {
        const shorter = texts[texts.length - 1].replace(start, "");
        if (shorter !== texts[texts.length - 1] && shorter !== "")
            texts.push(shorter);
    }
    const attached = [];
    let word = texts[texts.length - 1];
    for (let i = 0; i < 2 && !word.includes(" "); i++) {
        const shorter = word.replace(/(me|te|se|nos|os|lo|la|los|las|le|les)$/, "");
        if (shorter === word || shorter.length < 2)
            break;
        attached.push(shorter);
        word = shorter;
    }
    return { texts: texts, attached: attached };
}

// forms.js's index, its long texts split once it is first searched.
let searchIndex = null;
function loadedIndex() {
    if (!searchIndex && typeof formIndex !== "undefined") {
        searchIndex = {
            labels: formIndex.labels,
            verbs: formIndex.verbs,
            keys: formIndex.keys.split("\n"),
            hits: formIndex.hits.split("\n"),
            byInfinitive: new Map(formIndex.verbs.map((verb, n) => [verb[3], n])),
        };
    }
    return searchIndex;
}

// What the labels of one form say, each tense once: "直説法不完了過去
// １・３人称 単数", "接続法現在 １・３人称 単数、命令法 usted".
function describe(labels, ids) {
    const groups = new Map();
    for (const id of ids.slice().sort((a, b) => a - b)) {
        const [tense, person, number, after] = labels[id];
        const key = tense + "\u0000" + after;
        if (!groups.has(key))
            groups.set(key, { tense: tense, after: after, numbers: new Map(), others: [] });
        const group = groups.get(key);
        if (number) {
            if (!group.numbers.has(number))
                group.numbers.set(number, []);
            group.numbers.get(number).push(person.replace("人称", ""));
        } else if (person) {
            group.others.push(person);
        }
    }
    return Array.from(groups.values(), group => {
        const persons = Array.from(group.numbers, ([number, digits]) => digits.join("・") + "人称 " + number)
            .concat(group.others);
        return group.tense + (persons.length ? " " + persons.join("、") : "") + group.after;
    }).join("、");
}

// The verbs that query finds in index, by rank: {verb, rank, alike, form,
// labels, sense}, alike as likeness() says, sense the place of the meaning
// found among the verb's (its first meaning is the one the list shows).
function rankedHits(index, query) {
    const text = fold(query);
    const typed = spelt(query).normalize("NFC");
    const best = new Map();
    const offer = (verb, rank, form, label, sense = 0) => {
        // Only forms equal to what is typed are told apart by their letters.
        const alike = rank % 10 <= Rank.formWithoutPronoun ? likeness(form, typed) : 0;
        const old = best.get(verb);
        if (!old || rank < old.rank || (rank === old.rank && alike > old.alike))
            best.set(verb, { verb: verb, rank: rank, alike: alike, form: form, sense: sense,
                             labels: label === undefined ? [] : [label] });
        else if (rank === old.rank && form === old.form && label !== undefined && !old.labels.includes(label))
            old.labels.push(label);
    };
    // A hit is "verb.label", or "verb:label" for a form found without its
    // pronoun, then "=form" where the form is spelt otherwise; one that
    // cannot be read is left out.
    const hitsOf = (i, rank, attached) => {
        const line = index.hits[i];
        for (let at = 0; at < line.length;) {
            let end = line.indexOf("|", at);
            if (end < 0)
                end = line.length;
            // A verb already found as well by a form that begins with the
            // text needs no other such form: its number read in place,
            // since a single letter scans thousands of hits.
            let verb = 0;
            for (let c = at; c < end && line.charCodeAt(c) >= 48 && line.charCodeAt(c) <= 57; c++)
                verb = verb * 10 + line.charCodeAt(c) - 48;
            const old = best.get(verb);
            const hit = rank % 10 === Rank.formStart && old && old.rank <= rank ? null : line.slice(at, end);
            at = end + 1;
            if (hit === null)
                continue;
            const found = /^(\d+)([.:])(\d+)(?:=(.+))?$/.exec(hit);
            if (!found || !index.verbs[+found[1]] || !Array.isArray(index.labels[+found[3]]))
                continue;
            if (attached && !takesAttachedPronouns(index.labels[+found[3]]))
                continue;
            offer(+found[1], found[2] === ":" && rank % 10 === Rank.form ? rank + 1 : rank,
                  found[4] === undefined ? index.keys[i] : found[4], +found[3]);
        }
    };
    const exact = (text, shift, attached) => {
        let i = lowerBound(index.keys, text);
        for (; i < index.keys.length && index.keys[i] === text; i++)
            hitsOf(i, Rank.form + shift, attached);
        return i;
    };
    const { texts, attached } = variants(text);
    texts.forEach((text, step) => {
        const shift = step * 10;
        let i = exact(text, shift, false);
        for (const end = i + MaxPrefixKeys; i < index.keys.length && i < end && index.keys[i].startsWith(text); i++)
            hitsOf(i, Rank.formStart + shift);
        // Spanish letters are looked for in the infinitives, anything else
        // in the meanings.
        const spanish = /^[a-zñ ]*$/.test(text);
        // A meaning and its reading stand side by side in verb[4]: the
        // verb whose first meanings say it comes first (ver before mirar
        // for 見る, which mirar gives after 目を向ける).
        index.verbs.forEach((verb, n) => {
            const meanings = spanish || !Array.isArray(verb[4]) ? [] : verb[4];
            const sense = test => meanings.findIndex(test) >> 1;
            if (verb[3] === text)
                offer(n, Rank.infinitive + shift);
            else if (meanings.includes(text))
                offer(n, Rank.meaning + shift, undefined, undefined, sense(m => m === text));
            else if (String(verb[3]).startsWith(text))
                offer(n, Rank.infinitiveStart + shift);
            else if (meanings.some(meaning => meaning.startsWith(text)))
                offer(n, Rank.meaningStart + shift, undefined, undefined, sense(m => m.startsWith(text)));
            else if (meanings.some(meaning => meaning.includes(text)))
                offer(n, Rank.meaningInside + shift, undefined, undefined, sense(m => m.includes(text)));
            else if (String(verb[3]).includes(text))
                offer(n, Rank.inside + shift);
        });
    });
    attached.forEach((text, step) => {
        const shift = (texts.length + step) * 10;
        exact(text, shift, true);
        if (index.byInfinitive.has(text))
            offer(index.byInfinitive.get(text), Rank.infinitive + shift);
    });
    const commonness = verb => +index.verbs[verb][5] || 3;
    return Array.from(best.values()).sort((a, b) =>
        a.rank - b.rank || b.alike - a.alike || a.sense - b.sense || commonness(a.verb) - commonness(b.verb)
        || a.verb - b.verb);
}

// The verbs that query finds, best first, each {infinitive, file, gloss,
// matched}: file is the verb's page from the folder of forms.js, matched
// says which form was found and where it stands (「tengo：直説法現在
// １人称 単数」), or is empty where the infinitive or a meaning was found.
// Nothing is found before forms.js is loaded.
function searchVerbs(query) {
    const index = loadedIndex();
    if (!index || fold(String(query)) === "")
        return [];
    return rankedHits(index, String(query)).map(hit => {
        const verb = index.verbs[hit.verb];
        // Said when read, since a page shows only the first hits.
        return {
            infinitive: verb[0], file: verb[1], gloss: verb[2],
            get matched() {
                return hit.form === undefined || hit.form === verb[0] ? ""
                    : hit.form + "：" + describe(index.labels, hit.labels);
            },
        };
    });
}
