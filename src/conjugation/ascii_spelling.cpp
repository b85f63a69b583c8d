/*
 * Converts between Spanish letters and their ASCII spelling through one seven-letter table that
 * both directions share. fromSpanish swaps each letter in the table for its two-character form.
 * toSpanish reads the text in pairs and folds any pair it finds in the table back into its letter.
 * Other characters, upper-case accented ones included, pass through unchanged.
 */
#include "ascii_spelling.h"

#include <algorithm>
#include <iterator>

namespace {
struct Letter
{
    char16_t spanish;
    const char *ascii;
};

constexpr Letter Letters[] = {
    {u'á', "a'"}, {u'é', "e'"}, {u'í', "i'"}, {u'ó', "o'"}, {u'ú', "u'"}, {u'ñ', "n~"}, {u'ü', "u:"},
};
} // namespace

QString AsciiSpelling::fromSpanish(QStringView text)
{
    QString ascii;
    ascii.reserve(text.size() + 4);
    for (QChar c : text) {
        const auto letter = std::find_if(std::begin(Letters), std::end(Letters),
                                         [c](const Letter &l) { return l.spanish == c.unicode(); });
        if (letter == std::end(Letters))
            ascii += c;
        else
            ascii += QLatin1StringView(letter->ascii);
    }
    return ascii;
}

QString AsciiSpelling::toSpanish(QStringView text)
{
    QString spanish;
    spanish.reserve(text.size());
    // Pairs are tried before single characters, so "o'" becomes ó and ++i skips its apostrophe. At
    // the last index there is no pair, and the character is copied as it is.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size()) {
            const QStringView pair = text.mid(i, 2);
            const auto letter = std::find_if(std::begin(Letters), std::end(Letters),
                                             [pair](const Letter &l) { return pair == QLatin1StringView(l.ascii); });
            if (letter != std::end(Letters)) {
                spanish += QChar(letter->spanish);
                ++i;
                continue;
            }
        }
        spanish += text[i];
    }
    return spanish;
}
