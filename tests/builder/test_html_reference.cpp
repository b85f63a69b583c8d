/*
 * Builds the HTML verb reference once, from a small verb source in a temporary folder, then reads
 * the written pages back as XML to check their captions, person headers, row classes, marked
 * letters, typed spellings, notes for unused forms, the sorted index and the files beside it.
 * initTestCase must run first, because most tests read its output under out/; the shipped-blank
 * test writes its own pages under blanks/, and the template test uses no files. readPage turns one
 * page into a Page: rows grouped by table caption, the index's entries, and the text under each
 * id, class or h1. Each test checks Page.error first, so a page that is malformed or missing fails
 * with the reason rather than with empty tables.
 */
#include "builder/html_reference.h"
#include "builder/html_template.h"
#include "builder/verb_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Verbs that show what a page marks: regular ones, stem changes, whole
// irregulars, forms blank by use, a pronominal verb, accents and ñ in
// their order, and a gloss too long for the table.
const char Source[] = R"(hablar 話す
levantarse 起きる
llover 雨が降る mover persons=2,5 7=-
oír 聞こえる oír
oler 嗅ぐ mover
pensar 考える pensar
reñir 叱る pedir
rezar 祈る
satisfacer 満足させるための動詞 satisfacer
ser である ser
tener 持つ tener
)";

// One row of a form table as a reader meets it.
struct Row
{
    QString rowClass; // regular, irregular, unused
    QString header;   // the <th scope="row">, pronoun included
    QString form;     // the Spanish form
    QString changed;  // its <mark>ed letters
    QString typed;    // what the drill wants
    QString cell;     // the whole <td> text
    QString link;     // where an unused form's note link points
};

// A page read as XML, which also proves it well formed: its tables by
// caption, its index entries, and every text by element id or class.
struct Page
{
    // Empty only when the file opened, parsed without an XML error and every th carried scope=row;
    // once set, it is never cleared.
    QString error;
    QStringList captions;
    // Rows are filed under the caption most recently read, so rows met before any caption go under
    // an empty key.
    QHash<QString, QList<Row>> tables;
    QStringList entries;           // "infinitive|gloss|href|badge"
    QHash<QString, QString> texts; // "h1", "#note-1", ".summary"...
};

