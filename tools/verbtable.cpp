// verbtable: builds the verb table esp_verb.dat from its source text, and
// shows or checks a table.

#include "builder/ascii_spelling.h"
#include "builder/dictionary_check.h"
#include "builder/html_reference.h"
#include "builder/table_check.h"
#include "builder/verb_source.h"
#include "words/verb_record.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

namespace {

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
        fail({QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())});
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// Where forms are looked up: the dictionary's folder, and the file of
// exceptions named, or else dictionary-exceptions.txt beside the source or
// table when it is there.
struct Lookup
{
    QString dictionaryFolder;
    QString exceptions;
};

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

// "argüir, preterite, person 2: 'argüió' is not in the Spanish dictionary"
QString unknownForm(const VerbRecord &record, const DictionaryCheck::Unknown &unknown)
{
    return QStringLiteral("%1, %2: '%3' is not in the Spanish dictionary")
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
        *errors << QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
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
                *errors
                    << QStringLiteral("%1:%2: '%3' is not a verb of %4").arg(path).arg(number).arg(word, sourcePath);
        }
    }
    if (errors->isEmpty() && verbs->isEmpty())
        *errors << QStringLiteral("%1: no verbs").arg(path);
    return errors->isEmpty();
}

int build(const QString &sourcePath, const QString &tablePath, const Lookup &lookup, const Selection &selection)
{
    VerbSource source;
    if (!source.read(sourcePath))
        return fail(source.errors());
    DictionaryCheck dictionary(lookup.dictionaryFolder);
    if (QStringList errors; !readExceptions(dictionary, lookup, sourcePath, &errors))
        return fail(errors);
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
        return fail({QStringLiteral("%1: no verb of level %2 or below").arg(sourcePath).arg(selection.level)});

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
        return fail({QStringLiteral("%1: cannot write: %2").arg(tablePath, file.errorString())});

    // A form that the dictionary does not know is for the teacher to look
    // at, and does not stop the build.
    if (!dictionary.hasDictionary())
        err() << QStringLiteral("warning: %1").arg(dictionary.missing()) << Qt::endl;
    for (const std::size_t i : chosen) {
        const VerbRecord &record = source.records()[i];
        for (const DictionaryCheck::Unknown &unknown : dictionary.unknownForms(record))
            err() << QStringLiteral("%1:%2: warning: %3")
                         .arg(sourcePath)
                         .arg(source.recordLines()[i])
                         .arg(unknownForm(record, unknown))
                  << Qt::endl;
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 verbs").arg(tablePath).arg(chosen.size()) << Qt::endl;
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
        return fail({QStringLiteral("%1: ends with a part of a record (%2 bytes), not shown")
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
        for (const DictionaryCheck::Unknown &unknown : dictionary.unknownForms(record))
            problems << QStringLiteral("record %1, %2").arg(n).arg(unknownForm(record, unknown));
    }
    if (!problems.isEmpty()) {
        for (QString &problem : problems)
            problem.prepend(tablePath + QStringLiteral(": "));
        return fail(problems);
    }
    QTextStream(stdout)
        << QStringLiteral("%1: %2 verbs, no problems").arg(tablePath).arg(table.size() / VerbRecord::Size) << Qt::endl;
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
    QString error;
    if (!HtmlReference(records, source.glosses()).write(folder, &error))
        return fail({error});
    QTextStream(stdout) << QStringLiteral("%1: %2 verbs").arg(folder).arg(records.size()) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verbtable"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds, shows and checks the verb table esp_verb.dat.\n\n"
                       "  build SOURCE -o TABLE  conjugate the verbs of SOURCE (such as data/verbs.txt) into TABLE;\n"
                       "                         --level or --verbs takes only some of them\n"
                       "  dump TABLE             print each record as one line of 53 tab-separated fields\n"
                       "  check TABLE            report every problem of TABLE, and every form that the Spanish\n"
                       "                         dictionary does not know (build reports those as warnings)\n"
                       "  html TABLE -o FOLDER   write an HTML conjugation reference of TABLE into FOLDER\n\n"
                       "Each command exits with status 1 when anything is wrong with the source or the table,\n"
                       "and with status 2 when the command line is not understood."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build, dump, check or html"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the source or the table"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The table that build writes, or the folder that html writes."),
                                    QStringLiteral("file"));
    const QCommandLineOption accents(QStringLiteral("accents"),
                                     QStringLiteral("dump: show á, ñ, ü instead of a', n~, u:."));
    const QCommandLineOption dictionary(QStringLiteral("dictionary"),
                                        QStringLiteral("build, check: the folder of the hunspell dictionary es_ES."),
                                        QStringLiteral("folder"), QStringLiteral("/usr/share/hunspell"));
    const QCommandLineOption exceptions(
        QStringLiteral("exceptions"),
        QStringLiteral("build, check: the right forms that the dictionary lacks "
                       "(default: dictionary-exceptions.txt beside the source or table)."),
        QStringLiteral("file"));
    const QCommandLineOption source(
        QStringLiteral("source"),
        QStringLiteral("html: take the glosses whole from the source the table was built from."),
        QStringLiteral("source"));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("build: only the verbs of levels 1 to N (level=N in the source)."),
                                   QStringLiteral("N"));
    const QCommandLineOption verbs(
        QStringLiteral("verbs"),
        QStringLiteral("build: only the verbs whose infinitives FILE lists (a lesson's verbs; # starts a comment)."),
        QStringLiteral("file"));
    parser.addOption(output);
    parser.addOption(level);
    parser.addOption(verbs);
    parser.addOption(accents);
    parser.addOption(dictionary);
    parser.addOption(exceptions);
    parser.addOption(source);
    // Not process(): it ends with status 1 on an unknown option or a missing
    // value, and every command line not understood ends with 2.
    const bool understood = parser.parse(QCoreApplication::arguments());
    if (understood && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))))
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
        err() << QStringLiteral("usage: verbtable build [--level N | --verbs FILE] SOURCE -o TABLE"
                                " | dump [--accents] TABLE | check TABLE"
                                " | html [--source SOURCE] TABLE -o FOLDER")
              << Qt::endl;
        return 2;
    }
    const Lookup lookup{parser.value(dictionary), parser.value(exceptions)};
    if (command == u"build")
        return build(arguments[1], parser.value(output), lookup, {levelValue, parser.value(verbs)});
    if (command == u"html")
        return html(arguments[1], parser.value(source), parser.value(output));
    if (command == u"dump")
        return dump(arguments[1], parser.isSet(accents));
    return check(arguments[1], lookup);
}
