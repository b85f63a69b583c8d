/*
 * Maps the first word of each line of a verb source to the words after its second, the gloss,
 * dropping any comment and any level= option. options() looks an infinitive up as written, then as
 * its base verb.
 */
#include "lexicon.h"

#include "conjugation/conjugator.h"
#include "conjugation/teacher_messages.h"

#include <QFile>
#include <QRegularExpression>

bool Lexicon::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = TeacherMessages::cannotRead(path, file.errorString());
        return false;
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // A second read replaces what the first one gave.
    m_options.clear();
    while (!file.atEnd()) {
        const QStringList words =
            QString::fromUtf8(file.readLine()).section(u'#', 0, 0).split(space, Qt::SkipEmptyParts);
        // A verb's level is the source's own business.
        QStringList options = words.mid(2);
        options.removeIf([](const QString &option) { return option.startsWith(u"level="); });
        // Lines of fewer than two words are passed over. A later line for the same verb replaces
        // an earlier one.
        if (words.size() >= 2)
            m_options.insert(words[0], options);
    }
    return true;
}

std::optional<QStringList> Lexicon::options(const QString &infinitive) const
{
    // A line for levantarse wins over one for levantar.
    for (const QString &verb : {infinitive, Conjugator::baseVerb(infinitive)}) {
        if (const auto found = m_options.constFind(verb); found != m_options.constEnd())
            return *found;
    }
    return std::nullopt;
}
