#pragma once

#include "conjugation/conjugator.h"
#include "conjugation/form_key.h"
#include "words/grammar.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct ConjugationModel;

// What a line of the verb source says after the infinitive and its gloss:
// at most one model, forms given by hand ("pp=roto", "6.2=anduvo"), tenses
// ("2=-") or persons ("persons=2,5") not in use.
class VerbLine
{
public:
    // A line's options, made sense of.
    struct Options
    {
        const ConjugationModel *model = nullptr;      // the model the line names, or none
        QList<std::pair<FormKey, QString>> overrides; // forms given by hand, in the line's order
        Grammar::ByTense<bool> tenseUnused{};         // taken out of use by "t=-"
        Grammar::ByPerson<bool> personUnused{};       // left out of "persons="
    };

    // Whether word is in lower-case Spanish letters only.
    static bool isSpanishWord(const QString &word);
    // A line's gloss is the list's gloss, then, after a slash, senses that
    // only the reference shows: "続ける/ついて行く・従う". Senses are parted
    // by ・ on either side ("勝つ・稼ぐ" is two).
    static QString listGloss(const QString &gloss);
    // Every sense of a gloss, in its order; an empty one where the gloss
    // has two marks in a row or one at an end.
    static QStringList senses(const QString &gloss);
    // The model that options name, or an empty string.
    static QString model(const QStringList &options);
    // options with their model, if any, replaced by model.
    static QStringList withModel(const QStringList &options, const QString &model);
    // What infinitive's line says in options. Nothing, with error set, when
    // they do not make sense or name no model there is.
    static std::optional<Options> parse(const QString &infinitive, const QStringList &options, QString *error);
    // The forms of infinitive after options. Nothing, with error set (if
    // given), when the verb does not fit the model or no form is left in use.
    static std::optional<Conjugation> conjugate(const QString &infinitive, const Options &options, QString *error);
};
