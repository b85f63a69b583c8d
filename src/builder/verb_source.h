#pragma once

#include "conjugator.h"
#include "words/verb_record.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The human-written list of verbs that the verb table is built from: a
// UTF-8 text with one verb a line, "infinitive gloss [model] [key=form...]",
// in Spanish alphabetical order; "#" starts a comment. The format is told
// to its writers at the top of data/verbs.txt.
class VerbSource
{
public:
    // Reads, checks and conjugates every verb of the file. Returns false
    // when anything is wrong; errors() then says what, line by line.
    bool read(const QString &path);
    // The same from a device open for reading; `name` names it in errors.
    bool read(QIODevice &device, const QString &name);

    // One record a verb, in the order of the file.
    const std::vector<VerbRecord> &records() const { return m_records; }
    // Each verb's gloss, whole, by its infinitive in Spanish letters: the
    // table keeps a gloss only where it fits beside the verb.
    const QHash<QString, QString> &glosses() const { return m_glosses; }
    // The line of each record's verb.
    const std::vector<int> &recordLines() const { return m_recordLines; }
    // The level of each record's verb (level=N on its line), or 0 for a verb
    // of no level: a table of levels up to N keeps the verbs of 1 to N.
    const std::vector<int> &recordLevels() const { return m_recordLevels; }
    // "file:line: message" for each problem found.
    QStringList errors() const { return m_errors; }

private:
    void readLine(const QString &line, int number);
    // The forms of a verb after what its line says beyond the gloss: the
    // model, forms given by hand, forms not in use. Nothing, with the error
    // reported, when they do not make sense.
    std::optional<Conjugation> conjugate(const QString &infinitive, const QStringList &options, int number);
    void addRecord(const QString &infinitive, const QString &gloss, const Conjugation &conjugation, int level,
                   int number);
    void error(int line, const QString &message);

    QString m_path;
    std::vector<VerbRecord> m_records;
    std::vector<int> m_recordLines;
    std::vector<int> m_recordLevels;
    QStringList m_errors;
    QString m_previous; // the infinitive of the last verb, for the order
    int m_previousLine = 0;
    QHash<QString, int> m_lines; // infinitive → its line
    QHash<QString, QString> m_glosses;
};
