#include "reference/form_index.h"
#include "reference/gloss_readings.h"
#include "reference/html_reference.h"
#include "reference/html_template.h"
#include "reference/reference_verb.h"
#include "support/argument_order.h"
#include "verbsource/verb_line.h"
#include "verbsource/verb_source.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A tense and a person given in the wrong order do not compile.
static_assert(testing::FormByTenseAndPerson<ReferenceVerb> && !testing::FormByPersonAndTense<ReferenceVerb>);
template<typename Index>
concept LabelByTenseAndPerson = requires
{
    Index::label(Grammar::Tense::Present, Grammar::Person::FirstSingular);
};
template<typename Index>
concept LabelByPersonAndTense = requires
{
    Index::label(Grammar::Person::FirstSingular, Grammar::Tense::Present);
};
static_assert(LabelByTenseAndPerson<FormIndex> && !LabelByPersonAndTense<FormIndex>);

// Verbs that show what a page marks: regular ones, stem changes, whole
// irregulars, spelling changes, the y of -uir verbs, forms blank by use,
// a verb with and without -se, verbs built on a model, forms Spanish also
// accepts, accents and ñ in their order, and a gloss too long for the
// table.
const char Source[] = R"(abrir 開ける pp=abierto
buscar 探す
caer 落ちる caer
cerrar 閉める pensar
coger つかむ
conocer 知る conocer
construir 建設する
empezar 始める pensar
freír 揚げる reír pp=frito
gruñir うなる
hablar 話す
hacer する hacer
ir 行く ir
irse 立ち去る ir
jugar 遊ぶ jugar
leer 読む
levantar 上げる
levantarse 起きる
llover 雨が降る mover persons=2,5 7=-
mantener 維持する tener
oír 聞こえる oír
oler 嗅ぐ mover
pensar 思う・考える/…するつもりだ pensar
querer 欲する querer
reñir 叱る pedir
rezar 祈る
satisfacer 満足させるための動詞 satisfacer
ser である ser
tener 持つ tener
ver 見る ver
)";

// One row of a form table as a reader meets it.
struct Row
{
    QString rowClass; // regular, irregular, unused
    QString header;   // the <th scope="row">, pronoun included
    QString form;     // the Spanish form
    QString changed;  // its <mark>ed letters
    QString mark;     // the mark's class: irregular, spelling
    QString typed;    // what the drill wants
    QString cell;     // the whole <td> text
    QString link;     // where an unused form's note link points
    QString rule;     // a spelling change's rule
    QString other;    // another form Spanish accepts, and its note
};

// A page read as XML, which also proves it well formed: its tables by the
// tense named in their heading, its index entries, and every text by
// element id or class.
struct Page
{
    QString error;
    QStringList captions; // each table's tense, in order
    QStringList headings; // each h2, whole
    QHash<QString, QList<Row>> tables;
    QStringList entries;           // "infinitive|gloss|href|badge"
    QHash<QString, QString> texts; // "h1", "#note-1", ".summary"...
};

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
    QStringList open; // names of the elements we are in: "td", ".form"...
    QString entry[4];
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const QString cls = xml.attributes().value(QLatin1StringView("class")).toString();
            const QString id = xml.attributes().value(QLatin1StringView("id")).toString();
            open << name << (cls.isEmpty() ? QString() : u'.' + cls) << (id.isEmpty() ? QString() : u'#' + id);
            if (name == u"tr")
                row = Row{cls, {}, {}, {}, {}, {}, {}, {}, {}, {}};
            if (name == u"mark" && row.mark.isEmpty())
                row.mark = cls;
            if (name == u"h2")
                page.headings << QString();
            if (name == u"th" && xml.attributes().value(QLatin1StringView("scope")) != u"row")
                page.error = QStringLiteral("a header cell without scope=row");
            if (name == u"a" && open.contains(u"tr"))
                row.link = xml.attributes().value(QLatin1StringView("href")).toString();
            if (name == u"a" && open.contains(u"#verbs"))
                entry[2] = xml.attributes().value(QLatin1StringView("href")).toString();
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if (name == u"h2")
                page.headings << page.headings.takeLast().simplified();
            if (name == u"tr")
                page.tables[caption] << row;
            if (name == u"li" && open.contains(u"#verbs")) {
                page.entries << QStringList(std::begin(entry), std::end(entry)).join(u'|');
                std::fill(std::begin(entry), std::end(entry), QString());
            }
            open.resize(open.size() - 3);
        } else if (xml.isCharacters()) {
            const QString text = xml.text().toString();
            const auto in = [&open](const char16_t *name) { return open.contains(QStringView(name)); };
            if (in(u".tense-name"))
                caption = text.trimmed();
            if (in(u".tense-name") && in(u"h2"))
                page.captions << caption;
            if (in(u"th"))
                row.header += text;
            if (in(u"td"))
                row.cell += text;
            if (in(u".form"))
                row.form += text;
            if (in(u"mark") && in(u"td"))
                row.changed += text;
            if (in(u".typed"))
                row.typed += text;
            if (in(u".rule"))
                row.rule += text;
            if (in(u".alternative"))
                row.other += text;
            if (in(u"h2"))
                page.headings.last() += text;
            if (in(u".infinitive"))
                entry[0] += text;
            if (in(u".gloss") && in(u"#verbs"))
                entry[1] += text;
            if (in(u".badge"))
                entry[3] += text;
            for (const QString &key : open) {
                if (!key.isEmpty() && (key.startsWith(u'.') || key.startsWith(u'#') || key == u"h1"))
                    page.texts[key] += text;
            }
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    for (QList<Row> &rows : page.tables) {
        for (Row &r : rows) {
            r.header = r.header.simplified();
            r.cell = r.cell.simplified();
        }
    }
    return page;
}

