#pragma once

#include "conjugator.h"

#include <QString>

#include <optional>

// The regular endings of an infinitive's class put on its bare stem, with
// none of the spelling changes that keep the sound: buscé, cogo, leió,
// construo. The reference sets them beside the conjugator's regular forms
// (busqué, cojo, leyó, construyo) to tell a change of spelling from one of
// sound. One-syllable forms are written with today's accents, as the
// conjugator writes them.
class PlainEndings
{
public:
    // With pronouns for a pronominal verb; nothing for an infinitive in no
    // -ar, -er or -ir.
    static std::optional<Conjugation> conjugate(const QString &infinitive);
};
