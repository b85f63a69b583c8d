#pragma once

#include "conjugation/conjugator.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a line of the verb source says after the infinitive and its gloss:
// at most one model, forms given by hand ("pp=roto", "6.2=anduvo"), tenses
// ("2=-") or persons ("persons=2,5") not in use.
class VerbLine
{
public:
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
    // The forms of infinitive after options. Nothing, with error set, when
    // the options do not make sense or the verb does not fit the model.
    static std::optional<Conjugation> conjugate(const QString &infinitive, const QStringList &options, QString *error);
};