// In the order a textbook teaches them.
const QStringList Captions = {
    "分詞",       "直説法現在", "直説法過去", "直説法不完了過去", "直説法未来",        "直説法過去未来",
    "接続法現在", "接続法過去", "命令法",     "否定命令",         "接続法過去 -se 形",
};
const QStringList Tenses = Captions.mid(1, 8);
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
    void learnersWordsOnEachTable();
    void modelsAndRelatedVerbsLinkBothWays();
    void summaryCountsEachKind_data();
    void summaryCountsEachKind();
    void indexJumpsByInitial();
    void foldMakesTypedFormsAlike_data();
    void foldMakesTypedFormsAlike();
    void formIndexFindsEveryForm_data();
    void formIndexFindsEveryForm();
    void readingsComeFromMecab();
    void everySenseIsShownAndSearched();
    void everyLevelSenseReadsAsADictionary();
    void worksheetHoldsEveryFormAsItsPageShowsIt();
    void meaningsAreKeysOfTheirOwn();
    void tableTextStaysText();
    void filesForTheBrowser();
    void templatesRefuseMissingValues();

private:
    Page page(const QString &file) const { return readPage(m_dir.filePath(file)); }
    QJsonObject scriptObject(const QString &file, const QByteArray &name) const;
    QJsonObject formIndex() const;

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
    QVERIFY2(source.read(sourcePath), qPrintable(source.errors().join(u'\n')));

    // Backwards, so that the index has to sort; and one record whose
    // infinitive looks like markup, which no source would let through.
    std::vector<VerbRecord> records;
    for (auto verb = source.verbs().rbegin(); verb != source.verbs().rend(); ++verb)
        records.push_back(verb->record);
    VerbRecord markup = *std::find_if(records.begin(), records.end(), [](const VerbRecord &r) {
        return r.infinitive().trimmedText().startsWith(u"hablar ");
    });
    QVERIFY(markup.setField(VerbRecord::Infinitive, u"<b>hablar</b> &amp;"));
    records.push_back(markup);
    // The source's verbs, but one: hablar keeps the table's gloss.
    HtmlReference::Sources sources;
    for (const VerbSource::Verb &verb : source.verbs())
        sources.verbs.insert(verb.infinitive, {VerbLine::senses(verb.gloss), verb.model, verb.level});
    sources.verbs.remove(QStringLiteral("hablar"));

    // Readings as a reader would give them, for two glosses.
    sources.readings = {
        {u"持つ"_s, u"もつ"_s}, {u"起きる"_s, u"おきる"_s}, {u"思う"_s, u"おもう"_s}, {u"考える"_s, u"かんがえる"_s}};

    // Levels as the source's lines would give them, for the worksheet.
    sources.verbs[u"tener"_s].level = 1;
    sources.verbs[u"ser"_s].level = 1;
    sources.verbs[u"ir"_s].level = 2;

    const HtmlReference reference(records, sources);
    QString error;
    QVERIFY2(reference.write(m_dir.filePath(QStringLiteral("out")), &error), qPrintable(error));
}

