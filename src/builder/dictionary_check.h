#pragma once

#include "words/verb_record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

// Looks every form of a verb record up in a Spanish spelling dictionary
// (hunspell's es_ES), so that a teacher sees the forms that the rules may
// have got wrong: argüió, pudrido. Forms are looked up in Spanish letters
// and without their pronoun (me levanto as levanto, levantarse as
// levantar). An imperative or gerund with its pronoun at the end is looked
// up as it stands, and where the dictionary lacks it, as the form without
// the pronoun (levántate as levanta, levantémonos as levantemos, levantaos
// as levantad). Right forms that the dictionary lacks are accepted from a
// list of exceptions, each with its reason.
class DictionaryCheck
{
public:
    // A form that neither the dictionary nor the exceptions know.
    struct Unknown
    {
        int field;    // VerbRecord's field
        QString form; // as looked up, in Spanish letters
    };

    // Opens the dictionary es_ES.aff and es_ES.dic in folder, if they are there.
    explicit DictionaryCheck(const QString &folder);
    ~DictionaryCheck();

    bool hasDictionary() const { return m_hunspell != nullptr; }
    // Why there is no dictionary, for a message.
    QString missing() const;

    // Reads the exceptions, lines "verb: form form ... -- reason" in UTF-8,
    // "#" starting a comment line. Returns false, with errors
    // ("path:line: message"), when the file cannot be read or a line is
    // not of that shape or gives no reason.
    bool readExceptions(const QString &path, QStringList *errors);

    // The record's forms that the dictionary does not know and that are no
    // exception of its verb; none without a dictionary.
    QList<Unknown> unknownForms(const VerbRecord &record) const;

private:
    bool knows(const QString &word) const;
    bool knowsWithoutPronoun(const QString &form, int field) const;

    QString m_dic;
    std::unique_ptr<Hunspell> m_hunspell;
    QHash<QString, QSet<QString>> m_exceptions; // verb → forms
};
