#include "form_index.h"

#include "gloss_readings.h"
#include "words/grammar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
constexpr int CellCount = 2 + Grammar::TenseCount * Grammar::PersonCount;
} // namespace

QString FormIndex::fold(const QString &text)
{
    QString folded = GlossReadings::toHiragana(text.normalized(QString::NormalizationForm_KC))
                         .normalized(QString::NormalizationForm_D);
    folded.removeIf([](QChar c) { return (c >= u'\u0300' && c <= u'\u036f') || c == u'\'' || c == u'~' || c == u':'; });
    return folded.toLower().normalized(QString::NormalizationForm_C).simplified();
}

void FormIndex::addVerb(const QString &infinitive, const QString &file, const QString &gloss, const QString &reading)
{
    m_verbs.append({infinitive, file, gloss, fold(gloss + u' ' + reading)});
}

void FormIndex::add(const QString &key, const Hit &hit)
{
    QList<Hit> &hits = m_keys[key];
    for (const Hit &old : hits) {
        if (old.verb == hit.verb && old.label == hit.label)
            return;
    }
    hits.append(hit);
}

void FormIndex::addForm(const QString &form, int label)
{
    if (form.isEmpty() || m_verbs.isEmpty())
        return;
    const int verb = int(m_verbs.size()) - 1;
    const QString key = fold(form);
    add(key, {verb, label, false, key == form ? QString() : form});
    const qsizetype space = form.lastIndexOf(u' ');
    if (space > 0) {
        const QString bare = form.mid(space + 1);
        const QString bareKey = fold(bare);
        add(bareKey, {verb, label, true, bareKey == bare ? QString() : bare});
    }
}

int FormIndex::label(int tense, int person)
{
    return 2 + tense * Grammar::PersonCount + person;
}

int FormIndex::untypedLabel(int label)
{
    return CellCount + label;
}

int FormIndex::seSubjunctiveLabel(int person)
{
    return 2 * CellCount + person;
}

QStringList FormIndex::labels()
{
    QStringList labels = {u"過去分詞"_s, u"現在分詞"_s};
    for (const Grammar::Tense tense : Grammar::Tenses) {
        for (const Grammar::Person person : Grammar::Persons)
            labels << Grammar::tenseCaption(tense) + u' ' + Grammar::personCaption(person);
    }
    for (int i = 0; i < CellCount; ++i)
        labels << labels[i] + u"（練習では入力しない）"_s;
    for (const Grammar::Person person : Grammar::Persons)
        labels << u"接続法過去 -se 形 "_s + Grammar::personCaption(person) + u"（練習では入力しない）"_s;
    return labels;
}

QString FormIndex::script() const
{
    QJsonArray verbs;
    for (const Verb &verb : m_verbs)
        verbs.append(QJsonArray{verb.infinitive, verb.file, verb.gloss, fold(verb.infinitive), verb.meaning});
    // Keys one a line; their hits on the same line of another text, each
    // "verb.label", or "verb:label" for a form without its pronoun, then
    // "=spelt" where the form is spelt otherwise than its key; the page
    // splits only the lines of the keys it finds.
    QStringList keys;
    QStringList hits;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        keys << it.key();
        QStringList line;
        for (const Hit &hit : it.value()) {
            QString text = QString::number(hit.verb) + (hit.withoutPronoun ? u':' : u'.') + QString::number(hit.label);
            if (!hit.spelt.isEmpty())
                text += u'=' + hit.spelt;
            line << text;
        }
        hits << line.join(u' ');
    }
    const QJsonObject index{
        {u"labels"_s, QJsonArray::fromStringList(labels())},
        {u"verbs"_s, verbs},
        {u"keys"_s, keys.join(u'\n')},
        {u"hits"_s, hits.join(u'\n')},
    };
    return u"// The reference's search data, written by verbtable html.\n\"use strict\";\nconst formIndex = "_s
        + QString::fromUtf8(QJsonDocument(index).toJson(QJsonDocument::Compact)) + u";\n"_s;
}