void TestHtmlReference::everyPageHasTheDrillsTablesAndHeaders()
{
    const QStringList files = QDir(m_dir.filePath(QStringLiteral("out/verbs"))).entryList(QDir::Files);
    QCOMPARE(files.size(), 31); // the source's thirty verbs and the markup
    for (const QString &file : files) {
        const Page verb = page(QStringLiteral("out/verbs/") + file);
        QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
        // Verbs with no commands have no negative ones either (llover).
        QCOMPARE(verb.captions.first(9), Captions.first(9));
        QVERIFY2(verb.captions.size() == Captions.size()
                     || (file == u"llover.html" && !verb.captions.contains(u"否定命令"_s)),
                 qPrintable(file));
        QCOMPARE(verb.tables.value(Captions[0]).size(), 2);
        for (const QString &tense : Tenses) {
            const QList<Row> rows = verb.tables.value(tense);
            QCOMPARE(rows.size(), 6);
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
    QTest::addColumn<QString>("rule");

    struct Case
    {
        const char *name;
        const char *file;
        const char *tense;
        int row;
        const char *kind;
        const char *form;
        const char *typed;
        const char *changed; // the marked letters
        const char *rule;    // what a spelling change's rule line holds
    };
    const Case cases[] = {
        {"regular", "hablar", "直説法現在", 3, "regular", "hablamos", "hablamos", "", ""},
        {"accent typed with '", "hablar", "直説法過去", 2, "regular", "habló", "hablo'", "", ""},
        {"accent inside", "hablar", "接続法過去", 3, "regular", "habláramos", "habla'ramos", "", ""},
        {"regular participle", "hablar", "分詞", 0, "regular", "hablado", "hablado", "", ""},
        {"stem change e-ie", "pensar", "直説法現在", 2, "irregular", "piensa", "piensa", "ie", ""},
        {"unstressed stem stays", "pensar", "直説法現在", 3, "regular", "pensamos", "pensamos", "", ""},
        {"stem change with ñ", "renir", "直説法現在", 0, "irregular", "riño", "rin~o", "i", ""},
        {"letter added: g", "tener", "直説法現在", 0, "irregular", "tengo", "tengo", "g", ""},
        {"diphthong", "tener", "直説法現在", 1, "irregular", "tienes", "tienes", "ie", ""},
        // Letters dropped: the stem that is left, not a letter beside the gap.
        {"future stem", "tener", "直説法未来", 0, "irregular", "tendré", "tendre'", "tendr", ""},
        {"future stem, letters dropped", "hacer", "直説法未来", 0, "irregular", "haré", "hare'", "har", ""},
        {"conditional stem", "hacer", "直説法過去未来", 3, "irregular", "haríamos", "hari'amos", "har", ""},
        {"short imperative", "tener", "命令法", 1, "irregular", "ten", "ten", "ten", ""},
        {"short imperative, changed", "hacer", "命令法", 1, "irregular", "haz", "haz", "haz", ""},
        {"irregular participle", "satisfacer", "分詞", 0, "irregular", "satisfecho", "satisfecho", "satisfecho", ""},
        {"letter added: y", "ser", "直説法現在", 0, "irregular", "soy", "soy", "y", ""},
        {"whole form", "ser", "直説法過去", 2, "irregular", "fue", "fue", "fue", ""},
        {"oír y", "oir", "直説法現在", 1, "irregular", "oyes", "oyes", "y", ""},
        {"-uir y present", "construir", "直説法現在", 0, "irregular", "construyo", "construyo", "y", ""},
        {"-uir y subjunctive", "construir", "接続法現在", 3, "irregular", "construyamos", "construyamos", "y", ""},
        {"-uir y imperative", "construir", "命令法", 1, "irregular", "construye", "construye", "y", ""},
        {"-uir unchanged", "construir", "直説法現在", 3, "regular", "construimos", "construimos", "", ""},
        {"-uir y between vowels", "construir", "直説法過去", 2, "spelling", "construyó", "construyo'", "y", "i → y"},
        {"pronominal", "levantarse", "直説法現在", 0, "regular", "me levanto", "me levanto", "", ""},
        {"pronominal vosotros", "levantarse", "直説法現在", 4, "regular", "os levantáis", "os levanta'is", "", ""},
        {"pronominal imperative", "levantarse", "命令法", 1, "regular", "levántate", "leva'ntate", "", ""},
        {"pronominal gerund", "levantarse", "分詞", 1, "regular", "levantándose", "levanta'ndose", "", ""},
        {"idos keeps its d", "irse", "命令法", 4, "irregular", "idos", "idos", "d", ""},
        {"pronominal irregular", "irse", "直説法現在", 0, "irregular", "me voy", "me voy", "voy", ""},
        {"weather verb", "llover", "直説法現在", 2, "irregular", "llueve", "llueve", "ue", ""},
        {"c to qu", "buscar", "直説法過去", 0, "spelling", "busqué", "busque'", "qu", "c → qu"},
        {"c to qu, subjunctive", "buscar", "接続法現在", 5, "spelling", "busquen", "busquen", "qu", "c → qu"},
        {"g to j", "coger", "直説法現在", 0, "spelling", "cojo", "cojo", "j", "g → j"},
        {"i to y", "leer", "直説法過去", 5, "spelling", "leyeron", "leyeron", "y", "i → y"},
        {"i written í", "leer", "分詞", 0, "spelling", "leído", "lei'do", "í", "i → í"},
        {"i dropped after ñ", "grunir", "直説法過去", 2, "spelling", "gruñó", "grun~o'", "ñ", "i を書かない"},
        {"z to c", "rezar", "接続法現在", 0, "spelling", "rece", "rece", "c", "z → c"},
        // Only the letters that changed, as a teacher marks them.
        {"zc: the z put in", "conocer", "直説法現在", 0, "irregular", "conozco", "conozco", "z", ""},
        {"zc in the subjunctive", "conocer", "接続法現在", 3, "irregular", "conozcamos", "conozcamos", "z", ""},
        {"ig put in", "caer", "直説法現在", 0, "irregular", "caigo", "caigo", "ig", ""},
        {"e put in", "ver", "直説法現在", 0, "irregular", "veo", "veo", "e", ""},
        {"y, not the ending", "leer", "直説法過去", 2, "spelling", "leyó", "leyo'", "y", "i → y"},
        {"ie after qu", "querer", "直説法現在", 0, "irregular", "quiero", "quiero", "ie", ""},
        {"ser's preterite", "ser", "直説法過去", 0, "irregular", "fui", "fui", "fu", ""},
        {"ir's preterite alike", "ir", "直説法過去", 0, "irregular", "fui", "fui", "fu", ""},
        {"irregular participle -ierto", "abrir", "分詞", 0, "irregular", "abierto", "abierto", "iert", ""},
        // A spelling change inside an irregular form is marked as one.
        {"ue and gu", "jugar", "接続法現在", 0, "irregular", "juegue", "juegue", "ueu", "g → gu"},
        {"ie and c", "empezar", "接続法現在", 0, "irregular", "empiece", "empiece", "iec", "z → c"},
        // The -se past subjunctive, with the -ra form's marks.
        {"-se subjunctive", "tener", "接続法過去 -se 形", 0, "irregular", "tuviese", "tuviese", "uv", ""},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.file) + u".html"_s << QString::fromUtf8(c.tense) << c.row
                              << QString::fromUtf8(c.kind) << QString::fromUtf8(c.form) << QString::fromUtf8(c.typed)
                              << QString::fromUtf8(c.changed) << QString::fromUtf8(c.rule);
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
    QFETCH(QString, rule);

    const Page verb = page(QStringLiteral("out/verbs/") + file);
    QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
    const Row cell = verb.tables.value(tense).value(row);
    QCOMPARE(cell.rowClass, kind);
    QCOMPARE(cell.form, form);
    // The drill's spelling shows only where it differs.
    QCOMPARE(cell.typed, typed == form ? QString() : typed);
    QCOMPARE(cell.changed, changed);
    QCOMPARE(cell.mark, changed.isEmpty() ? QString() : kind);
    QVERIFY2(cell.rule.contains(rule) && cell.rule.isEmpty() == rule.isEmpty(), qPrintable(cell.rule));
    // A screen reader hears what the mark shows the eye.
    QCOMPARE(cell.cell.contains(u"（不規則）"), kind == u"irregular");
    QCOMPARE(cell.cell.contains(u"（つづりの変化）"), kind == u"spelling");
}

void TestHtmlReference::blankFormsGiveTheirReason()
{
    const Page llover = page(QStringLiteral("out/verbs/llover.html"));
    QVERIFY2(llover.error.isEmpty(), qPrintable(llover.error));
    for (const QString &tense : Tenses) {
        const QList<Row> rows = llover.tables.value(tense);
        for (int p : {0, 1, 3, 4}) {
            QCOMPARE(rows[p].rowClass, u"unused"_s);
            QVERIFY(rows[p].form.isEmpty() && rows[p].typed.isEmpty());
            QVERIFY2(rows[p].cell.contains(u"使われない形"), qPrintable(rows[p].cell));
        }
    }
    // The weather's reason for the persons, the imperative's own for its yo.
    const Row first = llover.tables.value(Captions[1])[0];
    const Row imperativeYo = llover.tables.value(Captions[8])[0];
    const Row imperativeUsted = llover.tables.value(Captions[8])[2];
    QCOMPARE(imperativeUsted.rowClass, u"unused"_s);
    QVERIFY(llover.texts.value(first.link).contains(u"天候"));
    QVERIFY(llover.texts.value(imperativeYo.link).contains(u"命令法に１人称 単数"));
    QCOMPARE(imperativeUsted.link, first.link);

    // A verb with every form in use has only the imperative's note.
    const Page hablar = page(QStringLiteral("out/verbs/hablar.html"));
    QCOMPARE(hablar.tables.value(Captions[8])[0].rowClass, u"unused"_s);
    QVERIFY(hablar.texts.value(QStringLiteral("#note-1")).contains(u"命令法"));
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
        // An irregular participle alone makes a verb irregular.
        "abrir|開ける|verbs/abrir.html|不規則",
        "buscar|探す|verbs/buscar.html|",
        "caer|落ちる|verbs/caer.html|不規則",
        "cerrar|閉める|verbs/cerrar.html|不規則",
        "coger|つかむ|verbs/coger.html|",
        "conocer|知る|verbs/conocer.html|不規則",
        "construir|建設する|verbs/construir.html|不規則",
        "empezar|始める|verbs/empezar.html|不規則",
        "freír|揚げる|verbs/freir.html|不規則",
        "gruñir|うなる|verbs/grunir.html|",
        "hablar|話す|verbs/hablar.html|",
        "hacer|する|verbs/hacer.html|不規則",
        "ir|行く|verbs/ir.html|不規則",
        "irse|立ち去る|verbs/irse.html|不規則",
        "jugar|遊ぶ|verbs/jugar.html|不規則",
        "leer|読む|verbs/leer.html|",
        "levantar|上げる|verbs/levantar.html|",
        "levantarse|起きる|verbs/levantarse.html|",
        "llover|雨が降る|verbs/llover.html|不規則",
        "mantener|維持する|verbs/mantener.html|不規則",
        "oír|聞こえる|verbs/oir.html|不規則",
        "oler|嗅ぐ|verbs/oler.html|不規則",
        "pensar|思う・考える・…するつもりだ|verbs/pensar.html|不規則",
        "querer|欲する|verbs/querer.html|不規則",
        "reñir|叱る|verbs/renir.html|不規則",
        "rezar|祈る|verbs/rezar.html|",
        "satisfacer|満足させるための動詞|verbs/satisfacer.html|不規則",
        "ser|である|verbs/ser.html|不規則",
        "tener|持つ|verbs/tener.html|不規則",
        "ver|見る|verbs/ver.html|不規則",
    };
    QCOMPARE(index.entries, expected);
    for (const QString &entry : expected)
        QVERIFY2(QFile::exists(m_dir.filePath(u"out/"_s + entry.section(u'|', 2, 2))), qPrintable(entry));
}

void TestHtmlReference::everyShippedBlankHasItsVerbsReason()
{
    // Every verb of the shipped source that leaves forms empty beyond the
    // imperative's yo tells why in words of its own, not in those for any
    // verb: a verb given empty boxes needs its line in unused-reasons.txt.
    VerbSource source;
    QVERIFY2(source.read(QStringLiteral(VERBS_SOURCE)), qPrintable(source.errors().join(u'\n')));
    std::vector<VerbRecord> blanks;
    for (const VerbSource::Verb &line : source.verbs()) {
        const VerbRecord &record = line.record;
        const ReferenceVerb verb(record);
        bool blank = false;
        for (const Grammar::Tense t : Grammar::Tenses) {
            for (const Grammar::Person p : Grammar::Persons) {
                const bool inUse = t != Grammar::Tense::Imperative || p != Grammar::Person::FirstSingular;
                blank = blank || (inUse && verb.form(t, p).kind == ReferenceVerb::Kind::Unused);
            }
        }
        if (blank)
            blanks.push_back(record);
    }
    QVERIFY(blanks.size() >= 6); // soler, haber, llover, nevar, acontecer, ocurrir

    QString error;
    QVERIFY2(HtmlReference(blanks, {}).write(m_dir.filePath(QStringLiteral("blanks")), &error), qPrintable(error));
    const QStringList files = QDir(m_dir.filePath(QStringLiteral("blanks/verbs"))).entryList(QDir::Files);
    QCOMPARE(files.size(), qsizetype(blanks.size()));
    for (const QString &file : files) {
        const Page verb = page(QStringLiteral("blanks/verbs/") + file);
        QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
        QVERIFY2(verb.texts.contains(QStringLiteral("#note-2")), qPrintable(file));
        for (const QString &text : verb.texts)
            QVERIFY2(!text.contains(u"この動詞では"), qPrintable(file + u": "_s + text));
    }
}

void TestHtmlReference::learnersWordsOnEachTable()
{
    const Page tener = page(QStringLiteral("out/verbs/tener.html"));
    QVERIFY2(tener.error.isEmpty(), qPrintable(tener.error));
    // The textbook's name beside the drill's where it says more; every
    // table under a heading.
    QVERIFY(tener.headings.contains(u"線過去 直説法不完了過去"_s));
    QVERIFY(tener.headings.contains(u"点過去 直説法過去"_s));
    QVERIFY(tener.headings.contains(u"過去未来 直説法過去未来"_s));
    QVERIFY(tener.headings.contains(u"現在 直説法現在"_s));
    QVERIFY(tener.headings.contains(u"接続法現在"_s));
    QCOMPARE(tener.captions, Captions);

    // The imperative speaks to usted and ustedes, not to él or ellos.
    const QList<Row> imperative = tener.tables.value(u"命令法"_s);
    QCOMPARE(imperative[2].header, u"３人称 単数 usted"_s);
    QCOMPARE(imperative[5].header, u"３人称 複数 ustedes"_s);
    QCOMPARE(tener.tables.value(u"直説法現在"_s)[2].header, u"３人称 単数 él, ella, usted"_s);

    // The negative imperative: no and the subjunctive, marked as it, and
    // not typed in the drill.
    QVERIFY(tener.headings.contains(u"no ＋ 接続法現在 否定命令 練習では入力しない"_s));
    const QList<Row> negative = tener.tables.value(u"否定命令"_s);
    QCOMPARE(negative.size(), 5);
    QCOMPARE(negative[0].header, u"２人称 単数 tú"_s);
    QCOMPARE(negative[0].form, u"no tengas"_s);
    QCOMPARE(negative[0].changed, u"g"_s);
    QCOMPARE(negative[3].form, u"no tengáis"_s);
    QCOMPARE(negative[3].typed, u"no tenga'is"_s);
    const Page levantarse = page(QStringLiteral("out/verbs/levantarse.html"));
    QCOMPARE(levantarse.tables.value(u"否定命令"_s)[0].form, u"no te levantes"_s);
    QCOMPARE(levantarse.tables.value(u"否定命令"_s)[2].form, u"no nos levantemos"_s);

    // Forms Spanish accepts beside the drill's, under it, not typed.
    const Row freir = page(QStringLiteral("out/verbs/freir.html")).tables.value(u"分詞"_s)[0];
    QCOMPARE(freir.form, u"frito"_s);
    QCOMPARE(freir.other, u"freído とも言います練習では入力しない"_s);
    const Row ir = page(QStringLiteral("out/verbs/ir.html")).tables.value(u"命令法"_s)[3];
    QCOMPARE(ir.form, u"vamos"_s);
    QVERIFY2(ir.other.startsWith(u"vayamos"), qPrintable(ir.other));
    QVERIFY(tener.tables.value(u"分詞"_s)[0].other.isEmpty());

    // The drill's word is 練習 on every page.
    for (const QString &file : {u"index.html"_s, u"verbs/tener.html"_s, u"verbs/llover.html"_s}) {
        QFile html(m_dir.filePath(u"out/"_s + file));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        QVERIFY2(!text.contains(u"ドリル"), qPrintable(file));
        QVERIFY2(text.contains(u"練習"), qPrintable(file));
    }
}

void TestHtmlReference::modelsAndRelatedVerbsLinkBothWays()
{
    struct Case
    {
        const char *file;
        const char *cls;  // the paragraph
        const char *text; // what it says
    };
    const Case cases[] = {
        // Named on its line, and followed unasked.
        {"mantener.html", ".model", "tener と同じ活用です。"},
        {"cerrar.html", ".model", "pensar と同じ活用です。"},
        {"irse.html", ".model", "ir と同じ活用です。"},
        // A model lists the verbs that follow it.
        {"tener.html", ".followers", "同じ活用の動詞（1 語）：mantener"},
        {"pensar.html", ".followers", "同じ活用の動詞（2 語）：cerrar、empezar"},
        {"ir.html", ".followers", "同じ活用の動詞（1 語）：irse"},
        // A verb with and without -se.
        {"levantar.html", ".related", "-se の付いた再帰動詞：levantarse"},
        {"levantarse.html", ".related", "-se のない動詞：levantar"},
        {"irse.html", ".related", "-se のない動詞：ir"},
    };
    for (const Case &c : cases) {
        const Page verb = page(u"out/verbs/"_s + QLatin1StringView(c.file));
        QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
        QCOMPARE(verb.texts.value(QLatin1StringView(c.cls)).simplified(), QString::fromUtf8(c.text));
    }
    // The links lead to the pages.
    QFile mantener(m_dir.filePath(u"out/verbs/mantener.html"_s));
    QVERIFY(mantener.open(QIODevice::ReadOnly));
    QVERIFY(mantener.readAll().contains("<p class=\"model\"><a href=\"tener.html\" lang=\"es\">tener</a>"));
    QFile levantar(m_dir.filePath(u"out/verbs/levantar.html"_s));
    QVERIFY(levantar.open(QIODevice::ReadOnly));
    QVERIFY(levantar.readAll().contains("<a href=\"levantarse.html\" lang=\"es\">levantarse</a>"));
    // A regular verb, and a model's own page, name no model.
    for (const char *file : {"hablar.html", "tener.html", "pensar.html"})
        QVERIFY2(!page(u"out/verbs/"_s + QLatin1StringView(file)).texts.contains(u".model"_s), file);
}

void TestHtmlReference::summaryCountsEachKind_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("irregular");
    QTest::addColumn<int>("spelling");
    QTest::addColumn<QString>("summary");
    QTest::newRow("regular") << "hablar.html" << 0 << 0 << "すべて規則変化の形です。";
    // busqué, the six forms of the subjunctive, and three of them again in
    // the imperative.
    QTest::newRow("spelling only") << "buscar.html" << 0 << 10 << "音を保つためにつづりが変わる形が 10 個あります。";
    // The y in the present's four stressed forms, the subjunctive's six
    // and the imperative's four; the i become y in construyó,
    // construyeron, the six of the -ra subjunctive and construyendo.
    QTest::newRow("both") << "construir.html" << 14 << 9
                          << "規則変化と違う形（不規則）が 14 個、音を保つためにつづりが変わる形が 9 個あります。";
    // Every form but the future, the conditional, the participles and
    // sed.
    QTest::newRow("irregular only") << "ser.html" << 34 << 0 << "規則変化と違う形（不規則）が 34 個あります。";
}

