#pragma once

#include <QStringList>

// The persons and tenses that the table, the drills and the builder share.
// Persons are in the order of the entry boxes and of a record's forms: yo,
// tú, él/ella/usted, nosotros, vosotros, ellos/ellas/ustedes. Tenses are in
// the order of the verb screen's tense list and of a record's forms.
namespace Grammar {

inline constexpr int PersonCount = 6;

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

// The tenses' captions, as the verb screen's tense list shows them.
inline const QStringList TenseList = {
    QStringLiteral("直説法現在"), QStringLiteral("直説法不完了過去"), QStringLiteral("直説法未来"),
    QStringLiteral("接続法現在"), QStringLiteral("接続法過去"),       QStringLiteral("直説法過去未来"),
    QStringLiteral("直説法過去"), QStringLiteral("命令法"),
};

} // namespace Grammar
