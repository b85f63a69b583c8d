#include "words/verb_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run verbtable(const QStringList &arguments,
              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VERBTABLE_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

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
    void exceptionsAcceptTheirFormsOnly();
    void exceptionsNeedTheirShapeAndReason_data();
    void exceptionsNeedTheirShapeAndReason();
    void withoutDictionaryTheRestIsChecked();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The table built from SmallSource.
    QByteArray smallTable();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVerbtableTool::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray TestVerbtableTool::smallTable()
{
    if (!writeFile(path("verbs.txt"), SmallSource))
        return {};
    const Run run = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    if (run.exitCode != 0)
        qWarning() << run.err;
    return readFile(path("esp_verb.dat"));
}

void TestVerbtableTool::buildThenDump()
{
    const QByteArray table = smallTable();
    QCOMPARE(table.size(), 5 * VerbRecord::Size);

    const Run dump = verbtable({"dump", path("esp_verb.dat")});
    QCOMPARE(dump.exitCode, 0);
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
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

    const QStringList abrir = lines[0].split(u'\t');
    QCOMPARE(abrir[VerbRecord::Infinitive], "abrir 開ける");
    QCOMPARE(abrir[VerbRecord::PastParticiple], "abierto"); // the override
    const QStringList ensenar = lines[1].split(u'\t');
    QCOMPARE(ensenar[VerbRecord::Infinitive], "ensen~ar 教える");
    QCOMPARE(ensenar[VerbRecord::formField(6, 0)], "ensen~e'");
    const QStringList reir = lines[3].split(u'\t');
    QCOMPARE(reir[VerbRecord::Infinitive], "rei'r 笑う");
    QCOMPARE(reir[VerbRecord::formField(6, 2)], "rio");
    QCOMPARE(reir[VerbRecord::formField(0, 0)], "ri'o");
    // "satisfacer 満足させるための動詞" would not fit in 20 bytes.
    QCOMPARE(lines[4].split(u'\t')[VerbRecord::Infinitive], "satisfacer");

    // The record's bytes are the fields, space-padded, gloss in code page 932.
    QCOMPARE(table.mid(2 * VerbRecord::Size, 20), QByteArray("hablar \x98\x62\x82\xb7         "));
    const Run check = verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 0);
}

void TestVerbtableTool::dumpShowsAccentsOnRequest()
{
    QVERIFY(!smallTable().isEmpty());
    const Run dump = verbtable({"dump", "--accents", path("esp_verb.dat")});
    QCOMPARE(dump.exitCode, 0);
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines[1].split(u'\t').mid(0, 3), QStringList({"enseñar 教える", "enseñado", "enseñando"}));
    QCOMPARE(lines[1].split(u'\t')[VerbRecord::formField(6, 2)], "enseñó");
    QCOMPARE(lines[3].split(u'\t')[VerbRecord::formField(0, 3)], "reímos");
}

