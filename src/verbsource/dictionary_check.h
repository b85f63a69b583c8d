#pragma once

#include "words/verb_record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
struct Conjugation;

// Looks every form of a verb up in a Spanish spelling dictionary
// (hunspell's es_ES), so that a teacher sees the forms that the rules may
// have got wrong: argüió, pudrido. Forms are looked up in Spanish letters
// and without their pronoun (me levanto as levanto, levantarse as
// levantar). An imperative or gerund with its pronoun at the end is looked
// up as it stands, and where the dictionary lacks it, as the form without
// the pronoun (levántate as levanta, levantémonos as levantemos, levantaos
// as levantad). Right forms that the dictionary lacks are accepted from a
// list of exceptions, each with its reason.
//
// A form that is a word may still be wrong: competo and escozo are words,
// of competer and escozar. The dictionary's stemmer tells which verb a
// form is of, and so which of the models that may fit a verb gives it
// forms that are its own.
class DictionaryCheck
{
public:
    // A form that the dictionary does not know, or knows only as another
    // verb's.
    struct Unknown
    {
        int field;         // VerbRecord's field
        QString form;      // as looked up, in Spanish letters
        QString otherVerb; // the verb it is a form of; empty when it is no word
    };
    // What the dictionary says of a verb's forms.
    struct Review
    {
        QList<Unknown> unknown; // in neither the dictionary nor the exceptions
        QList<Unknown> others;  // in the dictionary only as forms of other verbs
        int confirmed = 0;      // forms that it knows as this verb's
        qsizetype faults() const { return unknown.size() + others.size(); }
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

    // Whether the dictionary or the exceptions know the verb (in Spanish
    // letters, without its pronoun): a verb it lacks is most likely
    // misspelt, which no model mends. True without a dictionary.
    bool knowsInfinitive(const QString &infinitive) const;

    // The dictionary's word on a record's forms, or on the forms of
    // infinitive (in Spanish letters) that the conjugator gave; all empty
    // without a dictionary.
    Review review(const VerbRecord &record) const;
    Review review(const QString &infinitive, const Conjugation &conjugation) const;

private:
    Review reviewFields(const QString &infinitive, const QStringList &fields) const;
    bool knows(const QString &word) const;
    bool knowsWithoutPronoun(const QString &form, int field) const;
    QStringList stems(const QString &word) const;

    QString m_dic;
    std::unique_ptr<Hunspell> m_hunspell;
    QHash<QString, QSet<QString>> m_exceptions; // verb → forms
};