// Walks the XML stream once, keeping a stack of the elements it is inside, and sends each piece of
// text to every Row field, index slot or keyed text whose element encloses it.
Page readPage(const QString &path)
{
    Page page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = path + QStringLiteral(": missing");
        return page;
    }
    QXmlStreamReader xml(&file);
    QString caption;
    Row row;
    // Three entries per open element (name, ".class" or empty, "#id" or empty), so an end tag pops
    // exactly three. A class attribute with several names stays as one entry, so in(u".form")
    // matches only a class of exactly form.
    QStringList open; // names of the elements we are in: "td", ".form"...
    // Slots for infinitive, gloss, href and badge, joined with "|" when an li inside #verbs closes
    // and then cleared for the next entry.
    QString entry[4];
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const QString cls = xml.attributes().value(QLatin1StringView("class")).toString();
            const QString id = xml.attributes().value(QLatin1StringView("id")).toString();
            open << name << (cls.isEmpty() ? QString() : u'.' + cls) << (id.isEmpty() ? QString() : u'#' + id);
            if (name == u"tr")
                row = Row{cls, {}, {}, {}, {}, {}, {}};
            if (name == u"th" && xml.attributes().value(QLatin1StringView("scope")) != u"row")
                page.error = QStringLiteral("a header cell without scope=row");
            // Any link inside a row overwrites the last one, so the row keeps the href of its
            // final link.
            if (name == u"a" && open.contains(u"tr"))
                row.link = xml.attributes().value(QLatin1StringView("href")).toString();
            if (name == u"a" && open.contains(u"#verbs"))
                entry[2] = xml.attributes().value(QLatin1StringView("href")).toString();
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            // The caption's text stays in `caption` after the element closes, and the rows that
            // follow are filed under it.
            if (name == u"caption")
                page.captions << caption;
            if (name == u"tr")
                page.tables[caption] << row;
            if (name == u"li" && open.contains(u"#verbs")) {
                page.entries << QStringList(std::begin(entry), std::end(entry)).join(u'|');
                std::fill(std::begin(entry), std::end(entry), QString());
            }
            // Matches the three pushes of the start element, which keeps `open` the stack of
            // enclosing elements.
            open.resize(open.size() - 3);
        } else if (xml.isCharacters()) {
            const QString text = xml.text().toString();
            // Looks at the whole stack, not the innermost element, so text in a mark inside a
            // .form span counts toward both form and changed.
            const auto in = [&open](const char16_t *name) { return open.contains(QStringView(name)); };
            if (in(u"caption"))
                caption = text.trimmed();
            if (in(u"th"))
                row.header += text;
            if (in(u"td"))
                row.cell += text;
            if (in(u".form"))
                row.form += text;
            // Only marks inside a td count, so a mark used elsewhere on the page does not reach a
            // row.
            if (in(u"mark") && in(u"td"))
                row.changed += text;
            if (in(u".typed"))
                row.typed += text;
            if (in(u".infinitive"))
                entry[0] += text;
            // The gloss class is read only inside #verbs, so glosses elsewhere on a page stay out
            // of the index entries.
            if (in(u".gloss") && in(u"#verbs"))
                entry[1] += text;
            if (in(u".badge"))
                entry[3] += text;
            // Every enclosing class, id or h1 collects all the text beneath it, nested elements
            // included, so texts["#note-1"] holds the note's full wording.
            for (const QString &key : open) {
                if (!key.isEmpty() && (key.startsWith(u'.') || key.startsWith(u'#') || key == u"h1"))
                    page.texts[key] += text;
            }
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    // Collapses whitespace in header and cell only, so a check like startsWith(Persons[p]) ignores
    // indentation, while form, typed and changed are compared exactly as written.
    for (QList<Row> &rows : page.tables) {
        for (Row &r : rows) {
            r.header = r.header.simplified();
            r.cell = r.cell.simplified();
        }
    }
    return page;
}

// The table captions every verb page must show, in this order. The first table holds the two
// participle rows; each of the others holds one row per person.
const QStringList Captions = {
    "分詞",       "直説法現在",     "直説法不完了過去", "直説法未来", "接続法現在",
    "接続法過去", "直説法過去未来", "直説法過去",       "命令法",
};
// The prefixes of the six row headers, in row order; a header continues with the pronoun after
// them.
const QStringList Persons = {"１人称 単数", "２人称 単数", "３人称 単数", "１人称 複数", "２人称 複数", "３人称 複数"};

} // namespace

class TestHtmlReference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPageHasTheDrillsTablesAndHeaders();
    void formsShowTheirSpellingAndTyping_data();
    void formsShowTheirSpellingAndTyping();
    void blankFormsGiveTheirReason();
    void indexListsEveryVerbInSpanishOrder();
    void everyShippedBlankHasItsVerbsReason();
    void tableTextStaysText();
    void filesForTheBrowser();
    void templatesRefuseMissingValues();

