#include "worksheet_data.h"

#include "form_index.h"
#include "words/grammar.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using Kind = ReferenceVerb::Kind;

namespace {

// One cell: "" for a form not in use, the form itself when regular, else
// [before, changed, after, kind, another accepted form]; a regular form
// with another accepted form is [form, "", "", "regular", other].
QJsonValue cell(const ReferenceVerb::Form &form, const QString &alternative)
{
    if (form.kind == Kind::Unused)
        return QString();
    if (form.kind == Kind::Regular && alternative.isEmpty())
        return form.spanish;
    const bool marked = form.kind != Kind::Regular;
    const qsizetype start = marked ? form.changeStart : form.spanish.size();
    const qsizetype end = marked ? form.changeEnd : form.spanish.size();
    QJsonArray parts{form.spanish.left(start), form.spanish.mid(start, end - start), form.spanish.mid(end),
                     form.kind == Kind::Irregular      ? u"irregular"_s
                         : form.kind == Kind::Spelling ? u"spelling"_s
                                                       : u"regular"_s};
    if (!alternative.isEmpty())
        parts.append(alternative);
    return parts;
}

} // namespace

void WorksheetData::addVerb(const ReferenceVerb &verb, const QString &file, const QString &gloss, int level,
                            const QHash<int, QString> &alternatives)
{
    QJsonArray tenses;
    for (const Grammar::Tense t : Grammar::Tenses) {
        QJsonArray forms;
        for (const Grammar::Person p : Grammar::Persons)
            forms.append(cell(verb.form(t, p), alternatives.value(FormIndex::label(t, p))));
        tenses.append(forms);
    }
    m_verbs.append(QJsonObject{
        {u"infinitive"_s, verb.infinitive()},
        {u"file"_s, file},
        {u"gloss"_s, gloss},
        {u"level"_s, level},
        {u"forms"_s, tenses},
    });
}

QString WorksheetData::script() const
{
    // The tenses as the verb screen and the reference name them, and the
    // pronouns of each row, so that the page words them as the rest does.
    QJsonArray tenses;
    for (const Grammar::Tense t : Grammar::Tenses) {
        const QString caption = Grammar::tenseCaption(t);
        const QString textbook = Grammar::textbookName(t);
        QJsonArray pronouns;
        for (const Grammar::Person p : Grammar::Persons)
            pronouns.append(Grammar::addressedPronouns(t, p));
        tenses.append(QJsonObject{
            {u"caption"_s, caption},
            {u"textbook"_s, caption.contains(textbook) ? QString() : textbook},
            {u"pronouns"_s, pronouns},
        });
    }
    QJsonArray persons;
    for (const Grammar::Person p : Grammar::Persons)
        persons.append(Grammar::personCaption(p));
    const QJsonObject data{
        {u"tenses"_s, tenses},
        {u"persons"_s, persons},
        {u"vosotros"_s, int(Grammar::Person::SecondPlural)},
        {u"verbs"_s, m_verbs},
    };
    return u"// The worksheet's verbs and forms, written by verbtable html.\n\"use strict\";\nconst worksheetData = "_s
        + QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)) + u";\n"_s;
}