void TestHtmlReference::summaryCountsEachKind()
{
    QFETCH(QString, file);
    QFETCH(int, irregular);
    QFETCH(int, spelling);
    QFETCH(QString, summary);
    const Page verb = page(u"out/verbs/"_s + file);
    QCOMPARE(verb.texts.value(u".summary"_s), summary);
    // The counts are those of the marked forms the drill asks for.
    int irregularRows = 0;
    int spellingRows = 0;
    for (const QString &caption : Captions.mid(0, 9)) {
        for (const Row &row : verb.tables.value(caption)) {
            irregularRows += int(row.rowClass == u"irregular");
            spellingRows += int(row.rowClass == u"spelling");
        }
    }
    QCOMPARE(irregularRows, irregular);
    QCOMPARE(spellingRows, spelling);
}

void TestHtmlReference::indexJumpsByInitial()
{
    // Without a script the index is the whole list: an A–Z line of links,
    // each to the heading of its letter's verbs.
    QFile file(m_dir.filePath(u"out/index.html"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList links;
    QStringList headings;
    QString *text = nullptr;
    QHash<QString, QString> targets; // id → heading
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"a"
            && xml.attributes().value(QLatin1StringView("href")).startsWith(u'#')) {
            links << xml.attributes().value(QLatin1StringView("href")).mid(1).toString();
        } else if (xml.isStartElement() && xml.name() == u"h2") {
            id = xml.attributes().value(QLatin1StringView("id")).toString();
            headings << QString();
            text = &headings.last();
        } else if (xml.isEndElement() && xml.name() == u"h2") {
            targets.insert(id, *text);
            text = nullptr;
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(
        headings,
        (QStringList{"<", "A", "B", "C", "E", "F", "G", "H", "I", "J", "L", "M", "O", "P", "Q", "R", "S", "T", "V"}));
    QCOMPARE(links.size(), headings.size());
    for (qsizetype i = 0; i < links.size(); ++i)
        QCOMPARE(targets.value(links[i]), headings[i]);
}

void TestHtmlReference::foldMakesTypedFormsAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("spelt") << "tenía"
                           << "tenia";
    QTest::newRow("typed") << "teni'a"
                           << "tenia";
    QTest::newRow("capitals and accents") << "TENÍA"
                                          << "tenia";
    QTest::newRow("full-width") << "ｔｅｎｉ’ａ"
                                << "teni’a"; // a typographic apostrophe is no drill mark
    QTest::newRow("full-width plain") << "ＴＥＮＩＡ"
                                      << "tenia";
    QTest::newRow("ñ typed") << "ensen~ar"
                             << "ensenar";
    QTest::newRow("ñ spelt") << "enseñar"
                             << "ensenar";
    QTest::newRow("ü typed") << "averigu:e'"
                             << "averigue";
    QTest::newRow("spaces") << "  me   levanto "
                            << "me levanto";
    QTest::newRow("full-width space") << "me　levanto"
                                      << "me levanto";
    QTest::newRow("katakana") << "タベル"
                              << "たべる";
    QTest::newRow("voiced katakana") << "ハナス ガ"
                                     << "はなす が";
    QTest::newRow("half-width katakana") << "ｵｷﾙ"
                                         << "おきる";
    QTest::newRow("kanji stays") << "食べる"
                                 << "食べる";
}

void TestHtmlReference::foldMakesTypedFormsAlike()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FormIndex::fold(text), folded);
}

