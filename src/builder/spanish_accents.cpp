#include "spanish_accents.h"

#include <algorithm>

using namespace SpanishAccents;

namespace {
constexpr std::u16string_view Plain = u"aeiou";
constexpr std::u16string_view Accented = u"áéíóú";
} // namespace

bool SpanishAccents::isOneOf(QChar c, std::u16string_view set)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}

bool SpanishAccents::isStrong(QChar c)
{
    return isOneOf(c, u"aeoáéó");
}

bool SpanishAccents::isVowel(QChar c)
{
    return isOneOf(c, u"aeiouáéíóúü");
}

QChar SpanishAccents::accented(QChar c)
{
    const auto i = Plain.find(c.unicode());
    return i == std::u16string_view::npos ? c : QChar(Accented[i]);
}

QString SpanishAccents::withoutAccents(QString word)
{
    for (QChar &c : word) {
        const auto i = Accented.find(c.unicode());
        if (i != std::u16string_view::npos)
            c = Plain[i];
    }
    return word;
}

bool SpanishAccents::hasAccent(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return isOneOf(c, Accented); });
}

int SpanishAccents::syllables(QStringView word)
{
    int count = 0;
    QChar previous;
    for (QChar c : word) {
        if (!isVowel(c)) {
            previous = QChar();
            continue;
        }
        const bool hiatus = !previous.isNull()
            && ((isStrong(previous) && isStrong(c)) || (isStrong(previous) && isOneOf(c, u"íú"))
                || (isOneOf(previous, u"íú") && isStrong(c)));
        if (previous.isNull() || hiatus)
            ++count;
        previous = c;
    }
    return count;
}

QString SpanishAccents::withCurrentAccents(const QString &word)
{
    if (syllables(word) == 1 && word != u"dé" && word != u"sé")
        return withoutAccents(word);
    return word;
}

QString SpanishAccents::prefixed(const QString &prefix, QString form)
{
    if (prefix.isEmpty())
        return form;
    if (syllables(form) == 1 && !hasAccent(form) && isOneOf(form.back(), u"aeiouns")) {
        const auto strong = std::find_if(form.begin(), form.end(), isStrong);
        if (strong != form.end()) {
            *strong = accented(*strong);
        } else {
            const auto last = std::find_if(form.rbegin(), form.rend(), isVowel);
            *last = accented(*last);
        }
    }
    return prefix + form;
}
