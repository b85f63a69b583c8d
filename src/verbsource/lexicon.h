#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the project's verb source knows of each of its verbs: the model and
// forms its line gives after the gloss. A teacher's line that names no
// model is conjugated after it, so that "competir 競う" comes out as the
// project's own "competir 競う pedir" does.
class Lexicon
{
public:
    // Reads a source in the verb source's format. Returns false, with
    // error set, when it cannot be read; lines it cannot make sense of are
    // the source's own build to report, and are passed over.
    bool read(const QString &path, QString *error);

    // The options of infinitive's line (["pedir"], ["pp=roto"], [] for a
    // regular verb), or of its base verb's for a pronominal verb that the
    // source holds only without -se; nothing for a verb it does not hold.
    std::optional<QStringList> options(const QString &infinitive) const;

private:
    QHash<QString, QStringList> m_options;
};
