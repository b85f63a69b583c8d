#pragma once

#include <QHash>
#include <QString>

// A page or a part of one, written as HTML with placeholders: {{name}} takes
// a text, which is escaped, and {{{name}}} takes markup that another
// template made. The page's structure stays in the template files, and no
// text from a table can become markup.
class HtmlTemplate
{
public:
    // A template of the reference's resources, such as "verb.html".
    explicit HtmlTemplate(const QString &name);

    HtmlTemplate &setText(const QString &name, const QString &text);
    HtmlTemplate &setMarkup(const QString &name, const QString &markup);

    // The filled template. Throws std::logic_error when a placeholder has
    // no value of its kind, so a misspelt name fails the first run.
    QString toString() const;

private:
    QString m_name;
    QString m_source;
    QHash<QString, QString> m_texts;
    QHash<QString, QString> m_markup;
};
