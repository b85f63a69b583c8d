#pragma once

#include "conjugation/conjugator.h"
#include "verb_line.h"
#include "words/verb_record.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DictionaryCheck;
class Lexicon;

// The human-written list of verbs that the verb table is built from: a
// UTF-8 text with one verb a line, "infinitive gloss [model] [key=form...]",
// in Spanish alphabetical order; "#" starts a comment. The format is told
// to its writers at the top of data/verbs.txt.
//
// A line that names no model is conjugated after the lexicon's line of its
// verb; for a verb the lexicon lacks, the dictionary chooses among the
// models that may fit it. The dictionary also reviews every verb's forms,
// and what it doubts is one warning a verb.
class VerbSource
{
public:
    // The lexicon and the dictionary that the next read uses; either may
    // be left out. With verbose, a warning is followed by one line for each
    // form it is about.
    void setLexicon(const Lexicon *lexicon) { m_lexicon = lexicon; }
    void setDictionary(const DictionaryCheck *dictionary, bool verbose = false);

    // Reads, checks and conjugates every verb of the file. Returns false
    // when anything is wrong; errors() then says what, line by line.
    bool read(const QString &path);
    // The same from a device open for reading; `name` names it in errors.
    bool read(QIODevice &device, const QString &name);

    // A verb of the file, as the table holds it, with what the table does
    // not hold.
    struct Verb
    {
        QString infinitive; // in Spanish letters
        // The gloss whole: the table keeps only the list's gloss
        // (VerbLine::listGloss), and only where it fits beside the verb.
        QString gloss;
        QString model; // the model that its line names, or its lexicon line does; empty for none
        VerbRecord record;
        // level=N on its line, or 0 for a verb of no level: a table of
        // levels up to N keeps the verbs of 1 to N.
        int level = 0;
        // "file:line: message" if the dictionary chose its model or doubts
        // its forms (then followed, when verbose, by a line a form); these
        // do not stop a build.
        QStringList warnings;
    };

    // Every verb, in the order of the file.
    const std::vector<Verb> &verbs() const { return m_verbs; }
    // "file:line: message" for each problem found.
    QStringList errors() const { return m_errors; }

private:
    // A line's options: as the teacher would write them, the lexicon's
    // merged in; parsed; and whether its model is given, by the line or the
    // lexicon, rather than left to the dictionary.
    struct LineOptions
    {
        QStringList written;
        VerbLine::Options parsed;
        bool given = false;
    };

    void readLine(const QString &line, int number);
    // The words of a line, infinitive and gloss first; none for a line
    // without a verb, or with a bad one, which is then told.
    QStringList verbWords(const QString &line, int number);
    // Takes infinitive's place in the source; false for a verb already read.
    // A verb out of the Spanish order is told where it belongs.
    bool takePlace(const QString &infinitive, int number);
    std::optional<LineOptions> lineOptions(const QString &infinitive, const QStringList &options, int number);
    // The forms of a line: after the model it or the lexicon gives, else the
    // one the dictionary chooses, with what the dictionary doubts warned of.
    std::optional<Conjugation> conjugateLine(const QString &infinitive, const QString &gloss, const LineOptions &line,
                                             int number);
    std::optional<Conjugation> conjugate(const QString &infinitive, const VerbLine::Options &options, int number);
    // The dictionary's choice of model for a line that names none; options
    // as written, for the lines it suggests, and as parsed.
    std::optional<Conjugation> choose(const QString &infinitive, const QString &gloss, const QStringList &options,
                                      const VerbLine::Options &parsed, int number);
    // The dictionary's word on the forms of a line whose model is given.
    void review(const QString &infinitive, const QString &gloss, const QStringList &options,
                const VerbLine::Options &parsed, const Conjugation &conjugation, int number);
    void addVerb(const QString &infinitive, const QString &gloss, const QString &model, const Conjugation &conjugation,
                 int level, int number);
    void error(int line, const QString &message);
    void warning(int line, const QString &message, const QStringList &details = {});

    const Lexicon *m_lexicon = nullptr;
    const DictionaryCheck *m_dictionary = nullptr;
    bool m_verbose = false;
    QString m_path;
    std::vector<Verb> m_verbs;
    QStringList m_errors;
    QStringList m_warnings;      // the line's, until its record is added
    QString m_previous;          // the infinitive of the last verb, for the order
    QHash<QString, int> m_lines; // infinitive → its line
};
