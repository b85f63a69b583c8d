/*
 * Gathers verbs and their forms into a search index and writes it as a script defining formIndex.
 * Each addForm belongs to the verb of the latest addVerb, stored as that verb's position in
 * m_verbs, so a verb's forms must follow its addVerb. Keys are always folded text. Label numbers
 * run through the participles, the tense and person cells, their untyped copies, then the -se
 * subjunctive, and labels() lists their parts in that same order.
 */
#include "form_index.h"

#include "gloss_readings.h"
#include "words/grammar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {
// Two participles plus one cell per tense and person; untypedLabel repeats this block shifted by
// CellCount.
constexpr int CellCount = 2 + Grammar::TenseCount * Grammar::PersonCount;
} // namespace

QString FormIndex::fold(const QString &text)
{
    // NFKC first makes full-width letters plain (Ｔ becomes T); NFD then splits each accented
    // letter into its base letter and a combining mark.
    QString folded = GlossReadings::toHiragana(text.normalized(QString::NormalizationForm_KC))
                         .normalized(QString::NormalizationForm_D);
    // Dropping U+0300 to U+036F removes the accents: tenía becomes tenia, and ñ becomes n because
    // its tilde is U+0303.
    folded.removeIf([](QChar c) { return (c >= u'\u0300' && c <= u'\u036f') || c == u'\'' || c == u'~' || c == u':'; });
    // NFC rejoins marks outside that range, such as the voicing mark NFD split off が; simplified
    // trims and collapses whitespace.
    return folded.toLower().normalized(QString::NormalizationForm_C).simplified();
}

void FormIndex::addVerb(const QString &infinitive, const QString &file, const QString &gloss,
                        const QList<Meaning> &meanings, int level)
{
    QStringList keys;
    for (const Meaning &meaning : meanings)
        keys << fold(meaning.text) << fold(meaning.reading);
    // Empty readings fold to empty keys and are dropped; removeDuplicates keeps the first of keys
    // that fold alike.
    keys.removeAll(QString());
    keys.removeDuplicates();
    // Levels 1 and 2 are kept; 0 or any other value becomes 3, the least common rank.
    m_verbs.append({infinitive, file, gloss, keys, level >= 1 && level <= 2 ? level : 3});
}

void FormIndex::add(const QString &key, const Hit &hit)
{
    QList<Hit> &hits = m_keys[key];
    // A repeat hit for the same verb and label is ignored, so the first one's withoutPronoun and
    // spelt stay.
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
    // spelt stays empty when folding changes nothing: tenia has none, tenía is kept under the key
    // tenia.
    add(key, {verb, label, false, key == form ? QString() : form});
    const qsizetype space = form.lastIndexOf(u' ');
    // For me levanté the last space is at 2, so levanté is also found alone; a space at the very
    // start adds nothing.
    if (space > 0) {
        const QString bare = form.mid(space + 1);
        const QString bareKey = fold(bare);
        add(bareKey, {verb, label, true, bareKey == bare ? QString() : bare});
    }
}

int FormIndex::label(Grammar::Tense tense, Grammar::Person person)
{
    // Cells run tense by tense: the first person of tense index 1 is 2 + PersonCount.
    return 2 + static_cast<int>(Grammar::index(tense) * Grammar::PersonCount + Grammar::index(person));
}

int FormIndex::untypedLabel(int label)
{
    return CellCount + label;
}

int FormIndex::seSubjunctiveLabel(Grammar::Person person)
{
    return 2 * CellCount + static_cast<int>(Grammar::index(person));
}

QList<QStringList> FormIndex::labels()
{
    const auto person = [](Grammar::Tense tense, Grammar::Person p) -> QStringList {
        // The imperative's third persons speak to usted and ustedes.
        if (tense == Grammar::Tense::Imperative && p == Grammar::Person::ThirdSingular)
            return {u"usted"_s, QString()};
        if (tense == Grammar::Tense::Imperative && p == Grammar::Person::ThirdPlural)
            return {u"ustedes"_s, QString()};
        return {Grammar::personLabel(p), Grammar::isPlural(p) ? u"複数"_s : u"単数"_s};
    };
    QList<QStringList> labels = {{u"過去分詞"_s, QString(), QString(), QString()},
                                 {u"現在分詞"_s, QString(), QString(), QString()}};
    // This order must match label(), which numbers cells by Grammar::index, tense first, then
    // person.
    for (const Grammar::Tense tense : Grammar::Tenses) {
        for (const Grammar::Person p : Grammar::Persons)
            labels << QStringList{Grammar::tenseCaption(tense)} + person(tense, p) + QStringList{QString()};
    }
    const QString untyped = u"（練習では入力しない）"_s;
    for (int i = 0; i < CellCount; ++i)
        labels << labels[i].first(3) + QStringList{untyped};
    for (const Grammar::Person p : Grammar::Persons)
        labels << QStringList{u"接続法過去 -se 形"_s} + person(Grammar::Tense::PastSubjunctive, p)
                + QStringList{untyped};
    return labels;
}

QString FormIndex::script() const
{
    QJsonArray verbs;
    for (const Verb &verb : m_verbs)
        verbs.append(QJsonArray{verb.infinitive, verb.file, verb.gloss, fold(verb.infinitive),
                                QJsonArray::fromStringList(verb.meanings), verb.commonness});
    QJsonArray labelParts;
    for (const QStringList &label : labels())
        labelParts.append(QJsonArray::fromStringList(label));
    // Keys one a line; their hits on the same line of another text, split
    // by "|" (a spelt form holds spaces: me levanté), each "verb.label", or
    // "verb:label" for a form without its pronoun, then "=spelt" where the
    // form is spelt otherwise than its key; the page splits only the lines
    // of the keys it finds.
    QStringList keys;
    QStringList hits;
    // QMap iterates in key order, so keys come out sorted for bisection, and line n of hits
    // belongs to line n of keys.
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        keys << it.key();
        QStringList line;
        for (const Hit &hit : it.value()) {
            QString text = QString::number(hit.verb) + (hit.withoutPronoun ? u':' : u'.') + QString::number(hit.label);
            if (!hit.spelt.isEmpty())
                text += u'=' + hit.spelt;
            line << text;
        }
        hits << line.join(u'|');
    }
    const QJsonObject index{
        {u"labels"_s, labelParts},
        {u"verbs"_s, verbs},
        {u"keys"_s, keys.join(u'\n')},
        {u"hits"_s, hits.join(u'\n')},
    };
    return u"// The reference's search data, written by verbtable html.\n\"use strict\";\nconst formIndex = "_s
        + QString::fromUtf8(QJsonDocument(index).toJson(QJsonDocument::Compact)) + u";\n"_s;
}
