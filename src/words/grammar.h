#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

// The persons and tenses that the table, the drills and the builder share.
// Persons are in the order of the entry boxes and of a record's forms: yo,
// tú, él/ella/usted, nosotros, vosotros, ellos/ellas/ustedes. Tenses are in
// the order of the verb screen's tense list and of a record's forms.
namespace Grammar {

enum class Person {
    FirstSingular,  // yo
    SecondSingular, // tú
    ThirdSingular,  // él, ella, usted
    FirstPlural,    // nosotros
    SecondPlural,   // vosotros
    ThirdPlural,    // ellos, ellas, ustedes
};
inline constexpr int PersonCount = 6;
inline constexpr std::array<Person, PersonCount> Persons = {
    Person::FirstSingular, Person::SecondSingular, Person::ThirdSingular,
    Person::FirstPlural,   Person::SecondPlural,   Person::ThirdPlural,
};

enum class Tense {
    Present,
    Imperfect,
    Future,
    PresentSubjunctive,
    PastSubjunctive, // the -ra form
    Conditional,
    Preterite,
    Imperative, // affirmative; its first person is not in use
};
inline constexpr int TenseCount = 8;
inline constexpr std::array<Tense, TenseCount> Tenses = {
    Tense::Present,         Tense::Imperfect,   Tense::Future,    Tense::PresentSubjunctive,
    Tense::PastSubjunctive, Tense::Conditional, Tense::Preterite, Tense::Imperative,
};

// A person's or tense's place in the order above, for arrays kept in that
// order (a record's forms, a table of endings).
template<typename Grammatical>
requires std::is_same_v<Grammatical, Person> || std::is_same_v<Grammatical, Tense>
constexpr std::size_t index(Grammatical value)
{
    return static_cast<std::size_t>(value);
}

// An array of one element per person or per tense, indexed by them only, so
// that forms[person][tense] does not compile.
template<typename Key, typename T, std::size_t Count>
struct IndexedArray : std::array<T, Count>
{
    constexpr T &operator[](Key key) { return std::array<T, Count>::operator[](index(key)); }
    constexpr const T &operator[](Key key) const { return std::array<T, Count>::operator[](index(key)); }
};
template<typename T>
using ByPerson = IndexedArray<Person, T, PersonCount>;
template<typename T>
using ByTense = IndexedArray<Tense, T, TenseCount>;

// The person or tense counted from zero in that order, as the table's fields
// and the source's tense numbers do; nothing when out of range.
constexpr std::optional<Person> personAt(int number)
{
    if (number < 0 || number >= PersonCount)
        return std::nullopt;
    return Persons[static_cast<std::size_t>(number)];
}
constexpr std::optional<Tense> tenseAt(int number)
{
    if (number < 0 || number >= TenseCount)
        return std::nullopt;
    return Tenses[static_cast<std::size_t>(number)];
}

// The person or tense that one digit names, counted from zero ("6.2" is
// the preterite's third singular in the teacher's source); nothing for any
// other character.
inline std::optional<Person> personFromDigit(QChar digit)
{
    return digit >= u'0' && digit <= u'9' ? personAt(digit.unicode() - u'0') : std::nullopt;
}
inline std::optional<Tense> tenseFromDigit(QChar digit)
{
    return digit >= u'0' && digit <= u'9' ? tenseAt(digit.unicode() - u'0') : std::nullopt;
}

// 1, 2 or 3, as grammar books count persons.
constexpr int personNumber(Person person)
{
    return static_cast<int>(index(person) % 3) + 1;
}

constexpr bool isPlural(Person person)
{
    return index(person) >= index(Person::FirstPlural);
}

// The singular person of the same number: nosotros → yo.
constexpr Person singularOf(Person person)
{
    return Persons[index(person) % 3];
}

// "１人称", the label beside a row of entry boxes.
inline QString personLabel(Person person)
{
    static const QString Labels[] = {QStringLiteral("１人称"), QStringLiteral("２人称"), QStringLiteral("３人称")};
    return Labels[index(singularOf(person))];
}

// "１人称 単数": an entry box's accessible name, a reference row's heading.
inline QString personCaption(Person person)
{
    return personLabel(person) + (isPlural(person) ? QStringLiteral(" 複数") : QStringLiteral(" 単数"));
}

// "yo", "tú", "él, ella, usted": the subject pronouns, in Spanish letters.
inline QString subjectPronouns(Person person)
{
    static const QString Pronouns[PersonCount] = {
        QStringLiteral("yo"),       QStringLiteral("tú"),       QStringLiteral("él, ella, usted"),
        QStringLiteral("nosotros"), QStringLiteral("vosotros"), QStringLiteral("ellos, ellas, ustedes"),
    };
    return Pronouns[index(person)];
}

// "me", "te", "se"...: the reflexive pronoun of each person.
inline QString reflexivePronoun(Person person)
{
    static const QString Pronouns[PersonCount] = {
        QStringLiteral("me"),  QStringLiteral("te"), QStringLiteral("se"),
        QStringLiteral("nos"), QStringLiteral("os"), QStringLiteral("se"),
    };
    return Pronouns[index(person)];
}

// The tenses' captions, as the verb screen's tense list shows them.
inline const QStringList TenseList = {
    QStringLiteral("直説法現在"), QStringLiteral("直説法不完了過去"), QStringLiteral("直説法未来"),
    QStringLiteral("接続法現在"), QStringLiteral("接続法過去"),       QStringLiteral("直説法過去未来"),
    QStringLiteral("直説法過去"), QStringLiteral("命令法"),
};

inline QString tenseCaption(Tense tense)
{
    return TenseList[static_cast<qsizetype>(index(tense))];
}

// The names Japanese textbooks give the tenses, where they differ from the
// captions: 線過去, 点過去, 条件法 (the README's table of tense names).
inline QString textbookName(Tense tense)
{
    static const QString Names[TenseCount] = {
        QStringLiteral("現在"),
        QStringLiteral("線過去（不完了過去）"),
        QStringLiteral("未来"),
        QStringLiteral("接続法現在"),
        QStringLiteral("接続法過去（-ra 形）"),
        QStringLiteral("過去未来（条件法）"),
        QStringLiteral("点過去（完了過去）"),
        QStringLiteral("肯定命令"),
    };
    return Names[index(tense)];
}

// The subject pronouns of a row of tense's forms: the imperative speaks to
// usted and ustedes only.
inline QString addressedPronouns(Tense tense, Person person)
{
    if (tense == Tense::Imperative && person == Person::ThirdSingular)
        return QStringLiteral("usted");
    if (tense == Tense::Imperative && person == Person::ThirdPlural)
        return QStringLiteral("ustedes");
    return subjectPronouns(person);
}

} // namespace Grammar
