#pragma once

#include "words/verb_record.h"

#include <QString>

#include <array>

// One verb of a table as the conjugation reference shows it: the infinitive
// and its forms in Spanish letters beside what the drill wants typed, each
// form compared with what the regular pattern of its class (-ar, -er, -ir)
// would give. A form that sounds as the regular one but is spelt otherwise
// to keep that sound (busqué, cojo, leyó) is a spelling change; any other
// difference is an irregularity, the y that -uir verbs put into their stem
// (construyo) and the d that idos keeps included.
class ReferenceVerb
{
public:
    enum class Kind {
        Regular,
        Spelling,  // the regular sound, spelt to keep it
        Irregular, // differs from the regular pattern
        Unused,    // left empty in the table: Spanish has no such form
    };

    struct Form
    {
        QString spanish; // habló, me levanto; empty when unused
        QString typed;   // hablo', as the drill wants it
        Kind kind = Kind::Unused;
        // The letters [changeStart, changeEnd) of spanish that differ from
        // the regular form (piensa: "ie"); where letters were dropped, the
        // whole stem that is left (haré: "har", ten: "ten").
        qsizetype changeStart = 0;
        qsizetype changeEnd = 0;
        // A spelling change inside an irregular form (the u of juegue, the
        // c of empiece): [spellingStart, spellingEnd), empty when none.
        qsizetype spellingStart = 0;
        qsizetype spellingEnd = 0;
        QString rule; // a spelling change's rule, in one line
    };

    explicit ReferenceVerb(const VerbRecord &record);

    // reír, levantarse: the first word of the table's infinitive field.
    QString infinitive() const { return m_infinitive; }
    // The rest of that field: the gloss, when it fitted beside the verb.
    QString gloss() const { return m_gloss; }
    bool isPronominal() const;

    const Form &pastParticiple() const { return m_pastParticiple; }
    const Form &presentParticiple() const { return m_presentParticiple; }
    const Form &form(Grammar::Tense tense, Grammar::Person person) const { return m_forms[tense][person]; }
    // The -se past subjunctive that texts use beside the -ra one, which
    // the drill does not ask for: tuviera → tuviese, marks kept.
    const Form &seSubjunctive(Grammar::Person person) const { return m_seSubjunctive[person]; }

    // How many of the 48 forms and two participles are of a kind.
    int count(Kind kind) const;

private:
    using Forms = Grammar::ByTense<Grammar::ByPerson<Form>>;

    QString m_infinitive;
    QString m_gloss;
    Form m_pastParticiple;
    Form m_presentParticiple;
    Forms m_forms;
    Grammar::ByPerson<Form> m_seSubjunctive;
};
