#pragma once

#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A verb table of `count` records in a temporary folder. Infinitives are written as a teacher's
// table holds them, the Spanish verb and its Japanese meaning, so listing them
// decodes code page 932 and not only ASCII.
class BenchTable
{
public:
    explicit BenchTable(int count)
    {
        QByteArray bytes;
        bytes.reserve(qsizetype(count) * VerbRecord::Size);
        for (int n = 1; n <= count; ++n) {
            VerbRecord record;
            record.setField(VerbRecord::Infinitive, QStringLiteral("hablar%1 話す").arg(n));
            record.setField(VerbRecord::PastParticiple, QStringLiteral("hablado"));
            record.setField(VerbRecord::PresentParticiple, QStringLiteral("hablando"));
            for (const Grammar::Tense t : Grammar::Tenses)
                for (const Grammar::Person p : Grammar::Persons)
                    record.setField(VerbRecord::formField(t, p),
                                    QStringLiteral("habla'ramos%1").arg(Grammar::index(t)));
            bytes += record.bytes().toByteArray();
        }
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark table");
    }
    QString path() const { return m_dir.filePath(QString::fromLatin1(VerbTable::FileName)); }

private:
    QTemporaryDir m_dir;
};
