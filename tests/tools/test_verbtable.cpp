/*
 * Drives the verbtable command-line tool as a child process and checks its exit status, its
 * Japanese messages on standard output and standard error, and the bytes of the tables it writes.
 * Each test function gets a fresh temporary folder from init, writes a verb source, lesson list or
 * damaged table there with writeFile, runs the tool through verbtable(), and reads back what it
 * wrote. Most tests chain the tool's commands: build turns a source into a table whose size is a
 * whole number of VerbRecord::Size records, dump prints each record as one tab-separated line,
 * check validates a table, and html writes a reference folder. Tests that look forms up need the
 * Spanish hunspell dictionary and fail without it.
 */
#include "words/verb_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run of the tool. exitCode keeps -1 when the process did not finish normally, and
// no test expects -1, so a hung or crashed tool fails whatever status the test compares with.
struct Run
{
    int exitCode = -1;
    // Whole standard output, decoded as UTF-8 once the process has ended; the tool's messages are
    // Japanese, so a Latin-1 decoding would garble every comparison.
    QString out;
    QString err;
};

// Starts the binary that VERBTABLE_PATH names with the given arguments and waits for it. The
// environment defaults to a copy of the test's own, so a caller can hide programs from the tool by
// changing PATH in its copy, as htmlWritesTheReference does to take MeCab away.
Run verbtable(const QStringList &arguments,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VERBTABLE_PATH), arguments);
    Run run;
    // waitForFinished counts milliseconds, so each run gets one minute; on a timeout or a crash
    // the run is returned untouched, with exitCode -1 and both texts empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Truncates any earlier content, so rewriting a source between builds leaves nothing of the old
// one. Returns true only when the file opened and every byte was written. A string literal passed
// here converts to QByteArray only up to its first NUL, which is why the row that needs a NUL
// builds its QByteArray with an explicit length.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same; callers that need the file check that the result is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Forms that the Spanish dictionary does not know: two given by hand, one
// of a pronominal verb, looked up without its pronoun; levantarse has
// imperatives with the pronoun (levántate, levantaos) that it knows
// without.
const char UnknownFormsSource[] = "hablar 話す 6.2=hablió 6.5=hablieron\n"
                                  "levantarse 起きる\n"
                                  "quejarse 不平を言う 6.5=quejieron\n";

// Right forms that the dictionary lacks, such as reíd and solió.
const QString ShippedExceptions = QStringLiteral(SHIPPED_EXCEPTIONS);

// The checks that look forms up fail without the dictionary rather than
// pass having looked nothing up.
const char NoDictionary[] = "no Spanish dictionary in /usr/share/hunspell: install hunspell-es";

// Looks only for es_ES.dic under /usr/share/hunspell, the folder that NoDictionary names.
// withoutDictionaryTheRestIsChecked does not use it: it points the tool at a folder with no
// dictionary through --dictionary instead.
bool hasDictionary()
{
    return QFileInfo::exists(QStringLiteral("/usr/share/hunspell/es_ES.dic"));
}

// A small source with what the format allows: comments, blank lines, a
// model, an override, ñ, accents and a gloss too long to show.
const char SmallSource[] = R"(# a comment
abrir 開ける pp=abierto

enseñar 教える   # ñ is written n~
hablar 話す
reír 笑う reír
satisfacer 満足させるための動詞 satisfacer
)";

} // namespace

// Each private slot is a Qt Test function run in declaration order; a slot ending in _data fills
// the rows that the slot of the same name without the suffix then runs once per row, reading them
// with QFETCH.
class TestVerbtableTool : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buildThenDump();
    void dumpShowsAccentsOnRequest();
    void formsNotInUseAreEmpty();
    void pronominalVerbsSortAfterTheirBase();
    void buildTakesLevelsOrALesson();
    void htmlGivesTheWorksheetTheLevels();
    void buildRefusesBadChoices();
    void checkFindsBrokenTables_data();
    void checkFindsBrokenTables();
    void buildRefusesBadSources_data();
    void buildRefusesBadSources();
    void buildWritesNothingWhereItCannot();
    void htmlWritesTheReference();
    void htmlRefusesABrokenTable();
    void wrongUsageIsRefused_data();
    void wrongUsageIsRefused();
    void helpIsNoMistake();
    void shippedTableIsSoundAndLarge();
    void shippedFirstLevelHoldsTheCommonVerbs();
    void shippedGlossesAreSharedOnlyBySynonyms();
    void unknownFormsAreReported();
    void bareLinesFollowTheLexicon();
    void theDictionaryFindsTheModel_data();
    void theDictionaryFindsTheModel();
    void aNamedModelIsObeyed();
    void aModelsOwnVerbIsThatModel_data();
    void aModelsOwnVerbIsThatModel();
    void sensesBeyondTheListStayOutOfTheTable();
    void everyExampleOfTheGuideBuilds();
    void exceptionsAcceptTheirFormsOnly();
    void exceptionsNeedTheirShapeAndReason_data();
    void exceptionsNeedTheirShapeAndReason();
    void withoutDictionaryTheRestIsChecked();
    void aTeachersSessionIsToldEveryLine();

private:
    // Joins a name onto the current test's temporary folder; meaningful only after init has
    // created m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The table built from SmallSource.
    QByteArray smallTable();

    // Owned here and replaced by init before each test function; replacing it destroys the
    // previous QTemporaryDir, which by default removes its folder and everything the tool wrote
    // there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVerbtableTool::init()
{
    // A fresh folder per test keeps files such as dictionary-exceptions.txt or verbs.txt, which
    // the tool picks up when they sit beside a source or table, from leaking into the next test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Builds SmallSource into esp_verb.dat in the current folder and returns the table's bytes, or an
// empty array when the source could not be written or the build wrote nothing.
QByteArray TestVerbtableTool::smallTable()
{
    if (!writeFile(path("verbs.txt"), SmallSource))
        return {};
    const Run run = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    // QVERIFY and QCOMPARE return from the enclosing function and so cannot be used in a function
    // returning QByteArray; a failed build is only warned about here, and callers catch it by
    // checking the size or emptiness of what is returned.
    if (run.exitCode != 0)
        qWarning() << run.err;
    return readFile(path("esp_verb.dat"));
}

// Builds the five verbs of SmallSource, dumps them, and checks the record count, the field count
// of every line, one whole record, the effect of a participle override, the ñ and accent
// spellings, the shortening of a gloss too long to fit, and that the table passes check.
void TestVerbtableTool::buildThenDump()
{
    const QByteArray table = smallTable();
    // Five verb lines in SmallSource give five records; comments and the blank line give none.
    QCOMPARE(table.size(), 5 * VerbRecord::Size);

    const Run dump = verbtable({"dump", path("esp_verb.dat")});
    QCOMPARE(dump.exitCode, 0);
    // Skipping empty parts drops the empty string after the final newline, so there is one entry
    // per record.
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    // Every line has VerbRecord::FieldCount fields, empty ones included. The hablar list below has
    // 53: the infinitive with its gloss, two participles, two empty fields, then eight tenses of
    // six persons each.
    for (const QString &line : lines)
        QCOMPARE(line.split(u'\t').size(), VerbRecord::FieldCount);

    // One record in full, every field in the table's order and spelling.
    // clang-format off
    const QStringList hablar = {
        "hablar 話す", "hablado", "hablando", "", "",
        "hablo", "hablas", "habla", "hablamos", "habla'is", "hablan",
        "hablaba", "hablabas", "hablaba", "habla'bamos", "hablabais", "hablaban",
        "hablare'", "hablara's", "hablara'", "hablaremos", "hablare'is", "hablara'n",
        "hable", "hables", "hable", "hablemos", "hable'is", "hablen",
        "hablara", "hablaras", "hablara", "habla'ramos", "hablarais", "hablaran",
        "hablari'a", "hablari'as", "hablari'a", "hablari'amos", "hablari'ais", "hablari'an",
        "hable'", "hablaste", "hablo'", "hablamos", "hablasteis", "hablaron",
        "", "habla", "hable", "hablemos", "hablad", "hablen",
    };
    // clang-format on
    QCOMPARE(lines[2].split(u'\t'), hablar);

    // Records follow the source's order: abrir 0, enseñar 1, hablar 2, reír 3, satisfacer 4.
    // Without --accents the dump writes ñ as n~ and an accented vowel as the vowel followed by an
    // apostrophe.
    const QStringList abrir = lines[0].split(u'\t');
    QCOMPARE(abrir[VerbRecord::Infinitive], "abrir 開ける");
    QCOMPARE(abrir[VerbRecord::PastParticiple], "abierto"); // the override
    const QStringList ensenar = lines[1].split(u'\t');
    QCOMPARE(ensenar[VerbRecord::Infinitive], "ensen~ar 教える");
    // One form can carry both marks: n~ for ñ and an apostrophe after the accented e.
    QCOMPARE(ensenar[VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::FirstSingular)], "ensen~e'");
    const QStringList reir = lines[3].split(u'\t');
    QCOMPARE(reir[VerbRecord::Infinitive], "rei'r 笑う");
    // The preterite rio carries no mark while the present ri'o marks its í, so each field is
    // printed exactly as the record holds it.
    QCOMPARE(reir[VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::ThirdSingular)], "rio");
    QCOMPARE(reir[VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular)], "ri'o");
    // "satisfacer 満足させるための動詞" would not fit in 20 bytes.
    QCOMPARE(lines[4].split(u'\t')[VerbRecord::Infinitive], "satisfacer");

    // The record's bytes are the fields, space-padded, gloss in code page 932.
    QCOMPARE(table.mid(2 * VerbRecord::Size, 20), QByteArray("hablar \x98\x62\x82\xb7         "));
    // reír is in the table, and its right forms that the dictionary lacks are accepted only
    // through the shipped exceptions list.
    const Run check = verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 0);
}

// The same table dumped with --accents: n~ comes back as ñ and a vowel followed by an apostrophe
// as the accented vowel, in glosses' infinitives and in forms alike.
void TestVerbtableTool::dumpShowsAccentsOnRequest()
{
    QVERIFY(!smallTable().isEmpty());
    const Run dump = verbtable({"dump", "--accents", path("esp_verb.dat")});
    QCOMPARE(dump.exitCode, 0);
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines[1].split(u'\t').mid(0, 3), QStringList({"enseñar 教える", "enseñado", "enseñando"}));
    QCOMPARE(lines[1].split(u'\t')[VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::ThirdSingular)],
             "enseñó");
    QCOMPARE(lines[3].split(u'\t')[VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstPlural)],
             "reímos");
}

