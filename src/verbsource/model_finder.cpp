#include "model_finder.h"

#include "conjugation/conjugation_model.h"
#include "verb_line.h"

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

QList<ModelFinder::Candidate> ModelFinder::candidates(const QString &infinitive, const QStringList &options) const
{
    const QString verb = Conjugator::baseVerb(infinitive);
    QList<const ConjugationModel *> models = ConjugationModel::builtOn(verb);
    // A model's own verb is that model, whatever the dictionary makes of
    // its forms: decir is no predecir, though "di" is also dar's.
    const auto own = std::find_if(models.begin(), models.end(),
                                  [&verb](const ConjugationModel *m) { return verb == QStringView(m->name); });
    if (own != models.end())
        models = {*own};
    if (models.isEmpty())
        models = QList<const ConjugationModel *>{nullptr} + ConjugationModel::mayFit(verb);

    QList<Candidate> candidates;
    for (const ConjugationModel *model : models) {
        const QString name = model ? QString::fromUtf16(model->name) : QString();
        const QStringList withModel = VerbLine::withModel(options, name);
        QString error;
        std::optional<Conjugation> conjugation = VerbLine::conjugate(infinitive, withModel, &error);
        if (!conjugation)
            continue;
        const bool repeated = std::any_of(candidates.begin(), candidates.end(), [&conjugation](const Candidate &c) {
            return sameForms(c.conjugation, *conjugation);
        });
        if (!repeated)
            candidates.append({name, withModel, *conjugation, m_dictionary.review(infinitive, *conjugation)});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.review.faults() != b.review.faults())
            return a.review.faults() < b.review.faults();
        return a.review.confirmed > b.review.confirmed;
    });
    return candidates;
}