// The object a data script of the reference defines as name.
QJsonObject TestHtmlReference::scriptObject(const QString &file, const QByteArray &name) const
{
    QFile script(m_dir.filePath(file));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = script.readAll();
    const QByteArray start = "const " + name + " = ";
    text = text.mid(text.indexOf(start) + start.size());
    text.chop(text.size() - text.lastIndexOf(';'));
    return QJsonDocument::fromJson(text).object();
}

QJsonObject TestHtmlReference::formIndex() const
{
    return scriptObject(u"out/forms.js"_s, "formIndex");
}

void TestHtmlReference::formIndexFindsEveryForm_data()
{
    QTest::addColumn<QString>("key");
    // "infinitive|label|form as spelt", some of them, with " (bare)" for a
    // form found without its pronoun.
    QTest::addColumn<QStringList>("hits");
    QTest::newRow("present") << "tengo" << QStringList{"tener|直説法現在 １人称 単数|tengo"};
    QTest::newRow("accent dropped") << "tenia"
                                    << QStringList{"tener|直説法不完了過去 １人称 単数|tenía",
                                                   "tener|直説法不完了過去 ３人称 単数|tenía"};
    QTest::newRow("two verbs") << "fui"
                               << QStringList{"ser|直説法過去 １人称 単数|fui", "ir|直説法過去 １人称 単数|fui"};
    QTest::newRow("with its pronoun") << "me levanto" << QStringList{"levantarse|直説法現在 １人称 単数|me levanto"};
    QTest::newRow("without its pronoun") << "levanto"
                                         << QStringList{"levantar|直説法現在 １人称 単数|levanto",
                                                        "levantarse|直説法現在 １人称 単数|levanto (bare)"};
    QTest::newRow("enclitic") << "levantate" << QStringList{"levantarse|命令法 ２人称 単数|levántate"};
    QTest::newRow("idos") << "idos" << QStringList{"irse|命令法 ２人称 複数|idos"};
    QTest::newRow("participle") << "satisfecho" << QStringList{"satisfacer|過去分詞|satisfecho"};
    QTest::newRow("gerund") << "oyendo" << QStringList{"oír|現在分詞|oyendo"};
    QTest::newRow("ñ") << "rinendo" << QStringList{"reñir|現在分詞|riñendo"};
    QTest::newRow("not asked in the drill") << "freido" << QStringList{"freír|過去分詞（練習では入力しない）|freído"};
    QTest::newRow("-se subjunctive") << "tuviesemos"
                                     << QStringList{
                                            "tener|接続法過去 -se 形 １人称 複数（練習では入力しない）|tuviésemos"};
    QTest::newRow("-se subjunctive, pronominal")
        << "me levantase" << QStringList{"levantarse|接続法過去 -se 形 １人称 単数（練習では入力しない）|me levantase"};
}

