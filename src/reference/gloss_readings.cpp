/*
 * Runs one mecab process over all the glosses, one gloss a line, pairs each output line with its
 * input line by position and turns the katakana reading into hiragana; a gloss listed in misread
 * takes that list's reading instead.
 */
#include "gloss_readings.h"

#include "conjugation/teacher_messages.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// Glosses that MeCab's dictionary reads otherwise than a learner says them:
// 過ぎる as よぎる, 点ける as てんける, 行った as おこなった, 歳 as とし.
const QHash<QString, QString> &misread()
{
    static const QHash<QString, QString> readings = {
        {u"過ぎる"_s, u"すぎる"_s},
        {u"点ける"_s, u"つける"_s},
        {u"汚す"_s, u"よごす"_s},
        {u"割る"_s, u"わる"_s},
        {u"放す"_s, u"はなす"_s},
        {u"試着する"_s, u"しちゃくする"_s},
        {u"後を継ぐ"_s, u"あとをつぐ"_s},
        {u"描く"_s, u"かく"_s},
        {u"絵を描く"_s, u"えをかく"_s},
        {u"（絵を）描く"_s, u"（えを）かく"_s},
        {u"（…歳に）なる"_s, u"（…さいに）なる"_s},
        {u"（場所に）行ったことがある"_s, u"（ばしょに）いったことがある"_s},
    };
    return readings;
}

} // namespace

QHash<QString, QString> GlossReadings::read(const QStringList &glosses, QString *warning)
{
    // One gloss a line in, its reading on the same line out.
    QProcess mecab;
    mecab.start(u"mecab"_s, {u"-Oyomi"_s});
    // warning is written on each failure path, so it must not be null.
    if (!mecab.waitForStarted()) {
        *warning = TeacherMessages::noReadings(mecab.errorString());
        return {};
    }
    mecab.write(glosses.join(u'\n').toUtf8() + '\n');
    mecab.closeWriteChannel();
    // A run past 60 seconds, a crash or a nonzero exit gives no readings; MeCab's own error text
    // is preferred.
    if (!mecab.waitForFinished(60000) || mecab.exitStatus() != QProcess::NormalExit || mecab.exitCode() != 0) {
        const QString said = QString::fromUtf8(mecab.readAllStandardError()).trimmed();
        *warning = TeacherMessages::noReadings(said.isEmpty() ? mecab.errorString() : said);
        return {};
    }
    const QStringList lines = QString::fromUtf8(mecab.readAllStandardOutput()).split(u'\n');
    QHash<QString, QString> readings;
    // Pairing stops at the shorter of the two lists.
    for (qsizetype i = 0; i < glosses.size() && i < lines.size(); ++i) {
        const QString reading = misread().value(glosses[i], toHiragana(lines[i].trimmed()));
        // An empty reading, or one equal to its gloss as for an all-kana gloss, is left out.
        if (!reading.isEmpty() && reading != glosses[i])
            readings.insert(glosses[i], reading);
    }
    return readings;
}

QString GlossReadings::toHiragana(QString text)
{
    for (QChar &c : text) {
        // Katakana ァ to ヶ sit 0x60 above their hiragana; the long-vowel mark ー lies outside and
        // stays.
        if (c >= u'ァ' && c <= u'ヶ')
            c = QChar(c.unicode() - 0x60);
    }
    return text;
}
