#include "article_table.h"

const std::array<FormSet, 4> ArticleTable = {{
    {QStringLiteral("不定冠詞"), {"un", "una", "unos", "unas"}},
    {QStringLiteral("定冠詞"), {"el", "la", "los", "las"}},
    {QStringLiteral("questo"), {"este", "esta", "estos", "estas"}},
    {QStringLiteral("quello"), {"aquel", "aquella", "aquellos", "aquellas"}},
}};
