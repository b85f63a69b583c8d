#pragma once

#include <QString>

// The order of infinitives in the verb source and in the reference's index:
// Spanish alphabetical order, in which accents count only between words
// otherwise equal and ñ comes after n. A pronominal verb sorts as its base
// verb, right after it: ir, irse, irritar.
class SpanishOrder
{
public:
    // Negative, zero or positive, as a comes before, with or after b.
    static int compare(const QString &a, const QString &b);
};
