#include "model_finder.h"

#include "conjugation/conjugation_model.h"

#include <algorithm>

ModelFinder::ModelFinder(const DictionaryCheck &dictionary)
    : m_dictionary(dictionary)
{
}

bool ModelFinder::sameForms(const Conjugation &a, const Conjugation &b)
{
    return a.pastParticiple == b.pastParticiple && a.presentParticiple == b.presentParticiple && a.forms == b.forms;
}

bool ModelFinder::tie(const Candidate &a, const Candidate &b)
{
    return a.review.faults() == b.review.faults() && a.review.confirmed == b.review.confirmed;
}

QList<ModelFinder::Candidate> ModelFinder::candidates(const QString &infinitive, const VerbLine::Options &options,
                                                      QString *error) const
{
    const QString verb = Conjugator::baseVerb(infinitive);
    // A model's own verb is that model, whatever the dictionary makes of
    // its forms: decir is no predecir, though "di" is also dar's.
    const QList<const ConjugationModel *> implied = ConjugationModel::implied(verb);
    const QList<const ConjugationModel *> models = implied.isEmpty()
        ? QList<const ConjugationModel *>{&ConjugationModel::regular()} + ConjugationModel::mayFit(verb)
        : implied;

    QList<Candidate> candidates;
    QString firstError;
    for (const ConjugationModel *model : models) {
        VerbLine::Options withModel = options;
        withModel.model = model;
        QString problem;
        std::optional<Conjugation> conjugation = VerbLine::conjugate(infinitive, withModel, &problem);
        if (!conjugation) {
            if (model == models.front())
                firstError = problem;
            continue;
        }
        const bool repeated = std::any_of(candidates.begin(), candidates.end(), [&conjugation](const Candidate &c) {
            return sameForms(c.conjugation, *conjugation);
        });
        // The first model tried is never a repeat, so the one implied is
        // among the candidates whenever it conjugates the verb.
        const bool isImplied = implied.size() <= 1 && model == models.front();
        if (!repeated)
            candidates.append({model, isImplied, *conjugation, m_dictionary.review(infinitive, *conjugation)});
    }
    if (candidates.isEmpty() && error) {
        // The line as written follows the first model tried, unless the
        // verb is built on several, when the line is told to name one.
        if (implied.size() > 1)
            VerbLine::conjugate(infinitive, options, error);
        else
            *error = firstError;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.review.faults() != b.review.faults())
            return a.review.faults() < b.review.faults();
        return a.review.confirmed > b.review.confirmed;
    });
    return candidates;
}
