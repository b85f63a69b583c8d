// verbtable: builds the verb table esp_verb.dat from its source text, and
// shows or checks a table.

#include "conjugation/ascii_spelling.h"
#include "conjugation/teacher_messages.h"
#include "reference/gloss_readings.h"
#include "reference/html_reference.h"
#include "verbsource/dictionary_check.h"
#include "verbsource/lexicon.h"
#include "verbsource/table_check.h"
#include "verbsource/verb_line.h"
#include "verbsource/verb_source.h"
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

namespace Say = TeacherMessages;

// The exit statuses besides 0 and 1 (a problem in the source or the
// table): a command line not understood, and a check that found no problem
// without the dictionary.
constexpr int UsageError = 2;
constexpr int Incomplete = 3;

const QStringList Commands = {QStringLiteral("build"), QStringLiteral("dump"), QStringLiteral("check"),
                              QStringLiteral("html")};

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

int reportErrors(const QStringList &messages)
{
    for (const QString &message : messages)
        err() << message << Qt::endl;
    return 1;
}

// "path: message" for each message.
QStringList about(const QString &path, QStringList messages)
{
    for (QString &message : messages)
        message.prepend(path + QStringLiteral(": "));
    return messages;
}

bool readTable(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportErrors({Say::cannotRead(path, file.errorString())});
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

// Reads the lexicon of sourcePath, if there is one, and gives it to source.
// False, with error set, when it cannot be read.
bool useLexicon(Lexicon &lexicon, VerbSource &source, const Lookup &lookup, const QString &sourcePath, QString *error)
{
    const QString file = lexiconPath(lookup, sourcePath);
    if (file.isEmpty())
        return true;
    if (!lexicon.read(file, error))
        return false;
    source.setLexicon(&lexicon);
    return true;
}

// The exceptions file that is looked for beside the source or table.
QString exceptionsBeside(const QString &besidePath)
{
    return QFileInfo(besidePath).dir().filePath(QStringLiteral("dictionary-exceptions.txt"));
}

// Whether the exceptions are neither named nor beside the source or table:
// right forms such as oíd are then reported, and the teacher is told why.
bool exceptionsMissing(const Lookup &lookup, const QString &besidePath)
{
    return lookup.exceptions.isEmpty() && !QFileInfo::exists(exceptionsBeside(besidePath));
}

bool readExceptions(DictionaryCheck &dictionary, const Lookup &lookup, const QString &besidePath, QStringList *errors)
{
    if (exceptionsMissing(lookup, besidePath))
        return true;
    const QString path = lookup.exceptions.isEmpty() ? exceptionsBeside(besidePath) : lookup.exceptions;
    return dictionary.readExceptions(path, errors);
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
        *errors << Say::cannotRead(path, file.errorString());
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
                *errors << Say::atLine(path, number, Say::notInSource(word, sourcePath));
        }
    }
    if (errors->isEmpty() && verbs->isEmpty())
        *errors << Say::noVerbs(path);
    return errors->isEmpty();
}

// The records of the source that the selection takes, in its order.
std::vector<const VerbSource::Verb *> chosenRecords(const VerbSource &source, const Selection &selection,
                                                    const QSet<QString> &listed)
{
    std::vector<const VerbSource::Verb *> chosen;
    for (const VerbSource::Verb &verb : source.verbs()) {
        if (selection.level > 0 && (verb.level == 0 || verb.level > selection.level))
            continue;
        if (!selection.list.isEmpty() && !listed.contains(verb.infinitive))
            continue;
        chosen.push_back(&verb);
    }
    return chosen;
}

// What a build tells the teacher besides its closing line: what the
// dictionary doubts, which does not stop the build (a warning's detail
// lines, with --verbose, are indented), and the glosses too long for the list.
struct BuildNotes
{
    QStringList lines;
    qsizetype warnings = 0;
};

