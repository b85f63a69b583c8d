/*
 * Builds a static HTML verb reference. The constructor turns each verb record into an entry with
 * its meanings, level and model, sorts the entries in Spanish order and gives each a unique page
 * file; write then copies bundled assets and writes forms.js, worksheet-data.js, index.html and
 * one page per verb under verbs/. Pages are assembled from HtmlTemplate resources, with setText
 * for plain text and setMarkup for markup built here. Entry positions after sorting are shared by
 * the index, the neighbour links and m_byInfinitive, so m_entries must not be reordered after
 * construction.
 */
#include "html_reference.h"

#include "conjugation/conjugation_model.h"
#include "conjugation/conjugator.h"
#include "conjugation/form_key.h"
#include "conjugation/spanish_accents.h"
#include "conjugation/spanish_order.h"
#include "conjugation/teacher_messages.h"
#include "form_index.h"
#include "html_template.h"
#include "words/grammar.h"
#include "worksheet_data.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using Form = ReferenceVerb::Form;
using Kind = ReferenceVerb::Kind;

namespace {

// A page's name from its infinitive: plain letters, so that the name
// reads the same in every file system and address bar (reír → reir.html);
// anything else becomes "_", and a name already taken gets a number.
QString pageName(const QString &infinitive, QSet<QString> *taken)
{
    QString base;
    // NFD splits í into i and a combining mark, which is dropped, so reír gives reir and ñ gives
    // n; capitals, digits and spaces become "_".
    for (QChar c : infinitive.normalized(QString::NormalizationForm_D)) {
        if (c >= u'a' && c <= u'z')
            base += c;
        else if (c.category() != QChar::Mark_NonSpacing)
            base += u'_';
    }
    if (base.isEmpty())
        base = u"verb"_s;
    QString name = base;
    // taken is shared across all calls, so a second reir becomes reir-2, a third reir-3.
    for (int n = 2; taken->contains(name); ++n)
        name = base + u'-' + QString::number(n);
    taken->insert(name);
    return name + u".html"_s;
}

// The lines of a resource, each split at its tabs; comments left out.
QList<QStringList> readTable(const QString &name)
{
    QFile file(u":/reference/"_s + name);
    file.open(QIODevice::ReadOnly);
    QList<QStringList> lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Lines without a tab, blank lines included, are skipped along with # comments.
        if (!line.startsWith(u'#') && line.contains(u'\t'))
            lines << line.split(u'\t');
    }
    return lines;
}

// verb → reason, from unused-reasons.txt.
QHash<QString, QString> readReasons()
{
    QHash<QString, QString> reasons;
    for (const QStringList &line : readTable(u"unused-reasons.txt"_s))
        reasons.insert(line[0], line.mid(1).join(u'\t'));
    return reasons;
}

// The form index's label of a form named as in a verb's line.
int formLabel(const FormKey &key)
{
    switch (key.kind) {
    case FormKey::Kind::PastParticiple: return FormIndex::pastParticipleLabel();
    case FormKey::Kind::PresentParticiple: return FormIndex::presentParticipleLabel();
    case FormKey::Kind::Finite: break;
    }
    return FormIndex::label(key.tense, key.person);
}

// verb → the form index's label → the other form and what is said of it,
// from alternatives.txt, whose forms are named as in a verb's line.
QHash<QString, QHash<int, QStringList>> readAlternatives()
{
    QHash<QString, QHash<int, QStringList>> alternatives;
    for (const QStringList &line : readTable(u"alternatives.txt"_s)) {
        // A line holds verb, form name, other form, and optionally what is said of it, which
        // defaults to とも言います.
        if (line.size() != 3 && line.size() != 4)
            continue;
        // A form name FormKey cannot parse is skipped; a later line for the same verb and form
        // replaces the earlier.
        if (const std::optional<FormKey> key = FormKey::parse(line[1]))
            alternatives[line[0]].insert(formLabel(*key), {line[2], line.value(3, u"とも言います"_s)});
    }
    return alternatives;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any old file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = TeacherMessages::cannotWrite(path, file.errorString());
    return false;
}

QString noteId(int number)
{
    // note-1, note-2 and so on; notesMarkup and the blank cells in tables both number from 1, so
    // their links meet.
    return u"note-"_s + QString::number(number);
}