private:
    // Paths are relative to the temporary folder, where initTestCase writes the pages.
    Page page(const QString &file) const { return readPage(m_dir.filePath(file)); }

    // Holds the source file and both output trees; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestHtmlReference::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString sourcePath = m_dir.filePath(QStringLiteral("verbs.txt"));
    QFile file(sourcePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Source);
    file.close();
    VerbSource source;
    // On failure, the reader's collected errors become the message.
    QVERIFY2(source.read(sourcePath), qPrintable(source.errors().join(u'\n')));

    // Backwards, so that the index has to sort; and one record whose
    // infinitive looks like markup, which no source would let through.
    std::vector<VerbRecord> records(source.records().rbegin(), source.records().rend());
    // A copy of the source's first record, hablar, so the page built from it keeps hablar's forms
    // (tableTextStaysText expects hablo).
    VerbRecord markup = source.records().front();
    // Fits the field: the text is 19 single-byte characters (3 + 6 + 4 + 1 + 5), one byte less
    // than the 20 allowed.
    QVERIFY(markup.setField(VerbRecord::Infinitive, u"<b>hablar</b> &amp;"));
    records.push_back(markup);
    // The glosses of the source, but one: hablar keeps the table's.
    QHash<QString, QString> glosses = source.glosses();
    // With hablar's gloss gone, its index entry has to come from the gloss stored after the verb
    // in its infinitive field. The markup record does the same: verb() cuts its field at the first
    // space, leaving "&amp;" as the stored gloss.
    glosses.remove(QStringLiteral("hablar"));

    QString error;
    // Writes index.html, its style sheet and script, and one page per record under verbs/.
    QVERIFY2(HtmlReference(records, glosses).write(m_dir.filePath(QStringLiteral("out")), &error), qPrintable(error));
}

void TestHtmlReference::everyPageHasTheDrillsTablesAndHeaders()
{
    const QStringList files = QDir(m_dir.filePath(QStringLiteral("out/verbs"))).entryList(QDir::Files);
    // Also proves the markup record got a page of its own rather than overwriting hablar.html.
    QCOMPARE(files.size(), 12); // the source's eleven verbs and the markup
    for (const QString &file : files) {
        const Page verb = page(QStringLiteral("out/verbs/") + file);
        QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
        QCOMPARE(verb.captions, Captions);
        // The participle table has two rows: row 0 is the past participle and row 1 the gerund, as
        // the data rows below use them.
        QCOMPARE(verb.tables.value(Captions[0]).size(), 2);
        for (const QString &tense : Captions.mid(1)) {
            const QList<Row> rows = verb.tables.value(tense);
            QCOMPARE(rows.size(), 6);
            // Compared as prefixes, because the header goes on to name the pronoun.
            for (int p = 0; p < 6; ++p)
                QVERIFY2(rows[p].header.startsWith(Persons[p]), qPrintable(file + u": "_s + rows[p].header));
        }
    }
}

