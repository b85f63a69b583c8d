#pragma once

#include <QString>
#include <QStringView>

// The plain ASCII spelling of Spanish that the verb table and the learner
// use: an accented vowel is the vowel followed by an apostrophe (habló is
// "hablo'"), ñ is "n~" and ü is "u:". Both directions work on lower case.
class AsciiSpelling
{
public:
    // habló → hablo', enseñar → ensen~ar; other characters are kept.
    static QString fromSpanish(QStringView text);
    // The reverse, for people who read the table: hablo' → habló.
    static QString toSpanish(QStringView text);
};