BuildNotes buildNotes(const std::vector<const VerbSource::Verb *> &chosen, const DictionaryCheck &dictionary,
                      const Lookup &lookup, const QString &sourcePath)
{
    BuildNotes notes;
    if (!dictionary.hasDictionary())
        notes.lines << Say::warning(dictionary.missing());
    for (const VerbSource::Verb *verb : chosen)
        notes.lines << verb->warnings;
    notes.warnings = notes.lines.size()
        - std::count_if(notes.lines.begin(), notes.lines.end(),
                        [](const QString &line) { return line.startsWith(u' '); });
    if (notes.warnings > 0 && dictionary.hasDictionary() && exceptionsMissing(lookup, sourcePath))
        notes.lines << about(sourcePath, {Say::noExceptions(exceptionsBeside(sourcePath))});
    for (const VerbSource::Verb *verb : chosen) {
        const QString gloss = VerbLine::listGloss(verb->gloss);
        if (!gloss.isEmpty() && !verb->record.infinitive().trimmedText().contains(u' '))
            notes.lines << about(sourcePath, {Say::glossLeftOut(verb->infinitive, gloss)});
    }
    return notes;
}

int build(const QString &sourcePath, const QString &tablePath, const Lookup &lookup, const Selection &selection)
{
    // Whatever stops the build, the teacher is told that no table was written.
    const auto refuse = [&tablePath](const QStringList &errors) {
        return reportErrors(errors + about(tablePath, {Say::notBuilt()}));
    };
    DictionaryCheck dictionary(lookup.dictionaryFolder);
    if (QStringList errors; !readExceptions(dictionary, lookup, sourcePath, &errors))
        return refuse(errors);
    Lexicon lexicon;
    VerbSource source;
    if (QString error; !useLexicon(lexicon, source, lookup, sourcePath, &error))
        return refuse({error});
    source.setDictionary(&dictionary, lookup.verbose);
    if (!source.read(sourcePath))
        return refuse(source.errors());
    QSet<QString> listed;
    if (!selection.list.isEmpty()) {
        QSet<QString> known;
        for (const VerbSource::Verb &verb : source.verbs())
            known.insert(verb.infinitive);
        if (QStringList errors; !readVerbList(selection.list, known, sourcePath, &listed, &errors))
            return refuse(errors);
    }
    const std::vector<const VerbSource::Verb *> chosen = chosenRecords(source, selection, listed);
    if (chosen.empty())
        return refuse(about(sourcePath, {Say::noVerbsAtLevel(selection.level)}));

    QByteArray table;
    for (const VerbSource::Verb *verb : chosen)
        table.append(verb->record.bytes());
    // The builder should never make a table that check refuses; if it
    // does, nothing is written.
    if (const QStringList problems = TableCheck::problems(table); !problems.isEmpty())
        return refuse(about(tablePath, problems));

    // QSaveFile writes beside the target and renames only on commit, so a
    // failed build leaves no table, or the old one, behind.
    QSaveFile file(tablePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        return refuse({Say::cannotWrite(tablePath, file.errorString())});

    const BuildNotes notes = buildNotes(chosen, dictionary, lookup, sourcePath);
    for (const QString &line : notes.lines)
        err() << line << Qt::endl;
    out() << tablePath << QStringLiteral(": ") << Say::built(qsizetype(chosen.size()), notes.warnings) << Qt::endl;
    return 0;
}

int dump(const QString &tablePath, bool accents)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    for (const VerbRecord &record : TableCheck::records(table)) {
        QStringList fields;
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            const QString text = record.field(field).trimmedText();
            fields << (accents ? AsciiSpelling::toSpanish(text) : text);
        }
        out() << fields.join(u'\t') << '\n';
    }
    out().flush();
    if (const qsizetype rest = table.size() % VerbRecord::Size; rest != 0)
        return reportErrors(about(tablePath, {Say::dumpCutShort(rest)}));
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
        err() << tablePath << QStringLiteral(": ") << dictionary.missing() << Qt::endl;
    readExceptions(dictionary, lookup, tablePath, &problems);
    const qsizetype tableProblems = problems.size();
    const std::vector<VerbRecord> records = TableCheck::records(table);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QString infinitive = AsciiSpelling::toSpanish(records[i].verb());
        const qsizetype number = qsizetype(i) + 1;
        // A misspelt verb is one fault, not one for each of its forms.
        if (!dictionary.knowsInfinitive(infinitive)) {
            problems << Say::unknownInfinitiveInTable(number, infinitive);
            continue;
        }
        for (const DictionaryCheck::Unknown &unknown : dictionary.review(records[i]).unknown)
            problems << Say::unknownInTable(number, infinitive, unknown.field, unknown.form);
    }
    if (problems.size() > tableProblems && exceptionsMissing(lookup, tablePath))
        problems << Say::noExceptions(exceptionsBeside(tablePath));
    if (!problems.isEmpty())
        return reportErrors(about(tablePath, problems));
    // No problem found is no clean bill without the dictionary: a script
    // that only asks whether the check passed must not take it for one.
    const bool complete = dictionary.hasDictionary();
    const qsizetype verbs = qsizetype(records.size());
    out() << tablePath << QStringLiteral(": ")
          << (complete ? Say::checked(verbs) : Say::checkedWithoutDictionary(verbs)) << Qt::endl;
    return complete ? 0 : Incomplete;
}

