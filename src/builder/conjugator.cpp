#include "conjugator.h"

#include "conjugation_model.h"
#include "model_verb.h"
#include "spanish_accents.h"


#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SpanishAccents;

namespace {

bool isInfinitive(const QString &word)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúüñ");
    const bool allLetters = std::all_of(word.begin(), word.end(), [](QChar c) { return letters.contains(c); });
    return allLetters && word.size() >= 2
        && (word.endsWith(u"ar"_s) || word.endsWith(u"er"_s) || word.endsWith(u"ir"_s) || word.endsWith(u"ír"_s));
}

} // namespace

QString Conjugator::tenseName(int tense)
{
    static const char *const Names[TenseCount] = {
        "present", "imperfect", "future", "present subjunctive",
        "past subjunctive", "conditional", "preterite", "imperative",
    };
    return QString::fromLatin1(Names[tense]);
}

bool Conjugator::isPronominal(const QString &infinitive)
{
    return infinitive.endsWith(u"se"_s) && isInfinitive(infinitive.chopped(2));
}

std::optional<Conjugation> Conjugator::conjugate(const QString &infinitive, const QString &modelName, QString *error)
{
    if (isPronominal(infinitive)) {
        const std::optional<Conjugation> base = conjugate(infinitive.chopped(2), modelName, error);
        return base ? std::optional(pronominal(*base)) : std::nullopt;
    }

    const auto fail = [error](const QString &message) -> std::optional<Conjugation> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!isInfinitive(infinitive))
        return fail(QStringLiteral("'%1' is no infinitive in -ar, -er or -ir").arg(infinitive));

    static const ConjugationModel Regular{.name = u""};
    const ConjugationModel *model = modelName.isEmpty() ? &Regular : ConjugationModel::find(modelName);
    if (!model)
        return fail(QStringLiteral("unknown model '%1'").arg(modelName));

    QString prefix;
    QString conjugated = infinitive;
    const QString ending = QString::fromUtf16(model->root ? model->root : model->ending ? model->ending : u"");
    if (!infinitive.endsWith(ending))
        return fail(QStringLiteral("'%1' does not end in '%2' like its model '%3'").arg(infinitive, ending, modelName));
    if (model->root) {
        prefix = infinitive.chopped(ending.size());
        conjugated = ending;
    }

    const ModelVerb verb(conjugated, *model);
    if (const QString misfit = verb.misfit(); !misfit.isEmpty())
        return fail(misfit);

    Conjugation conjugation = verb.conjugate();
    const auto finish = [&prefix](QString &form) {
        if (!form.isEmpty())
            form = withCurrentAccents(prefixed(prefix, form));
    };
    finish(conjugation.pastParticiple);
    finish(conjugation.presentParticiple);
    for (auto &tense : conjugation.forms)
        std::for_each(tense.begin(), tense.end(), finish);
    return conjugation;
}

Conjugation Conjugator::pronominal(const Conjugation &base)
{
    static const QString Pronouns[PersonCount] = {u"me"_s, u"te"_s, u"se"_s, u"nos"_s, u"os"_s, u"se"_s};
    Conjugation c = base;
    for (int t = 0; t < Imperative; ++t) {
        for (int p = 0; p < PersonCount; ++p) {
            if (!c.forms[t][p].isEmpty())
                c.forms[t][p] = Pronouns[p] + u' ' + c.forms[t][p];
        }
    }

    // The affirmative imperative takes the pronoun at its end. Nosotros
    // loses its -s (levantémonos) and vosotros its -d (levantaos), save
    // idos, the only form that keeps it.
    auto &imperative = c.forms[Imperative];
    for (int p = 1; p < PersonCount; ++p) {
        QString &form = imperative[p];
        if (form.isEmpty())
            continue;
        if (p == 4 && form == u"id")
            form = u"idos"_s;
        else if ((p == 3 && form.endsWith(u's')) || (p == 4 && form.endsWith(u'd')))
            form = withEnclitic(form, Pronouns[p], 1);
        else
            form = withEnclitic(form, Pronouns[p]);
    }
    if (!c.presentParticiple.isEmpty())
        c.presentParticiple = withEnclitic(c.presentParticiple, u"se"_s);
    return c;
}
