// Every entry that verbtable html writes into forms.js, looked up with the
// reference's own search.js as a learner types it: spelt with its accents
// (tenía, me levanté) and as the drill wants it typed (teni'a, me levante'),
// each must find its verb. An entry that cannot be read is left out and the
// others on its line are still found.
// Usage: node reference_every_form.js REFERENCE_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const folder = process.argv[2];
const forms = fs.readFileSync(path.join(folder, "forms.js"), "utf8");
const search = fs.readFileSync(path.join(folder, "search.js"), "utf8");
let failures = 0;
const fail = message => {
    failures++;
    if (failures <= 20)
        console.log("FAIL: " + message);
};

// A fresh page's scripts: forms.js, then search.js.
function load(formsText) {
    const page = vm.createContext({ console: console });
    vm.runInContext(formsText + "\n" + search + "\nthis.searchVerbs = searchVerbs; this.formIndex = formIndex;", page);
    return page;
}

// As the drill wants it typed: á a', ñ n~, ü u:.
function drillTyping(form) {
    return form.normalize("NFD").replace(/([aeiou])\u0301/g, "$1'").replace(/n\u0303/g, "n~")
        .replace(/u\u0308/g, "u:").normalize("NFC");
}

const page = load(forms);
const index = page.formIndex;
const keys = index.keys.split("\n");
const lines = index.hits.split("\n");
// What is typed → the verbs it must find.
const wanted = new Map();
let entries = 0;
keys.forEach((key, i) => {
    for (const hit of lines[i].split("|")) {
        const found = /^(\d+)[.:](\d+)(?:=(.+))?$/.exec(hit);
        if (!found) {
            fail(`an entry that cannot be read: ${key} ${hit}`);
            continue;
        }
        entries++;
        const verb = index.verbs[+found[1]][0];
        const form = found[3] === undefined ? key : found[3];
        for (const typed of [form, drillTyping(form)]) {
            if (!wanted.has(typed))
                wanted.set(typed, new Set());
            wanted.get(typed).add(verb);
        }
    }
});
for (const [typed, verbs] of wanted) {
    let found;
    try {
        found = new Set(page.searchVerbs(typed).map(hit => hit.infinitive));
    } catch (error) {
        fail(`${typed}: ${error}`);
        continue;
    }
    for (const verb of verbs) {
        if (!found.has(verb))
            fail(`${typed} does not find ${verb}`);
    }
}
console.log(`${entries} entries, ${wanted.size} texts typed`);

// A line with an entry that cannot be read: the others on it still found.
const broken = load(forms.replace(/"hits":"/, '"hits":"x=1|').replace(/\\n/, "\\n9999999.1|"));
const second = broken.formIndex.keys.split("\n")[1];
for (const [text, key] of [["first", keys[0]], ["second", second]]) {
    const hits = broken.searchVerbs(key);
    if (hits.length === 0)
        fail(`the ${text} key ${key} is lost beside an entry that cannot be read`);
}

console.log(failures === 0 ? "ok: every entry finds its verb" : `${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
