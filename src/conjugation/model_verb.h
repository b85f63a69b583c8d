#pragma once

#include "conjugation_model.h"
#include "conjugator.h"
#include "ending_tables.h"

#include <QString>
#include <QStringView>

// The rules that conjugate a verb, or an irregular model's root, after its
// model: stem changes, spelling changes that keep the sound, and the
// regular endings wherever the model gives no form of its own.
class ModelVerb
{
public:
    ModelVerb(const QString &infinitive, const ConjugationModel &model);
    // Why the model cannot change this verb's stem, or nothing when it can.
    QString misfit() const;
    Conjugation conjugate() const;

private:
    QString join(QString stem, QStringView ending) const;
    int changingVowel() const;
    bool afterStrongVowel(int i) const;
    QString strongStem() const;
    QString weakStem() const;
    QString subjunctiveStem() const;
    QString irregularParticiple() const;

    QString m_infinitive;
    const ConjugationModel &m_model;
    EndingTables::VerbClass m_kind;
    bool m_y;
    QString m_stem;   // the infinitive without -ar, -er, -ir
    QString m_strong; // the stem where it is stressed: piens-, cuent-, pid-
    QString m_weak;   // the stem of -ir verbs before a, ió, ie: sint-, durm-, pid-
};