void TestHtmlReference::formsShowTheirSpellingAndTyping_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("tense");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("changed");

    QTest::newRow("regular") << "hablar.html"
                             << "直説法現在" << 3 << "regular"
                             << "hablamos"
                             << "hablamos"
                             << "";
    // The typed spelling puts an apostrophe after an accented vowel, so habló is typed hablo'.
    QTest::newRow("accent typed with ' ") << "hablar.html"
                                          << "直説法過去" << 2 << "regular"
                                          << "habló"
                                          << "hablo'"
                                          << "";
    QTest::newRow("accent inside") << "hablar.html"
                                   << "接続法過去" << 3 << "regular"
                                   << "habláramos"
                                   << "habla'ramos"
                                   << "";
    QTest::newRow("regular participle") << "hablar.html"
                                        << "分詞" << 0 << "regular"
                                        << "hablado"
                                        << "hablado"
                                        << "";
    QTest::newRow("stem change e-ie") << "pensar.html"
                                      << "直説法現在" << 2 << "irregular"
                                      << "piensa"
                                      << "piensa"
                                      << "ie";
    QTest::newRow("unstressed stem stays") << "pensar.html"
                                           << "直説法現在" << 3 << "regular"
                                           << "pensamos"
                                           << "pensamos"
                                           << "";
    // ñ is typed n~, and the page's file name drops the tilde: reñir is written to renir.html.
    QTest::newRow("stem change with ñ") << "renir.html"
                                        << "直説法現在" << 0 << "irregular"
                                        << "riño"
                                        << "rin~o"
                                        << "i";
    QTest::newRow("tener yo") << "tener.html"
                              << "直説法現在" << 0 << "irregular"
                              << "tengo"
                              << "tengo"
                              << "g";
    QTest::newRow("tener tú") << "tener.html"
                              << "直説法現在" << 1 << "irregular"
                              << "tienes"
                              << "tienes"
                              << "ie";
    QTest::newRow("tener future") << "tener.html"
                                  << "直説法未来" << 0 << "irregular"
                                  << "tendré"
                                  << "tendre'"
                                  << "d";
    QTest::newRow("tener imperative") << "tener.html"
                                      << "命令法" << 1 << "irregular"
                                      << "ten"
                                      << "ten"
                                      << "n";
    QTest::newRow("ser") << "ser.html"
                         << "直説法現在" << 0 << "irregular"
                         << "soy"
                         << "soy"
                         << "y";
    // Here the marked letters are the whole form.
    QTest::newRow("ser preterite") << "ser.html"
                                   << "直説法過去" << 2 << "irregular"
                                   << "fue"
                                   << "fue"
                                   << "fue";
    QTest::newRow("oír y") << "oir.html"
                           << "直説法現在" << 1 << "irregular"
                           << "oyes"
                           << "oyes"
                           << "y";
    QTest::newRow("irregular participle") << "satisfacer.html"
                                          << "分詞" << 0 << "irregular"
                                          << "satisfecho"
                                          << "satisfecho"
                                          << "ech";
    // A pronominal form carries its pronoun in both the shown and the typed spelling.
    QTest::newRow("pronominal") << "levantarse.html"
                                << "直説法現在" << 0 << "regular"
                                << "me levanto"
                                << "me levanto"
                                << "";
    QTest::newRow("pronominal vosotros") << "levantarse.html"
                                         << "直説法現在" << 4 << "regular"
                                         << "os levantáis"
                                         << "os levanta'is"
                                         << "";
    QTest::newRow("pronominal imperative") << "levantarse.html"
                                           << "命令法" << 1 << "regular"
                                           << "levántate"
                                           << "leva'ntate"
                                           << "";
    QTest::newRow("pronominal gerund") << "levantarse.html"
                                       << "分詞" << 1 << "regular"
                                       << "levantándose"
                                       << "levanta'ndose"
                                       << "";
    // The source's persons=2,5 keeps rows 2 and 5 of llover, so its third person singular appears,
    // with its stem change marked.
    QTest::newRow("weather verb") << "llover.html"
                                  << "直説法現在" << 2 << "irregular"
                                  << "llueve"
                                  << "llueve"
                                  << "ue";
}

void TestHtmlReference::formsShowTheirSpellingAndTyping()
{
    QFETCH(QString, file);
    QFETCH(QString, tense);
    QFETCH(int, row);
    QFETCH(QString, kind);
    QFETCH(QString, form);
    QFETCH(QString, typed);
    QFETCH(QString, changed);

    const Page verb = page(QStringLiteral("out/verbs/") + file);
    QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
    // QList::value gives an empty Row for a missing table or row, so an absent row fails the
    // comparisons below instead of crashing.
    const Row cell = verb.tables.value(tense).value(row);
    QCOMPARE(cell.rowClass, kind);
    QCOMPARE(cell.form, form);
    QCOMPARE(cell.typed, typed);
    QCOMPARE(cell.changed, changed);
    // A screen reader hears that the form is irregular; the eye sees it bold.
    QCOMPARE(cell.cell.contains(u"不規則"), kind == u"irregular");
}

