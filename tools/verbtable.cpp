// verbtable: builds the verb table esp_verb.dat from its source text, and
// shows or checks a table.

#include "builder/ascii_spelling.h"
#include "builder/dictionary_check.h"
#include "builder/gloss_readings.h"
#include "builder/html_reference.h"
#include "builder/lexicon.h"
#include "builder/table_check.h"
#include "builder/verb_source.h"
#include "words/verb_record.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>

namespace {

// The exit status of a check that found no problem without the dictionary.
constexpr int Incomplete = 3;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int fail(const QStringList &messages)
{
    for (const QString &message : messages)
        err() << message << Qt::endl;
    return 1;
}

bool readTable(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail({QStringLiteral("%1: 読めません: %2").arg(path, file.errorString())});
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// Where forms are looked up: the dictionary's folder, and the file of
// exceptions named, or else dictionary-exceptions.txt beside the source or
// table when it is there. The lexicon named, or else the verbs.txt beside
// the source or in the installed data, gives the model of a line that
// names none; the source itself is no lexicon unless named, since a
// teacher's copy of verbs.txt holds the new lines that want a model.
struct Lookup
{
    QString dictionaryFolder;
    QString exceptions;
    QString lexicon;
    bool verbose = false;
};

QString lexiconPath(const Lookup &lookup, const QString &sourcePath)
{
    if (!lookup.lexicon.isEmpty())
        return lookup.lexicon;
    const QString name = QStringLiteral("verbs.txt");
    const QStringList places = {
        QFileInfo(sourcePath).dir().filePath(name),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/laparta/") + name),
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("laparta/") + name),
    };
    const QString source = QFileInfo(sourcePath).canonicalFilePath();
    const auto found = std::find_if(places.begin(), places.end(), [&source](const QString &path) {
        return !path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).canonicalFilePath() != source;
    });
    return found == places.end() ? QString() : *found;
}

bool readExceptions(DictionaryCheck &dictionary, const Lookup &lookup, const QString &besidePath, QStringList *errors)
{
    QString path = lookup.exceptions;
    if (path.isEmpty()) {
        path = QFileInfo(besidePath).dir().filePath(QStringLiteral("dictionary-exceptions.txt"));
        if (!QFileInfo::exists(path))
            return true;
    }
    return dictionary.readExceptions(path, errors);
}

// The verb of a record, in Spanish letters.
QString spanishInfinitive(const VerbRecord &record)
{
    return AsciiSpelling::toSpanish(record.infinitive().trimmedText().section(u' ', 0, 0));
}

// "argüir、直説法過去 3人称単数: 「argüió」はスペイン語の辞書にありません"
QString unknownForm(const VerbRecord &record, const DictionaryCheck::Unknown &unknown)
{
    return QStringLiteral("%1、%2: 「%3」はスペイン語の辞書にありません")
        .arg(spanishInfinitive(record), TableCheck::fieldName(unknown.field), unknown.form);
}

// Which verbs of the source a table takes: those of the levels up to
// `level`, or those named in the file `list` (a lesson's verbs), or all.
struct Selection
{
    int level = 0;
    QString list;
};

// The infinitives of a lesson's list, in Spanish letters or the table's
// spelling, any number a line; "#" starts a comment. Each must be a verb of
// the source, whose infinitives are `known`.
bool readVerbList(const QString &path, const QSet<QString> &known, const QString &sourcePath, QSet<QString> *verbs,
                  QStringList *errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << QStringLiteral("%1: 読めません: %2").arg(path, file.errorString());
        return false;
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).section(u'#', 0, 0);
        for (const QString &word : line.split(space, Qt::SkipEmptyParts)) {
            const QString verb = AsciiSpelling::toSpanish(word.toLower());
            if (known.contains(verb))
                verbs->insert(verb);
            else
                *errors << QStringLiteral("%1:%2: 「%3」は %4 の動詞ではありません")
                               .arg(path)
                               .arg(number)
                               .arg(word, sourcePath);
        }
    }
    if (errors->isEmpty() && verbs->isEmpty())
        *errors << QStringLiteral("%1: 動詞がありません").arg(path);
    return errors->isEmpty();
}