void TestHtmlReference::formIndexFindsEveryForm()
{
    QFETCH(QString, key);
    QFETCH(QStringList, hits);
    const QJsonObject index = formIndex();
    const QJsonArray verbs = index.value(u"verbs"_s).toArray();
    const QJsonArray labels = index.value(u"labels"_s).toArray();
    const QStringList keys = index.value(u"keys"_s).toString().split(u'\n');
    const QStringList lines = index.value(u"hits"_s).toString().split(u'\n');
    QCOMPARE(keys.size(), lines.size());
    // Sorted and each once, for the page's bisection.
    for (qsizetype i = 1; i < keys.size(); ++i)
        QVERIFY2(keys[i - 1] < keys[i], qPrintable(keys[i]));

    const qsizetype at = keys.indexOf(key);
    QVERIFY2(at >= 0, qPrintable(key));
    QStringList found;
    for (const QString &hit : lines[at].split(u'|')) {
        // "verb.label", or "verb:label" for a form found without its pronoun.
        QString place = hit.section(u'=', 0, 0);
        const bool bare = place.contains(u':');
        place.replace(u':', u'.');
        const QString spelt = hit.contains(u'=') ? hit.section(u'=', 1) : key;
        // A label is its tense, person, number and what follows them.
        const QJsonArray parts = labels[place.section(u'.', 1).toInt()].toArray();
        QStringList words;
        for (int i = 0; i < 3; ++i)
            words << parts[i].toString();
        words.removeAll(QString());
        found << verbs[place.section(u'.', 0, 0).toInt()].toArray()[0].toString() + u'|' + words.join(u' ')
                + parts[3].toString() + u'|' + spelt + (bare ? u" (bare)"_s : QString());
    }
    for (const QString &hit : hits)
        QVERIFY2(found.contains(hit), qPrintable(found.join(u", "_s)));
}

