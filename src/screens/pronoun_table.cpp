#include "pronoun_table.h"

const std::array<FormSet, 7> PronounTable = {{
    {QStringLiteral("主語代名詞"), {"yo", "tu'", "e'l,ella", "nosotros", "vosotros", "ellos,ellas"}},
    {QStringLiteral("所有代名詞(男性単数)"), {"mi", "tu", "su", "nuestro", "vuestro", "su"}},
    {QStringLiteral("所有代名詞(女性単数)"), {"mi", "tu", "su", "nuestra", "vuestra", "su"}},
    {QStringLiteral("所有代名詞(男性複数)"), {"mis", "tus", "sus", "nuestros", "vuestros", "sus"}},
    {QStringLiteral("所有代名詞(女性複数)"), {"mis", "tus", "sus", "nuestras", "vuestras", "sus"}},
    {QStringLiteral("直接補語代名詞"), {"me", "te", "lo,la", "nos", "os", "los,las"}},
    {QStringLiteral("間接補語代名詞"), {"me", "te", "le", "nos", "os", "les"}},
}};