int build(const QString &sourcePath, const QString &tablePath, const Lookup &lookup, const Selection &selection)
{
    DictionaryCheck dictionary(lookup.dictionaryFolder);
    if (QStringList errors; !readExceptions(dictionary, lookup, sourcePath, &errors))
        return fail(errors);
    Lexicon lexicon;
    const QString lexiconFile = lexiconPath(lookup, sourcePath);
    if (QString error; !lexiconFile.isEmpty() && !lexicon.read(lexiconFile, &error))
        return fail({error});

    VerbSource source;
    if (!lexiconFile.isEmpty())
        source.setLexicon(&lexicon);
    source.setDictionary(&dictionary, lookup.verbose);
    if (!source.read(sourcePath))
        return fail(source.errors());
    QSet<QString> listed;
    if (!selection.list.isEmpty()) {
        const QList<QString> infinitives = source.glosses().keys();
        const QSet<QString> known(infinitives.begin(), infinitives.end());
        if (QStringList errors; !readVerbList(selection.list, known, sourcePath, &listed, &errors))
            return fail(errors);
    }

    // The records chosen, in the order of the source.
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < source.records().size(); ++i) {
        const int level = source.recordLevels()[i];
        if (selection.level > 0 && (level == 0 || level > selection.level))
            continue;
        if (!selection.list.isEmpty() && !listed.contains(spanishInfinitive(source.records()[i])))
            continue;
        chosen.push_back(i);
    }
    if (chosen.empty())
        return fail({QStringLiteral("%1: レベル %2 以下の動詞がありません").arg(sourcePath).arg(selection.level)});

    QByteArray table;
    for (const std::size_t i : chosen)
        table.append(source.records()[i].bytes());
    // The builder should never make a table that check refuses; if it
    // does, nothing is written.
    if (const QStringList problems = TableCheck::problems(table); !problems.isEmpty())
        return fail(problems);

    // QSaveFile writes beside the target and renames only on commit, so a
    // failed build leaves no table, or the old one, behind.
    QSaveFile file(tablePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        return fail({QStringLiteral("%1: 書けません: %2").arg(tablePath, file.errorString())});

    // What the dictionary doubts is for the teacher to look at, and does
    // not stop the build.
    if (!dictionary.hasDictionary())
        err() << QStringLiteral("警告: %1").arg(dictionary.missing()) << Qt::endl;
    for (const std::size_t i : chosen) {
        for (const QString &warning : source.recordWarnings()[i])
            err() << warning << Qt::endl;
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 動詞").arg(tablePath).arg(chosen.size()) << Qt::endl;
    return 0;
}

int dump(const QString &tablePath, bool accents)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    QTextStream out(stdout);
    for (qsizetype offset = 0; offset + VerbRecord::Size <= table.size(); offset += VerbRecord::Size) {
        const VerbRecord record = VerbRecord::fromBytes(QByteArrayView(table).sliced(offset, VerbRecord::Size));
        QStringList fields;
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            const QString text = record.field(field).trimmedText();
            fields << (accents ? AsciiSpelling::toSpanish(text) : text);
        }
        out << fields.join(u'\t') << '\n';
    }
    out.flush();
    if (table.size() % VerbRecord::Size != 0)
        return fail({QStringLiteral("%1: 最後がレコードの一部（%2 バイト）で終わっています。その部分は出していません")
                         .arg(tablePath)
                         .arg(table.size() % VerbRecord::Size)});
    return 0;
}

