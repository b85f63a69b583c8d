#pragma once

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

// Syllables as spelling counts them: two strong vowels, or a strong vowel
// and a stressed í or ú, are two; any other run of vowels is one (so rio,
// guie and hui are one syllable, río and reís two).
int syllables(QStringView word);

// One-syllable words take no written accent (fue, dio, vi, rio, fie), save
// dé and sé, which are told apart from de and se by it.
QString withCurrentAccents(const QString &word);

// A one-syllable form given a prefix becomes a word stressed on its last
// syllable, which is written with an accent when it ends in a vowel, n or
// s: ten → mantén, ve → prevé, but haz → deshaz.
QString prefixed(const QString &prefix, QString form);

} // namespace SpanishAccents