// Forms that Spanish does not use are empty fields, which the check
// accepts as a whole tense or a whole person, and nowhere else.
void TestVerbtableTool::formsNotInUseAreEmpty()
{
    // persons=2,5 keeps only the third persons, singular and plural, and a bare tense number with
    // - switches a whole tense off. The tense numbers follow the dump's order, so 2 is the future,
    // 5 the conditional and 7 the imperative, as the checks on soler below confirm.
    QVERIFY(writeFile(path("verbs.txt"),
                      "acontecer 起こる conocer persons=2,5 7=-\n"
                      "haber ある haber 7=-\n"
                      "soler 常とする mover 2=- 5=- 7=-\n"));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    const Run dump = verbtable({"dump", "--accents", path("esp_verb.dat")});
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    using enum Grammar::Tense;
    // Takes the six fields of one tense, from its first-person-singular field onward, for one
    // record of the dump.
    const auto forms = [&lines](int verb, Grammar::Tense tense) {
        return lines[verb].split(u'\t').mid(VerbRecord::formField(tense, Grammar::Person::FirstSingular),
                                            Grammar::PersonCount);
    };
    QCOMPARE(forms(0, Present), QStringList({"", "", "acontece", "", "", "acontecen"}));
    QCOMPARE(forms(0, PresentSubjunctive), QStringList({"", "", "acontezca", "", "", "acontezcan"}));
    // acontecer's imperative is switched off by 7=- on top of persons=2,5, so even its third
    // persons are empty.
    QCOMPARE(forms(0, Imperative), QStringList({"", "", "", "", "", ""}));
    // persons= limits only the conjugated forms; both participles stay.
    QCOMPARE(lines[0].split(u'\t').mid(1, 2), QStringList({"acontecido", "aconteciendo"}));
    QCOMPARE(forms(1, Future), QStringList({"habré", "habrás", "habrá", "habremos", "habréis", "habrán"}));
    QCOMPARE(forms(1, Imperative), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(forms(2, Present), QStringList({"suelo", "sueles", "suele", "solemos", "soléis", "suelen"}));
    for (const Grammar::Tense tense : {Future, Conditional, Imperative})
        QCOMPARE(forms(2, tense), QStringList({"", "", "", "", "", ""}));
    // soler follows mover, yet its preterite is the regular solió, which the shipped exceptions
    // list as a right form that the dictionary lacks.
    QCOMPARE(forms(2, Preterite)[2], "solió");

    const Run check = verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")});
    // The check accepts whole empty tenses and whole empty persons, so this table with three kinds
    // of unused forms passes.
    QVERIFY2(check.exitCode == 0, qPrintable(check.err));
}

// A pronominal verb sorts as its base verb, right after it when both are
// there; its forms carry the pronoun, its overrides are the base verb's.
void TestVerbtableTool::pronominalVerbsSortAfterTheirBase()
{
    // Alphabetically irritar comes before irse, since r sorts before s, but irse sorts as its base
    // ir and so must stand right after it. romperse has no base line here and takes its own
    // pp=roto.
    QVERIFY(writeFile(path("verbs.txt"),
                      "ir 行く ir\n"
                      "irse 立ち去る ir\n"
                      "irritar 苛立たせる\n"
                      "quedar 残る\n"
                      "quejarse 不平を言う\n"
                      "romperse 壊れる pp=roto\n"));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    const Run dump = verbtable({"dump", path("esp_verb.dat")});
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    const QStringList irse = lines[1].split(u'\t');
    // The gerund carries the pronoun attached to it, with an accent added, while the conjugated
    // forms put it in front.
    QCOMPARE(irse.mid(0, 3), QStringList({"irse 立ち去る", "ido", "ye'ndose"}));
    QCOMPARE(irse.mid(VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), 6),
             QStringList({"me voy", "te vas", "se va", "nos vamos", "os vais", "se van"}));
    // The imperative's first singular stays empty as for any verb, and the other persons take the
    // pronoun attached.
    QCOMPARE(irse.mid(VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::FirstSingular), 6),
             QStringList({"", "vete", "va'yase", "va'monos", "idos", "va'yanse"}));
    const QStringList romperse = lines[5].split(u'\t');
    QCOMPARE(romperse[VerbRecord::PastParticiple], "roto");
    QCOMPARE(romperse[VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::SecondPlural)],
             "os rompisteis");
    // No --exceptions here: every form of these six verbs passes the dictionary check on its own.
    QCOMPARE(verbtable({"check", path("esp_verb.dat")}).exitCode, 0);
}

// A source with levels: two verbs of the first, one of the second, and two
// of none, one of which has a form that the dictionary does not know.
const char LevelsSource[] = "abrir 開ける pp=abierto level=2\n"
                            "comer 食べる\n"
                            "hablar 話す 6.2=hablió\n"
                            "levantarse 起きる level=1\n"
                            "reír 笑う reír level=1\n";

// --level N takes the verbs of levels 1 to N, --verbs those a lesson's list
// names; both keep the order of the source and look up only what they take.
void TestVerbtableTool::buildTakesLevelsOrALesson()
{
    // LevelsSource gives levantarse and reír level 1, abrir level 2, and comer and hablar no
    // level.
    QVERIFY(writeFile(path("verbs.txt"), LevelsSource));
    // The lesson list allows # comments, blank lines and several verbs on one line, and names
    // verbs in the dump's spelling, rei'r for reír.
    QVERIFY(writeFile(path("lesson.txt"), "# lección 3: rei'r is reír\nrei'r comer\n\nabrir  # and one more\n"));
    const struct
    {
        QStringList choice;
        QStringList verbs;
    } cases[] = {
        {{"--level", "1"}, {"levantarse 起きる", "rei'r 笑う"}},
        {{"--level", "2"}, {"abrir 開ける", "levantarse 起きる", "rei'r 笑う"}},
        {{"--verbs", path("lesson.txt")}, {"abrir 開ける", "comer 食べる", "rei'r 笑う"}},
    };
    // For each choice, builds, reads the first field of every dumped line, and runs the check,
    // overwriting the same table each time.
    for (const auto &[choice, verbs] : cases) {
        const Run build = verbtable(QStringList{"build", path("verbs.txt"), "-o", path("esp_verb.dat")} + choice);
        QVERIFY2(build.exitCode == 0, qPrintable(build.err));
        // Standard output starts with the table's path and the number of verbs written, so the
        // count must match the verbs the choice takes: 2, 3 and 3.
        QVERIFY2(build.out.startsWith(path("esp_verb.dat") + QStringLiteral(": %1 語を書きました（").arg(verbs.size())),
                 qPrintable(build.out));
        // hablar's hand-given hablió would draw a warning once looked up; no choice here takes
        // hablar, so its forms are never looked up.
        QVERIFY2(!build.err.contains(u"hablió"), qPrintable(build.err));
        QStringList listed;
        for (const QString &line : verbtable({"dump", path("esp_verb.dat")}).out.split(u'\n', Qt::SkipEmptyParts))
            listed << line.section(u'\t', 0, 0);
        QCOMPARE(listed, verbs);
        QCOMPARE(verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")}).exitCode, 0);
    }
    // Without a choice, every verb.
    const Run all = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    // With no --level and no --verbs, all five lines of LevelsSource are written.
    QVERIFY2(all.out.contains(u"5 語を書きました"), qPrintable(all.out));
}

// The reference of a lesson's table, made with its source, gives the
// worksheet each verb's level from its line; without the source, none.
void TestVerbtableTool::htmlGivesTheWorksheetTheLevels()
{
    // The lesson table holds abrir, comer and reír, written in source order whatever the list's
    // order.
    QVERIFY(writeFile(path("verbs.txt"), LevelsSource));
    QVERIFY(writeFile(path("lesson.txt"), "rei'r comer abrir\n"));
    QCOMPARE(
        verbtable({"build", "--verbs", path("lesson.txt"), path("verbs.txt"), "-o", path("esp_verb.dat")}).exitCode, 0);
    // The same table's reference written twice, once reading the levels from the source and once
    // without it.
    for (const bool withSource : {true, false}) {
        const QStringList source = withSource ? QStringList{"--source", path("verbs.txt")} : QStringList();
        const Run run = verbtable(QStringList{"html"} + source + QStringList{path("esp_verb.dat"), "-o", path("ref")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString data = QString::fromUtf8(readFile(path("ref/worksheet-data.js")));
        // The keys of each verb come in alphabetical order.
        const QStringList levels = withSource ? QStringList{"2", "0", "1"} : QStringList{"0", "0", "0"};
        const QStringList verbs = {"abrir", "comer", "reír"};
        for (qsizetype i = 0; i < verbs.size(); ++i) {
            const QString entry = QStringLiteral("\"infinitive\":\"%1\",\"level\":%2").arg(verbs[i], levels[i]);
            QVERIFY2(data.contains(entry), qPrintable(entry));
        }
    }
}

// A lesson's list naming a verb that the source lacks, or levels that hold
// no verb, are refused with the line, and no table is written.
void TestVerbtableTool::buildRefusesBadChoices()
{
    QVERIFY(writeFile(path("verbs.txt"), LevelsSource));
    // hablr on the list's second line names no verb of the source, so the error carries :2:; comer
    // on the first line is found.
    QVERIFY(writeFile(path("lesson.txt"), "comer\nhablr levantarse\n"));
    QVERIFY(writeFile(path("empty.txt"), "# nothing yet\n"));
    // A source with verbs but no level= lines, so --level 3, which takes levels 1 to 3, finds no
    // verb.
    QVERIFY(writeFile(path("nolevels.txt"), "comer 食べる\nhablar 話す\n"));
    const struct
    {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{path("verbs.txt"), "--verbs", path("lesson.txt")},
         path("lesson.txt") + ":2: 「hablr」は元データ " + path("verbs.txt") + " にない動詞です"},
        {{path("verbs.txt"), "--verbs", path("empty.txt")}, path("empty.txt") + ": 動詞の行が 1 つもありません"},
        {{path("verbs.txt"), "--verbs", path("missing.txt")}, path("missing.txt") + ": 読めません"},
        {{path("nolevels.txt"), "--level", "3"},
         path("nolevels.txt") + ": レベル 1〜3 の動詞がありません。元データの行に level=1〜3 を書いてください"},
    };
    // Every case exits with 1, names its fault, ends standard error with the refusal for the
    // table, and leaves no table behind.
    for (const auto &[arguments, error] : cases) {
        const Run run = verbtable(QStringList{"build", "-o", path("esp_verb.dat")} + arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY2(run.err.endsWith(path("esp_verb.dat") + ": 問題があるため表は書きませんでした\n"),
                 qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(path("esp_verb.dat")));
    }
}

// Rows of one damaged table each, made from the SmallSource table, with the problem the check must
// name for it.
void TestVerbtableTool::checkFindsBrokenTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("problem");

    // The good table holds five records, numbered from 1 in the check's messages: abrir, enseñar,
    // hablar, reír, satisfacer.
    const QByteArray good = smallTable();
    QVERIFY(!good.isEmpty());
    // Byte offset of a field in a record numbered from 1; at(3, f) is 2 × VerbRecord::Size plus
    // the field's offset within a record, the third record being hablar.
    const auto at = [](int record, int field) {
        return (record - 1) * VerbRecord::Size + VerbRecord::fieldOffset(field);
    };
    // Copies the good table and overwrites one 20-byte field, padded with spaces to the full
    // width, so exactly one fault is introduced.
    const auto withField = [&good, &at](int record, int field, const QByteArray &bytes) {
        QByteArray table = good;
        table.replace(at(record, field), 20, bytes.leftJustified(20, ' '));
        return table;
    };

    // An empty file has its own message rather than being read as zero records.
    QTest::newRow("empty") << QByteArray() << "表が空です";
    // The message's numbers show 1060-byte records: 5 × 1060 = 5300, plus the 100 appended bytes
    // makes 5400. That is 53 fields of 20 bytes each.
    QTest::newRow("part of a record")
        << good + QByteArray(100, ' ')
        << "ファイルが途中で切れています（5400 バイトは、1060 バイトのレコード 5 個と 100 バイト）。"
           "表を作り直してください";
    // Dropping one byte gives 5299 = 4 × 1060 + 1059; the check counts four whole records and
    // reports the leftover.
    QTest::newRow("cut short") << good.chopped(
        1) << "ファイルが途中で切れています（5299 バイトは、1060 バイトのレコード 4 個と 1059 バイト）";
    QTest::newRow("bad code page 932") << withField(2, VerbRecord::Infinitive, "ensen~ar \x81\x20")
                                       << "レコード 2、不定詞: Shift_JIS（コードページ 932）として正しくありません";
    // Forms must be ASCII only; a valid double-byte character of code page 932 in a form is
    // reported by name, which a gloss may hold but a form may not.
    QTest::newRow("japanese in a form") << withField(
        3, VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular), "\x98\x62")
                                        << "レコード 3、直説法現在 １人称 単数: 「話」が ASCII 文字だけではありません";
    // A Latin-1 accented byte is not valid code page 932, and the check reports that rather than
    // the non-ASCII character.
    QTest::newRow("latin-1 accent in a form")
        << withField(3, VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::ThirdSingular), "habl\xf3")
        << "レコード 3、直説法過去 ３人称 単数: Shift_JIS（コードページ 932）として正しくありません";
    // Padding must be spaces; a NUL-padded field is named with its record, tense and person.
    QTest::newRow("nul padding") << withField(
        3, VerbRecord::formField(Grammar::Tense::Preterite, Grammar::Person::FirstSingular),
        QByteArray("hable'").leftJustified(20, '\0'))
                                 << "レコード 3、直説法過去 １人称 単数: 空白でなく NUL バイトで埋めてあります";
    // abrir keeps every other form of its future, so one empty person there is a missing form, not
    // a tense out of use.
    QTest::newRow("missing form") << withField(
        1, VerbRecord::formField(Grammar::Tense::Future, Grammar::Person::ThirdPlural), "")
                                  << "レコード 1、直説法未来 ３人称 複数: 空です";
    // Spaces where the imperative has its forms: hablar's tú, nosotros
    // and vosotros are not in use in any other tense.
    QByteArray halfImperative = good;
    // A good hablar already has an empty imperative first singular; blanking these three persons
    // leaves only its usted and ustedes forms, so the tense is neither whole nor empty.
    for (const Grammar::Person p :
         {Grammar::Person::SecondSingular, Grammar::Person::FirstPlural, Grammar::Person::SecondPlural})
        halfImperative.replace(at(3, VerbRecord::formField(Grammar::Tense::Imperative, p)), 20, QByteArray(20, ' '));
    // The first blanked field in person order, the second singular, is the one reported.
    QTest::newRow("part of a tense") << halfImperative << "レコード 3、命令法 ２人称 単数: 空です";
    QByteArray noPresentYo = good;
    // Blanks hablar's first singular in every tense but the past subjunctive and the imperative,
    // whose first singular is already empty. hablara remains, so the person is partly in use, and
    // the first empty field, in the present, is reported.
    for (const Grammar::Tense t : Grammar::Tenses) {
        if (t != Grammar::Tense::PastSubjunctive && t != Grammar::Tense::Imperative)
            noPresentYo.replace(at(3, VerbRecord::formField(t, Grammar::Person::FirstSingular)), 20,
                                QByteArray(20, ' '));
    }
    QTest::newRow("part of a person") << noPresentYo << "レコード 3、直説法現在 １人称 単数: 空です";
    QByteArray noForms = good;
    // 48 fields from the first form are all eight tenses of six persons, leaving enseñar with only
    // its infinitive and participles.
    noForms.replace(at(2, VerbRecord::FirstForm), 48 * 20, QByteArray(48 * 20, ' '));
    QTest::newRow("no form at all") << noForms << "レコード 2: 使う形が 1 つもありません";
    // A form must start in the field's first byte; the message quotes the field with its leading
    // space.
    QTest::newRow("not left-aligned") << withField(1, VerbRecord::PastParticiple, " abierto")
                                      << "レコード 1、過去分詞: 「 abierto」が空白で始まっています";
    QByteArray twice = good;
    // Record 4, reír, becomes a copy of record 3, hablar; the later record is reported and names
    // the earlier.
    twice.replace(at(4, 0), VerbRecord::Size, good.mid(at(3, 0), VerbRecord::Size));
    QTest::newRow("infinitive twice") << twice << "レコード 4: 不定詞「hablar」はレコード 3 にもあります";
}

