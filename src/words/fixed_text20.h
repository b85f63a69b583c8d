#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A text of exactly twenty characters: longer texts are cut, shorter ones
// are filled with spaces. A value that was never assigned holds NULs, so it
// equals no typed answer.
class FixedText20
{
public:
    static constexpr int Length = 20;

    FixedText20();
    explicit FixedText20(QStringView text);

    FixedText20 &operator=(QStringView text);

    // All twenty characters, trailing spaces included.
    QString text() const;
    // The text without its trailing spaces (and NULs), for tools and messages.
    QString trimmedText() const;

    friend bool operator==(const FixedText20 &a, const FixedText20 &b) { return a.m_chars == b.m_chars; }

private:
    std::array<QChar, Length> m_chars;
};