// The notes under a verb's tables, each reason once.
QString notesMarkup(const QStringList &reasons)
{
    // No blank cells means no notes section at all.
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

QString kindName(Kind kind)
{
    // Unused and any other kind fall through to "unused".
    switch (kind) {
    case Kind::Regular: return u"regular"_s;
    case Kind::Spelling: return u"spelling"_s;
    case Kind::Irregular: return u"irregular"_s;
    case Kind::Unused: break;
    }
    return u"unused"_s;
}

// A form's spelling with its changed letters marked: the irregular letters
// or the spelling change, and a spelling change inside an irregular form
// (juegue, empiece) besides.
QString markedSpelling(const Form &form)
{
    struct Mark
    {
        qsizetype start;
        qsizetype end;
        Kind kind;
    };
    QList<Mark> marks;
    // Only irregular and spelling forms carry a change range; a separate spelling range marks a
    // spelling change inside an irregular form.
    if (form.kind == Kind::Irregular || form.kind == Kind::Spelling)
        marks << Mark{form.changeStart, form.changeEnd, form.kind};
    if (form.spellingEnd > form.spellingStart)
        marks << Mark{form.spellingStart, form.spellingEnd, Kind::Spelling};
    // Sorted by start, each mark copies the text since the previous mark's end; for juegue with a
    // change at 1 to 3 and a spelling change at 3 to 5 this gives j, ue, nothing, gu, then the
    // tail e.
    std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.start < b.start; });
    QString markup;
    qsizetype done = 0;
    for (const Mark &mark : marks) {
        markup += HtmlTemplate(u"mark.html"_s)
                      .setText(u"before"_s, form.spanish.mid(done, mark.start - done))
                      .setText(u"kind"_s, kindName(mark.kind))
                      .setText(u"changed"_s, form.spanish.mid(mark.start, mark.end - mark.start))
                      .setText(u"after"_s, QString())
                      .toString()
                      .trimmed();
        done = mark.end;
    }
    // The tail passes through no template, so it is escaped here.
    return markup + form.spanish.mid(done).toHtmlEscaped();
}

// A form's cell: its spelling with the changed letters marked, what a
// screen reader says of the mark, the typing where it differs from the
// spelling, a spelling change's rule and another form Spanish accepts.
QString formCell(const Form &form, const QStringList &alternative)
{
    QString said;
    // Only irregular and spelling forms get the spoken description of their mark.
    if (form.kind == Kind::Irregular || form.kind == Kind::Spelling)
        said = HtmlTemplate(u"said.html"_s)
                   .setText(u"kind"_s, form.kind == Kind::Irregular ? u"不規則"_s : u"つづりの変化"_s)
                   .toString()
                   .trimmed();
    // alternative is empty or holds the other form and what is said of it, as readAlternatives
    // stores them.
    return HtmlTemplate(u"form.html"_s)
        .setMarkup(u"spelling"_s, markedSpelling(form))
        .setMarkup(u"said"_s, said)
        .setMarkup(u"typed"_s,
                   form.typed == form.spanish
                       ? QString()
                       : HtmlTemplate(u"typed.html"_s).setText(u"typed"_s, form.typed).toString().trimmed())
        .setMarkup(u"rule"_s,
                   form.rule.isEmpty()
                       ? QString()
                       : HtmlTemplate(u"rule.html"_s).setText(u"rule"_s, form.rule).toString().trimmed())
        .setMarkup(u"alternative"_s,
                   alternative.isEmpty() ? QString()
                                         : HtmlTemplate(u"alternative.html"_s)
                                               .setText(u"form"_s, alternative[0])
                                               .setText(u"said"_s, alternative[1])
                                               .toString()
                                               .trimmed())
        .toString()
        .trimmed();
}

QString formRow(const QString &person, const QString &pronoun, const QString &kind, const QString &cell)
{
    return HtmlTemplate(u"row.html"_s)
        .setText(u"kind"_s, kind)
        .setText(u"person"_s, person)
        .setText(u"pronoun"_s, pronoun)
        .setMarkup(u"cell"_s, cell)
        .toString();
}

// A table under its heading: the textbook's name where it differs from
// the drill's caption, the caption, and whether the drill asks for its
// forms.
QString formTable(const QString &id, const QString &caption, const QString &textbook, bool untyped, const QString &rows)
{
    // The textbook name is shown only when it is set and differs from the drill's caption.
    return HtmlTemplate(u"table.html"_s)
        .setText(u"id"_s, id)
        .setText(u"caption"_s, caption)
        .setMarkup(u"textbook"_s,
                   textbook.isEmpty() || textbook == caption
                       ? QString()
                       : HtmlTemplate(u"textbook.html"_s).setText(u"name"_s, textbook).toString().trimmed())
        .setMarkup(u"untyped"_s, untyped ? HtmlTemplate(u"untyped.html"_s).toString() : QString())
        .setMarkup(u"rows"_s, rows)
        .toString();
}