void TestHtmlReference::blankFormsGiveTheirReason()
{
    const Page llover = page(QStringLiteral("out/verbs/llover.html"));
    QVERIFY2(llover.error.isEmpty(), qPrintable(llover.error));
    for (const QString &tense : Captions.mid(1)) {
        const QList<Row> rows = llover.tables.value(tense);
        // Rows 0, 1, 3 and 4 are the persons that persons=2,5 leaves out; the participle table is
        // skipped because it has no persons.
        for (int p : {0, 1, 3, 4}) {
            QCOMPARE(rows[p].rowClass, u"unused"_s);
            QVERIFY(rows[p].form.isEmpty() && rows[p].typed.isEmpty());
            QVERIFY2(rows[p].cell.contains(u"使われない形"), qPrintable(rows[p].cell));
        }
    }
    // The weather's reason for the persons, the imperative's own for its yo.
    const Row first = llover.tables.value(Captions[1])[0];
    const Row imperativeYo = llover.tables.value(Captions[8])[0];
    // The source's 7=- empties tense 7, the imperative (Captions[8]), so its usted row is blank
    // even though person 2 is kept, and it points at the same note as the weather rows.
    const Row imperativeUsted = llover.tables.value(Captions[8])[2];
    QCOMPARE(imperativeUsted.rowClass, u"unused"_s);
    // A row's link is "#note-N" and readPage keys ids as "#" plus the id, so the link looks up its
    // note's text directly.
    QVERIFY(llover.texts.value(first.link).contains(u"天候"));
    QVERIFY(llover.texts.value(imperativeYo.link).contains(u"命令法に 1 人称単数"));
    QCOMPARE(imperativeUsted.link, first.link);

    // A verb with every form in use has only the imperative's note.
    const Page hablar = page(QStringLiteral("out/verbs/hablar.html"));
    QCOMPARE(hablar.tables.value(Captions[8])[0].rowClass, u"unused"_s);
    QVERIFY(hablar.texts.value(QStringLiteral("#note-1")).contains(u"命令法"));
    // hablar has only #note-1, the imperative's, so a #note-2 is what shows that a verb has a
    // reason of its own.
    QVERIFY(!hablar.texts.contains(QStringLiteral("#note-2")));
}

void TestHtmlReference::indexListsEveryVerbInSpanishOrder()
{
    const Page index = page(QStringLiteral("out/index.html"));
    QVERIFY2(index.error.isEmpty(), qPrintable(index.error));
    // Accents do not count (oír before oler), ñ comes after n and before z,
    // a pronominal verb after its base; glosses whole from the source, or
    // the table's where the source gave none; irregular verbs marked.
    const QStringList expected = {
        "<b>hablar</b>|&amp;|verbs/_b_hablar__b_.html|",
        "hablar|話す|verbs/hablar.html|",
        "levantarse|起きる|verbs/levantarse.html|",
        "llover|雨が降る|verbs/llover.html|不規則",
        "oír|聞こえる|verbs/oir.html|不規則",
        "oler|嗅ぐ|verbs/oler.html|不規則",
        "pensar|考える|verbs/pensar.html|不規則",
        "reñir|叱る|verbs/renir.html|不規則",
        "rezar|祈る|verbs/rezar.html|",
        "satisfacer|満足させるための動詞|verbs/satisfacer.html|不規則",
        "ser|である|verbs/ser.html|不規則",
        "tener|持つ|verbs/tener.html|不規則",
    };
    QCOMPARE(index.entries, expected);
    // Each href must lead to a written file, so the index links nowhere that does not exist.
    for (const QString &entry : expected)
        QVERIFY2(QFile::exists(m_dir.filePath(u"out/"_s + entry.section(u'|', 2, 2))), qPrintable(entry));
}

