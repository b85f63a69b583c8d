/*
 * Implements the spelling tests that conjugation applies to characters and words: vowel classes,
 * adding and removing acute accents, grouping a word's vowels into nuclei, and finding the
 * stressed vowel. nuclei underlies syllables, stressedVowel, withEnclitic and prefixed, so a
 * change in how it groups vowels also changes the accents written on enclitic and prefixed forms.
 * All sets compare single UTF-16 code units, so accented letters must be precomposed.
 */
#include "spanish_accents.h"

#include <algorithm>

using namespace SpanishAccents;

namespace {
// Plain and Accented are parallel: the accented form of Plain[i] is Accented[i], which accented
// and withoutAccents rely on; ü is in neither, so both pass it through unchanged.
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

QList<SpanishAccents::Nucleus> SpanishAccents::nuclei(QStringView word)
{
    QList<Nucleus> found;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (!isVowel(c))
            continue;
        // A vowel joins the current nucleus only if it is the very next letter, so h or any
        // consonant starts a new one. The hiatus test looks only at the letter just before: reís
        // splits e and í, while guie merges u, i and e into one nucleus from 1 to 3.
        const bool follows = !found.isEmpty() && found.back().last == i - 1;
        const QChar previous = follows ? word[i - 1] : QChar();
        const bool hiatus = follows
            && ((isStrong(previous) && isStrong(c)) || (isStrong(previous) && isOneOf(c, u"íú"))
                || (isOneOf(previous, u"íú") && isStrong(c)));
        if (follows && !hiatus)
            found.back().last = i;
        else
            found.append({i, i});
    }
    return found;
}

int SpanishAccents::syllables(QStringView word)
{
    return int(nuclei(word).size());
}

int SpanishAccents::stressedVowel(QStringView word)
{
    const auto written = std::find_if(word.begin(), word.end(), [](QChar c) { return isOneOf(c, Accented); });
    if (written != word.end())
        return int(written - word.begin());
    const QList<Nucleus> all = nuclei(word);
    if (all.isEmpty())
        return -1;
    // cuenta ends in a, so its next-to-last nucleus ue is taken and the strong e at 2 returned;
    // comer ends in r, so its last nucleus, the e at 3.
    const bool onPenult = all.size() > 1 && isOneOf(word.back(), u"aeiouns");
    const Nucleus &stressed = all[all.size() - (onPenult ? 2 : 1)];
    // The strong vowel of a diphthong carries the stress (cuen-, tie-); of
    // two weak vowels, the second (cuida, distinguir).
    for (int i = stressed.first; i <= stressed.last; ++i) {
        if (isStrong(word[i]))
            return i;
    }
    return stressed.last;
}

QString SpanishAccents::withEnclitic(const QString &form, const QString &pronoun, int dropped)
{
    // The stress is found on the whole form before letters are dropped, and its index is reused in
    // the longer word, whose leading letters are the same.
    const int stress = stressedVowel(form);
    QString plain = withoutAccents(form.chopped(dropped)) + pronoun;
    if (stress < 0)
        return plain;
    QString marked = plain;
    marked[stress] = accented(plain[stress]);

    // A stressed i or u beside a strong vowel is written with its accent
    // (vestíos, ríete); any other stress is written where it is not on the
    // syllable that the ending leads one to expect.
    const bool besideStrong =
        (stress > 0 && isStrong(plain[stress - 1])) || (stress + 1 < plain.size() && isStrong(plain[stress + 1]));
    // vestid with one letter dropped plus os: the stress is on the i at 4, plain is vestios, and
    // the i is weak beside the strong o, so vestíos.
    if (!isStrong(plain[stress]) && besideStrong)
        return marked;
    const QList<Nucleus> all = nuclei(marked);
    const auto at = std::find_if(all.begin(), all.end(),
                                 [stress](const Nucleus &n) { return n.first <= stress && stress <= n.last; });
    // levanta+te: the stress is at 3, levántate has four nuclei, the expected one is 2 and the
    // found one 1, so the accent stays; ve+te: nucleus 0 is both expected and found, so vete.
    const qsizetype expected = all.size() - (all.size() > 1 && isOneOf(plain.back(), u"aeiouns") ? 2 : 1);
    return at - all.begin() == expected ? plain : marked;
}

QString SpanishAccents::withCurrentAccents(const QString &word)
{
    // dió has i and ó in one nucleus, so it becomes dio; only dé and sé keep their accent.
    if (syllables(word) == 1 && word != u"dé" && word != u"sé")
        return withoutAccents(word);
    return word;
}

QString SpanishAccents::prefixed(const QString &prefix, QString form)
{
    if (prefix.isEmpty())
        return form;
    // A stressed i or u at the start of the form, but for an h, would make
    // one syllable with the prefix's strong vowel: re + hice → rehíce.
    const int stress = stressedVowel(form);
    const int start = form.startsWith(u'h') ? 1 : 0;
    // re+hice: the stress falls on the i at 1, the start once the h is passed, and the prefix ends
    // in e, so rehíce.
    if (stress == start && isOneOf(form[stress], u"iu") && isStrong(prefix.back())) {
        form[stress] = accented(form[stress]);
        return prefix + form;
    }
    // ten has one syllable, no accent and ends in n, so its strong e is accented: mantén. With no
    // strong vowel, the last vowel is accented instead.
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