// Forms that Spanish does not use are empty fields, which the check
// accepts as a whole tense or a whole person, and nowhere else.
void TestVerbtableTool::formsNotInUseAreEmpty()
{
    QVERIFY(writeFile(path("verbs.txt"),
                      "acontecer 起こる conocer persons=2,5 7=-\n"
                      "haber ある haber 7=-\n"
                      "soler 常とする mover 2=- 5=- 7=-\n"));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    const Run dump = verbtable({"dump", "--accents", path("esp_verb.dat")});
    const QStringList lines = dump.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const auto forms = [&lines](int verb, int tense) {
        return lines[verb].split(u'\t').mid(VerbRecord::formField(tense, 0), Grammar::PersonCount);
    };
    QCOMPARE(forms(0, 0), QStringList({"", "", "acontece", "", "", "acontecen"}));
    QCOMPARE(forms(0, 3), QStringList({"", "", "acontezca", "", "", "acontezcan"}));
    QCOMPARE(forms(0, 7), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(lines[0].split(u'\t').mid(1, 2), QStringList({"acontecido", "aconteciendo"}));
    QCOMPARE(forms(1, 2), QStringList({"habré", "habrás", "habrá", "habremos", "habréis", "habrán"}));
    QCOMPARE(forms(1, 7), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(forms(2, 0), QStringList({"suelo", "sueles", "suele", "solemos", "soléis", "suelen"}));
    for (int tense : {2, 5, 7})
        QCOMPARE(forms(2, tense), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(forms(2, 6)[2], "solió");

    const Run check = verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")});
    QVERIFY2(check.exitCode == 0, qPrintable(check.err));
}

// A pronominal verb sorts as its base verb, right after it when both are
// there; its forms carry the pronoun, its overrides are the base verb's.
void TestVerbtableTool::pronominalVerbsSortAfterTheirBase()
{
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
    QCOMPARE(irse.mid(0, 3), QStringList({"irse 立ち去る", "ido", "ye'ndose"}));
    QCOMPARE(irse.mid(VerbRecord::formField(0, 0), 6),
             QStringList({"me voy", "te vas", "se va", "nos vamos", "os vais", "se van"}));
    QCOMPARE(irse.mid(VerbRecord::formField(7, 0), 6),
             QStringList({"", "vete", "va'yase", "va'monos", "idos", "va'yanse"}));
    const QStringList romperse = lines[5].split(u'\t');
    QCOMPARE(romperse[VerbRecord::PastParticiple], "roto");
    QCOMPARE(romperse[VerbRecord::formField(6, 4)], "os rompisteis");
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
    QVERIFY(writeFile(path("verbs.txt"), LevelsSource));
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
    for (const auto &[choice, verbs] : cases) {
        const Run build = verbtable(QStringList{"build", path("verbs.txt"), "-o", path("esp_verb.dat")} + choice);
        QVERIFY2(build.exitCode == 0, qPrintable(build.err));
        QVERIFY2(build.out.contains(QStringLiteral("%1 動詞").arg(verbs.size())), qPrintable(build.out));
        QVERIFY2(!build.err.contains(u"hablió"), qPrintable(build.err));
        QStringList listed;
        for (const QString &line : verbtable({"dump", path("esp_verb.dat")}).out.split(u'\n', Qt::SkipEmptyParts))
            listed << line.section(u'\t', 0, 0);
        QCOMPARE(listed, verbs);
        QCOMPARE(verbtable({"check", "--exceptions", ShippedExceptions, path("esp_verb.dat")}).exitCode, 0);
    }
    // Without a choice, every verb.
    const Run all = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QVERIFY(all.out.contains(u"5 動詞"));
}

// The reference of a lesson's table, made with its source, gives the
// worksheet each verb's level from its line; without the source, none.
void TestVerbtableTool::htmlGivesTheWorksheetTheLevels()
{
    QVERIFY(writeFile(path("verbs.txt"), LevelsSource));
    QVERIFY(writeFile(path("lesson.txt"), "rei'r comer abrir\n"));
    QCOMPARE(
        verbtable({"build", "--verbs", path("lesson.txt"), path("verbs.txt"), "-o", path("esp_verb.dat")}).exitCode, 0);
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
    QVERIFY(writeFile(path("lesson.txt"), "comer\nhablr levantarse\n"));
    QVERIFY(writeFile(path("empty.txt"), "# nothing yet\n"));
    QVERIFY(writeFile(path("nolevels.txt"), "comer 食べる\nhablar 話す\n"));
    const struct
    {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{path("verbs.txt"), "--verbs", path("lesson.txt")},
         path("lesson.txt") + ":2: 「hablr」は " + path("verbs.txt") + " の動詞ではありません"},
        {{path("verbs.txt"), "--verbs", path("empty.txt")}, path("empty.txt") + ": 動詞がありません"},
        {{path("verbs.txt"), "--verbs", path("missing.txt")}, path("missing.txt") + ": 読めません"},
        {{path("nolevels.txt"), "--level", "3"}, path("nolevels.txt") + ": レベル 3 以下の動詞がありません"},
    };
    for (const auto &[arguments, error] : cases) {
        const Run run = verbtable(QStringList{"build", "-o", path("esp_verb.dat")} + arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(path("esp_verb.dat")));
    }
}

void TestVerbtableTool::checkFindsBrokenTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("problem");

    const QByteArray good = smallTable();
    QVERIFY(!good.isEmpty());
    const auto at = [](int record, int field) {
        return (record - 1) * VerbRecord::Size + VerbRecord::fieldOffset(field);
    };
    const auto withField = [&good, &at](int record, int field, const QByteArray &bytes) {
        QByteArray table = good;
        table.replace(at(record, field), 20, bytes.leftJustified(20, ' '));
        return table;
    };

    QTest::newRow("empty") << QByteArray() << "表が空です";
    QTest::newRow("part of a record")
        << good + QByteArray(100, ' ')
        << "大きさ 5400 バイトが 1060 バイトのレコードの整数倍ではありません（5 レコードと 100 バイト）";
    QTest::newRow("cut short") << good.chopped(
        1) << "大きさ 5299 バイトが 1060 バイトのレコードの整数倍ではありません（4 レコードと 1059 バイト）";
    QTest::newRow("bad code page 932") << withField(2, VerbRecord::Infinitive, "ensen~ar \x81\x20")
                                       << "レコード 2、不定詞: Shift_JIS（コードページ 932）として正しくありません";
    QTest::newRow("japanese in a form") << withField(3, VerbRecord::formField(0, 0), "\x98\x62")
                                        << "レコード 3、直説法現在 1人称単数: 「話」が ASCII 文字だけではありません";
    QTest::newRow("latin-1 accent in a form")
        << withField(3, VerbRecord::formField(6, 2), "habl\xf3")
        << "レコード 3、直説法過去 3人称単数: Shift_JIS（コードページ 932）として正しくありません";
    QTest::newRow("nul padding") << withField(3, VerbRecord::formField(6, 0),
                                              QByteArray("hable'").leftJustified(20, '\0'))
                                 << "レコード 3、直説法過去 1人称単数: 空白でなく NUL バイトで埋めてあります";
    QTest::newRow("missing form") << withField(1, VerbRecord::formField(2, 5), "")
                                  << "レコード 1、直説法未来 3人称複数: 空です";
    // Spaces where the imperative has its forms: hablar's tú, nosotros
    // and vosotros are not in use in any other tense.
    QByteArray halfImperative = good;
    for (int p : {1, 3, 4})
        halfImperative.replace(at(3, VerbRecord::formField(7, p)), 20, QByteArray(20, ' '));
    QTest::newRow("part of a tense") << halfImperative << "レコード 3、命令法 2人称単数: 空です";
    QByteArray noPresentYo = good;
    for (int t = 0; t < 7; ++t) {
        if (t != 4)
            noPresentYo.replace(at(3, VerbRecord::formField(t, 0)), 20, QByteArray(20, ' '));
    }
    QTest::newRow("part of a person") << noPresentYo << "レコード 3、直説法現在 1人称単数: 空です";
    QByteArray noForms = good;
    noForms.replace(at(2, VerbRecord::FirstForm), 48 * 20, QByteArray(48 * 20, ' '));
    QTest::newRow("no form at all") << noForms << "レコード 2: 使う形が 1 つもありません";
    QTest::newRow("not left-aligned") << withField(1, VerbRecord::PastParticiple, " abierto")
                                      << "レコード 1、過去分詞: 「 abierto」が空白で始まっています";
    QByteArray twice = good;
    twice.replace(at(4, 0), VerbRecord::Size, good.mid(at(3, 0), VerbRecord::Size));
    QTest::newRow("infinitive twice") << twice << "レコード 4: 不定詞「hablar」はもうレコード 3 にあります";
}

void TestVerbtableTool::checkFindsBrokenTables()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, problem);
    QVERIFY(writeFile(path("broken.dat"), table));
    const Run run = verbtable({"check", path("broken.dat")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path("broken.dat") + ": " + problem), qPrintable(run.err));
}