// The HTML reference of every verb of the table; the glosses come whole
// from sourcePath when given, since the table keeps only those that fit.
int html(const QString &tablePath, const QString &sourcePath, const QString &folder, const Lookup &lookup)
{
    QByteArray table;
    if (!readTable(tablePath, &table))
        return 1;
    // A broken record would make pages of broken forms. The dictionary is
    // not asked: a form it lacks is shown as the table has it.
    if (const QStringList problems = TableCheck::problems(table); !problems.isEmpty())
        return reportErrors(about(tablePath, problems) + about(folder, {Say::referenceNotWritten()}));
    const std::vector<VerbRecord> records = TableCheck::records(table);

    // The lexicon gives the model of a line that names none, as it did
    // when the table was built.
    Lexicon lexicon;
    VerbSource source;
    if (QString error; !sourcePath.isEmpty() && !useLexicon(lexicon, source, lookup, sourcePath, &error))
        return reportErrors(QStringList{error} + about(folder, {Say::referenceNotWritten()}));
    if (!sourcePath.isEmpty() && !source.read(sourcePath))
        return reportErrors(source.errors() + about(folder, {Say::referenceNotWritten()}));
    // Each verb's senses, model and level (for a worksheet of a level's
    // verbs), as its line and the lexicon give them.
    HtmlReference::Sources sources;
    for (const VerbSource::Verb &verb : source.verbs())
        sources.verbs.insert(verb.infinitive, {VerbLine::senses(verb.gloss), verb.model, verb.level});
    // The readings of every sense, for a search in kana.
    QStringList senses;
    for (const VerbRecord &record : records) {
        const ReferenceVerb verb(record);
        const auto line = sources.verbs.constFind(verb.infinitive());
        senses << (line == sources.verbs.constEnd() ? verb.gloss().split(u'・') : line->senses);
    }
    senses.removeDuplicates();
    senses.removeAll(QString());
    QString warning;
    sources.readings = GlossReadings::read(senses, &warning);
    if (!warning.isEmpty())
        err() << tablePath << QStringLiteral(": ") << warning << Qt::endl;
    QString error;
    if (!HtmlReference(records, sources).write(folder, &error))
        return reportErrors({error});
    out() << folder << QStringLiteral(": ") << Say::referenceWritten(qsizetype(records.size())) << Qt::endl;
    return 0;
}

// The options of every command; each command takes its own.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("file")};
    QCommandLineOption level{QStringLiteral("level"), QString(), QStringLiteral("N")};
    QCommandLineOption verbs{QStringLiteral("verbs"), QString(), QStringLiteral("file")};
    QCommandLineOption accents{QStringLiteral("accents")};
    QCommandLineOption dictionary{QStringLiteral("dictionary"), QString(), QStringLiteral("folder"),
                                  QStringLiteral("/usr/share/hunspell")};
    QCommandLineOption exceptions{QStringLiteral("exceptions"), QString(), QStringLiteral("file")};
    QCommandLineOption lexicon{QStringLiteral("lexicon"), QString(), QStringLiteral("file")};
    QCommandLineOption verbose{QStringLiteral("verbose")};
    QCommandLineOption source{QStringLiteral("source"), QString(), QStringLiteral("file")};

    // The commands that take each option, where not every one does.
    QList<std::pair<const QCommandLineOption *, QStringList>> owners() const
    {
        const QStringList lookup = {QStringLiteral("build"), QStringLiteral("check")};
        return {{&level, {QStringLiteral("build")}},
                {&verbs, {QStringLiteral("build")}},
                {&lexicon, {QStringLiteral("build"), QStringLiteral("html")}},
                {&verbose, {QStringLiteral("build")}},
                {&accents, {QStringLiteral("dump")}},
                {&source, {QStringLiteral("html")}},
                {&dictionary, lookup},
                {&exceptions, lookup}};
    }
};

