#pragma once

#include "spanish_accents.h"
#include "words/grammar.h"

#include <QString>

#include <array>
#include <string_view>

// The endings that a regular verb adds to its stem, person by person (yo,
// tú, él/usted, nosotros, vosotros, ellos/ustedes). Tables of three are
// indexed by the verb's class: -ar, -er, -ir.
namespace EndingTables {

using Endings = Grammar::ByPerson<std::u16string_view>;
enum VerbClass { Ar, Er, Ir };

inline constexpr Endings Present[] = {
    {u"o", u"as", u"a", u"amos", u"áis", u"an"},
    {u"o", u"es", u"e", u"emos", u"éis", u"en"},
    {u"o", u"es", u"e", u"imos", u"ís", u"en"},
};
inline constexpr Endings Imperfect[] = {
    {u"aba", u"abas", u"aba", u"ábamos", u"abais", u"aban"},
    {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"},
    {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"},
};
inline constexpr Endings Subjunctive[] = {
    {u"e", u"es", u"e", u"emos", u"éis", u"en"},
    {u"a", u"as", u"a", u"amos", u"áis", u"an"},
    {u"a", u"as", u"a", u"amos", u"áis", u"an"},
};
inline constexpr Endings Preterite[] = {
    {u"é", u"aste", u"ó", u"amos", u"asteis", u"aron"},
    {u"í", u"iste", u"ió", u"imos", u"isteis", u"ieron"},
    {u"í", u"iste", u"ió", u"imos", u"isteis", u"ieron"},
};
// A preterite stressed on its stem (tuve, tuvo), the same for every class.
inline constexpr Endings StemPreterite = {u"e", u"iste", u"o", u"imos", u"isteis", u"ieron"};
// Added to the infinitive, or to a model's future stem (tendr-).
inline constexpr Endings Future = {u"é", u"ás", u"á", u"emos", u"éis", u"án"};
inline constexpr Endings Conditional = {u"ía", u"ías", u"ía", u"íamos", u"íais", u"ían"};
// Added to the base of the preterite's third plural (hablaron: habla-).
inline constexpr Endings PastSubjunctive = {u"ra", u"ras", u"ra", u"ramos", u"rais", u"ran"};

// The -ra subjunctive of every verb is its preterite's "-ron" form with -ra
// endings, the nosotros form stressed (tuvieron: tuviera, tuviéramos).
inline Grammar::ByPerson<QString> pastSubjunctiveOf(const QString &preteriteThirdPlural)
{
    const QString base = preteriteThirdPlural.chopped(3);
    const QString stressedBase = base.chopped(1) + SpanishAccents::accented(base.back());
    Grammar::ByPerson<QString> forms;
    for (const Grammar::Person p : Grammar::Persons)
        forms[p] =
            (p == Grammar::Person::FirstPlural ? stressedBase : base) + QStringView(PastSubjunctive[p]).toString();
    return forms;
}

} // namespace EndingTables
