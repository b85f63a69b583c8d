// verbtable: builds the verb table esp_verb.dat from its source text, and
// shows or checks a table.

#include "builder/ascii_spelling.h"
#include "builder/dictionary_check.h"
#include "builder/gloss_readings.h"
#include "builder/html_reference.h"
#include "builder/table_check.h"
#include "builder/verb_source.h"
#include "words/verb_record.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// "argüir, preterite, person 2: 'argüió' is not in the Spanish dictionary"
QString unknownForm(const VerbRecord &record, const DictionaryCheck::Unknown &unknown)
{
    return QStringLiteral("%1, %2: '%3' is not in the Spanish dictionary")
        .arg(AsciiSpelling::toSpanish(record.infinitive().trimmedText().section(u' ', 0, 0)),
             TableCheck::fieldName(unknown.field), unknown.form);
}

int build(const QString &sourcePath, const QString &tablePath, const Lookup &lookup)
{
    VerbSource source;
    if (!source.read(sourcePath))
        return fail(source.errors());
    DictionaryCheck dictionary(lookup.dictionaryFolder);
    if (QStringList errors; !readExceptions(dictionary, lookup, sourcePath, &errors))
        return fail(errors);

    QByteArray table;
    for (const VerbRecord &record : source.records())
        table.append(record.bytes());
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
    for (std::size_t i = 0; i < source.records().size(); ++i) {
        const VerbRecord &record = source.records()[i];
        for (const DictionaryCheck::Unknown &unknown : dictionary.unknownForms(record))
            err() << QStringLiteral("%1:%2: warning: %3")
                         .arg(sourcePath)
                         .arg(source.recordLines()[i])
                         .arg(unknownForm(record, unknown))
                  << Qt::endl;
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 verbs").arg(tablePath).arg(source.records().size()) << Qt::endl;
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
    HtmlReference::Sources sources{source.glosses(), source.models(), {}};
    // The glosses' readings, for a search in kana.
    QStringList glosses;
    for (const VerbRecord &record : records) {
        const ReferenceVerb verb(record);
        glosses << sources.glosses.value(verb.infinitive(), verb.gloss());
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
                       "  build SOURCE -o TABLE  conjugate the verbs of SOURCE (such as data/verbs.txt) into TABLE\n"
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
    parser.addOption(output);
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
    if (!understood || !known || arguments.size() != 2 || writes != parser.isSet(output)) {
        if (!understood)
            err() << QStringLiteral("verbtable: ") << parser.errorText() << Qt::endl;
        err() << QStringLiteral("usage: verbtable build SOURCE -o TABLE | dump [--accents] TABLE | check TABLE"
                                " | html [--source SOURCE] TABLE -o FOLDER")
              << Qt::endl;
        return 2;
    }
    const Lookup lookup{parser.value(dictionary), parser.value(exceptions)};
    if (command == u"build")
        return build(arguments[1], parser.value(output), lookup);
    if (command == u"html")
        return html(arguments[1], parser.value(source), parser.value(output));
    if (command == u"dump")
        return dump(arguments[1], parser.isSet(accents));
    return check(arguments[1], lookup);
}
