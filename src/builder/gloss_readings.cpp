#include "gloss_readings.h"

#include <QProcess>

using namespace Qt::StringLiterals;

QHash<QString, QString> GlossReadings::read(const QStringList &glosses, QString *warning)
{
    // One gloss a line in, its reading on the same line out.
    QProcess mecab;
    mecab.start(u"mecab"_s, {u"-Oyomi"_s});
    if (!mecab.waitForStarted()) {
        *warning =
            u"mecab: cannot run (%1); the reference is searched without kana readings"_s.arg(mecab.errorString());
        return {};
    }
    mecab.write(glosses.join(u'\n').toUtf8() + '\n');
    mecab.closeWriteChannel();
    if (!mecab.waitForFinished(60000) || mecab.exitStatus() != QProcess::NormalExit || mecab.exitCode() != 0) {
        *warning = u"mecab: failed (%1); the reference is searched without kana readings"_s.arg(
            QString::fromUtf8(mecab.readAllStandardError()).trimmed());
        return {};
    }
    const QStringList lines = QString::fromUtf8(mecab.readAllStandardOutput()).split(u'\n');
    QHash<QString, QString> readings;
    for (qsizetype i = 0; i < glosses.size() && i < lines.size(); ++i) {
        const QString reading = toHiragana(lines[i].trimmed());
        if (!reading.isEmpty() && reading != glosses[i])
            readings.insert(glosses[i], reading);
    }
    return readings;
}

QString GlossReadings::toHiragana(QString text)
{
    for (QChar &c : text) {
        if (c >= u'ァ' && c <= u'ヶ')
            c = QChar(c.unicode() - 0x60);
    }
    return text;
}