int check(const QString &tablePath, const Lookup &lookup)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    QStringList problems = TableCheck::problems(table);
    DictionaryCheck dictionary(lookup.dictionaryFolder);
    if (!dictionary.hasDictionary())
        err() << QStringLiteral("%1: %2").arg(tablePath, dictionary.missing()) << Qt::endl;
    if (QStringList errors; !readExceptions(dictionary, lookup, tablePath, &errors))
        problems << errors;
    for (qsizetype n = 1; n * VerbRecord::Size <= table.size(); ++n) {
        const VerbRecord record =
            VerbRecord::fromBytes(QByteArrayView(table).sliced((n - 1) * VerbRecord::Size, VerbRecord::Size));
        for (const DictionaryCheck::Unknown &unknown : dictionary.review(record).unknown)
            problems << QStringLiteral("レコード %1、%2").arg(n).arg(unknownForm(record, unknown));
    }
    if (!problems.isEmpty()) {
        for (QString &problem : problems)
            problem.prepend(tablePath + QStringLiteral(": "));
        return fail(problems);
    }
    const qsizetype verbs = table.size() / VerbRecord::Size;
    // No problem found is no clean bill without the dictionary: a script
    // that only asks whether the check passed must not take it for one.
    if (!dictionary.hasDictionary()) {
        QTextStream(stdout) << QStringLiteral("%1: %2 動詞、問題なし。ただし辞書がないので、確認は完全ではありません")
                                   .arg(tablePath)
                                   .arg(verbs)
                            << Qt::endl;
        return Incomplete;
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 動詞、問題なし").arg(tablePath).arg(verbs) << Qt::endl;
    return 0;
}

