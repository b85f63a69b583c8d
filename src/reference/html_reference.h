#pragma once

#include "form_index.h"
#include "reference_verb.h"
#include "words/verb_record.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The conjugation reference of a verb table, as static HTML that a browser
// opens from the disk: index.html lists every verb with its gloss in
// Spanish alphabetical order under A–Z headings and searches them by any
// form, gloss or reading (forms.js holds the forms, search.js searches),
// verbs/<verb>.html shows one verb's forms with its model and related
// verbs, style.css serves both; worksheet.html makes a printed worksheet and
// its answer key from worksheet-data.js. Nothing is fetched. The pages are built
// from the templates in reference/.
class HtmlReference
{
public:
    // What the table alone does not hold; either part may be empty.
    struct Sources
    {
        // What a verb's line in the source says besides its forms.
        struct Verb
        {
            QStringList senses; // every sense of its gloss
            QString model;      // the model it names, or empty
            int level = 0;      // its level=N, or 0
        };
        QHash<QString, Verb> verbs;       // by infinitive in Spanish letters
        QHash<QString, QString> readings; // a meaning (持つ) → its reading in kana
    };

    // A verb not in the source keeps the gloss its table holds (止める・逮捕する
    // is two senses); every sense is shown and searched. A verb that names
    // no model follows the irregular verb it is built on, if any.
    HtmlReference(const std::vector<VerbRecord> &records, const Sources &sources);

    // Writes the reference into folder, made when missing; files already
    // there are replaced. Returns false, with error set, when a file cannot
    // be written.
    bool write(const QString &folder, QString *error) const;

private:
    struct Entry
    {
        ReferenceVerb verb;
        QList<FormIndex::Meaning> meanings;
        int level = 0;
        QString model; // the verb it conjugates like, or empty
        QString file;  // the page's name in verbs/
    };

    // Every sense of an entry, as a learner reads them.
    static QString meaning(const Entry &entry);

    QString indexPage() const;
    QString formScript() const;
    QString worksheetScript() const;
    QString verbPage(std::size_t index) const;
    QString verbLink(const QString &infinitive) const;
    QString tables(const Entry &entry, QStringList *reasons) const;
    QString relations(const Entry &entry) const;

    std::vector<Entry> m_entries;                           // in Spanish alphabetical order
    QHash<QString, std::size_t> m_byInfinitive;             // where each verb is in m_entries
    QHash<QString, QStringList> m_followers;                // model → the verbs that follow it
    QHash<QString, QString> m_reasons;                      // why a verb leaves forms empty
    QHash<QString, QHash<int, QStringList>> m_alternatives; // verb → label → a form not typed, what is said of it
};
