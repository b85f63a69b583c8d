#include "html_reference.h"

#include "html_template.h"
#include "spanish_order.h"
#include "words/grammar.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;
using Form = ReferenceVerb::Form;
using Kind = ReferenceVerb::Kind;

namespace {

// The drill's person labels, in the table's order.
const QString Persons[Grammar::PersonCount] = {
    u"１人称 単数"_s, u"２人称 単数"_s, u"３人称 単数"_s, u"１人称 複数"_s, u"２人称 複数"_s, u"３人称 複数"_s,
};
const QString Pronouns[Grammar::PersonCount] = {
    u"yo"_s, u"tú"_s, u"él, ella, usted"_s, u"nosotros"_s, u"vosotros"_s, u"ellos, ellas, ustedes"_s,
};
// A page's name from its infinitive: plain letters, so that the name
// reads the same in every file system and address bar (reír → reir.html);
// anything else becomes "_", and a name already taken gets a number.
QString pageName(const QString &infinitive, QSet<QString> *taken)
{
    QString base;
    for (QChar c : infinitive.normalized(QString::NormalizationForm_D)) {
        if (c >= u'a' && c <= u'z')
            base += c;
        else if (c.category() != QChar::Mark_NonSpacing)
            base += u'_';
    }
    if (base.isEmpty())
        base = u"verb"_s;
    QString name = base;
    for (int n = 2; taken->contains(name); ++n)
        name = base + u'-' + QString::number(n);
    taken->insert(name);
    return name + u".html"_s;
}

// verb → reason, from unused-reasons.txt.
QHash<QString, QString> readReasons()
{
    QFile file(u":/reference/unused-reasons.txt"_s);
    file.open(QIODevice::ReadOnly);
    QHash<QString, QString> reasons;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (!line.startsWith(u'#') && tab > 0)
            reasons.insert(line.left(tab), line.mid(tab + 1));
    }
    return reasons;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = u"%1: cannot write: %2"_s.arg(path, file.errorString());
    return false;
}

QString noteId(int number)
{
    return u"note-"_s + QString::number(number);
}

// The notes under a verb's tables, each reason once.
QString notesMarkup(const QStringList &reasons)
{
    if (reasons.isEmpty())
        return {};
    QString items;
    for (qsizetype i = 0; i < reasons.size(); ++i)
        items += HtmlTemplate(u"note.html"_s)
                     .setText(u"id"_s, noteId(int(i) + 1))
                     .setText(u"reason"_s, reasons[i])
                     .toString();
    return HtmlTemplate(u"notes.html"_s).setMarkup(u"items"_s, items).toString();
}

// One row of a table: the person (or participle) and the form, marked as
// its kind; an unused form points to its note.
QString formRow(const QString &person, const QString &pronoun, const Form &form, int note)
{
    const QString name = form.kind == Kind::Regular ? u"regular-row.html"_s
        : form.kind == Kind::Irregular              ? u"irregular-row.html"_s
                                                    : u"unused-row.html"_s;
    HtmlTemplate row(name);
    row.setText(u"person"_s, person).setText(u"pronoun"_s, pronoun);
    switch (form.kind) {
    case Kind::Regular: row.setText(u"form"_s, form.spanish).setText(u"typed"_s, form.typed); break;
    case Kind::Irregular:
        row.setText(u"before"_s, form.spanish.left(form.changeStart))
            .setText(u"changed"_s, form.spanish.mid(form.changeStart, form.changeEnd - form.changeStart))
            .setText(u"after"_s, form.spanish.mid(form.changeEnd))
            .setText(u"typed"_s, form.typed);
        break;
    case Kind::Unused: row.setText(u"note"_s, noteId(note)).setText(u"number"_s, QString::number(note)); break;
    }
    return row.toString();
}

QString formTable(const QString &caption, const QString &rows)
{
    return HtmlTemplate(u"table.html"_s).setText(u"caption"_s, caption).setMarkup(u"rows"_s, rows).toString();
}

} // namespace

HtmlReference::HtmlReference(const std::vector<VerbRecord> &records, const QHash<QString, QString> &glosses)
    : m_reasons(readReasons())
{
    for (const VerbRecord &record : records) {
        ReferenceVerb verb(record);
        const QString gloss = glosses.value(verb.infinitive(), verb.gloss());
        m_entries.push_back({std::move(verb), gloss, QString()});
    }
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return SpanishOrder::compare(a.verb.infinitive(), b.verb.infinitive()) < 0;
    });
    QSet<QString> taken;
    for (Entry &entry : m_entries)
        entry.file = pageName(entry.verb.infinitive(), &taken);
}

