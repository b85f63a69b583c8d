#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The persons and tenses that the table, the drills and the builder share.
// Persons are in the order of the entry boxes and of a record's forms: yo,
// tú, él/ella/usted, nosotros, vosotros, ellos/ellas/ustedes. Tenses are in
// the order of the verb screen's tense list and of a record's forms.
namespace Grammar {

enum Person {
    FirstSingular,  // yo
    SecondSingular, // tú
    ThirdSingular,  // él, ella, usted
    FirstPlural,    // nosotros
    SecondPlural,   // vosotros
    ThirdPlural,    // ellos, ellas, ustedes
};
inline constexpr int PersonCount = 6;
inline constexpr std::array<Person, PersonCount> Persons = {
    FirstSingular, SecondSingular, ThirdSingular, FirstPlural, SecondPlural, ThirdPlural,
};

// 1, 2 or 3, as grammar books count persons.
constexpr int personNumber(Person person)
{
    return person % 3 + 1;
}

constexpr bool isPlural(Person person)
{
    return person >= FirstPlural;
}

// The singular person of the same number: nosotros → yo.
constexpr Person singularOf(Person person)
{
    return Person(person % 3);
}

// "１人称", the label beside a row of entry boxes.
inline QString personLabel(Person person)
{
    static const QString Labels[] = {QStringLiteral("１人称"), QStringLiteral("２人称"), QStringLiteral("３人称")};
    return Labels[singularOf(person)];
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
    return Pronouns[person];
}

// "me", "te", "se"...: the reflexive pronoun of each person.
inline QString reflexivePronoun(Person person)
{
    static const QString Pronouns[PersonCount] = {
        QStringLiteral("me"),  QStringLiteral("te"), QStringLiteral("se"),
        QStringLiteral("nos"), QStringLiteral("os"), QStringLiteral("se"),
    };
    return Pronouns[person];
}

enum Tense {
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
    Present, Imperfect, Future, PresentSubjunctive, PastSubjunctive, Conditional, Preterite, Imperative,
};

// The tenses' captions, as the verb screen's tense list shows them.
inline const QStringList TenseList = {
    QStringLiteral("直説法現在"), QStringLiteral("直説法不完了過去"), QStringLiteral("直説法未来"),
    QStringLiteral("接続法現在"), QStringLiteral("接続法過去"),       QStringLiteral("直説法過去未来"),
    QStringLiteral("直説法過去"), QStringLiteral("命令法"),
};

inline QString tenseCaption(Tense tense)
{
    return TenseList[tense];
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
    return Names[tense];
}

// The subject pronouns of a row of tense's forms: the imperative speaks to
// usted and ustedes only.
inline QString addressedPronouns(Tense tense, Person person)
{
    if (tense == Imperative && person == ThirdSingular)
        return QStringLiteral("usted");
    if (tense == Imperative && person == ThirdPlural)
        return QStringLiteral("ustedes");
    return subjectPronouns(person);
}

} // namespace Grammar
