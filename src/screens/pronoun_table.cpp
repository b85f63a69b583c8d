/*
 * Defines the seven pronoun sets of the pronoun drill, with six forms each in person order. An
 * accented vowel is written with an apostrophe after it, as in tu' for tú. Two forms of one person
 * are a single answer string joined by a comma.
 */
#include "pronoun_table.h"

using namespace Qt::StringLiterals;

const std::array<FormSet, 7> PronounTable = {{
    {QStringLiteral("主語代名詞"), {u"yo"_s, u"tu'"_s, u"e'l,ella"_s, u"nosotros"_s, u"vosotros"_s, u"ellos,ellas"_s}},
    {QStringLiteral("所有代名詞(男性単数)"), {u"mi"_s, u"tu"_s, u"su"_s, u"nuestro"_s, u"vuestro"_s, u"su"_s}},
    {QStringLiteral("所有代名詞(女性単数)"), {u"mi"_s, u"tu"_s, u"su"_s, u"nuestra"_s, u"vuestra"_s, u"su"_s}},
    {QStringLiteral("所有代名詞(男性複数)"), {u"mis"_s, u"tus"_s, u"sus"_s, u"nuestros"_s, u"vuestros"_s, u"sus"_s}},
    {QStringLiteral("所有代名詞(女性複数)"), {u"mis"_s, u"tus"_s, u"sus"_s, u"nuestras"_s, u"vuestras"_s, u"sus"_s}},
    {QStringLiteral("直接補語代名詞"), {u"me"_s, u"te"_s, u"lo,la"_s, u"nos"_s, u"os"_s, u"los,las"_s}},
    {QStringLiteral("間接補語代名詞"), {u"me"_s, u"te"_s, u"le"_s, u"nos"_s, u"os"_s, u"les"_s}},
}};
