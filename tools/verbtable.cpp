// verbtable: builds the verb table esp_verb.dat from its source text, and
// shows or checks a table.

#include "builder/ascii_spelling.h"
#include "builder/html_reference.h"
#include "builder/table_check.h"
#include "words/verb_record.h"
#include "builder/verb_source.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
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

int build(const QString &sourcePath, const QString &tablePath)
{
    VerbSource source;
    if (!source.read(sourcePath))
        return fail(source.errors());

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
    QTextStream(stdout) << QStringLiteral("%1: %2 verbs").arg(tablePath).arg(source.records().size())
                        << Qt::endl;
    return 0;
}

int dump(const QString &tablePath, bool accents)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    QTextStream out(stdout);
    for (qsizetype offset = 0; offset + VerbRecord::Size <= table.size(); offset += VerbRecord::Size) {
        VerbRecord record;
        std::copy_n(table.constData() + offset, VerbRecord::Size, record.data());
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

int check(const QString &tablePath)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    QStringList problems = TableCheck::problems(table);
    if (!problems.isEmpty()) {
        for (QString &problem : problems)
            problem.prepend(tablePath + QStringLiteral(": "));
        return fail(problems);
    }
    QTextStream(stdout) << QStringLiteral("%1: %2 verbs, no problems")
                               .arg(tablePath)
                               .arg(table.size() / VerbRecord::Size)
                        << Qt::endl;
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
    std::vector<VerbRecord> records(table.size() / VerbRecord::Size);
    for (std::size_t i = 0; i < records.size(); ++i)
        std::copy_n(table.constData() + i * VerbRecord::Size, VerbRecord::Size, records[i].data());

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
    parser.setApplicationDescription(QStringLiteral(
        "Builds, shows and checks the verb table esp_verb.dat.\n\n"
        "  build SOURCE -o TABLE  conjugate the verbs of SOURCE (such as data/verbs.txt) into TABLE\n"
        "  dump TABLE             print each record as one line of 53 tab-separated fields\n"
        "  check TABLE            report every problem of TABLE\n"
        "  html TABLE -o FOLDER   write an HTML conjugation reference of TABLE into FOLDER\n\n"
        "Each command exits with status 1 when anything is wrong."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("build, dump, check or html"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the source or the table"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The table that build writes, or the folder that html writes."),
                                    QStringLiteral("file"));
    const QCommandLineOption accents(QStringLiteral("accents"),
                                     QStringLiteral("dump: show á, ñ, ü instead of a', n~, u:."));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("html: take the glosses whole from the source the table was built from."),
                                    QStringLiteral("source"));
    parser.addOption(output);
    parser.addOption(accents);
    parser.addOption(source);
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    const bool known = command == u"build" || command == u"dump" || command == u"check" || command == u"html";
    const bool writes = command == u"build" || command == u"html";
    if (!known || arguments.size() != 2 || writes != parser.isSet(output)) {
        err() << QStringLiteral("usage: verbtable build SOURCE -o TABLE | dump [--accents] TABLE | check TABLE"
                                " | html [--source SOURCE] TABLE -o FOLDER")
              << Qt::endl;
        return 2;
    }
    if (command == u"build")
        return build(arguments[1], parser.value(output));
    if (command == u"html")
        return html(arguments[1], parser.value(source), parser.value(output));
    if (command == u"dump")
        return dump(arguments[1], parser.isSet(accents));
    return check(arguments[1]);
}
