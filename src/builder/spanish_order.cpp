#include "spanish_order.h"

#include "conjugator.h"

#include <QCollator>
#include <QLocale>

int SpanishOrder::compare(const QString &a, const QString &b)
{
    static const QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    const bool aPronominal = Conjugator::isPronominal(a);
    const bool bPronominal = Conjugator::isPronominal(b);
    const int bases = collator.compare(aPronominal ? a.chopped(2) : a, bPronominal ? b.chopped(2) : b);
    return bases != 0 ? bases : int(aPronominal) - int(bPronominal);
}