void TestVerbtableTool::buildRefusesBadSources_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");

    QTest::newRow("no gloss") << QByteArray("hablar 話す\ncomer\n")
                              << ":2: 不定詞と訳語を書いてください。「comer」しかありません";
    QTest::newRow("not a verb") << QByteArray("hablar 話す\nHablar 話す\n")
                                << ":2: 「Hablar」はスペイン語の小文字で書いた動詞ではありません";
    QTest::newRow("not an infinitive") << QByteArray("casa 家\n")
                                       << ":1: 「casa」は -ar, -er, -ir で終わる不定詞ではありません";
    QTest::newRow("unknown model") << QByteArray("# verbs\nhablar 話す hablador\n")
                                   << ":2: 活用モデル「hablador」はありません";
    QTest::newRow("model does not fit") << QByteArray("comer 食べる pensar\n")
                                        << ":1: 「comer」はモデル「pensar」のように「ar」で終わっていません";
    QTest::newRow("two models") << QByteArray("pensar 考える pensar contar\n")
                                << ":1: 2 つ目の活用モデル「contar」があります";
    QTest::newRow("unknown override") << QByteArray("abrir 開ける p=abierto\n")
                                      << ":1: 「p」という形の指定はありません";
    QTest::newRow("override out of range")
        << QByteArray("abrir 開ける 8.0=abro\n") << ":1: 「8.0」という形の指定はありません";
    QTest::newRow("override not a word") << QByteArray("abrir 開ける pp=Abierto\n")
                                         << ":1: 形「Abierto」がスペイン語の小文字ではありません";
    QTest::newRow("form too long")
        << QByteArray("hablar 話す\ninternacionalizar 国際化する\n")
        << ":2: 形「internacionaliza'bamos」（直説法不完了過去 1人称複数）が 20 文字を超えています";
    QTest::newRow("tense with a form") << QByteArray("soler 常とする mover 2=soleré\n")
                                       << ":1: 「2=soleré」: 使わない時制に形は書けません。2=- と書いてください";
    QTest::newRow("one form not in use") << QByteArray("soler 常とする mover 2.0=-\n")
                                         << ":1: 形「-」がスペイン語の小文字ではありません";
    QTest::newRow("person out of range") << QByteArray("llover 雨が降る mover persons=2,6\n")
                                         << ":1: 「persons=2,6」: 使う人称を 0 から 5 で";
    QTest::newRow("no persons") << QByteArray("llover 雨が降る mover persons=\n") << ":1: 「persons=」: 使う人称を";
    QTest::newRow("nothing left in use") << QByteArray("ser である ser 0=- 1=- 2=- 3=- 4=- 5=- 6=- 7=-\n")
                                         << ":1: 「ser」の形が 1 つも残りません";
    QTest::newRow("override too long") << QByteArray("abrir 開ける pp=abiertoabiertoabiertoo\n")
                                       << ":1: 形「abiertoabiertoabiertoo」（過去分詞）が 20 文字を超えています";
    QTest::newRow("gloss not in code page 932")
        << QByteArray("hablar 話す😀\n") << ":1: 訳語「話す😀」は Shift_JIS（コードページ 932）で書けません";
    QTest::newRow("twice") << QByteArray("comer 食べる\nhablar 話す\nhablar 言う\n")
                           << ":3: 「hablar」はもう 2 行目にあります";
    QTest::newRow("out of order") << QByteArray("hablar 話す\ncomer 食べる\n")
                                  << ":2: 「comer」がアルファベット順になっていません。「hablar」（1 行目）より前です";
    QTest::newRow("ñ before n") << QByteArray("añadir 加える\nanudar 結ぶ\n")
                                << ":2: 「anudar」がアルファベット順になっていません。「añadir」（1 行目）より前です";
    QTest::newRow("pronominal before its base")
        << QByteArray("irse 立ち去る ir\nir 行く ir\n")
        << ":2: 「ir」がアルファベット順になっていません。「irse」（1 行目）より前です";
    QTest::newRow("pronominal after the next verb")
        << QByteArray("ir 行く ir\nirritar 苛立たせる\nirse 立ち去る ir\n")
        << ":3: 「irse」がアルファベット順になっていません。「irritar」（2 行目）より前です";
    QTest::newRow("pronominal form too long")
        << QByteArray("acostumbrarse 慣れる\n")
        << ":1: 形「nos acostumbrari'amos」（直説法過去未来 1人称複数）が 20 文字を超えています";
    QTest::newRow("level not a number") << QByteArray("hablar 話す level=uno\n")
                                        << ":1: 「level=uno」: レベルは level=1 のように 1 から 9 の数です";
    QTest::newRow("level zero") << QByteArray("hablar 話す level=0\n") << ":1: 「level=0」: レベルは";
    QTest::newRow("two levels") << QByteArray("hablar 話す level=1 level=2\n")
                                << ":1: 2 つ目のレベル「level=2」があります（1 つ目は「level=1」）";
    QTest::newRow("no verbs") << QByteArray("# nothing yet\n\n") << ": 動詞がありません";
    // A source saved in Shift-JIS, or cut in the middle of a character.
    QTest::newRow("not UTF-8") << QByteArray("comer 食べる\nhablar \x98\x62\x82\xb7\n") << ":2: UTF-8 ではありません";
    QTest::newRow("cut UTF-8") << QByteArray("hablar \xe8\xa9\n") << ":1: UTF-8 ではありません";
    // Control characters would reach the table, where the check refuses them
    // without saying which line they came from.
    QTest::newRow("NUL as gloss") << QByteArray("decir \0\n", 8) << ":1: 制御文字（U+0000）があります";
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
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"esp_verb.dat", "verbs.txt"}));
}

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
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"verbs.txt"}));

    const Run noTable = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(noTable.exitCode, 1);
    QVERIFY2(noTable.err.contains(path("esp_verb.dat") + ": 読めません"), qPrintable(noTable.err));
}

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
    QVERIFY(run.out.contains(u"5 動詞"));
    QVERIFY(QString::fromUtf8(readFile(path("reference/index.html"))).contains(u"満足させるための動詞"));
    for (const char *page : {"abrir", "ensenar", "hablar", "reir", "satisfacer"})
        QVERIFY2(QFile::exists(path(QStringLiteral("reference/verbs/%1.html").arg(QLatin1StringView(page)))), page);
    QVERIFY(QFile::exists(path("reference/style.css")) && QFile::exists(path("reference/search.js")));
    // The search data, with the glosses' readings that MeCab gave.
    const QString forms = QString::fromUtf8(readFile(path("reference/forms.js")));
    QVERIFY(forms.contains(u"\"話す はなす\""));
    QVERIFY(run.err.isEmpty());

    // Without MeCab the reference is written all the same, without the
    // readings, and the warning says why.
    QProcessEnvironment noMecab = QProcessEnvironment::systemEnvironment();
    noMecab.insert(QStringLiteral("PATH"), path("empty"));
    const Run unread =
        verbtable({"html", "--source", path("verbs.txt"), path("esp_verb.dat"), "-o", path("unread")}, noMecab);
    QVERIFY2(unread.exitCode == 0, qPrintable(unread.err));
    QVERIFY2(unread.err.contains(u"mecab: cannot run"), qPrintable(unread.err));
    const QString unreadForms = QString::fromUtf8(readFile(path("unread/forms.js")));
    QVERIFY(unreadForms.contains(u"\"話す\"") && !unreadForms.contains(u"はなす"));
}