// The heading a verb stands under in the index: its first letter without
// an accent, ñ a letter of its own.
QString initial(const QString &infinitive)
{
    // An initial ü is folded to u here, so its verbs share the u heading.
    return infinitive.isEmpty() ? QString() : SpanishAccents::withoutAccents(infinitive.left(1)).replace(u'ü', u'u');
}

// The model a verb follows: the one its line names, else the irregular
// verb it is built on (contener: tener); none for a model's own verb.
QString modelOf(const QString &infinitive, const QString &named)
{
    // With no model named, the model comes from the base verb, and only when exactly one model is
    // implied and it is not the base verb itself: contener gives tener, tener gives none.
    const QString base = Conjugator::baseVerb(infinitive);
    QString model = named;
    if (model.isEmpty()) {
        const QList<const ConjugationModel *> implied = ConjugationModel::implied(base);
        if (implied.size() == 1 && base != QStringView(implied.front()->name))
            model = QString::fromUtf16(implied.front()->name);
    }
    // A verb named as its own model has none.
    return model == infinitive ? QString() : model;
}

// The tenses in the order a textbook teaches them, each by the short name it
// gives them, as the page's headings; the page keeps the drill's caption
// beside. The worksheet names them in full (Grammar::textbookName).
struct TextbookTense
{
    Grammar::Tense tense;
    const char16_t *name;
};
// This array's order is the order of the tense tables on each verb page.
constexpr TextbookTense TextbookTenses[] = {
    {Grammar::Tense::Present, u"現在"},
    {Grammar::Tense::Preterite, u"点過去"},
    {Grammar::Tense::Imperfect, u"線過去"},
    {Grammar::Tense::Future, u"未来"},
    {Grammar::Tense::Conditional, u"過去未来"},
    {Grammar::Tense::PresentSubjunctive, u"接続法現在"},
    {Grammar::Tense::PastSubjunctive, u"接続法過去"},
    {Grammar::Tense::Imperative, u"命令"},
};

// A verb's meanings, each with its reading.
QList<FormIndex::Meaning> meaningsOf(const QStringList &senses, const QHash<QString, QString> &readings)
{
    QList<FormIndex::Meaning> meanings;
    for (const QString &text : senses) {
        // Empty senses are skipped; a sense without a reading keeps an empty one.
        if (!text.isEmpty())
            meanings.append({text, readings.value(text)});
    }
    return meanings;
}

} // namespace

HtmlReference::HtmlReference(const std::vector<VerbRecord> &records, const Sources &sources)
    : m_reasons(readReasons())
    , m_alternatives(readAlternatives())
{
    for (const VerbRecord &record : records) {
        ReferenceVerb verb(record);
        const QString infinitive = verb.infinitive();
        // A verb missing from sources gets a default line, and then its senses come from splitting
        // its gloss at ・.
        const Sources::Verb line = sources.verbs.value(infinitive);
        const QStringList senses = sources.verbs.contains(infinitive) ? line.senses : verb.gloss().split(u'・');
        const QString model = modelOf(infinitive, line.model);
        // The file name is left empty until the entries are sorted.
        m_entries.push_back({std::move(verb), meaningsOf(senses, sources.readings), line.level, model, QString()});
    }
    // The stable sort keeps record order among infinitives that compare equal.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return SpanishOrder::compare(a.verb.infinitive(), b.verb.infinitive()) < 0;
    });
    QSet<QString> taken;
    // Names are given in sorted order, so of two verbs wanting the same name the one earlier in
    // the index keeps the plain name.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].file = pageName(m_entries[i].verb.infinitive(), &taken);
        // For a repeated infinitive the later position replaces the earlier in m_byInfinitive.
        m_byInfinitive.insert(m_entries[i].verb.infinitive(), i);
        if (!m_entries[i].model.isEmpty())
            m_followers[m_entries[i].model] << m_entries[i].verb.infinitive();
    }
}

