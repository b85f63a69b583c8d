#include "fixed_text20.h"

#include <algorithm>

FixedText20::FixedText20()
{
    m_chars.fill(QChar(0));
}

FixedText20::FixedText20(QStringView text)
{
    *this = text;
}

FixedText20 &FixedText20::operator=(QStringView text)
{
    const auto n = std::min<qsizetype>(text.size(), Length);
    std::copy_n(text.begin(), n, m_chars.begin());
    std::fill(m_chars.begin() + n, m_chars.end(), QChar(u' '));
    return *this;
}

QString FixedText20::text() const
{
    return QString(m_chars.data(), Length);
}

QString FixedText20::trimmedText() const
{
    auto end = m_chars.end();
    while (end != m_chars.begin() && (end[-1] == u' ' || end[-1].isNull()))
        --end;
    return QString(m_chars.data(), end - m_chars.begin());
}