bool HtmlReference::write(const QString &folder, QString *error) const
{
    const QDir dir(folder);
    if (!dir.mkpath(u"verbs"_s)) {
        *error = u"%1: cannot make the folder"_s.arg(dir.filePath(u"verbs"_s));
        return false;
    }
    for (const QString &name : {u"style.css"_s, u"search.js"_s}) {
        QFile file(u":/reference/"_s + name);
        file.open(QIODevice::ReadOnly);
        if (!writeFile(dir.filePath(name), file.readAll(), error))
            return false;
    }
    if (!writeFile(dir.filePath(u"index.html"_s), indexPage().toUtf8(), error))
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!writeFile(dir.filePath(u"verbs/"_s + m_entries[i].file), verbPage(i).toUtf8(), error))
            return false;
    }
    return true;
}

QString HtmlReference::indexPage() const
{
    QString entries;
    for (const Entry &entry : m_entries) {
        entries +=
            HtmlTemplate(u"entry.html"_s)
                .setText(u"file"_s, entry.file)
                .setText(u"infinitive"_s, entry.verb.infinitive())
                .setText(u"gloss"_s, entry.gloss)
                .setMarkup(u"badge"_s,
                           entry.verb.irregularCount() > 0 ? HtmlTemplate(u"badge.html"_s).toString() : QString())
                .toString();
    }
    return HtmlTemplate(u"index.html"_s)
        .setText(u"count"_s, QString::number(m_entries.size()))
        .setMarkup(u"entries"_s, entries)
        .toString();
}

QString HtmlReference::verbPage(std::size_t index) const
{
    const Entry &entry = m_entries[index];
    const ReferenceVerb &verb = entry.verb;

    // Each blank cell points to its reason, numbered as the cells first
    // need them.
    QStringList reasons;
    const auto row = [&](const QString &person, const QString &pronoun, const Form &form, bool imperativeYo) {
        if (form.kind != Kind::Unused)
            return formRow(person, pronoun, form, 0);
        const QString reason =
            m_reasons.value(imperativeYo ? u"imperative"_s : verb.infinitive(), m_reasons.value(u"other"_s));
        if (!reasons.contains(reason))
            reasons << reason;
        return formRow(person, pronoun, form, int(reasons.indexOf(reason)) + 1);
    };
    const QString participles = formTable(u"分詞"_s,
                                          row(u"過去分詞"_s, QString(), verb.pastParticiple(), false)
                                              + row(u"現在分詞"_s, QString(), verb.presentParticiple(), false));
    QString tenses;
    for (int t = 0; t < Grammar::TenseCount; ++t) {
        QString rows;
        for (int p = 0; p < Grammar::PersonCount; ++p)
            rows += row(Persons[p], Pronouns[p], verb.form(t, p), t == Grammar::Imperative && p == 0);
        tenses += formTable(Grammar::TenseList[t], rows);
    }

    const int irregular = verb.irregularCount();
    const QString summary =
        irregular == 0 ? u"すべて規則変化の形です。"_s : u"規則変化と違う形が %1 あります。"_s.arg(irregular);
    // The neighbours in the index, to read on as in a book.
    const auto link = [this](std::size_t i, const QString &rel, const QString &label) {
        return HtmlTemplate(u"page-link.html"_s)
            .setText(u"file"_s, m_entries[i].file)
            .setText(u"rel"_s, rel)
            .setText(u"label"_s, label)
            .setText(u"infinitive"_s, m_entries[i].verb.infinitive())
            .toString();
    };
    return HtmlTemplate(u"verb.html"_s)
        .setText(u"infinitive"_s, verb.infinitive())
        .setText(u"gloss"_s, entry.gloss)
        .setText(u"summary"_s, summary)
        .setMarkup(u"previous"_s, index > 0 ? link(index - 1, u"prev"_s, u"前の動詞"_s) : QString())
        .setMarkup(u"next"_s, index + 1 < m_entries.size() ? link(index + 1, u"next"_s, u"次の動詞"_s) : QString())
        .setMarkup(u"pronominal"_s, verb.isPronominal() ? HtmlTemplate(u"pronominal.html"_s).toString() : QString())
        .setMarkup(u"participles"_s, participles)
        .setMarkup(u"tenses"_s, tenses)
        .setMarkup(u"notes"_s, notesMarkup(reasons))
        .toString();
}
