#pragma once

#include <QList>
#include <QStringView>

// How a class of verbs changes the last vowel of its stem where the stem
// is stressed.
enum class StemChange {
    None,
    EIe,    // pensar: piensa
    OUe,    // contar: cuenta
    EI,     // pedir: pide
    UUe,    // jugar: juega
    IIe,    // adquirir: adquiere
    Accent, // enviar: envía, actuar: actúa, reunir: reúne
};

// A model that verbs conjugate like; the models themselves are the table in
// conjugation_model.cpp. A class model (no root) gives its stem change or
// accent to any verb whose infinitive ends in `ending`. An irregular model
// conjugates its root, and a verb ending in that root is conjugated as the
// root with a prefix (mantener is man + tener). The fields left unset
// follow the regular pattern.
struct ConjugationModel
{
    const char16_t *name;
    const char16_t *ending = nullptr;
    const char16_t *root = nullptr;
    const char16_t *otherRoot = nullptr; // podrir: another infinitive of the root, conjugated as the root
    // Every verb that ends in the root (or ending) conjugates like this
    // model: mantener like tener, sonreír like reír. A verb may end in
    // dar or ver and be regular (mandar) or not (mover), so those models
    // claim only their own infinitive.
    bool ownsEnding = false;
    StemChange change = StemChange::None;
    bool stressedOnly = false;                 // discernir: the stem changes where stressed only, never to discirnió
    bool zc = false;                           // conocer: conozco, conozca
    bool y = false;                            // oír: oyes, oye
    const char16_t *yo = nullptr;              // present, first person; its stem makes the present subjunctive
    const char16_t *subjunctiveStem = nullptr; // when the yo form gives none (saber: sé, sepa)
    const char16_t *future = nullptr;          // future and conditional stem
    const char16_t *preteriteStem = nullptr;   // a preterite stressed on the stem: tuv-e, tuv-o
    const char16_t *participle = nullptr;
    const char16_t *gerund = nullptr;
    const char16_t *tu = nullptr; // imperative of tú
    // Whole tenses, six forms separated by spaces, "-" for none.
    const char16_t *present = nullptr;
    const char16_t *imperfect = nullptr;
    const char16_t *subjunctive = nullptr;
    const char16_t *preterite = nullptr;
    const char16_t *imperative = nullptr;

    // The model called name, or nullptr when there is none.
    static const ConjugationModel *find(QStringView name);
    // The pattern of a regular verb of any class: no change at all. It has
    // no name, since no line can name it; find() never gives it.
    static const ConjugationModel &regular();
    // The models that an infinitive must follow, since it is their own
    // verb or ends in their root: pensar for pensar, tener for contener,
    // the three -decir models for maldecir; none for most verbs.
    static QList<const ConjugationModel *> builtOn(QStringView infinitive);
    // The models that an infinitive follows when its line names none: its
    // own model alone where it is one (decir, though it ends in the root of
    // predecir too), else those it is built on: none for most verbs, which
    // are regular or leave the choice to the dictionary, one (tener for
    // contener), or several, among which its line must choose (maldecir).
    static QList<const ConjugationModel *> implied(QStringView infinitive);
    // The models that an infinitive built on none may follow: each class
    // whose ending it has (medir: sentir, pedir, dormir...), and each
    // irregular verb that it is a prefix and that verb's root (prever:
    // ver, desandar: andar). Whether the stem has the vowel to change is
    // the conjugator's to say.
    static QList<const ConjugationModel *> mayFit(QStringView infinitive);
};