void TestVerbtableTool::htmlRefusesABrokenTable()
{
    QByteArray table = smallTable();
    table.chop(1);
    QVERIFY(writeFile(path("broken.dat"), table));
    const Run run = verbtable({"html", path("broken.dat"), "-o", path("reference")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path("broken.dat")), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(path("reference")));
}

void TestVerbtableTool::wrongUsageIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList({"make", "verbs.txt"});
    QTest::newRow("build without output") << QStringList({"build", "verbs.txt"});
    QTest::newRow("check with output") << QStringList({"check", "esp_verb.dat", "-o", "x"});
    QTest::newRow("two tables") << QStringList({"dump", "a.dat", "b.dat"});
    QTest::newRow("html without output") << QStringList({"html", "esp_verb.dat"});
    QTest::newRow("two sources") << QStringList({"build", "a.txt", "b.txt", "-o", "x.dat"});
    QTest::newRow("build without source") << QStringList({"build", "-o", "x.dat"});
    QTest::newRow("check without table") << QStringList({"check"});
    QTest::newRow("output without a value") << QStringList({"build", "verbs.txt", "-o"});
    QTest::newRow("unknown long option") << QStringList({"dump", "--accent", "a.dat"});
    QTest::newRow("unknown short option") << QStringList({"-x", "check", "a.dat"});
    QTest::newRow("html, source without a value") << QStringList({"html", "esp_verb.dat", "-o", "ref", "--source"});
    QTest::newRow("level zero") << QStringList({"build", "verbs.txt", "-o", "x.dat", "--level", "0"});
    QTest::newRow("level not a number") << QStringList({"build", "verbs.txt", "-o", "x.dat", "--level", "uno"});
    QTest::newRow("level and a list") << QStringList(
        {"build", "verbs.txt", "-o", "x.dat", "--level", "1", "--verbs", "lesson.txt"});
    QTest::newRow("level for dump") << QStringList({"dump", "--level", "1", "esp_verb.dat"});
    QTest::newRow("list for check") << QStringList({"check", "--verbs", "lesson.txt", "esp_verb.dat"});
}

