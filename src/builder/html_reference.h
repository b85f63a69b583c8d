#pragma once

#include "reference_verb.h"
#include "words/verb_record.h"

#include <QHash>
#include <QString>

#include <vector>

// The conjugation reference of a verb table, as static HTML that a browser
// opens from the disk: index.html lists every verb with its gloss in
// Spanish alphabetical order and searches them, verbs/<verb>.html shows
// one verb's forms, style.css and search.js serve both. Nothing is fetched.
// The pages are built from the templates in reference/.
class HtmlReference
{
public:
    // glosses: whole glosses by infinitive in Spanish letters, such as a
    // VerbSource reads; a verb not there keeps the gloss its table holds.
    HtmlReference(const std::vector<VerbRecord> &records, const QHash<QString, QString> &glosses);

    // Writes the reference into folder, made when missing; files already
    // there are replaced. Returns false, with error set, when a file cannot
    // be written.
    bool write(const QString &folder, QString *error) const;

private:
    struct Entry
    {
        ReferenceVerb verb;
        QString gloss;
        QString file; // the page's name in verbs/
    };

    QString indexPage() const;
    QString verbPage(std::size_t index) const;

    std::vector<Entry> m_entries;      // in Spanish alphabetical order
    QHash<QString, QString> m_reasons; // why a verb leaves forms empty
};