void TestHtmlReference::readingsComeFromMecab()
{
    // The index's verbs carry their gloss and its reading, folded.
    const QJsonArray verbs = formIndex().value(u"verbs"_s).toArray();
    const auto meaning = [&verbs](const QString &infinitive) {
        for (const QJsonValue &verb : verbs) {
            if (verb.toArray()[0].toString() == infinitive)
                return verb.toArray()[4].toVariant().toStringList();
        }
        return QStringList();
    };
    // Each meaning and each reading a key of its own.
    QCOMPARE(meaning(u"tener"_s), (QStringList{u"持つ"_s, u"もつ"_s}));
    QCOMPARE(meaning(u"levantarse"_s), (QStringList{u"起きる"_s, u"おきる"_s}));
    QCOMPARE(meaning(u"hablar"_s), QStringList{u"話す"_s}); // no reading given

    // The readings of real glosses, from the analyser the build runs.
    QString warning;
    const QHash<QString, QString> readings =
        GlossReadings::read({u"食べる"_s, u"起きる"_s, u"話す"_s, u"取り組む"_s, u"なでる"_s}, &warning);
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(readings.value(u"食べる"_s), u"たべる"_s);
    QCOMPARE(readings.value(u"起きる"_s), u"おきる"_s);
    QCOMPARE(readings.value(u"話す"_s), u"はなす"_s);
    QCOMPARE(readings.value(u"取り組む"_s), u"とりくむ"_s);
    QVERIFY(!readings.contains(u"なでる"_s)); // already kana
}

void TestHtmlReference::everySenseIsShownAndSearched()
{
    // The table holds the list's gloss; the page and the index show every
    // sense, and the search knows each with its reading.
    const Page verb = page(QStringLiteral("out/verbs/pensar.html"));
    QVERIFY2(verb.error.isEmpty(), qPrintable(verb.error));
    QCOMPARE(verb.texts.value(QStringLiteral("h1")).simplified(), u"pensar 思う・考える・…するつもりだ"_s);
    const QJsonArray verbs = formIndex().value(u"verbs"_s).toArray();
    const auto found = std::find_if(verbs.begin(), verbs.end(),
                                    [](const QJsonValue &v) { return v.toArray()[0].toString() == u"pensar"; });
    QVERIFY(found != verbs.end());
    const QString meaning = found->toArray()[4].toVariant().toStringList().join(u' ');
    for (const QString &word : {u"思う"_s, u"おもう"_s, u"考える"_s, u"かんがえる"_s, u"…するつもりだ"_s})
        QVERIFY2(meaning.contains(FormIndex::fold(word)), qPrintable(meaning + u" lacks "_s + word));
}

