#pragma once

#include "conjugation/conjugator.h"
#include "dictionary_check.h"
#include "verb_line.h"

#include <QList>
#include <QString>

// Finds the model of a verb that the rules alone cannot place: it
// conjugates the verb with each model that can apply to it and asks the
// dictionary which one gives forms of this verb (mido is medir's, medo is
// no form of it; compito is competir's, competo is competer's).
class ModelFinder
{
public:
    struct Candidate
    {
        const ConjugationModel *model; // never null: ConjugationModel::regular() for the regular pattern
        // Whether model is the one that the line gives by itself, naming
        // none: the regular pattern, or the one verb it is built on.
        bool implied;
        Conjugation conjugation;
        DictionaryCheck::Review review;
    };

    explicit ModelFinder(const DictionaryCheck &dictionary);

    // infinitive conjugated after options with each model that may fit it
    // in place of theirs: the regular pattern and the classes whose ending
    // it has, or the irregular verbs it is built on. Best first: fewest
    // forms the dictionary doubts, then most forms it knows as this verb's,
    // then the rules' own order, the regular pattern first. Models that
    // give the same forms as a better one are left out. When none is left,
    // error (if given) says why options, naming no model, do not conjugate
    // the verb.
    QList<Candidate> candidates(const QString &infinitive, const VerbLine::Options &options,
                                QString *error = nullptr) const;

    // Whether two candidates are equally good, so that the dictionary
    // cannot choose between them.
    static bool tie(const Candidate &a, const Candidate &b);
    static bool sameForms(const Conjugation &a, const Conjugation &b);

private:
    const DictionaryCheck &m_dictionary;
};
