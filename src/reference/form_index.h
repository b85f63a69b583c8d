#pragma once

#include "words/grammar.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The reference index's search data, written as forms.js beside index.html
// (a script, since a page opened from the disk may not fetch a file): each
// verb with its gloss, each of its meanings and their readings, and how
// common it is; every form of every verb under its key, sorted so that the
// page finds a form and the forms that begin with what is typed by
// bisection, in a few steps whatever the size.
class FormIndex
{
public:
    // What a search compares: lower case, accents and the drill's marks
    // (' ~ :) gone, full-width letters made plain and katakana hiragana, so
    // that tenía, teni'a and ＴＥＮＩＡ are all "tenia". search.js folds
    // what is typed in the same steps.
    static QString fold(const QString &text);

    // One meaning of a verb (持つ) and its reading in kana (もつ), which
    // may be empty.
    struct Meaning
    {
        QString text;
        QString reading;
    };

    // A verb, its page, its gloss as shown, its meanings, each found on
    // its own, and its level (1 for the commonest verbs, 2, or 0 for none),
    // which ranks it among verbs found alike; its forms follow with addForm.
    void addVerb(const QString &infinitive, const QString &file, const QString &gloss, const QList<Meaning> &meanings,
                 int level);
    // A form of the last verb added, found in cell `label` of labels(); a
    // form with its pronoun (me levanto) is found without it too.
    void addForm(const QString &form, int label);

    // Where a form stands, by label number: the participles, then each
    // tense's six persons (直説法現在 １人称 単数), then the same again for
    // forms the drill does not ask for, then the -se past subjunctive. Each
    // is its parts, so that the page can say tenía is １・３人称 単数: the
    // tense, the person (１人称, or usted in the imperative), the number,
    // and what is said after them.
    static QList<QStringList> labels();
    static int label(Grammar::Tense tense, Grammar::Person person);
    static int pastParticipleLabel() { return 0; }
    static int presentParticipleLabel() { return 1; }
    // The label of an accepted form that the drill does not ask for, in
    // the cell of label.
    static int untypedLabel(int label);
    // The label of the -se past subjunctive (tuviese), which the drill
    // does not ask for either.
    static int seSubjunctiveLabel(Grammar::Person person);

    // The script that defines formIndex for search.js.
    QString script() const;

private:
    struct Verb
    {
        QString infinitive;
        QString file;
        QString gloss;
        QStringList meanings; // each meaning and each reading, folded
        int commonness;       // 1 for level 1, 2 for level 2, 3 for none
    };
    struct Hit
    {
        int verb;
        int label;
        bool withoutPronoun; // me levanto found as levanto
        QString spelt;       // the form as written, where its key differs
    };
    void add(const QString &key, const Hit &hit);

    QList<Verb> m_verbs;
    QMap<QString, QList<Hit>> m_keys; // sorted as search.js compares
};
