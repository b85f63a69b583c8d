/*
 * Orders two infinitives by a Spain-Spanish collator on their base verbs; only equal bases fall
 * back to pronominality, the plain verb first.
 */
#include "spanish_order.h"

#include "conjugator.h"

#include <QCollator>
#include <QLocale>

int SpanishOrder::compare(const QString &a, const QString &b)
{
    static const QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    const int bases = collator.compare(Conjugator::baseVerb(a), Conjugator::baseVerb(b));
    return bases != 0 ? bases : int(Conjugator::isPronominal(a)) - int(Conjugator::isPronominal(b));
}
