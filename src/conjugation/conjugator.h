#pragma once

#include "words/grammar.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

struct ConjugationModel;

// The forms of one verb, in Spanish letters (habló, enseñar).
struct Conjugation
{
    QString pastParticiple;
    QString presentParticiple;
    // forms[tense][person], tenses in Grammar::Tense order; the
    // imperative has no first person, so that form is empty.
    Grammar::ByTense<Grammar::ByPerson<QString>> forms;

    // The forms by a table record's field (VerbRecord::Field), still in
    // Spanish letters; the infinitive's field and the reserved ones empty.
    QStringList fields() const;
};

// Conjugates a Spanish verb from its infinitive. A verb that is not regular
// names the model it follows: either a verb of its class of stem change or
// accent (pensar, contar, pedir, enviar, conocer...), or an irregular verb
// that it is built on (tener for mantener, hacer for deshacer). The
// spelling changes that only keep the sound (busqué, cojo, sigo, averigüé,
// leyó, construyo, gruñó) follow from the infinitive and need no model.
// Written accents follow the current Academy rules: fui, dio, vio, rio, fie
// and guie have none, dé and sé keep theirs.
class Conjugator
{
public:
    // What a verb's line changes in the forms that the rules give (forms
    // given by hand, forms not in use), applied before the pronoun of a
    // pronominal verb goes on.
    using Changes = std::function<void(Conjugation &)>;

    // Conjugates infinitive (lower case, Spanish letters) after model.
    // Null is a line that names no model: the verb then follows the
    // irregular verb it is built on (contener after tener), else
    // ConjugationModel::regular(). Returns nothing, with error set (if
    // given), when the infinitive is no -ar, -er or -ir verb, or does not
    // fit the model, or is built on another irregular verb than the model,
    // or on one of several (maldecir). A pronominal verb (levantarse) names
    // its base verb's model; changes are made to the base verb's forms,
    // then the pronouns go on as pronominal() says.
    static std::optional<Conjugation> conjugate(const QString &infinitive, const ConjugationModel *model,
                                                QString *error, const Changes &changes = {});

    // The forms that the regular pattern of infinitive's class (-ar, -er,
    // -ir) gives, whatever model the verb follows, spelling changes that
    // keep the sound included (busqué): what a learner would guess (tener:
    // teno, oír: oes). With pronouns for a pronominal verb; nothing for an
    // infinitive in no -ar, -er or -ir.
    static std::optional<Conjugation> regular(const QString &infinitive);

    // Whether infinitive is an -ar, -er or -ir verb in lower-case Spanish
    // letters, with or without -se.
    static bool isVerb(const QString &infinitive);
    // Whether infinitive is a verb with -se (levantarse, irse).
    static bool isPronominal(const QString &infinitive);
    // The verb without its -se: levantarse → levantar, hablar → hablar.
    static QString baseVerb(const QString &infinitive);

    // The forms of a pronominal verb from its base verb's: the pronoun
    // before every finite form (me levanto, os levantasteis), after the
    // affirmative imperative and the gerund with the accent they then need
    // (levántate, levantémonos, levantaos, vestíos, idos; levantándose),
    // the past participle as it is (levantado). Empty forms stay empty.
    static Conjugation pronominal(const Conjugation &base);
};
