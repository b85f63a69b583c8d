#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <string_view>

// The rules of Spanish vowels and written accents that conjugation needs,
// on lower-case words in Spanish letters.
namespace SpanishAccents {

bool isOneOf(QChar c, std::u16string_view set);
// a, e, o, with or without an accent.
bool isStrong(QChar c);
bool isVowel(QChar c);

// a → á; any other letter is returned as it is.
QChar accented(QChar c);
QString withoutAccents(QString word);
bool hasAccent(QStringView word);

// The vowels of one syllable, first and last position in the word.
struct Nucleus
{
    int first;
    int last;
};

// Syllables as spelling counts them: two strong vowels, or a strong vowel
// and a stressed í or ú, are two; any other run of vowels is one (so rio,
// guie and hui are one syllable, río and reís two).
QList<Nucleus> nuclei(QStringView word);
int syllables(QStringView word);

// The position of the vowel that carries the stress: the one with a written
// accent, or else by the rule that words ending in a vowel, n or s are
// stressed on the last syllable but one, others on the last. -1 for a word
// without vowels.
int stressedVowel(QStringView word);

// An imperative or gerund with an enclitic pronoun, less its last
// `dropped` letters, the stress kept where it was and written where the
// longer word needs it: levanta + te → levántate, levantando + se →
// levantándose, vestid - d + os → vestíos, ve + te → vete, dé + se → dese.
QString withEnclitic(const QString &form, const QString &pronoun, int dropped = 0);

// One-syllable words take no written accent (fue, dio, vi, rio, fie), save
// dé and sé, which are told apart from de and se by it.
QString withCurrentAccents(const QString &word);

// A one-syllable form given a prefix becomes a word stressed on its last
// syllable, which is written with an accent when it ends in a vowel, n or
// s: ten → mantén, ve → prevé, but haz → deshaz. A stressed i or u that
// meets the prefix's strong vowel, across an h or not, is written with its
// accent: hizo → rehízo.
QString prefixed(const QString &prefix, QString form);

} // namespace SpanishAccents