bool HtmlReference::write(const QString &folder, QString *error) const
{
    const QDir dir(folder);
    // mkpath also creates the folder itself when it is missing.
    if (!dir.mkpath(u"verbs"_s)) {
        *error = TeacherMessages::cannotMakeFolder(dir.filePath(u"verbs"_s));
        return false;
    }
    // These assets are copied unchanged from the resources.
    for (const QString &name :
         {u"style.css"_s, u"search.js"_s, u"index.js"_s, u"worksheet.html"_s, u"worksheet.css"_s, u"worksheet.js"_s}) {
        QFile file(u":/reference/"_s + name);
        file.open(QIODevice::ReadOnly);
        if (!writeFile(dir.filePath(name), file.readAll(), error))
            return false;
    }
    // Writing stops at the first failure, with error set by writeFile; files already written stay.
    if (!writeFile(dir.filePath(u"forms.js"_s), formScript().toUtf8(), error)
        || !writeFile(dir.filePath(u"worksheet-data.js"_s), worksheetScript().toUtf8(), error)
        || !writeFile(dir.filePath(u"index.html"_s), indexPage().toUtf8(), error))
        return false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!writeFile(dir.filePath(u"verbs/"_s + m_entries[i].file), verbPage(i).toUtf8(), error))
            return false;
    }
    return true;
}

QString HtmlReference::meaning(const Entry &entry)
{
    // The meanings joined by ・ as the gloss shown in the index, on the page and in the search
    // data.
    QStringList texts;
    for (const FormIndex::Meaning &m : entry.meanings)
        texts << m.text;
    return texts.join(u'・');
}

QString HtmlReference::indexPage() const
{
    QString letters;
    QString groups;
    QString entries;
    QString letter;
    int group = 0;
    // Flushes the entries gathered under the current letter as one group with its link; the very
    // first call finds no entries and does nothing.
    const auto closeGroup = [&] {
        if (entries.isEmpty())
            return;
        // Group ids count from 1 and tie each letter link to its group.
        const QString id = QString::number(++group);
        letters += HtmlTemplate(u"letter-link.html"_s)
                       .setText(u"id"_s, id)
                       .setText(u"letter"_s, letter.toUpper())
                       .toString()
                       .trimmed()
            + u'\n';
        groups += HtmlTemplate(u"letter.html"_s)
                      .setText(u"id"_s, id)
                      .setText(u"letter"_s, letter.toUpper())
                      .setMarkup(u"entries"_s, entries)
                      .toString();
        entries.clear();
    };
    for (const Entry &entry : m_entries) {
        // The sort keeps each initial's verbs together, so a new initial always closes the
        // previous group.
        if (initial(entry.verb.infinitive()) != letter) {
            closeGroup();
            letter = initial(entry.verb.infinitive());
        }
        entries +=
            HtmlTemplate(u"entry.html"_s)
                .setText(u"file"_s, entry.file)
                .setText(u"infinitive"_s, entry.verb.infinitive())
                .setText(u"gloss"_s, meaning(entry))
                .setMarkup(u"badge"_s,
                           entry.verb.count(Kind::Irregular) > 0 ? HtmlTemplate(u"badge.html"_s).toString() : QString())
                .toString();
    }
    closeGroup();
    return HtmlTemplate(u"index.html"_s)
        .setText(u"count"_s, QString::number(m_entries.size()))
        .setMarkup(u"letters"_s, letters)
        .setMarkup(u"entries"_s, groups)
        .toString();
}

QString HtmlReference::formScript() const
{
    FormIndex index;
    for (const Entry &entry : m_entries) {
        const ReferenceVerb &verb = entry.verb;
        // addVerb must come first, since each following addForm is credited to the verb added
        // last.
        index.addVerb(verb.infinitive(), u"verbs/"_s + entry.file, meaning(entry), entry.meanings, entry.level);
        index.addForm(verb.pastParticiple().spanish, FormIndex::pastParticipleLabel());
        index.addForm(verb.presentParticiple().spanish, FormIndex::presentParticipleLabel());
        for (const Grammar::Tense t : Grammar::Tenses) {
            for (const Grammar::Person p : Grammar::Persons)
                index.addForm(verb.form(t, p).spanish, FormIndex::label(t, p));
        }
        const QHash<int, QStringList> alternatives = m_alternatives.value(verb.infinitive());
        // Another accepted form is found under its cell's untyped label, so the page can say the
        // drill does not ask for it.
        for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it)
            index.addForm(it.value()[0], FormIndex::untypedLabel(it.key()));
        for (const Grammar::Person p : Grammar::Persons)
            index.addForm(verb.seSubjunctive(p).spanish, FormIndex::seSubjunctiveLabel(p));
    }
    return index.script();
}