void TestHtmlReference::everyShippedBlankHasItsVerbsReason()
{
    // Every verb of the shipped source that leaves forms empty beyond the
    // imperative's yo tells why in words of its own, not in those for any
    // verb: a verb given empty boxes needs its line in unused-reasons.txt.
    VerbSource source;
    // VERBS_SOURCE names the shipped source file and comes from outside this file.
    QVERIFY2(source.read(QStringLiteral(VERBS_SOURCE)), qPrintable(source.errors().join(u'\n')));
    // The imperative is the last tense; its person loop starts at 1 to skip the yo row, which is
    // blank for every verb.
    const int imperative = Grammar::TenseCount - 1;
    std::vector<VerbRecord> blanks;
    for (const VerbRecord &record : source.records()) {
        const ReferenceVerb verb(record);
        bool blank = false;
        for (int t = 0; t < Grammar::TenseCount; ++t) {
            for (int p = t == imperative ? 1 : 0; p < Grammar::PersonCount; ++p)
                blank = blank || verb.form(t, p).kind == ReferenceVerb::Kind::Unused;
        }
        if (blank)
            blanks.push_back(record);
    }
    QVERIFY(blanks.size() >= 6); // soler, haber, llover, nevar, acontecer, ocurrir

    QString error;
    // No glosses are given, because only the notes are checked here.
    QVERIFY2(HtmlReference(blanks, {}).write(m_dir.filePath(QStringLiteral("blanks")), &error), qPrintable(error));
    const QStringList files = QDir(m_dir.filePath(QStringLiteral("blanks/verbs"))).entryList(QDir::Files);
    QCOMPARE(files.size(), qsizetype(blanks.size()));
    for (const QString &file : files) {
        const Page verb = page(QStringLiteral("blanks/verbs/") + file);
        QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
        // A page with only the imperative's #note-1 would mean the verb's other blanks got no
        // reason.
        QVERIFY2(verb.texts.contains(QStringLiteral("#note-2")), qPrintable(file));
        // The phrase must appear in none of the page's texts, so every note has to use words
        // written for that verb.
        for (const QString &text : verb.texts)
            QVERIFY2(!text.contains(u"この動詞では"), qPrintable(file + u": "_s + text));
    }
}

void TestHtmlReference::tableTextStaysText()
{
    // The page parses as XML, so nothing of the infinitive became markup,
    // and the heading reads as the table has it.
    const Page markup = page(QStringLiteral("out/verbs/_b_hablar__b_.html"));
    QVERIFY2(markup.error.isEmpty(), qPrintable(markup.error));
    // QXmlStreamReader resolves entities, so reading back "&amp;" as text proves the page wrote
    // the ampersand escaped, and the tags arrived as characters rather than elements.
    QCOMPARE(markup.texts.value(QStringLiteral("h1")).simplified(), u"<b>hablar</b> &amp;"_s);
    // The present yo row comes from hablar's forms, which the copy kept.
    QCOMPARE(markup.tables.value(Captions[1]).value(0).form, u"hablo"_s);
}

void TestHtmlReference::filesForTheBrowser()
{
    // The style sheet and the script beside the index, named by relative
    // addresses only: the pages open from the disk with nothing fetched.
    for (const char *name : {"style.css", "search.js"})
        QVERIFY(QFileInfo(m_dir.filePath(u"out/"_s + QLatin1StringView(name))).size() > 0);
    for (const QString &file : {QStringLiteral("out/index.html"), QStringLiteral("out/verbs/hablar.html")}) {
        QFile page(m_dir.filePath(file));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        // Any absolute or remote address would make the pages depend on something beyond the
        // output folder.
        QVERIFY2(!html.contains("http:") && !html.contains("https:") && !html.contains("src=\"/")
                     && !html.contains("href=\"/"),
                 qPrintable(file));
        QVERIFY(html.contains("<html lang=\"ja\">"));
    }
}

void TestHtmlReference::templatesRefuseMissingValues()
{
    // A placeholder left without a value, or a text given where markup
    // goes, is a fault of the program and never reaches a page.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             HtmlTemplate(QStringLiteral("note.html")).setText(u"id"_s, u"x"_s).toString());
    // items takes markup, so passing it through setText throws.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             HtmlTemplate(QStringLiteral("notes.html")).setText(u"items"_s, u"<li/>"_s).toString());
    // A double quote in an attribute becomes &quot; and angle brackets in text become &lt; and
    // &gt;.
    QCOMPARE(HtmlTemplate(QStringLiteral("note.html"))
                 .setText(u"id"_s, u"n\"1"_s)
                 .setText(u"reason"_s, u"<a>"_s)
                 .toString()
                 .trimmed(),
             u"<li id=\"n&quot;1\">&lt;a&gt;</li>"_s);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestHtmlReference)
#include "test_html_reference.moc"