// Writes each damaged table and expects status 1 with the table's path and the row's problem on
// one line of standard error.
void TestVerbtableTool::checkFindsBrokenTables()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, problem);
    QVERIFY(writeFile(path("broken.dat"), table));
    const Run run = verbtable({"check", path("broken.dat")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path("broken.dat") + ": " + problem), qPrintable(run.err));
}

// Rows of one faulty source each, with the message that must follow the source's path, starting
// with the line number.
void TestVerbtableTool::buildRefusesBadSources_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");

    // Two slashes with nothing between them leave an empty sense.
    QTest::newRow("an empty sense") << QByteArray("seguir 続ける//従う pedir\n")
                                    << ":1: 訳語「続ける//従う」に空の意味があります";
    // A leading slash leaves the list's own gloss empty.
    QTest::newRow("senses but no list gloss")
        << QByteArray("seguir /続ける pedir\n") << ":1: 訳語「/続ける」に空の意味があります";
    // ú cannot be written in code page 932, and the list gloss goes into the table; the same text
    // after a slash is accepted, as sensesBeyondTheListStayOutOfTheTable shows.
    QTest::newRow("list gloss not in code page 932")
        << QByteArray("tutear túで話す\n")
        << ":1: 訳語「túで話す」は Shift_JIS（コードページ 932）で書けない文字を含んでいます";
    // A line with one word only: the infinitive without its gloss.
    QTest::newRow("no gloss") << QByteArray("hablar 話す\ncomer\n")
                              << ":2: 「comer」しかありません。不定詞と訳語を空白で区切って書いてください";
    QTest::newRow("not a verb") << QByteArray("hablar 話す\nHablar 話す\n")
                                << ":2: 「Hablar」はスペイン語の小文字で書いた動詞ではありません";
    QTest::newRow("not an infinitive") << QByteArray("casa 家\n")
                                       << ":1: 「casa」は -ar、-er、-ir で終わる不定詞ではありません";
    // Comment lines count, so the verb on the second line of the file is reported at :2:.
    QTest::newRow("unknown model")
        << QByteArray("# verbs\nhablar 話す hablador\n")
        << ":2: 活用モデル「hablador」はありません。使えるモデルは man verbtable の「元データの書式」にあります";
    // A line is told its first fault only: its forms before its model, and
    // a word that is no verb before the model it names.
    QTest::newRow("unknown model after an empty form")
        << QByteArray("hablar 話す hablador pp=\n")
        << ":1: 「pp=」に形がありません。pp=roto のように、= のあとに形を書いてください";
    QTest::newRow("no infinitive, unknown model")
        << QByteArray("casa 家 hablador\n") << ":1: 「casa」は -ar、-er、-ir で終わる不定詞ではありません";
    // pensar is an -ar model and comer ends in -er.
    QTest::newRow("model does not fit") << QByteArray("comer 食べる pensar\n")
                                        << ":1: 「comer」は「ar」で終わらないので、モデル pensar は使えません";
    QTest::newRow("two models") << QByteArray("pensar 考える pensar contar\n")
                                << ":1: 活用モデルが 2 つあります（「pensar」と「contar」）。1 つにしてください";
    QTest::newRow("unknown override")
        << QByteArray("abrir 開ける p=abierto\n")
        << ":1: 「p=abierto」という指定はありません。使えるのは、pp=（過去分詞）、ger=（現在分詞）、"
           "時制.人称=（6.2=anduvo など。時制は 0〜7、人称は 0〜5）、"
           "時制=-（使わない時制。2=- など）、persons=（使う人称。persons=2,5 など）、"
           "level=（レベル 1〜9）です\n";
    // Tenses run from 0 to 7, so 8.0 matches no key and draws the same message as an unknown one,
    // checked here only up to its list.
    QTest::newRow("override out of range")
        << QByteArray("abrir 開ける 8.0=abro\n") << ":1: 「8.0=abro」という指定はありません。使えるのは、";
    QTest::newRow("override not a word") << QByteArray("abrir 開ける pp=Abierto\n")
                                         << ":1: 「pp=Abierto」：形「Abierto」はスペイン語の小文字ではありません";
    // The table spells the á as a followed by an apostrophe, so internacionalizábamos takes 22
    // bytes, over the field's 20. hablar on the first line fits, and the error is at :2:.
    QTest::newRow("form too long") << QByteArray("hablar 話す\ninternacionalizar 国際化する\n")
                                   << ":2: 直説法不完了過去 １人称 複数の形「internacionalizábamos」が長すぎます。"
                                      "表のフィールドに入るのは 20 バイトまでです";
    // A key with a tense alone only takes - to switch that tense off; one form needs tense and
    // person.
    QTest::newRow("tense with a form") << QByteArray("soler 常とする mover 2=soleré\n")
                                       << ":1: 「2=soleré」：時制だけの指定は、使わない時制を示す 2=- だけです。"
                                          "1 つの形なら 2.0= のように人称も書いてください";
    // - stands only for a whole tense; for one form it is read as a form and refused as not
    // lowercase Spanish.
    QTest::newRow("one form not in use") << QByteArray("soler 常とする mover 2.0=-\n")
                                         << ":1: 「2.0=-」：形「-」はスペイン語の小文字ではありません";
    // Persons run from 0 to 5, so 6 is refused.
    QTest::newRow("person out of range")
        << QByteArray("llover 雨が降る mover persons=2,6\n")
        << ":1: 「persons=2,6」：使う人称を、0〜5 の数で persons=2,5 のように書いてください";
    QTest::newRow("no persons") << QByteArray("llover 雨が降る mover persons=\n") << ":1: 「persons=」：使う人称を";
    // All eight tenses switched off leave ser with no form.
    QTest::newRow("nothing left in use")
        << QByteArray("ser である ser 0=- 1=- 2=- 3=- 4=- 5=- 6=- 7=-\n")
        << ":1: 「ser」の形が 1 つも残りません。使わない時制と人称の指定を確かめてください";
    // No model to choose among: the line must name one of those it is built on.
    QTest::newRow("nothing left, built on several")
        << QByteArray("maldecir 呪う 0=- 1=- 2=- 3=- 4=- 5=- 6=- 7=-\n")
        << ":1: 「maldecir」は decir、predecir、bendecir のどれかと同じ活用です。"
           "どれか 1 つをモデルとして書いてください";
    // abierto three times and one o make 22 bytes, over the 20 of a field.
    QTest::newRow("override too long") << QByteArray("abrir 開ける pp=abiertoabiertoabiertoo\n")
                                       << ":1: 過去分詞の形「abiertoabiertoabiertoo」が長すぎます";
    QTest::newRow("gloss not in code page 932")
        << QByteArray("hablar 話す😀\n")
        << ":1: 訳語「話す😀」は Shift_JIS（コードページ 932）で書けない文字を含んでいます";
    // The third line is the one refused, and it names the second as the line that already holds
    // hablar.
    QTest::newRow("twice") << QByteArray("comer 食べる\nhablar 話す\nhablar 言う\n")
                           << ":3: 「hablar」は 2 行目にもあります。どちらか一方を消してください";
    QTest::newRow("out of order")
        << QByteArray("hablar 話す\ncomer 食べる\n")
        << ":2: 「comer」がアルファベット順の位置にありません。「hablar」（1 行目）の前に移してください";
    // añadir on the first line must move after anudar, so ñ sorts after n.
    QTest::newRow("ñ before n")
        << QByteArray("añadir 加える\nanudar 結ぶ\n")
        << ":2: 「anudar」がアルファベット順の位置にありません。「añadir」（1 行目）の前に移してください";
    QTest::newRow("pronominal before its base")
        << QByteArray("irse 立ち去る ir\nir 行く ir\n")
        << ":2: 「ir」がアルファベット順の位置にありません。「irse」（1 行目）の前に移してください";
    // irse must sit right after ir, so irritar in between puts it out of place.
    QTest::newRow("pronominal after the next verb")
        << QByteArray("ir 行く ir\nirritar 苛立たせる\nirse 立ち去る ir\n")
        << ":3: 「irse」がアルファベット順の位置にありません。「irritar」（2 行目）の前に移してください";
    // The pronoun counts: nos, a space and acostumbrari'amos make 4 + 17 = 21 bytes.
    QTest::newRow("pronominal form too long")
        << QByteArray("acostumbrarse 慣れる\n")
        << ":1: 直説法過去未来 １人称 複数の形「nos acostumbraríamos」が長すぎます";
    QTest::newRow("level not a number") << QByteArray("hablar 話す level=uno\n")
                                        << ":1: 「level=uno」：レベルは level=1 のように、1〜9 の数で書いてください";
    // Levels run from 1 to 9, so 0 is refused with the same message as a word, checked here only
    // up to its start.
    QTest::newRow("level zero") << QByteArray("hablar 話す level=0\n") << ":1: 「level=0」：レベルは";
    QTest::newRow("two levels") << QByteArray("hablar 話す level=1 level=2\n")
                                << ":1: レベルが 2 つあります（「level=1」と「level=2」）。1 つにしてください";
    // With no verb line at all the message carries no line number and follows the path directly.
    QTest::newRow("no verbs") << QByteArray("# nothing yet\n\n") << ": 動詞の行が 1 つもありません";
    // A source saved in Shift-JIS, or cut in the middle of a character.
    QTest::newRow("not UTF-8") << QByteArray("comer 食べる\nhablar \x98\x62\x82\xb7\n") << ":2: UTF-8 ではありません";
    QTest::newRow("cut UTF-8") << QByteArray("hablar \xe8\xa9\n") << ":1: UTF-8 ではありません";
    // Control characters would reach the table, where the check refuses them
    // without saying which line they came from.
    QTest::newRow("NUL as gloss") << QByteArray("decir \0\n", 8) << ":1: 制御文字（U+0000）があります。消してください";
    QTest::newRow("escape in a gloss") << QByteArray("hablar 話\x1bす\n") << ":1: 制御文字（U+001B）があります";
}