QString HtmlReference::worksheetScript() const
{
    WorksheetData data;
    for (const Entry &entry : m_entries) {
        // The worksheet receives only the other form, not what is said of it.
        QHash<int, QString> others; // label → the other form Spanish accepts
        const QHash<int, QStringList> alternatives = m_alternatives.value(entry.verb.infinitive());
        for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it)
            others.insert(it.key(), it.value()[0]);
        data.addVerb(entry.verb, u"verbs/"_s + entry.file, meaning(entry), entry.level, others);
    }
    return data.script();
}

QString HtmlReference::verbLink(const QString &infinitive) const
{
    const auto found = m_byInfinitive.constFind(infinitive);
    // A verb with no page is shown as plain Spanish text, escaped here since it passes through no
    // template.
    if (found == m_byInfinitive.constEnd())
        return u"<span lang=\"es\">"_s + infinitive.toHtmlEscaped() + u"</span>"_s;
    return HtmlTemplate(u"verb-link.html"_s)
        .setText(u"file"_s, m_entries[*found].file)
        .setText(u"infinitive"_s, infinitive)
        .toString()
        .trimmed();
}

// The participles and the tenses in a textbook's order, then the
// negative imperative and the -se past subjunctive; each blank cell points
// to its reason in reasons, numbered as the cells first need them.
QString HtmlReference::tables(const Entry &entry, QStringList *reasons) const
{
    const ReferenceVerb &verb = entry.verb;
    const QHash<int, QStringList> alternatives = m_alternatives.value(verb.infinitive());
    // Builds one row; a blank cell instead points to its reason's note, and the reason list grows
    // as cells first need each reason.
    const auto row = [&](const QString &person, const QString &pronoun, const Form &form, int label) {
        if (form.kind != Kind::Unused)
            return formRow(person, pronoun, kindName(form.kind), formCell(form, alternatives.value(label)));
        // A blank yo imperative takes the reason keyed imperative; any other blank takes the
        // verb's own reason, else the one keyed other.
        const bool imperativeYo = label == FormIndex::label(Grammar::Tense::Imperative, Grammar::Person::FirstSingular);
        const QString reason =
            m_reasons.value(imperativeYo ? u"imperative"_s : verb.infinitive(), m_reasons.value(u"other"_s));
        if (!reasons->contains(reason))
            *reasons << reason;
        // An already listed reason reuses its number, so each reason appears once among the notes.
        const int note = int(reasons->indexOf(reason)) + 1;
        return formRow(person, pronoun, kindName(form.kind),
                       HtmlTemplate(u"unused.html"_s)
                           .setText(u"note"_s, noteId(note))
                           .setText(u"number"_s, QString::number(note))
                           .toString()
                           .trimmed());
    };
    // The participles come first, then the tenses in the textbook's order.
    QString tables =
        formTable(u"participles"_s, u"分詞"_s, QString(), false,
                  row(u"過去分詞"_s, QString(), verb.pastParticiple(), FormIndex::pastParticipleLabel())
                      + row(u"現在分詞"_s, QString(), verb.presentParticiple(), FormIndex::presentParticipleLabel()));
    for (const TextbookTense &textbook : TextbookTenses) {
        const Grammar::Tense t = textbook.tense;
        QString rows;
        for (const Grammar::Person p : Grammar::Persons)
            rows += row(Grammar::personCaption(p), Grammar::addressedPronouns(t, p), verb.form(t, p),
                        FormIndex::label(t, p));
        // Table ids are tense- followed by Grammar::index, not by the textbook position.
        tables += formTable(u"tense-"_s + QString::number(Grammar::index(t)), Grammar::tenseCaption(t),
                            QString::fromUtf16(textbook.name), false, rows);
    }
    // The negative imperative: no and the present subjunctive, pronoun
    // and marks included (no te levantes), where the verb has commands.
    QString negative;
    // Only persons with both a present subjunctive and an imperative get a negative command; yo
    // never does.
    for (const Grammar::Person p : Grammar::Persons) {
        Form form = verb.form(Grammar::Tense::PresentSubjunctive, p);
        if (p == Grammar::Person::FirstSingular || form.kind == Kind::Unused
            || verb.form(Grammar::Tense::Imperative, p).kind == Kind::Unused)
            continue;
        // Prepending no shifts the text by three characters, so every mark offset moves by three
        // to stay on the same letters; an empty range stays empty.
        form.spanish.prepend(u"no "_s);
        form.typed.prepend(u"no "_s);
        for (qsizetype *at : {&form.changeStart, &form.changeEnd, &form.spellingStart, &form.spellingEnd})
            *at += 3;
        negative += formRow(Grammar::personCaption(p), Grammar::addressedPronouns(Grammar::Tense::Imperative, p),
                            kindName(form.kind), formCell(form, {}));
    }
    // The table appears only when at least one person has a negative command.
    if (!negative.isEmpty())
        tables += formTable(u"negative"_s, u"否定命令"_s, u"no ＋ 接続法現在"_s, true, negative);
    QString se;
    for (const Grammar::Person p : Grammar::Persons) {
        const Form &form = verb.seSubjunctive(p);
        // Blank -se forms are left out rather than given a note.
        if (form.kind != Kind::Unused)
            se += formRow(Grammar::personCaption(p), Grammar::addressedPronouns(Grammar::Tense::PastSubjunctive, p),
                          kindName(form.kind), formCell(form, {}));
    }
    if (!se.isEmpty())
        tables += formTable(u"se-subjunctive"_s, u"接続法過去 -se 形"_s, QString(), true, se);
    return tables;
}