// "-o", "--level": an option as it is typed.
QString optionName(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Why a command line did not parse: an unknown option, or an option whose
// value is missing, which can only be the last argument.
QString parseProblem(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return Say::unknownOption(optionName(parser.unknownOptionNames().constFirst()));
    const QString last = QCoreApplication::arguments().constLast();
    if (last.startsWith(u'-'))
        return Say::missingValue(last);
    return parser.errorText();
}

// What is wrong with a command line that parsed, or nothing.
QString usageProblem(const QCommandLineParser &parser, const Options &options)
{
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    if (command.isEmpty())
        return Say::noCommand();
    if (!Commands.contains(command))
        return Say::unknownCommand(command);
    if (arguments.size() != 2)
        return Say::fileCount(command, arguments.size() - 1);
    const bool writes = command == u"build" || command == u"html";
    if (writes && !parser.isSet(options.output))
        return Say::outputMissing(command);
    if (!writes && parser.isSet(options.output))
        return Say::outputNotTaken(command);
    for (const auto &[option, commands] : options.owners()) {
        if (parser.isSet(*option) && !commands.contains(command))
            return Say::optionOfOtherCommand(optionName(option->names().constFirst()), commands.join(u'、'));
    }
    if (parser.isSet(options.level) && parser.isSet(options.verbs))
        return Say::levelAndList();
    // A level is a number from 1 (toInt gives 0 for anything else).
    if (parser.isSet(options.level) && parser.value(options.level).toInt() < 1)
        return Say::badLevelOption(parser.value(options.level));
    return {};
}

int run(const QCommandLineParser &parser, const Options &options)
{
    const QStringList arguments = parser.positionalArguments();
    const QString &command = arguments[0];
    const QString &file = arguments[1];
    const Lookup lookup{parser.value(options.dictionary), parser.value(options.exceptions),
                        parser.value(options.lexicon), parser.isSet(options.verbose)};
    if (command == u"build")
        return build(file, parser.value(options.output), lookup,
                     {parser.value(options.level).toInt(), parser.value(options.verbs)});
    if (command == u"html")
        return html(file, parser.value(options.source), parser.value(options.output), lookup);
    if (command == u"dump")
        return dump(file, parser.isSet(options.accents));
    return check(file, lookup);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verbtable"));
    // Qt's own words, for a command line that parseProblem() does not tell
    // apart, are Japanese too where Qt's translations are installed.
    QTranslator qtLines;
    if (qtLines.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtLines);

    QCommandLineParser parser;
    const Options options;
    parser.addOptions({options.help, options.output, options.level, options.verbs, options.accents, options.dictionary,
                       options.exceptions, options.lexicon, options.verbose, options.source});
    // Not process(): it ends with status 1 on an unknown option or a missing
    // value, and every command line not understood ends with 2.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const QString command = parser.positionalArguments().value(0);
    const QString topic = Commands.contains(command) ? command : QString();
    if (parsed && parser.isSet(options.help)) {
        out() << Say::help(topic);
        return 0;
    }
    const QString problem = parsed ? usageProblem(parser, options) : parseProblem(parser);
    if (!problem.isEmpty()) {
        err() << QStringLiteral("verbtable: ") << problem << Qt::endl
              << QStringLiteral("verbtable: ") << Say::seeHelp(topic) << Qt::endl;
        return UsageError;
    }
    return run(parser, options);
}