void TestVerbtableTool::wrongUsageIsRefused()
{
    QFETCH(QStringList, arguments);
    const Run run = verbtable(arguments);
    QCOMPARE(run.exitCode, 2);
    // A teacher reads why in Japanese, and where to look, before the usage line.
    QVERIFY2(run.err.contains("コマンドラインが正しくありません"), qPrintable(run.err));
    QVERIFY2(run.err.contains("usage: verbtable"), qPrintable(run.err));
}

void TestVerbtableTool::helpIsNoMistake()
{
    for (const char *option : {"-h", "--help"}) {
        const Run run = verbtable({option});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("build SOURCE -o TABLE"), qPrintable(run.out));
        // A Japanese teacher reads all of it, Qt's own lines included.
        for (const char *english : {"Usage:", "Options:", "Arguments:", "Displays"})
            QVERIFY2(!run.out.contains(english), qPrintable(run.out));
    }
}

void TestVerbtableTool::shippedTableIsSoundAndLarge()
{
    const QString table = QStringLiteral(SHIPPED_TABLE);
    const Run check = verbtable({"check", table});
    QVERIFY2(check.exitCode == 0, qPrintable(check.err));
    QVERIFY(QFileInfo(table).size() >= 600 * VerbRecord::Size);

    // The everyday verbs are all there.
    const Run dump = verbtable({"dump", table});
    QCOMPARE(dump.exitCode, 0);
    QSet<QString> verbs;
    QSet<QString> listed; // the verb list's lines
    for (const QString &line : dump.out.split(u'\n', Qt::SkipEmptyParts)) {
        verbs.insert(line.section(u'\t', 0, 0).section(u' ', 0, 0));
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
    QVERIFY(verbs.contains("atreverse") && verbs.contains("enterarse") && verbs.contains("vestirse"));
}

// The first level's table, which the launcher's action opens, holds the
// verbs a beginner reaches for first, the daily routine's among them, and
// the second level adds the verbs of a second year.
void TestVerbtableTool::shippedFirstLevelHoldsTheCommonVerbs()
{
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
    QVERIFY2(first.size() >= 120 && first.size() <= 200, qPrintable(QString::number(first.size())));

    const QSet<QString> second = build("2");
    QVERIFY(second.contains(first));
    QVERIFY2(second.size() - first.size() >= 250, qPrintable(QString::number(second.size())));
    for (const char *verb : {"acompañar", "aconsejar", "arreglar", "prometer", "quejarse", "enamorarse"})
        QVERIFY2(second.contains(QString::fromUtf8(verb)) && !first.contains(QString::fromUtf8(verb)), verb);
}

// A learner tells the verbs apart by their glosses, so each sense (a
// gloss, or one side of いる・ある) is one verb's, or shared by plain
// synonyms that need no telling apart.
void TestVerbtableTool::shippedGlossesAreSharedOnlyBySynonyms()
{
    const QList<QSet<QString>> synonyms = {
        {"acabar", "terminar"},
        {"aparcar", "estacionar"},
        {"arrestar", "detener"}, // 逮捕する, detener's second sense
        {"comenzar", "empezar"},
        {"comportarse", "portarse"},
        {"comprender", "entender"},
        {"contestar", "responder"},
        {"desconocer", "ignorar"},
        {"disfrutar", "divertirse"},
        {"elegir", "escoger"},
        {"enfadar", "enojar"},
        {"enfermar", "enfermarse"},
        {"entrever", "vislumbrar"},
        {"estar", "haber", "hallarse"}, // ある, with hay told apart from está
        {"ocurrir", "suceder"},
        {"olvidar", "olvidarse"},
        {"orar", "rezar"},
        {"reír", "reírse"},
        {"resolver", "solucionar"},
    };
    const QString source = QString::fromUtf8(readFile(QStringLiteral(VERBS_SOURCE)));
    QVERIFY(!source.isEmpty());
    QHash<QString, QSet<QString>> verbsOfSense;
    for (const QString &line : source.split(u'\n')) {
        const QStringList words = line.section(u'#', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        for (const QString &sense : words[1].split(u'・'))
            verbsOfSense[sense].insert(words[0]);
    }
    QVERIFY(verbsOfSense.size() > 1000);
    for (auto it = verbsOfSense.cbegin(); it != verbsOfSense.cend(); ++it) {
        QStringList verbs(it->cbegin(), it->cend());
        verbs.sort();
        QVERIFY2(it->size() == 1 || synonyms.contains(*it), qPrintable(it.key() + ": " + verbs.join(", ")));
    }
}

// The build warns once for each verb with forms that the dictionary does
// not know, naming the forms, and writes the table; --verbose adds a line
// for each form. The check reports each form as a problem, naming the
// verb, the tense and the person.
void TestVerbtableTool::unknownFormsAreReported()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    QVERIFY2(
        build.err.contains(path("verbs.txt") + ":1: 警告: hablar: 辞書にない形が 2 個あります: hablió, hablieron。"),
        qPrintable(build.err));
    QVERIFY2(build.err.contains(path("verbs.txt") + ":3: 警告: quejarse: 辞書にない形が 1 個あります: quejieron。"),
             qPrintable(build.err));
    QCOMPARE(build.err.count(u'\n'), 2);
    QCOMPARE(readFile(path("esp_verb.dat")).size(), 3 * VerbRecord::Size);

    const Run verbose = verbtable({"build", "--verbose", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(verbose.exitCode, 0);
    QVERIFY2(verbose.err.contains("\n  直説法過去 3人称単数: hablió（辞書にない）\n  直説法過去 3人称複数: hablieron"),
             qPrintable(verbose.err));
    QCOMPARE(verbose.err.count(u'\n'), 5);

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(
        check.err.contains(path("esp_verb.dat")
                           + ": レコード 1、hablar、直説法過去 3人称単数: 「hablió」はスペイン語の辞書にありません"),
        qPrintable(check.err));
    QVERIFY2(check.err.contains(path("esp_verb.dat") + ": レコード 3、quejarse、直説法過去 3人称複数: 「quejieron」"),
             qPrintable(check.err));
    QCOMPARE(check.err.count("スペイン語の辞書にありません"), 3);
}

// A line that names no model is conjugated after the lexicon's line of its
// verb: the verbs.txt beside the source, or the one named.
void TestVerbtableTool::bareLinesFollowTheLexicon()
{
    const QByteArray lexicon = "# the project's knowledge\n"
                               "competir 競う pedir\n"
                               "romper 壊す pp=roto\n"
                               "quejarse 不平を言う\n";
    const QByteArray bare = "competir 競う\nromper 壊す\nromperse 壊れる\n";
    QVERIFY(QDir(m_dir->path()).mkdir("teacher"));
    QVERIFY(writeFile(path("teacher/verbs.txt"), lexicon));
    QVERIFY(writeFile(path("teacher/mine.txt"), bare));
    QVERIFY(writeFile(path("elsewhere.txt"), lexicon));
    QVERIFY(writeFile(path("mine.txt"), bare));
    const QList<QStringList> builds = {
        {"build", path("teacher/mine.txt"), "-o", path("beside.dat")},
        {"build", "--lexicon", path("elsewhere.txt"), path("mine.txt"), "-o", path("named.dat")},
    };
    for (const QStringList &arguments : builds) {
        const Run build = verbtable(arguments);
        QVERIFY2(build.exitCode == 0, qPrintable(build.err));
        QVERIFY2(!build.err.contains(u"competir"), qPrintable(build.err));
        const QStringList lines =
            verbtable({"dump", "--accents", arguments[arguments.size() - 1]}).out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].split(u'\t')[VerbRecord::formField(Grammar::Present, Grammar::FirstSingular)], "compito");
        QCOMPARE(lines[1].split(u'\t')[VerbRecord::PastParticiple], "roto");
        // The pronominal verb that the lexicon holds only without -se.
        QCOMPARE(lines[2].split(u'\t')[VerbRecord::PastParticiple], "roto");
    }
    // A form the line gives wins over the lexicon's form of the same key.
    QVERIFY(writeFile(path("teacher/mine.txt"), "romper 壊す pp=quebrado\n"));
    QVERIFY(verbtable({"build", path("teacher/mine.txt"), "-o", path("own.dat")}).exitCode == 0);
    QCOMPARE(verbtable({"dump", path("own.dat")}).out.split(u'\t').value(VerbRecord::PastParticiple), "quebrado");

    const Run missing = verbtable({"build", "--lexicon", path("none.txt"), path("mine.txt"), "-o", path("x.dat")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(path("none.txt") + ": 読めません"), qPrintable(missing.err));
}

void TestVerbtableTool::theDictionaryFindsTheModel_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("yo");
    QTest::addColumn<QString>("message"); // empty where the tool says nothing

    QTest::newRow("e → i")
        << QByteArray("medir 測る\n") << "mido"
        << ":1: medir: pedir と同じ活用にしました（mido, midió）。確かなら行を「medir 測る pedir」としてください";
    // competo and escozo are words, of competer and escozar.
    QTest::newRow("a word of another verb") << QByteArray("competir 競う\n") << "compito"
                                            << ":1: competir: pedir と同じ活用にしました（compito, compitió）";
    QTest::newRow("o → ue before z") << QByteArray("escocer ひりひりする\n") << "escuezo"
                                     << "「escocer ひりひりする mover」";
    QTest::newRow("accent after a silent h") << QByteArray("ahumar いぶす\n") << "ahúmo"
                                             << "aislar と同じ活用";
    QTest::newRow("overrides kept") << QByteArray("hervir 沸く pp=hervido\n") << "hiervo"
                                    << "「hervir 沸く sentir pp=hervido」";
    QTest::newRow("regular") << QByteArray("evacuar 避難させる\n") << "evacuo"
                             << "";
    QTest::newRow("-zc-") << QByteArray("enflaquecer やせる\n") << "enflaquezco"
                          << "conocer と同じ活用";
    QTest::newRow("asir, by the rules") << QByteArray("asir つかむ\n") << "asgo"
                                        << "";
    QTest::newRow("built on salir") << QByteArray("sobresalir 突き出る\n") << "sobresalgo"
                                    << "";
    // apostar is two verbs: apuesto (to bet) and aposto (to post).
    QTest::newRow("two verbs in one")
        << QByteArray("apostar 賭ける\n") << "aposto"
        << "警告: apostar: 辞書ではいくつかの活用が当てはまります。規則活用で書きました"
           "（aposto, aposte）。行にモデルを書いて選んでください：「apostar 賭ける」または"
           "「apostar 賭ける contar」";
    // Forms that no model mends are the line's to mend.
    QTest::newRow("a form given by hand") << QByteArray("hablar 話す 6.2=hablió\n") << "hablo"
                                          << "警告: hablar: 辞書にない形が 1 個あります: hablió。";
    QTest::newRow("no word at all") << QByteArray("zurbar 作る\n") << "zurbo"
                                    << "警告: zurbar: 辞書にない形が 50 個あります: zurbar, zurbado, zurbando…";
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
    QVERIFY(writeFile(path("lexicon.txt"), "# no verbs\n"));
    QVERIFY(writeFile(path("mine.txt"), line));
    const Run build = verbtable({"build", "--lexicon", path("lexicon.txt"), path("mine.txt"), "-o", path("t.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    if (message.isEmpty())
        QVERIFY2(build.err.isEmpty(), qPrintable(build.err));
    else
        QVERIFY2(build.err.contains(message) && build.err.count(u'\n') == 1, qPrintable(build.err));
    const QStringList fields = verbtable({"dump", "--accents", path("t.dat")}).out.split(u'\t');
    QCOMPARE(fields.value(VerbRecord::formField(Grammar::Present, Grammar::FirstSingular)), yo);
}

// A model that the line names is obeyed; where the dictionary knows the
// forms of another, the tool says so once and gives the line to write.
void TestVerbtableTool::aNamedModelIsObeyed()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QVERIFY(writeFile(path("mine.txt"), "competir 競う sentir\n"));
    const Run build = verbtable({"build", "--lexicon", path("mine.txt"), path("mine.txt"), "-o", path("t.dat")});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));
    QVERIFY2(build.err.contains(":1: 警告: competir: sentir 型では辞書にない形があります: ")
                 && build.err.contains("辞書は pedir 型の形（compito, compita）を知っています。"
                                       "行を「competir 競う pedir」としてください"),
             qPrintable(build.err));
    QCOMPARE(build.err.count(u'\n'), 1);
    const QStringList fields = verbtable({"dump", "--accents", path("t.dat")}).out.split(u'\t');
    QCOMPARE(fields.value(VerbRecord::formField(Grammar::Present, Grammar::FirstSingular)), "compieto");
}

// The exceptions beside the source or table, or named, accept the forms
// listed for their verb, and no other.
void TestVerbtableTool::exceptionsAcceptTheirFormsOnly()
{
    QVERIFY2(hasDictionary(), NoDictionary);
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    const QByteArray exceptions = "# right, for this test\n"
                                  "hablar: hablió hablieron -- the forms given by hand\n"
                                  "levantarse: quejieron -- listed for another verb\n";
    QVERIFY(writeFile(path("dictionary-exceptions.txt"), exceptions));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    QVERIFY2(!build.err.contains("hablió"), qPrintable(build.err));
    QVERIFY2(build.err.contains("quejarse: 辞書にない形が 1 個あります: quejieron"), qPrintable(build.err));

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(!check.err.contains("hablió") && check.err.contains("「quejieron」"), qPrintable(check.err));

    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    QVERIFY(writeFile(path("elsewhere/accepted.txt"), exceptions + "quejarse: quejieron -- given by hand\n"));
    const Run named = verbtable({"check", "--exceptions", path("elsewhere/accepted.txt"), path("esp_verb.dat")});
    QVERIFY2(named.exitCode == 0, qPrintable(named.err));
}

void TestVerbtableTool::exceptionsNeedTheirShapeAndReason_data()
{
    QTest::addColumn<QByteArray>("exceptions");
    QTest::addColumn<QString>("error");
    QTest::newRow("no reason") << QByteArray("hablar: hablió\n")
                               << ":1: 「動詞: 形 形 ... -- 理由」の形で書いてください。「hablar: hablió」とあります";
    QTest::newRow("empty reason") << QByteArray("# a comment\nhablar: hablió --  \n")
                                  << ":2: hablar の形には -- のあとに理由を書いてください";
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
    QCOMPARE(verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")}).exitCode, 0);
    const QByteArray table = readFile(path("esp_verb.dat"));

    QVERIFY(writeFile(path("dictionary-exceptions.txt"), exceptions));
    const Run build = verbtable({"build", path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 1);
    QVERIFY2(build.err.contains(path("dictionary-exceptions.txt") + error), qPrintable(build.err));
    QCOMPARE(readFile(path("esp_verb.dat")), table);

    const Run check = verbtable({"check", path("esp_verb.dat")});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.err.contains(path("dictionary-exceptions.txt") + error), qPrintable(check.err));
}

// Without a dictionary both commands say so; the build still writes the
// table and the check still finds the other problems, but never passes.
void TestVerbtableTool::withoutDictionaryTheRestIsChecked()
{
    const QString nowhere = path("no dictionary");
    QVERIFY(writeFile(path("verbs.txt"), UnknownFormsSource));
    const Run build = verbtable({"build", "--dictionary", nowhere, path("verbs.txt"), "-o", path("esp_verb.dat")});
    QCOMPARE(build.exitCode, 0);
    QVERIFY2(build.err.contains("警告: スペイン語の辞書（" + nowhere + "/es_ES.dic"), qPrintable(build.err));
    QVERIFY2(!build.err.contains("hablió"), qPrintable(build.err));
    QByteArray table = readFile(path("esp_verb.dat"));
    QCOMPARE(table.size(), 3 * VerbRecord::Size);

    // A check that could not look the forms up passes nothing: its status
    // is its own, and it does not say "no problems" alone.
    const Run sound = verbtable({"check", "--dictionary", nowhere, path("esp_verb.dat")});
    QCOMPARE(sound.exitCode, 3);
    QVERIFY2(sound.err.contains(path("esp_verb.dat") + ": スペイン語の辞書"), qPrintable(sound.err));
    QCOMPARE(sound.out, path("esp_verb.dat") + ": 3 動詞、問題なし。ただし辞書がないので、確認は完全ではありません\n");

    table.replace(VerbRecord::fieldOffset(VerbRecord::PastParticiple), 20,
                  QByteArray("hablado").leftJustified(20, '\0'));
    QVERIFY(writeFile(path("esp_verb.dat"), table));
    const Run broken = verbtable({"check", "--dictionary", nowhere, path("esp_verb.dat")});
    QCOMPARE(broken.exitCode, 1);
    QVERIFY2(broken.err.contains(path("esp_verb.dat") + ": スペイン語の辞書"), qPrintable(broken.err));
    QVERIFY2(broken.err.contains("レコード 1、過去分詞: 空白でなく NUL バイトで埋めてあります"),
             qPrintable(broken.err));
    QVERIFY2(!broken.err.contains("hablió"), qPrintable(broken.err));
}

QTEST_GUILESS_MAIN(TestVerbtableTool)
#include "test_verbtable.moc"