// The model, the verbs that follow this one, and the verb with or without
// -se.
QString HtmlReference::relations(const Entry &entry) const
{
    const QString infinitive = entry.verb.infinitive();
    QString markup;
    // The model is linked when it has a page, else shown as plain text.
    if (!entry.model.isEmpty())
        markup += HtmlTemplate(u"model.html"_s).setMarkup(u"model"_s, verbLink(entry.model)).toString();
    const QStringList followers = m_followers.value(infinitive);
    if (!followers.isEmpty()) {
        QStringList links;
        for (const QString &follower : followers)
            links << verbLink(follower);
        markup += HtmlTemplate(u"followers.html"_s)
                      .setText(u"count"_s, QString::number(followers.size()))
                      .setMarkup(u"verbs"_s, links.join(u"、"_s))
                      .toString();
    }
    const QString base = Conjugator::baseVerb(infinitive);
    const bool pronominal = entry.verb.isPronominal();
    // A pronominal verb's partner is its base verb, any other verb's its -se form: levantarse and
    // levantar link each other.
    const QString other = pronominal ? base : infinitive + u"se"_s;
    // The partner is linked only when it is itself in the reference.
    if (m_byInfinitive.contains(other))
        markup += HtmlTemplate(u"related.html"_s)
                      .setText(u"label"_s, pronominal ? u"-se のない動詞"_s : u"-se の付いた再帰動詞"_s)
                      .setMarkup(u"verb"_s, verbLink(other))
                      .toString();
    return markup;
}

QString HtmlReference::verbPage(std::size_t index) const
{
    const Entry &entry = m_entries[index];
    const ReferenceVerb &verb = entry.verb;
    QStringList reasons;
    // tables fills reasons, so it must run before notesMarkup reads them.
    const QString tenses = tables(entry, &reasons);
    QStringList counts;
    if (const int irregular = verb.count(Kind::Irregular); irregular > 0)
        counts << u"規則変化と違う形（不規則）が %1 個"_s.arg(irregular);
    if (const int spelling = verb.count(Kind::Spelling); spelling > 0)
        counts << u"音を保つためにつづりが変わる形が %1 個"_s.arg(spelling);
    const QString summary = counts.isEmpty() ? u"すべて規則変化の形です。"_s : counts.join(u"、"_s) + u"あります。"_s;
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
        .setText(u"gloss"_s, meaning(entry))
        .setText(u"summary"_s, summary)
        .setMarkup(u"relations"_s, relations(entry))
        .setMarkup(u"previous"_s, index > 0 ? link(index - 1, u"prev"_s, u"前の動詞"_s) : QString())
        .setMarkup(u"next"_s, index + 1 < m_entries.size() ? link(index + 1, u"next"_s, u"次の動詞"_s) : QString())
        .setMarkup(u"pronominal"_s, verb.isPronominal() ? HtmlTemplate(u"pronominal.html"_s).toString() : QString())
        .setMarkup(u"tables"_s, tenses)
        .setMarkup(u"notes"_s, notesMarkup(reasons))
        .toString();
}