void TestHtmlReference::everyLevelSenseReadsAsADictionary()
{
    // Every sense of a level 1 or 2 verb reads as the checked list says:
    // a sense added without its reading there, or one MeCab misreads
    // (過ぎる as よぎる), is named.
    QFile file(QStringLiteral(GLOSS_READINGS));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> checked;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && line.contains(u'\t'))
            checked.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    }
    VerbSource source;
    QVERIFY2(source.read(QStringLiteral(VERBS_SOURCE)), qPrintable(source.errors().join(u'\n')));
    QStringList senses;
    for (const VerbSource::Verb &verb : source.verbs()) {
        if (verb.level == 1 || verb.level == 2)
            senses << VerbLine::senses(verb.gloss);
    }
    senses.removeDuplicates();
    QVERIFY(senses.size() > 500);
    QString warning;
    const QHash<QString, QString> readings = GlossReadings::read(senses, &warning);
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QStringList wrong;
    for (const QString &sense : std::as_const(senses)) {
        const QString reading = readings.value(sense, sense);
        if (!checked.contains(sense))
            wrong << sense + u": not in the checked list (MeCab reads "_s + reading + u')';
        else if (reading != checked.value(sense))
            wrong << sense + u": "_s + reading + u", not "_s + checked.value(sense);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestHtmlReference::worksheetHoldsEveryFormAsItsPageShowsIt()
{
    // Every cell of every verb, read back beside the verb's page: the same
    // form, the same marked letters and kind, the same other form that
    // Spanish accepts; empty where the page says the form is not in use.
    const QJsonObject data = scriptObject(u"out/worksheet-data.js"_s, "worksheetData");
    const QJsonArray verbs = data.value(u"verbs"_s).toArray();
    const QJsonArray indexVerbs = formIndex().value(u"verbs"_s).toArray();
    QCOMPARE(verbs.size(), 31);
    QCOMPARE(verbs.size(), indexVerbs.size());
    // The data holds the tenses in the record's order, the page in the
    // textbook's.
    QHash<QString, int> levels;
    for (qsizetype v = 0; v < verbs.size(); ++v) {
        const QJsonObject verb = verbs[v].toObject();
        const QString infinitive = verb.value(u"infinitive"_s).toString();
        // In the index's order, so that a hit of the search is its verb.
        QCOMPARE(infinitive, indexVerbs[v].toArray()[0].toString());
        QCOMPARE(verb.value(u"file"_s).toString(), indexVerbs[v].toArray()[1].toString());
        QCOMPARE(verb.value(u"gloss"_s).toString(), indexVerbs[v].toArray()[2].toString());
        levels.insert(infinitive, verb.value(u"level"_s).toInt());
        const Page shown = page(u"out/"_s + verb.value(u"file"_s).toString());
        const QJsonArray tenses = verb.value(u"forms"_s).toArray();
        QCOMPARE(tenses.size(), Grammar::TenseList.size());
        for (qsizetype t = 0; t < Grammar::TenseList.size(); ++t) {
            const QList<Row> rows = shown.tables.value(Grammar::TenseList[t]);
            const QJsonArray cells = tenses[t].toArray();
            QCOMPARE(cells.size(), rows.size());
            for (qsizetype p = 0; p < rows.size(); ++p) {
                const QString where = infinitive + u' ' + Grammar::TenseList[t] + u' ' + Persons[p];
                const Row &row = rows[p];
                const QJsonValue cell = cells[p];
                if (cell.isString()) {
                    QVERIFY2(row.rowClass == (cell.toString().isEmpty() ? u"unused" : u"regular"), qPrintable(where));
                    QVERIFY2(row.form == cell.toString() && row.other.isEmpty(), qPrintable(where));
                    continue;
                }
                const QJsonArray parts = cell.toArray();
                QVERIFY2(row.form == parts[0].toString() + parts[1].toString() + parts[2].toString(),
                         qPrintable(where));
                // The sheet's key marks the irregular letters; a spelling
                // change inside an irregular form (the c of empiece) is
                // marked on the page alone, after them.
                QVERIFY2(row.changed.startsWith(parts[1].toString()), qPrintable(where));
                QVERIFY2(row.rowClass == parts[3].toString(), qPrintable(where));
                QVERIFY2(parts[1].toString().isEmpty() || row.mark == parts[3].toString(), qPrintable(where));
                QVERIFY2(parts.size() > 4 ? row.other.startsWith(parts[4].toString()) : row.other.isEmpty(),
                         qPrintable(where));
            }
        }
    }
    QCOMPARE(levels.value(u"tener"_s), 1);
    QCOMPARE(levels.value(u"ser"_s), 1);
    QCOMPARE(levels.value(u"ir"_s), 2);
    QCOMPARE(levels.value(u"hablar"_s), 0);

    // The tenses by their captions and textbook names, and the rows'
    // pronouns, as the pages word them.
    const QJsonArray tenses = data.value(u"tenses"_s).toArray();
    QCOMPARE(tenses.size(), Grammar::TenseList.size());
    for (qsizetype t = 0; t < Grammar::TenseList.size(); ++t)
        QCOMPARE(tenses[t].toObject().value(u"caption"_s).toString(), Grammar::TenseList[t]);
    QCOMPARE(tenses[1].toObject().value(u"textbook"_s).toString(), u"線過去（不完了過去）"_s);
    QCOMPARE(tenses[0].toObject().value(u"textbook"_s).toString(), QString()); // 直説法現在 says it
    QCOMPARE(tenses[7].toObject().value(u"pronouns"_s).toArray(),
             QJsonArray({u"yo"_s, u"tú"_s, u"usted"_s, u"nosotros"_s, u"vosotros"_s, u"ustedes"_s}));
    QCOMPARE(data.value(u"persons"_s).toArray()[4].toString(), Persons[4]);
    QCOMPARE(data.value(u"vosotros"_s).toInt(), 4);
}

void TestHtmlReference::meaningsAreKeysOfTheirOwn()
{
    // Each meaning and its reading found on its own, so that たいほする
    // is a meaning itself, not a part of 「とめる たいほする」; the level
    // ranks the verb among those found alike, no level last.
    FormIndex index;
    index.addVerb(u"detener"_s, u"verbs/detener.html"_s, u"止める・逮捕する"_s,
                  {{u"止める"_s, u"トメル"_s}, {u"逮捕する"_s, u"たいほする"_s}, {u"止める"_s, QString()}}, 2);
    index.addVerb(u"arrestar"_s, u"verbs/arrestar.html"_s, u"逮捕する"_s, {{u"逮捕する"_s, u"たいほする"_s}}, 0);
    QByteArray script = index.script().toUtf8();
    script = script.mid(script.indexOf('{'));
    script.chop(script.size() - script.lastIndexOf('}') - 1);
    const QJsonArray verbs = QJsonDocument::fromJson(script).object().value(u"verbs"_s).toArray();
    QCOMPARE(verbs.size(), 2);
    QCOMPARE(verbs[0].toArray()[4].toVariant().toStringList(),
             (QStringList{u"止める"_s, u"とめる"_s, u"逮捕する"_s, u"たいほする"_s}));
    QCOMPARE(verbs[0].toArray()[5].toInt(), 2);
    QCOMPARE(verbs[1].toArray()[5].toInt(), 3);
}

void TestHtmlReference::tableTextStaysText()
{
    // The page parses as XML, so nothing of the infinitive became markup,
    // and the heading reads as the table has it.
    const Page markup = page(QStringLiteral("out/verbs/_b_hablar__b_.html"));
    QVERIFY2(markup.error.isEmpty(), qPrintable(markup.error));
    QCOMPARE(markup.texts.value(QStringLiteral("h1")).simplified(), u"<b>hablar</b> &amp;"_s);
    QCOMPARE(markup.tables.value(Captions[1]).value(0).form, u"hablo"_s);
}

void TestHtmlReference::filesForTheBrowser()
{
    // The style sheet and the script beside the index, named by relative
    // addresses only: the pages open from the disk with nothing fetched.
    for (const char *name : {"style.css", "search.js", "worksheet.html", "worksheet.css", "worksheet.js"})
        QVERIFY(QFileInfo(m_dir.filePath(u"out/"_s + QLatin1StringView(name))).size() > 0);
    for (const QString &file : {QStringLiteral("out/index.html"), QStringLiteral("out/verbs/hablar.html"),
                                QStringLiteral("out/worksheet.html")}) {
        QFile page(m_dir.filePath(file));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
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
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             HtmlTemplate(QStringLiteral("notes.html")).setText(u"items"_s, u"<li/>"_s).toString());
    QCOMPARE(HtmlTemplate(QStringLiteral("note.html"))
                 .setText(u"id"_s, u"n\"1"_s)
                 .setText(u"reason"_s, u"<a>"_s)
                 .toString()
                 .trimmed(),
             u"<li id=\"n&quot;1\">&lt;a&gt;</li>"_s);
}

QTEST_GUILESS_MAIN(TestHtmlReference)
#include "test_html_reference.moc"
