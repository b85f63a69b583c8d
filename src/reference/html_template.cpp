/*
 * Loads a named template from the Qt resources under :/reference/, collects text and markup values
 * by placeholder name through chainable setters, and fills the template in toString, which throws
 * when a placeholder has no value of its kind.
 */
#include "html_template.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

HtmlTemplate::HtmlTemplate(const QString &name)
    : m_name(name)
{
    // A resource that cannot be opened throws here, so a misnamed template fails when it is built,
    // never as an empty page.
    QFile file(QStringLiteral(":/reference/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no reference template " + name.toStdString());
    m_source = QString::fromUtf8(file.readAll());
}

HtmlTemplate &HtmlTemplate::setText(const QString &name, const QString &text)
{
    m_texts.insert(name, text);
    return *this;
}

HtmlTemplate &HtmlTemplate::setMarkup(const QString &name, const QString &markup)
{
    m_markup.insert(name, markup);
    return *this;
}

QString HtmlTemplate::toString() const
{
    // {{{markup}}} or {{text}}
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{\\{([a-z_]+)\\}\\}\\}|\\{\\{([a-z_]+)\\}\\}"));
    QString page;
    qsizetype done = 0;
    // At a "{{{" the triple-brace alternative matches first, so {{{x}}} is never read as {{x}}
    // inside braces.
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(m_source)) {
        page += QStringView(m_source).mid(done, match.capturedStart() - done);
        const bool markup = match.hasCaptured(1);
        const QString name = markup ? match.captured(1) : match.captured(2);
        const QHash<QString, QString> &values = markup ? m_markup : m_texts;
        const auto value = values.constFind(name);
        if (value == values.constEnd())
            throw std::logic_error("the template " + m_name.toStdString() + " has no value for "
                                   + match.captured().toStdString());
        page += markup ? *value : value->toHtmlEscaped();
        done = match.capturedEnd();
    }
    // The source after the last placeholder, or all of it when none matched.
    page += QStringView(m_source).mid(done);
    return page;
}
