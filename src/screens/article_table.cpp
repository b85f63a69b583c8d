/*
 * Defines the four article and demonstrative sets of the その他 drill, each a caption with its four
 * forms in entry-box order.
 */
#include "article_table.h"

using namespace Qt::StringLiterals;

const std::array<FormSet, 4> ArticleTable = {{
    {QStringLiteral("不定冠詞"), {u"un"_s, u"una"_s, u"unos"_s, u"unas"_s}},
    {QStringLiteral("定冠詞"), {u"el"_s, u"la"_s, u"los"_s, u"las"_s}},
    {QStringLiteral("questo"), {u"este"_s, u"esta"_s, u"estos"_s, u"estas"_s}},
    {QStringLiteral("quello"), {u"aquel"_s, u"aquella"_s, u"aquellos"_s, u"aquellas"_s}},
}};