// The HTML reference of every verb of the table; the glosses come whole
// from sourcePath when given, since the table keeps only those that fit.
int html(const QString &tablePath, const QString &sourcePath, const QString &folder)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    // A broken table would make pages of broken forms.
    QStringList problems = TableCheck::problems(table);
    if (!problems.isEmpty()) {
        for (QString &problem : problems)
            problem.prepend(tablePath + QStringLiteral(": "));
        return fail(problems);
    }
    std::vector<VerbRecord> records;
    for (qsizetype offset = 0; offset + VerbRecord::Size <= table.size(); offset += VerbRecord::Size)
        records.push_back(VerbRecord::fromBytes(QByteArrayView(table).sliced(offset, VerbRecord::Size)));

    VerbSource source;
    if (!sourcePath.isEmpty() && !source.read(sourcePath))
        return fail(source.errors());
    HtmlReference::Sources sources{source.glosses(), source.models(), {}, {}};
    // Each verb's level, which ranks the commoner verb first in a search.
    for (std::size_t i = 0; i < source.records().size(); ++i)
        sources.levels.insert(ReferenceVerb(source.records()[i]).infinitive(), source.recordLevels()[i]);
    // The readings of the glosses' meanings (止める・逮捕する is two), for
    // a search in kana.
    QStringList glosses;
    for (const VerbRecord &record : records) {
        const ReferenceVerb verb(record);
        glosses << sources.glosses.value(verb.infinitive(), verb.gloss()).split(u'・');
    }
    glosses.removeDuplicates();
    glosses.removeAll(QString());
    QString warning;
    sources.readings = GlossReadings::read(glosses, &warning);
    if (!warning.isEmpty())
        QTextStream(stderr) << tablePath << QStringLiteral(": ") << warning << Qt::endl;
    QString error;
    if (!HtmlReference(records, sources).write(folder, &error))
        return fail({error});
    QTextStream(stdout) << QStringLiteral("%1: %2 動詞").arg(folder).arg(records.size()) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verbtable"));
    // The tool speaks Japanese, so Qt's own lines of --help ("Usage:",
    // "Options:") do too, where Qt's translations are installed.
    QTranslator qtLines;
    if (qtLines.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtLines);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("動詞表 esp_verb.dat を作り、表示し、確かめます。\n\n"
                       "  build SOURCE -o TABLE  元データ SOURCE（data/verbs.txt など）の動詞を活用させて\n"
                       "                         表 TABLE に書きます。--level か --verbs で一部の動詞だけを書きます\n"
                       "  dump TABLE             表のレコードを1行に1つ、53のフィールドをタブで区切って表示します\n"
                       "  check TABLE            表の問題と、スペイン語のつづり辞書にない形をすべて報告します\n"
                       "                         （build はそれらを警告として示します）\n"
                       "  html TABLE -o FOLDER   表の動詞の活用表（HTML のページ）をフォルダー FOLDER に書きます\n\n"
                       "活用モデルを書かない行は、語彙（元データと同じフォルダーか、インストールされた\n"
                       "verbs.txt）のその動詞の行に従って活用させます。語彙にない動詞は、当てはまりうる\n"
                       "モデルのうち辞書がこの動詞の形と認めるものを選び、そのことを1行で知らせます。\n\n"
                       "終了ステータス：元データか表に問題があれば 1、コマンドラインが正しくなければ 2 です。\n"
                       "check は、ほかに問題がなくても、辞書がなくて形を引けなかったときは 3 で終わります。"));
    // Qt's own help option explains itself in English only.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示します。"));
    parser.addOption(help);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build、dump、check、html のどれか"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("元データか表"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("build が書く表、html が書くフォルダー。"), QStringLiteral("file"));
    const QCommandLineOption accents(QStringLiteral("accents"),
                                     QStringLiteral("dump：a'、n~、u: の代わりに á、ñ、ü を表示します。"));
    const QCommandLineOption dictionary(QStringLiteral("dictionary"),
                                        QStringLiteral("build・check：hunspell の辞書 es_ES のあるフォルダー。"),
                                        QStringLiteral("folder"), QStringLiteral("/usr/share/hunspell"));
    const QCommandLineOption exceptions(
        QStringLiteral("exceptions"),
        QStringLiteral("build・check：辞書にない正しい形の一覧"
                       "（既定は、元データか表と同じフォルダーの dictionary-exceptions.txt）。"),
        QStringLiteral("file"));
    const QCommandLineOption lexicon(
        QStringLiteral("lexicon"),
        QStringLiteral(
            "build：モデルを書かない行に使う語彙（既定は、元データと同じフォルダーかインストール先の verbs.txt）。"),
        QStringLiteral("file"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("build：警告のあとに、疑わしい形を1行に1つずつ示します。"));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("html：訳語を、表を作った元データから省略なしで取ります。"),
                                    QStringLiteral("source"));
    const QCommandLineOption level(
        QStringLiteral("level"), QStringLiteral("build：レベル1から N までの動詞だけを書きます（元データの level=）。"),
        QStringLiteral("N"));
    const QCommandLineOption verbs(
        QStringLiteral("verbs"),
        QStringLiteral("build：ファイルに並べた不定詞の動詞だけを書きます（授業の動詞など。# はコメント）。"),
        QStringLiteral("file"));
    parser.addOption(output);
    parser.addOption(level);
    parser.addOption(verbs);
    parser.addOption(accents);
    parser.addOption(dictionary);
    parser.addOption(exceptions);
    parser.addOption(lexicon);
    parser.addOption(verbose);
    parser.addOption(source);
    // Not process(): it ends with status 1 on an unknown option or a missing
    // value, and every command line not understood ends with 2.
    const bool understood = parser.parse(QCoreApplication::arguments());
    if (understood && parser.isSet(help))
        parser.showHelp(0);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    const bool known = command == u"build" || command == u"dump" || command == u"check" || command == u"html";
    const bool writes = command == u"build" || command == u"html";
    // A level is a number from 1 (toInt gives 0 for anything else); only
    // build chooses verbs, by level or by a list, not both.
    const int levelValue = parser.value(level).toInt();
    const bool chooses = parser.isSet(level) || parser.isSet(verbs);
    const bool choiceOk = (!chooses || command == u"build") && !(parser.isSet(level) && parser.isSet(verbs))
        && (!parser.isSet(level) || levelValue >= 1);
    if (!understood || !known || arguments.size() != 2 || writes != parser.isSet(output) || !choiceOk) {
        if (!understood)
            err() << QStringLiteral("verbtable: ") << parser.errorText() << Qt::endl;
        err() << QStringLiteral("verbtable: コマンドラインが正しくありません。使い方は verbtable --help にあります。")
              << Qt::endl;
        err() << QStringLiteral("usage: verbtable build [--level N | --verbs FILE] [--lexicon FILE] [--verbose]"
                                " SOURCE -o TABLE"
                                " | dump [--accents] TABLE | check TABLE | html [--source SOURCE] TABLE -o FOLDER")
              << Qt::endl;
        return 2;
    }
    const Lookup lookup{parser.value(dictionary), parser.value(exceptions), parser.value(lexicon),
                        parser.isSet(verbose)};
    if (command == u"build")
        return build(arguments[1], parser.value(output), lookup, {levelValue, parser.value(verbs)});
    if (command == u"html")
        return html(arguments[1], parser.value(source), parser.value(output));
    if (command == u"dump")
        return dump(arguments[1], parser.isSet(accents));
    return check(arguments[1], lookup);
}