void TestVerbtableTool::buildRefusesBadSources()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, error);
    QVERIFY(writeFile(path("verbs.txt"), source));
    // A table from an earlier build stays as it was.
    QVERIFY(writeFile(path("esp_verb.dat"), "old"));

    const Run run = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path("verbs.txt") + error), qPrintable(run.err));
    QCOMPARE(readFile(path("esp_verb.dat")), QByteArray("old"));
    // Exactly two files remain: the refused build leaves no partial or temporary file beside the
    // table.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"esp_verb.dat", "verbs.txt"}));
}

// The tool reports a missing source, an output folder that does not exist and a missing table,
// exiting with 1 each time and creating nothing.
void TestVerbtableTool::buildWritesNothingWhereItCannot()
{
    const Run noSource = verbtable({"build", path("missing.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(noSource.exitCode, 1);
    QVERIFY2(noSource.err.contains(path("missing.txt") + ": 読めません"), qPrintable(noSource.err));

    QVERIFY(writeFile(path("verbs.txt"), SmallSource));
    const QString nowhere = path("no such folder/esp_verb.dat");
    const Run noFolder = verbtable({"build", path("verbs.txt"), "-o", nowhere});
    QCOMPARE(noFolder.exitCode, 1);
    QVERIFY2(noFolder.err.contains(nowhere + ": 書けません"), qPrintable(noFolder.err));
    // Listing folders too proves that the missing output folder was not created and that nothing
    // but the source is there.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"verbs.txt"}));

    // No build above succeeded, so esp_verb.dat does not exist and the check cannot read it.
    const Run noTable = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(noTable.exitCode, 1);
    QVERIFY2(noTable.err.contains(path("esp_verb.dat") + ": 読めません"), qPrintable(noTable.err));
}

// Writes the reference from the SmallSource table, once without and once with the source, and once
// more with MeCab out of reach, checking the pages and search files written.
void TestVerbtableTool::htmlWritesTheReference()
{
    QVERIFY(!smallTable().isEmpty());
    // Without the source a gloss too long for the table is missing; with
    // it, whole.
    const Run bare = verbtable({"html", path("esp_verb.dat"), "-o", path("bare")});
    QVERIFY2(bare.exitCode == 0, qPrintable(bare.err));
    const QString bareIndex = QString::fromUtf8(readFile(path("bare/index.html")));
    QVERIFY(bareIndex.contains(u"話す") && !bareIndex.contains(u"満足させるための動詞"));

    const Run run = verbtable({"html", "--source", path("verbs.txt"), path("esp_verb.dat"), "-o", path("reference")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Exactly one line on standard output, counting the five verbs.
    QCOMPARE(run.out, path("reference") + ": 5 語の活用一覧を書きました\n");
    QVERIFY(QString::fromUtf8(readFile(path("reference/index.html"))).contains(u"満足させるための動詞"));
    // Page names are ASCII: enseñar's page is ensenar and reír's is reir.
    for (const char *page : {"abrir", "ensenar", "hablar", "reir", "satisfacer"})
        QVERIFY2(QFile::exists(path(QStringLiteral("reference/verbs/%1.html").arg(QLatin1StringView(page)))), page);
    QVERIFY(QFile::exists(path("reference/style.css")) && QFile::exists(path("reference/search.js")));
    // The search data, with the glosses' readings that MeCab gave.
    const QString forms = QString::fromUtf8(readFile(path("reference/forms.js")));
    // forms.js pairs each gloss with its reading in kana.
    QVERIFY(forms.contains(u"[\"話す\",\"はなす\"]"));
    // With MeCab reachable, the reference is written without any warning.
    QVERIFY(run.err.isEmpty());

    // Without MeCab the reference is written all the same, without the
    // readings, and the warning says why.
    QProcessEnvironment noMecab = QProcessEnvironment::systemEnvironment();
    // PATH points at a folder that does not exist in the temporary folder, so no program is found
    // through PATH, MeCab among them.
    noMecab.insert(QStringLiteral("PATH"), path("empty"));
    const Run unread =
        verbtable({"html", "--source", path("verbs.txt"), path("esp_verb.dat"), "-o", path("unread")}, noMecab);
    QVERIFY2(unread.exitCode == 0, qPrintable(unread.err));
    QVERIFY2(unread.err.contains(u"MeCab で訳語の読みを付けられなかったため"), qPrintable(unread.err));
    const QString unreadForms = QString::fromUtf8(readFile(path("unread/forms.js")));
    // The gloss is still there, only its reading is missing.
    QVERIFY(unreadForms.contains(u"\"話す\"") && !unreadForms.contains(u"はなす"));
}

// A table one byte short makes html exit with 1, report the fault and the refusal, and create no
// folder.
void TestVerbtableTool::htmlRefusesABrokenTable()
{
    QByteArray table = smallTable();
    // 5300 bytes less one: four whole records and 1059 bytes, as the message states.
    table.chop(1);
    QVERIFY(writeFile(path("broken.dat"), table));
    const Run run = verbtable({"html", path("broken.dat"), "-o", path("reference")});
    QCOMPARE(run.exitCode, 1);
    // Standard error holds exactly two lines: the table's fault, then the refusal naming the
    // output folder.
    QCOMPARE(run.err,
             path("broken.dat")
                 + ": ファイルが途中で切れています（5299 バイトは、1060 バイトのレコード 4 個と 1059 "
                   "バイト）。表を作り直してください\n"
                 + path("reference") + ": 表のレコードに問題があるため、活用一覧は書きませんでした\n");
    QVERIFY(!QFileInfo::exists(path("reference")));
}

// Rows of wrong command lines, with the fault the first line must state and the command whose help
// the second line names.
void TestVerbtableTool::wrongUsageIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault"); // the first line, after "verbtable: "
    QTest::addColumn<QString>("help");  // the command whose help the second line names

    // The same message for any command other than build and check given --dictionary.
    const QString lookupOptions = "--dictionary は build、check のオプションです";
    // No command at all, so the help named is the general one, shown by the empty third column.
    QTest::newRow("nothing") << QStringList()
                             << "コマンドがありません。build、dump、check、html のどれかを書いてください"
                             << "";
    QTest::newRow("unknown command") << QStringList({"make", "verbs.txt"})
                                     << "「make」というコマンドはありません。build、dump、check、html のどれかです"
                                     << "";
    QTest::newRow("build without output")
        << QStringList({"build", "verbs.txt"}) << "build には、書く表を -o で指定してください（-o esp_verb.dat）"
        << "build";
    QTest::newRow("check with output") << QStringList({"check", "esp_verb.dat", "-o", "x"})
                                       << "check は何も書かないので、-o は使えません"
                                       << "check";
    QTest::newRow("two tables") << QStringList({"dump", "a.dat", "b.dat"})
                                << "dump に書ける表は 1 つだけです（2 つあります）"
                                << "dump";
    QTest::newRow("html without output") << QStringList({"html", "esp_verb.dat"})
                                         << "html には、書くフォルダーを -o で指定してください（-o reference）"
                                         << "html";
    QTest::newRow("two sources") << QStringList({"build", "a.txt", "b.txt", "-o", "x.dat"})
                                 << "build に書ける元データは 1 つだけです（2 つあります）"
                                 << "build";
    QTest::newRow("build without source")
        << QStringList({"build", "-o", "x.dat"}) << "build には元データを 1 つ書いてください"
        << "build";
    QTest::newRow("check without table") << QStringList({"check"}) << "check には表を 1 つ書いてください"
                                         << "check";
    QTest::newRow("output without a value")
        << QStringList({"build", "verbs.txt", "-o"}) << "-o のあとに値を書いてください"
        << "build";
    QTest::newRow("unknown long option") << QStringList({"dump", "--accent", "a.dat"})
                                         << "「--accent」というオプションはありません"
                                         << "dump";
    // The unknown option comes before the command, yet the command is still found: the help named
    // is check's.
    QTest::newRow("unknown short option")
        << QStringList({"-x", "check", "a.dat"}) << "「-x」というオプションはありません"
        << "check";
    QTest::newRow("html, source without a value")
        << QStringList({"html", "esp_verb.dat", "-o", "ref", "--source"}) << "--source のあとに値を書いてください"
        << "html";
    // A level of 0 on the command line is refused before any source is read.
    QTest::newRow("level zero") << QStringList({"build", "verbs.txt", "-o", "x.dat", "--level", "0"})
                                << "--level「0」：レベルは 1 以上の数で書いてください"
                                << "build";
    QTest::newRow("level not a number") << QStringList({"build", "verbs.txt", "-o", "x.dat", "--level", "uno"})
                                        << "--level「uno」：レベルは 1 以上の数で書いてください"
                                        << "build";
    QTest::newRow("level and a list") << QStringList(
        {"build", "verbs.txt", "-o", "x.dat", "--level", "1", "--verbs", "lesson.txt"})
                                      << "--level と --verbs は一緒には使えません。どちらか一方にしてください"
                                      << "build";
    QTest::newRow("level for dump") << QStringList({"dump", "--level", "1", "esp_verb.dat"})
                                    << "--level は build のオプションです"
                                    << "dump";
    QTest::newRow("list for check") << QStringList({"check", "--verbs", "lesson.txt", "esp_verb.dat"})
                                    << "--verbs は build のオプションです"
                                    << "check";
    QTest::newRow("dictionary for html") << QStringList({"html", "--dictionary", "/tmp", "esp_verb.dat", "-o", "ref"})
                                         << lookupOptions << "html";
}

// A command line not understood ends with 2, the fault named in Japanese
// on the first line and the help to read on the second.
void TestVerbtableTool::wrongUsageIsRefused()
{
    // A wrong command line must exit with 2, apart from 1 for problems in data, and print nothing
    // on standard output.
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    QFETCH(QString, help);
    const Run run = verbtable(arguments);
    QCOMPARE(run.exitCode, 2);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], "verbtable: " + fault);
    // An empty help column means the general help; otherwise the command's name goes between
    // verbtable and --help.
    QCOMPARE(lines[1],
             help.isEmpty() ? QString("verbtable: 使い方は verbtable --help で見られます")
                            : "verbtable: 使い方は verbtable " + help + " --help で見られます");
    QVERIFY(run.out.isEmpty());
}

// The general help lists the commands; each command's help gives its own
// line of use and options, in the manual's Japanese names.
void TestVerbtableTool::helpIsNoMistake()
{
    // Each case pairs arguments with the exact first line of help and words its options must
    // include.
    const struct
    {
        QStringList arguments;
        QString usage;
        QStringList options;
    } cases[] = {
        {{"-h"}, "使い方：verbtable コマンド [オプション] ファイル", {"build 元データ -o 表", "html 表 -o フォルダー"}},
        {{"--help"}, "使い方：verbtable コマンド [オプション] ファイル", {"dump 表", "check 表"}},
        {{"build", "--help"},
         "使い方：verbtable build [オプション] 元データ -o 表",
         {"--level", "--verbs", "--lexicon"}},
        {{"dump", "-h"}, "使い方：verbtable dump [--accents] 表", {"--accents"}},
        {{"check", "--help"}, "使い方：verbtable check [オプション] 表", {"--dictionary", "--exceptions"}},
        {{"html", "x.dat", "--help"},
         "使い方：verbtable html [--source 元データ] [--lexicon ファイル] 表 -o フォルダー",
         {"--source", "--lexicon"}},
    };
    // -h and --help give the same general text, so six runs yield five distinct texts, one per
    // command and one general.
    QSet<QString> texts;
    for (const auto &[arguments, usage, options] : cases) {
        const Run run = verbtable(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(usage + "\n"), qPrintable(run.out));
        for (const QString &option : options)
            QVERIFY2(run.out.contains(option), qPrintable(run.out));
        // A Japanese teacher reads all of it: no English placeholder.
        for (const char *english : {"Usage", "Options", "SOURCE", "TABLE", "FOLDER", "<", "file"})
            QVERIFY2(!run.out.contains(english), qPrintable(run.out));
        texts.insert(run.out);
    }
    QCOMPARE(texts.size(), 5);
}

// The shipped table passes the check, holds at least 600 records, and includes everyday verbs and
// pronominal verbs as their own items.
void TestVerbtableTool::shippedTableIsSoundAndLarge()
{
    const QString table = QStringLiteral(SHIPPED_TABLE);
    const Run check = verbtable({"check", table});
    QVERIFY2(check.exitCode == 0, qPrintable(check.err));
    // At least 600 records of VerbRecord::Size bytes.
    QVERIFY(QFileInfo(table).size() >= 600 * VerbRecord::Size);

    // The everyday verbs are all there.
    const Run dump = verbtable({"dump", table});
    QCOMPARE(dump.exitCode, 0);
    QSet<QString> verbs;
    QSet<QString> listed; // the verb list's lines
    for (const QString &line : dump.out.split(u'\n', Qt::SkipEmptyParts)) {
        // The first word of the first field is the bare infinitive in the dump's spelling without
        // --accents, which is why the list below writes oi'r and ensen~ar.
        verbs.insert(line.section(u'\t', 0, 0).section(u' ', 0, 0));
        // The whole first field, infinitive and gloss, as the verb list shows it.
        listed.insert(line.section(u'\t', 0, 0));
    }
    const QStringList everyday =
        QStringLiteral(
            "ser estar haber tener hacer poder decir ir ver dar saber querer llegar pasar deber poner parecer "
            "quedar creer hablar llevar dejar seguir encontrar llamar venir pensar salir volver tomar conocer "
            "vivir sentir tratar mirar contar empezar esperar buscar existir entrar trabajar escribir perder "
            "producir ocurrir entender pedir recibir recordar terminar permitir aparecer conseguir comenzar "
            "servir sacar necesitar mantener resultar leer caer cambiar presentar crear abrir considerar oi'r "
            "acabar convertir ganar formar traer partir morir aceptar realizar suponer comprender lograr "
            "explicar preguntar tocar reconocer estudiar alcanzar nacer dirigir correr utilizar pagar ayudar "
            "gustar jugar escuchar cumplir ofrecer descubrir levantar intentar usar decidir repetir olvidar "
            "valer comer mostrar ocupar mover continuar suceder aprender comprar subir evitar cerrar "
            "responder sufrir obtener vender preferir andar dormir bajar rei'r sonrei'r construir ensen~ar")
            .split(u' ');
    for (const QString &verb : everyday)
        QVERIFY2(verbs.contains(verb), qPrintable(verb));

    // Pronominal verbs are their own items, listed with their gloss.
    for (const char *item : {"levantarse 起きる", "irse 立ち去る", "quejarse 不平を言う", "arrepentirse 悔いる"})
        QVERIFY2(listed.contains(QString::fromUtf8(item)), item);
    // These pronominal verbs only need to be present, whatever their gloss.
    QVERIFY(verbs.contains("atreverse") && verbs.contains("enterarse") && verbs.contains("vestirse"));
}

// The first level's table, which the launcher's action opens, holds the
// verbs a beginner reaches for first, the daily routine's among them, and
// the second level adds the verbs of a second year.
void TestVerbtableTool::shippedFirstLevelHoldsTheCommonVerbs()
{
    // Builds one level of the shipped source into its own file and returns the bare infinitives,
    // accents shown. A failed build is only warned about; the dump of a missing table then yields
    // no lines and the checks below fail on an empty set.
    const auto build = [this](const QString &level) {
        const QString table = path(QStringLiteral("level%1.dat").arg(level));
        const Run run = verbtable({"build", "--level", level, QStringLiteral(VERBS_SOURCE), "-o", table});
        QSet<QString> verbs;
        if (run.exitCode != 0)
            qWarning() << run.err;
        for (const QString &line : verbtable({"dump", "--accents", table}).out.split(u'\n', Qt::SkipEmptyParts))
            verbs.insert(line.section(u'\t', 0, 0).section(u' ', 0, 0));
        return verbs;
    };
    // Built with --level 1, so only lines with level=1 are taken.
    const QSet<QString> first = build("1");
    const QStringList common =
        QStringLiteral(
            "ser estar tener hacer ir poder decir haber dar ver saber querer llegar pasar deber poner parecer "
            "quedar creer hablar llevar dejar seguir encontrar llamar venir pensar salir volver tomar conocer "
            "vivir sentir tratar mirar contar empezar esperar buscar existir entrar trabajar escribir perder "
            "entender pedir recibir recordar terminar comer beber dormir leer oír reír abrir cerrar comprar "
            "levantarse acostarse ducharse bañarse lavarse cepillarse afeitarse peinarse maquillarse vestirse "
            "despertarse sentarse llamarse irse quedarse sentirse")
            .split(u' ');
    for (const QString &verb : common)
        QVERIFY2(first.contains(verb), qPrintable(verb));
    // Between 120 and 200 verbs: enough for a beginner's daily needs, not the whole source.
    QVERIFY2(first.size() >= 120 && first.size() <= 200, qPrintable(QString::number(first.size())));

    const QSet<QString> second = build("2");
    // QSet::contains given a set is true only when every verb of level 1 is also in level 2, since
    // --level 2 takes levels 1 and 2.
    QVERIFY(second.contains(first));
    // At least 250 verbs more than level 1.
    QVERIFY2(second.size() - first.size() >= 250, qPrintable(QString::number(second.size())));
    // Each of these must be new at level 2, not already at level 1.
    for (const char *verb : {"acompañar", "aconsejar", "arreglar", "prometer", "quejarse", "enamorarse"})
        QVERIFY2(second.contains(QString::fromUtf8(verb)) && !first.contains(QString::fromUtf8(verb)), verb);
}

// A learner tells the verbs apart by their glosses in the list, so each
// sense of a list's gloss (a gloss, or one side of いる・ある) is one verb's, or shared by plain
// synonyms that need no telling apart.
void TestVerbtableTool::shippedGlossesAreSharedOnlyBySynonyms()
{
    // Each entry is a whole group of verbs allowed to share a sense; a shared sense must match one
    // group exactly.
    const QList<QSet<QString>> synonyms = {
        {"acabar", "terminar"},
        {"acordarse", "recordar"}, // 思い出す: me acuerdo, recuerdo
        {"andar", "caminar"},
        {"aparcar", "estacionar"},
        {"arrestar", "detener"}, // 逮捕する, detener's second sense
        {"callar", "callarse"},
        {"causar", "provocar"},
        {"comenzar", "empezar"},
        {"comportarse", "portarse"},
        {"comprender", "entender"},
        {"conducir", "manejar"}, // Spain's word and the Americas'
        {"contar", "relatar"},   // 語る, contar's second sense
        {"contestar", "responder"},
        {"continuar", "seguir"},
        {"creer", "pensar"}, // 思う: creo que and pienso que
        {"desconocer", "ignorar"},
        {"desechar", "tirar"},
        {"disfrutar", "divertirse"},
        {"efectuar", "realizar"},
        {"elegir", "escoger"},
        {"enfadar", "enojar"},
        {"enfermar", "enfermarse"},
        {"entrever", "vislumbrar"},
        {"enviar", "mandar"},
        {"estar", "haber", "hallarse"}, // ある, with hay told apart from está
        {"habitar", "vivir"},
        {"llevar", "llevarse"},
        {"ocurrir", "pasar", "suceder"}, // 起こる, pasar's second sense
        {"olvidar", "olvidarse"},
        {"orar", "rezar"},
        {"permanecer", "quedarse"},
        {"proponer", "sugerir"},
        {"regresar", "volver"},
        {"reír", "reírse"},
        {"resolver", "solucionar"},
    };
    // Reads the shipped source directly, not a built table, so senses after a slash, which never
    // reach the table, can be told apart.
    const QString source = QString::fromUtf8(readFile(QStringLiteral(VERBS_SOURCE)));
    QVERIFY(!source.isEmpty());
    QHash<QString, QSet<QString>> verbsOfSense;
    for (const QString &line : source.split(u'\n')) {
        // Drops everything from #, then collapses whitespace; the first word is the infinitive and
        // the second its gloss.
        const QStringList words = line.section(u'#', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts);
        // Blank lines and lines that were only a comment have fewer than two words.
        if (words.size() < 2)
            continue;
        // The senses after a slash are the reference's, not the list's.
        for (const QString &sense : words[1].section(u'/', 0, 0).split(u'・'))
            verbsOfSense[sense].insert(words[0]);
    }
    // Over a thousand distinct senses shows the parsing found the source's lines, rather than
    // passing on nothing.
    QVERIFY(verbsOfSense.size() > 1000);
    for (auto it = verbsOfSense.cbegin(); it != verbsOfSense.cend(); ++it) {
        QStringList verbs(it->cbegin(), it->cend());
        verbs.sort();
        // A sense of one verb passes; a shared sense must equal a group as a whole. If only
        // ocurrir and pasar gave 起こる, the set {ocurrir, pasar} would match no group, since its
        // group also holds suceder. The names are sorted only for the failure message.
        QVERIFY2(it->size() == 1 || synonyms.contains(*it), qPrintable(it.key() + ": " + verbs.join(", ")));
    }
}

// The build warns once for each verb with forms that the dictionary does
// not know, naming the forms, and writes the table; --verbose adds a line
// for each form. The check reports each form as a problem, naming the
// verb, the tense and the person.
void TestVerbtableTool::unknownFormsAreReported()
{
    // Fails at once without the dictionary, rather than checking messages that only lookups
    // produce.
    QVERIFY2(hasDictionary(), NoDictionary);
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    QVERIFY2(
        build.err.contains(path("verbs.txt") + ":1: 警告: hablar: 辞書にない形が 2 件あります（hablió、hablieron）。"),
        qPrintable(build.err));
    QVERIFY2(build.err.contains(path("verbs.txt") + ":3: 警告: quejarse: 辞書にない形が 1 件あります（quejieron）。"),
             qPrintable(build.err));
    // No exceptions beside the source: the teacher is told why right forms
    // may be among these.
    QVERIFY2(build.err.contains(path("verbs.txt") + ": 辞書にない正しい形の一覧 " + path("dictionary-exceptions.txt")
                                + " がないため"),
             qPrintable(build.err));
    // Three lines: the warnings for hablar and quejarse, and the note on the missing exceptions
    // file. levantarse draws none, its forms with pronouns being found without them.
    QCOMPARE(build.err.count(u'\n'), 3);
    // The two warnings are counted on standard output; the note is not one of them.
    QCOMPARE(build.out, path("esp_verb.dat") + ": 3 語を書きました（警告 2 件）\n");
    // Warnings do not stop the build: all three records are written.
    QCOMPARE(readFile(path("esp_verb.dat")).size(), 3 * VerbRecord::Size);

    // Rebuilds over the same table with --verbose.
    const Run verbose = verbtable({"build", "--verbose", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(verbose.exitCode, 0);
    QVERIFY2(
        verbose.err.contains("\n  直説法過去 ３人称 単数：hablió（辞書にない）\n  直説法過去 ３人称 複数：hablieron"),
        qPrintable(verbose.err));
    // --verbose adds one line per unknown form, hablió, hablieron and quejieron, for six lines in
    // all.
    QCOMPARE(verbose.err.count(u'\n'), 6);

    // The check reports problems by record: hablar is record 1 and quejarse record 3, levantarse
    // being record 2.
    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(
        check.err.contains(path("esp_verb.dat")
                           + ": レコード 1、hablar、直説法過去 ３人称 単数: 「hablió」はスペイン語の辞書にありません"),
        qPrintable(check.err));
    QVERIFY2(check.err.contains(path("esp_verb.dat") + ": レコード 3、quejarse、直説法過去 ３人称 複数: 「quejieron」"),
             qPrintable(check.err));
    // One problem per unknown form, three in all.
    QCOMPARE(check.err.count("スペイン語の辞書にありません"), 3);
}

// A line that names no model is conjugated after the lexicon's line of its
// verb: the verbs.txt beside the source, or the one named.
void TestVerbtableTool::bareLinesFollowTheLexicon()
{
    // Gives competir the pedir model and romper a participle override.
    const QByteArray lexicon = "# the project's knowledge\n"
                               "competir 競う pedir\n"
                               "romper 壊す pp=roto\n"
                               "quejarse 不平を言う\n";
    // The same verbs with no model or override, plus romperse, which the lexicon lacks.
    const QByteArray bare = "competir 競う\nromper 壊す\nromperse 壊れる\n";
    // verbs.txt beside the source is the lexicon used when --lexicon is not given.
    QVERIFY(QDir(m_dir->path()).mkdir("teacher"));
    QVERIFY(writeFile(path("teacher/verbs.txt"), lexicon));
    QVERIFY(writeFile(path("teacher/mine.txt"), bare));
    QVERIFY(writeFile(path("elsewhere.txt"), lexicon));
    QVERIFY(writeFile(path("mine.txt"), bare));
    // The first build finds teacher/verbs.txt beside its source; the second names elsewhere.txt,
    // there being no verbs.txt beside mine.txt in the temporary folder.
    const QList<QStringList> builds = {
        {"build", path("teacher/mine.txt"), "-o", path("beside.dat")},
        {"build", "--lexicon", path("elsewhere.txt"), path("mine.txt"), "-o", path("named.dat")},
    };
    for (const QStringList &arguments : builds) {
        const Run build = verbtable(arguments);
        QVERIFY2(build.exitCode == 0, qPrintable(build.err));
        // competir follows pedir from the lexicon, so its forms are known and draw no warning.
        QVERIFY2(!build.err.contains(u"competir"), qPrintable(build.err));
        const QStringList lines =
            verbtable({"dump", "--accents", arguments[arguments.size() - 1]}).out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].split(u'\t')[VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular)],
                 "compito");
        QCOMPARE(lines[1].split(u'\t')[VerbRecord::PastParticiple], "roto");
        // The pronominal verb that the lexicon holds only without -se.
        QCOMPARE(lines[2].split(u'\t')[VerbRecord::PastParticiple], "roto");

        // The reference, from the same source and lexicon, links the
        // model that the table follows.
        const QString &table = arguments.back();
        // Keeps what comes before the source, -o and the table. For the second build, build
        // --lexicon elsewhere.txt becomes html --lexicon elsewhere.txt --source mine.txt named.dat
        // -o named.dat-reference.
        QStringList html = arguments.first(arguments.size() - 3);
        html[0] = QStringLiteral("html");
        html << "--source" << arguments[arguments.size() - 3] << table << "-o" << table + QStringLiteral("-reference");
        const Run reference = verbtable(html);
        QVERIFY2(reference.exitCode == 0, qPrintable(reference.err));
        const QString competir = QString::fromUtf8(readFile(table + QStringLiteral("-reference/verbs/competir.html")));
        // competir's page names pedir as its model, as the table follows it.
        QVERIFY2(competir.contains(u"<span lang=\"es\">pedir</span> と同じ活用です。"), qPrintable(competir));
    }
    // A form the line gives wins over the lexicon's form of the same key.
    QVERIFY(writeFile(path("teacher/mine.txt"), "romper 壊す pp=quebrado\n"));
    QVERIFY(verbtable({"build", path("teacher/mine.txt"), "-o", path("own.dat")}).exitCode == 0);
    // The dump holds one record, so splitting the whole output on tabs gives its fields; value()
    // returns an empty string should the output be shorter.
    QCOMPARE(verbtable({"dump", path("own.dat")}).out.split(u'\t').value(VerbRecord::PastParticiple), "quebrado");

    // A named lexicon that cannot be read stops the build with 1.
    const Run missing = verbtable({"build", "--lexicon", path("none.txt"), path("mine.txt"), "-o", path("x.dat")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(path("none.txt") + ": 読めません"), qPrintable(missing.err));
}

// Rows of one bare line each, with the present first singular expected and the message, if any.
void TestVerbtableTool::theDictionaryFindsTheModel_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("yo");
    QTest::addColumn<QString>("message"); // empty where the tool says nothing

    // The whole message, from the line number to the suggested line to write.
    QTest::newRow("e → i") << QByteArray("medir 測る\n") << "mido"
                           << ":1: 警告: medir: 辞書に合うように、pedir と同じ活用にしました（mido、midió）。"
                              "これでよければ、行を「medir 測る pedir」としてください\n";
    // competo and escozo are words, of competer and escozar.
    QTest::newRow("a word of another verb")
        << QByteArray("competir 競う\n") << "compito"
        << ":1: 警告: competir: 辞書に合うように、pedir と同じ活用にしました（compito、compitió）";
    QTest::newRow("o → ue before z") << QByteArray("escocer ひりひりする\n") << "escuezo"
                                     << "「escocer ひりひりする mover」";
    QTest::newRow("accent after a silent h") << QByteArray("ahumar いぶす\n") << "ahúmo"
                                             << "aislar と同じ活用";
    QTest::newRow("overrides kept") << QByteArray("hervir 沸く pp=hervido\n") << "hiervo"
                                    << "「hervir 沸く sentir pp=hervido」";
    // Regular forms that the dictionary knows give no message at all.
    QTest::newRow("regular") << QByteArray("evacuar 避難させる\n") << "evacuo"
                             << "";
    QTest::newRow("-zc-") << QByteArray("enflaquecer やせる\n") << "enflaquezco"
                          << "conocer と同じ活用";
    // asir's own pattern is found without any message.
    QTest::newRow("asir, by the rules") << QByteArray("asir つかむ\n") << "asgo"
                                        << "";
    QTest::newRow("built on salir") << QByteArray("sobresalir 突き出る\n") << "sobresalgo"
                                    << "";
    // apostar is two verbs: apuesto (to bet) and aposto (to post).
    QTest::newRow("two verbs in one")
        << QByteArray("apostar 賭ける\n") << "aposto"
        << "警告: apostar: 辞書に合う活用が複数あります。規則活用で書きました"
           "（aposto、aposte）。行にモデルを書いて選んでください：「apostar 賭ける」、または"
           "「apostar 賭ける contar」";
    // erro, accepted mostly in the Americas, is the dictionary's first
    // choice; yerro, the standard form, is accepted too.
    QTest::newRow("two accepted conjugations") << QByteArray("errar 誤る\n") << "erro"
                                               << "警告: errar: 辞書は 規則活用（erro、erre）も pensar 型（yerro、"
                                                  "yerre）も認めています。規則活用で書きました。"
                                                  "pensar 型にするには、行を「errar 誤る pensar」としてください";
    // Forms that no model mends are the line's to mend.
    QTest::newRow("a form given by hand") << QByteArray("hablar 話す 6.2=hablió\n") << "hablo"
                                          << "警告: hablar: 辞書にない形が 1 件あります（hablió）。";
    // A verb the dictionary lacks is still written, regularly, with one warning.
    QTest::newRow("no word at all")
        << QByteArray("zurbar 作る\n") << "zurbo"
        << "警告: 不定詞「zurbar」はスペイン語の辞書にありません。つづりを確かめてください。"
           "表には規則活用で書きました。";
}

// A verb that the lexicon lacks gets the model whose forms the dictionary
// knows as this verb's, and the tool says so in one line where that is not
// the regular pattern; where the dictionary cannot choose, or no model
// fits, it says that and names the lines to choose from.
void TestVerbtableTool::theDictionaryFindsTheModel()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QFETCH(QByteArray, line);
    QFETCH(QString, yo);
    QFETCH(QString, message);
    // A lexicon with a comment and no verb, so no lexicon line chooses the model and the
    // dictionary alone decides.
    QVERIFY(writeFile(path("lexicon.txt"), "# no verbs\n"));
    QVERIFY(writeFile(path("mine.txt"), line));
    const Run build = verbtable({"build", "--lexicon", path("lexicon.txt"), "--exceptions", ShippedExceptions,
                                 path("mine.txt"), "-o", path("t.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    // Where a message is expected, it must be the only line on standard error; where none is,
    // standard error is empty.
    if (message.isEmpty())
        QVERIFY2(build.err.isEmpty(), qPrintable(build.err));
    else
        QVERIFY2(build.err.contains(message) && build.err.count(u'\n') == 1, qPrintable(build.err));
    // One record, so splitting the whole dump on tabs gives its fields, and value() returns an
    // empty string if the build wrote nothing.
    const QStringList fields = verbtable({"dump", "--accents", path("t.dat")}).out.split(u'\t');
    QCOMPARE(fields.value(VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular)), yo);
}

// A model that the line names is obeyed; where the dictionary knows the
// forms of another, the tool says so once and gives the line to write.
void TestVerbtableTool::aNamedModelIsObeyed()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    // The same file serves as lexicon and source, so the line's named model is the only one given.
    QVERIFY(writeFile(path("mine.txt"), "competir 競う sentir\n"));
    const Run build = verbtable({"build", "--lexicon", path("mine.txt"), "--exceptions", ShippedExceptions,
                                 path("mine.txt"), "-o", path("t.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    // The warning names the sentir forms that the dictionary lacks and the pedir forms it knows,
    // with the line to write.
    QVERIFY2(build.err.contains(":1: 警告: competir: sentir 型では辞書にない形があります（compieto、")
                 && build.err.contains("辞書にあるのは、pedir 型の形（compito、compita）です。"
                                       "行を「competir 競う pedir」としてください"),
             qPrintable(build.err));
    // All of it on one line.
    QCOMPARE(build.err.count(u'\n'), 1);
    const QStringList fields = verbtable({"dump", "--accents", path("t.dat")}).out.split(u'\t');
    // The named model is obeyed: the table keeps sentir's compieto despite the warning.
    QCOMPARE(fields.value(VerbRecord::formField(Grammar::Tense::Present, Grammar::Person::FirstSingular)), "compieto");
}

// Rows of a model's own verb, with the lexicon to use, one field and the form expected there.
void TestVerbtableTool::aModelsOwnVerbIsThatModel_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("lexicon"); // empty for none at all
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("form");

    // Field of the imperative's second singular, and of the future's first singular.
    const int imperative = VerbRecord::formField(Grammar::Tense::Imperative, Grammar::Person::SecondSingular);
    const int future = VerbRecord::formField(Grammar::Tense::Future, Grammar::Person::FirstSingular);
    const QString shipped = QStringLiteral(VERBS_SOURCE);
    // di is also dar's, and the dictionary would rather have predecir's dice.
    QTest::newRow("decir, no lexicon") << QByteArray("decir 言う\n") << QString() << imperative << "di";
    // The shipped source as lexicon must give decir the same di as no lexicon at all.
    QTest::newRow("decir, shipped lexicon") << QByteArray("decir 言う\n") << shipped << imperative << "di";
    QTest::newRow("predecir") << QByteArray("predecir 予言する\n") << QString() << imperative << "predice";
    QTest::newRow("bendecir") << QByteArray("bendecir 祝福する\n") << QString() << future << "bendeciré";
    QTest::newRow("pensar") << QByteArray("pensar 思う\n") << QString() << imperative << "piensa";
    QTest::newRow("decirse") << QByteArray("decirse 自分に言う\n") << QString() << imperative << "dite";
}

// A model's own verb, written bare, follows that model and says nothing,
// whatever lexicon there is.
void TestVerbtableTool::aModelsOwnVerbIsThatModel()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QFETCH(QByteArray, line);
    QFETCH(QString, lexicon);
    QFETCH(int, field);
    QFETCH(QString, form);
    QVERIFY(writeFile(path("empty.txt"), "# no verbs\n"));
    QVERIFY(writeFile(path("mine.txt"), line));
    // Without a named lexicon, the one holding only a comment is used, so the dictionary is not
    // told the model by any verb's line.
    const Run build = verbtable(
        {"build", "--lexicon", lexicon.isEmpty() ? path("empty.txt") : lexicon, path("mine.txt"), "-o", path("t.dat")});
    // A model's own verb must build silently: no warning on standard error.
    QVERIFY2(build.exitCode == 0 && build.err.isEmpty(), qPrintable(build.err));
    const QStringList fields = verbtable({"dump", "--accents", path("t.dat")}).out.split(u'\t');
    QCOMPARE(fields.value(field), form);
}

// The list keeps the gloss before the slash; the senses after it are the
// reference's, and may be written in letters the table cannot hold.
void TestVerbtableTool::sensesBeyondTheListStayOutOfTheTable()
{
    // seguir has two senses after its slash, tutear a sense written with ú after it, and vivir two
    // senses joined without a slash.
    QVERIFY(writeFile(path("mine.txt"),
                      "seguir 続ける/ついて行く・従う pedir\n"
                      "tutear 親しく話す/túで話す\n"
                      "vivir 住む・生きる\n"));
    // The source is its own lexicon, so seguir's named model pedir is the only knowledge used.
    const Run build = verbtable({"build", "--lexicon", path("mine.txt"), path("mine.txt"), "-o", path("t.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    QStringList listed;
    for (const QString &line : verbtable({"dump", path("t.dat")}).out.split(u'\n', Qt::SkipEmptyParts))
        listed << line.section(u'\t', 0, 0);
    // The list keeps the part before the slash only; vivir has no slash and keeps both senses.
    QCOMPARE(listed, QStringList({"seguir 続ける", "tutear 親しく話す", "vivir 住む・生きる"}));
}

// Every line that data/verbs.txt's header or data/README.md gives as an
// example is a whole line, gloss included, and builds the verb as the
// shipped source does; the few shown as refused are refused.
void TestVerbtableTool::everyExampleOfTheGuideBuilds()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    // Examples that the guide shows as refused lines; the build must exit with 1 for them.
    const QSet<QString> refused = {
        QStringLiteral("contener 含む entender"),    // another model than the one it is built on
        QStringLiteral("discernir 見分ける sentir"), // likewise
        QStringLiteral("pisar 踏む aislar"),         // no vowel for the model to accent
    };
    QString header;
    // Gathers the source's leading comment and blank lines, stopping at the first line that is
    // neither.
    for (const QString &line : QString::fromUtf8(readFile(QStringLiteral(VERBS_SOURCE))).split(u'\n')) {
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            break;
        header += line + u'\n';
    }
    const QString readme = QString::fromUtf8(readFile(QStringLiteral(DATA_README)));
    QVERIFY(!header.isEmpty() && !readme.isEmpty());

    // Quoted examples, and the indented lines of the README's format.
    QStringList candidates;
    // Three alternatives, each with one group; only the alternative that matched captures, so
    // lastCapturedIndex picks its text.
    static const QRegularExpression quoted(QStringLiteral("「([^」]+)」|`([^`]+)`|\"([^\"]+)\""));
    for (const QString &text : {header, readme}) {
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            candidates << match.captured(match.lastCapturedIndex()).simplified();
        }
    }
    // A code block follows a blank line; deeper lines are a list's.
    bool inBlock = false;
    QString previous;
    for (const QString &line : readme.split(u'\n')) {
        // A four-space line starts a block only after a blank line, and each following four-space
        // line stays in it. A four-space line right after a line of text is a list item's
        // continuation and is left out.
        inBlock = line.startsWith(QStringLiteral("    ")) && (inBlock || previous.trimmed().isEmpty());
        if (inBlock)
            candidates << line.simplified();
        previous = line;
    }
    // A lowercase Spanish word ending in -ar, -er, -ir or -ír, with an optional -se.
    static const QRegularExpression infinitive(QStringLiteral("^[a-záéíóúüñ]+(ar|er|ir|ír)(se)?$"));
    // Ranges of CJK symbols, kana and ideographs, and of full-width and half-width forms, so any
    // Japanese gloss matches.
    static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList examples;
    for (const QString &candidate : std::as_const(candidates)) {
        const QStringList words = candidate.split(u' ');
        // Only candidates that start with an infinitive and have a second word can be lines of the
        // source.
        if (words.size() < 2 || !infinitive.match(words[0]).hasMatch())
            continue;
        // "mantener tener" would give mantener the gloss tener; longer runs
        // of infinitives are a lesson's list.
        QVERIFY2(words.size() > 2 || !infinitive.match(words[1]).hasMatch(),
                 qPrintable(QStringLiteral("an example without its gloss: ") + candidate));
        // Only a second word with Japanese in it is a gloss; other quoted text that starts with an
        // infinitive is left out.
        if (words[1].contains(japanese))
            examples << candidate;
    }
    // The same line may be quoted in both the header and the README.
    examples.removeDuplicates();
    // At least 15 examples shows the extraction worked; the failure message lists what was found.
    QVERIFY2(examples.size() >= 15, qPrintable(examples.join(u'\n')));

    // The shipped verbs, to hold each example to.
    const Run shipped = verbtable({"build", QStringLiteral(VERBS_SOURCE), "-o", path("shipped.dat")});
    QVERIFY2(shipped.exitCode == 0, qPrintable(shipped.err));
    // Keyed by the bare infinitive with accents shown, the spelling the examples use.
    QHash<QString, QString> shippedForms; // infinitive → its forms, tab-separated
    for (const QString &line : verbtable({"dump", "--accents", path("shipped.dat")}).out.split(u'\n')) {
        if (!line.isEmpty())
            shippedForms.insert(line.section(u'\t', 0, 0).section(u' ', 0, 0), line.section(u'\t', 1));
    }

    for (const QString &example : std::as_const(examples)) {
        // The example alone makes the source, checked against the shipped source as lexicon.
        QVERIFY(writeFile(path("example.txt"), example.toUtf8() + '\n'));
        const Run build =
            verbtable({"build", "--lexicon", QStringLiteral(VERBS_SOURCE), "--exceptions",
                       QStringLiteral(SHIPPED_EXCEPTIONS), path("example.txt"), "-o", path("example.dat")});
        if (refused.contains(example)) {
            QVERIFY2(build.exitCode == 1, qPrintable(example));
            continue;
        }
        // An example must build without any warning, not merely without error.
        QVERIFY2(build.exitCode == 0 && build.err.isEmpty(), qPrintable(example + QStringLiteral(": ") + build.err));
        const QString dumped = verbtable({"dump", "--accents", path("example.dat")}).out.section(u'\n', 0, 0);
        const QString verb = example.section(u' ', 0, 0);
        // Verbs that the shipped source lacks need only build cleanly; those it has must give the
        // same forms field for field.
        if (shippedForms.contains(verb))
            QVERIFY2(dumped.section(u'\t', 1) == shippedForms.value(verb), qPrintable(example));
    }
}

// The exceptions beside the source or table, or named, accept the forms
// listed for their verb, and no other.
void TestVerbtableTool::exceptionsAcceptTheirFormsOnly()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    // Each line names a verb, its forms, and a reason after --.
    const QByteArray exceptions = "# right, for this test\n"
                                  "hablar: hablió hablieron -- the forms given by hand\n"
                                  "levantarse: quejieron -- listed for another verb\n";
    // Named dictionary-exceptions.txt and placed beside the source, so the build finds it without
    // --exceptions.
    QVERIFY(writeFile(path("dictionary-exceptions.txt"), exceptions));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    QVERIFY2(!build.err.contains("hablió"), qPrintable(build.err));
    // quejieron is listed under levantarse, which does not cover quejarse, so quejarse's warning
    // remains.
    QVERIFY2(build.err.contains("quejarse: 辞書にない形が 1 件あります（quejieron）"), qPrintable(build.err));

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    // The table is in the same folder, so the check reads the same file beside it and still
    // reports quejieron.
    QVERIFY2(!check.err.contains("hablió") && check.err.contains("「quejieron」"), qPrintable(check.err));

    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    // The same list with quejarse's own line added.
    QVERIFY(writeFile(path("elsewhere/accepted.txt"), exceptions + "quejarse: quejieron -- given by hand\n"));
    const Run named = verbtable({"check", "--exceptions", path("elsewhere/accepted.txt"), path("esp_verb.dat")});
    // With quejieron listed for quejarse in the named file, no problem is left.
    QVERIFY2(named.exitCode == 0, qPrintable(named.err));
}

// Rows of one faulty exceptions file each, with the message that must follow the file's path.
void TestVerbtableTool::exceptionsNeedTheirShapeAndReason_data()
{
    QTest::addColumn<QByteArray>("exceptions");
    QTest::addColumn<QString>("error");
    QTest::newRow("no reason") << QByteArray("hablar: hablió\n")
                               << ":1: 「動詞: 形 形 ... -- 理由」の形で書いてください。「hablar: hablió」とあります";
    // A comment line counts, so the fault is at :2:; a reason of spaces only is empty.
    QTest::newRow("empty reason") << QByteArray("# a comment\nhablar: hablió --  \n")
                                  << ":2: hablar の形には、-- のあとに理由を書いてください";
    QTest::newRow("no verb") << QByteArray("hablió -- a reason\n")
                             << ":1: 「動詞: 形 形 ... -- 理由」の形で書いてください";
    QTest::newRow("no form") << QByteArray("hablar: -- a reason\n")
                             << ":1: 「動詞: 形 形 ... -- 理由」の形で書いてください";
}

// A faulty exceptions file stops the build, as a faulty source does, and
// is a problem of the check.
void TestVerbtableTool::exceptionsNeedTheirShapeAndReason()
{
    QFETCH(QByteArray, exceptions);
    QFETCH(QString, error);
    QVERIFY(writeFile(path("verbs.txt"), "hablar 話す\n"));
    // Built while no exceptions file exists, to have a good table to compare against.
    QCOMPARE(verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")}).exitCode, 0);
    const QByteArray table = readFile(path("esp_verb.dat"));

    QVERIFY(writeFile(path("dictionary-exceptions.txt"), exceptions));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 1);
    QVERIFY2(build.err.contains(path("dictionary-exceptions.txt") + error), qPrintable(build.err));
    // The refused build leaves the earlier table byte for byte.
    QCOMPARE(readFile(path("esp_verb.dat")), table);

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    // The check reads the same file beside the table and reports the same fault.
    QVERIFY2(check.err.contains(path("dictionary-exceptions.txt") + error), qPrintable(check.err));
}

// Without a dictionary both commands say so; the build still writes the
// table and the check still finds the other problems, but never passes.
void TestVerbtableTool::withoutDictionaryTheRestIsChecked()
{
    // A folder that does not exist, so the tool cannot open es_ES.dic in it.
    const QString nowhere = path("no dictionary");
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    const Run build = verbtable({"build", "--dictionary", nowhere, path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    // The warning names the dictionary file it tried.
    QVERIFY2(build.err.contains("警告: スペイン語の辞書（" + nowhere + "/es_ES.dic"), qPrintable(build.err));
    // Nothing is looked up, so hablar's hand-given forms draw no warning.
    QVERIFY2(!build.err.contains("hablió"), qPrintable(build.err));
    QByteArray table = readFile(path("esp_verb.dat"));
    QCOMPARE(table.size(), 3 * VerbRecord::Size);

    // A check that could not look the forms up passes nothing: its status
    // is its own, and it does not say "no problems" alone.
    const Run sound = verbtable({"check", "--dictionary", nowhere, path("esp_verb.dat")});
    // 3 is apart from 0 and 1: the table is sound as far as it could be checked, but its forms
    // were not looked up.
    QCOMPARE(sound.exitCode, 3);
    QVERIFY2(sound.err.contains(path("esp_verb.dat") + ": スペイン語の辞書"), qPrintable(sound.err));
    QCOMPARE(sound.out, path("esp_verb.dat") + ": 3 語、問題なし。ただし辞書がないため、形は確かめていません\n");

    // NUL-pads hablar's past participle in record 1, which starts at offset 0.
    table.replace(VerbRecord::fieldOffset(VerbRecord::PastParticiple), 20,
                  QByteArray("hablado").leftJustified(20, '\0'));
    QVERIFY(writeFile(path("esp_verb.dat"), table));
    const Run broken = verbtable({"check", "--dictionary", nowhere, path("esp_verb.dat")});
    // A real problem makes the status 1 rather than 3, and the missing dictionary is still
    // reported.
    QCOMPARE(broken.exitCode, 1);
    QVERIFY2(broken.err.contains(path("esp_verb.dat") + ": スペイン語の辞書"), qPrintable(broken.err));
    QVERIFY2(broken.err.contains("レコード 1、過去分詞: 空白でなく NUL バイトで埋めてあります"),
             qPrintable(broken.err));
    QVERIFY2(!broken.err.contains("hablió"), qPrintable(broken.err));
}

// A teacher's own lines, as the tool meets them: a build refused for a
// wrong model, a line out of order, a duplicate, an empty pp= and a bad
// key; then the lines mended, with a bare verb, a misspelt one and a gloss
// too long for the list, and no exceptions file beside them; then the
// check. Every line printed is compared whole.
void TestVerbtableTool::aTeachersSessionIsToldEveryLine()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    // A lexicon with no verb, so models come from the line or the dictionary only.
    QVERIFY(writeFile(path("lexicon.txt"), "# no verbs\n"));
    const QStringList build = {"build", "--lexicon", path("lexicon.txt"), path("mine.txt"), "-o", path("esp_verb.dat")};
    const QString source = path("mine.txt") + ":";
    const QString table = path("esp_verb.dat") + ": ";
    const QString noExceptions = ": 辞書にない正しい形の一覧 " + path("dictionary-exceptions.txt")
        + " がないため、oíd のような正しい形も辞書にない形として示しています。付属の一覧 "
          "/usr/share/laparta/dictionary-exceptions.txt をそこにコピーするか、--exceptions で一覧を指定してください";
    // Splits on newlines dropping empty parts, so each whole message line can be compared.
    const auto lines = [](const QString &text) { return text.split(u'\n', Qt::SkipEmptyParts); };

    // Five faults: comer named with tener's model, beber out of order after comer, hablar twice,
    // an empty pp= and the key 9.9, tense and person both out of range.
    QVERIFY(writeFile(path("mine.txt"),
                      "abrir 開ける\n"
                      "comer 食べる tener\n"
                      "comprer 買う\n"
                      "concentrar 集中させる\n"
                      "hablar 話す\n"
                      "beber 飲む\n"
                      "medir 測る\n"
                      "hablar 話す\n"
                      "romper 壊す pp=\n"
                      "tener 持つ\n"
                      "vivir 生きる 9.9=viví\n"));
    const Run refused = verbtable(build);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.out, QString());
    // Faults come in line order, each once, then the refusal naming the table. comprer and medir
    // draw nothing here, since their warnings appear only when the mended source builds.
    QCOMPARE(lines(refused.err),
             QStringList({
                 source + "2: 「comer」は「tener」で終わらないので、モデル tener は使えません",
                 source + "6: 「beber」がアルファベット順の位置にありません。「comer」（2 行目）の前に移してください",
                 source + "8: 「hablar」は 5 行目にもあります。どちらか一方を消してください",
                 source + "9: 「pp=」に形がありません。pp=roto のように、= のあとに形を書いてください",
                 source
                     + "11: 「9.9=viví」という指定はありません。使えるのは、pp=（過去分詞）、ger=（現在分詞）、"
                       "時制.人称=（6.2=anduvo など。時制は 0〜7、人称は 0〜5）、時制=-（使わない時制。2=- など）、"
                       "persons=（使う人称。persons=2,5 など）、level=（レベル 1〜9）です",
                 table + "問題があるため表は書きませんでした",
             }));
    QVERIFY(!QFileInfo::exists(path("esp_verb.dat")));

    // The same verbs mended: sorted, once each, tener naming its own model and romper pp=roto.
    QVERIFY(writeFile(path("mine.txt"),
                      "abrir 開ける\n"
                      "beber 飲む\n"
                      "comer 食べる\n"
                      "comprer 買う\n"
                      "concentrar 集中させる\n"
                      "hablar 話す\n"
                      "medir 測る\n"
                      "romper 壊す pp=roto\n"
                      "tener 持つ tener\n"
                      "vivir 生きる\n"));
    const Run built = verbtable(build);
    QCOMPARE(built.exitCode, 0);
    // Ten verbs, and only the two lines marked as warnings are counted: comprer's and medir's.
    QCOMPARE(built.out, table + "10 語を書きました（警告 2 件）\n");
    // concentrar, a space and five characters of two bytes make 10 + 1 + 10 = 21 bytes, over 20,
    // so the record holds the infinitive alone.
    QCOMPARE(lines(built.err),
             QStringList({
                 source
                     + "4: 警告: 不定詞「comprer」はスペイン語の辞書にありません。つづりを確かめてください。"
                       "表には規則活用で書きました。正しい動詞なら、辞書にない形を dictionary-exceptions.txt に"
                       "理由を添えて書いてください",
                 source
                     + "7: 警告: medir: 辞書に合うように、pedir と同じ活用にしました（mido、midió）。"
                       "これでよければ、行を「medir 測る pedir」としてください",
                 path("mine.txt") + noExceptions,
                 path("mine.txt")
                     + ": concentrar: 訳語「集中させる」は長すぎて一覧に入らないため、"
                       "表には不定詞だけを書きました（不定詞と訳語で 20 バイトまで。漢字・かなは 1 字 2 "
                       "バイト）。訳語は活用一覧に出ます",
             }));

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.out, QString());
    // Only comprer's infinitive is a problem; medir's pedir forms are known. The exceptions note
    // is repeated, naming the table.
    QCOMPARE(lines(check.err),
             QStringList({
                 table + "レコード 4: 不定詞「comprer」はスペイン語の辞書にありません（形は引いていません）",
                 path("esp_verb.dat") + noExceptions,
             }));
}

// Generates main with a QCoreApplication rather than a GUI application, enough for running
// processes and reading files.
QTEST_GUILESS_MAIN(TestVerbtableTool)
#include "test_verbtable.moc"
