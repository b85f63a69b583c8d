/*
 * Parses a form key into a FormKey: the fixed keys pp and ger name the two participles, and any
 * other key must be a tense digit, a dot and a person digit, each digit checked by Grammar.
 */
#include "form_key.h"

std::optional<FormKey> FormKey::parse(const QString &key)
{
    static_assert(Grammar::TenseCount <= 10 && Grammar::PersonCount <= 10,
                  "a key names its tense and its person by one digit each");
    if (key == u"pp")
        return FormKey{.kind = Kind::PastParticiple};
    if (key == u"ger")
        return FormKey{.kind = Kind::PresentParticiple};
    // Any other length or a missing dot, as in 62 or 6.2x, is rejected before either digit is
    // read.
    if (key.size() != 3 || key[1] != u'.')
        return std::nullopt;
    const std::optional<Grammar::Tense> tense = Grammar::tenseFromDigit(key[0]);
    const std::optional<Grammar::Person> person = Grammar::personFromDigit(key[2]);
    if (!tense || !person)
        return std::nullopt;
    return FormKey{.kind = Kind::Finite, .tense = *tense, .person = *person};
}
