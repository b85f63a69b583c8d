#pragma once

// Fixtures for the tests that read verb tables: records that say where their
// fields are, and a folder holding a table.

#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

// A record whose fields say where they are: infinitive "<verb>", participles
// "<verb>-pp" and "<verb>-pr", form (t, p) "<verb>-t<t>p<p>".
inline VerbRecord markedRecord(const QString &verb)
{
    VerbRecord record;
    record.setField(VerbRecord::Infinitive, verb);
    record.setField(VerbRecord::PastParticiple, verb + QStringLiteral("-pp"));
    record.setField(VerbRecord::PresentParticiple, verb + QStringLiteral("-pr"));
    for (const Grammar::Tense t : Grammar::Tenses)
        for (const Grammar::Person p : Grammar::Persons)
            record.setField(VerbRecord::formField(t, p),
                            QStringLiteral("%1-t%2p%3").arg(verb).arg(Grammar::index(t)).arg(Grammar::index(p)));
    return record;
}

inline QByteArray tableOf(std::initializer_list<VerbRecord> records)
{
    QByteArray bytes;
    for (const VerbRecord &record : records)
        bytes += record.bytes().toByteArray();
    return bytes;
}

// A table of marked records, one per verb.
inline QByteArray tableOf(const QStringList &verbs)
{
    QByteArray bytes;
    for (const QString &verb : verbs)
        bytes += markedRecord(verb).bytes().toByteArray();
    return bytes;
}

// Writes a verb table file.
inline void writeTable(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test table");
}

// A sparse table file of `length` bytes, holding `record`, if given, as
// record n: the size of a huge table without its disk space.
inline void writeSparseTable(const QString &path, qint64 length, int n = 1, const QByteArray &record = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(length)
        || !file.seek(qint64(n - 1) * VerbRecord::Size) || file.write(record) != record.size())
        qFatal("cannot write the sparse test table");
}

// A temporary folder for a verb table, named as the program names it.
class TableFolder
{
public:
    QString path() const { return m_dir.path(); }
    // The table's path in this folder.
    QString table() const { return m_dir.filePath(QString::fromLatin1(VerbTable::FileName)); }

    void write(const QByteArray &bytes) const { writeTable(table(), bytes); }
    void writeVerbs(const QStringList &verbs) const { writeTable(table(), tableOf(verbs)); }

private:
    QTemporaryDir m_dir;
};

} // namespace testing
