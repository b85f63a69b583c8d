#include "verb_source.h"

#include "conjugation/ascii_spelling.h"
#include "conjugation/conjugation_model.h"
#include "conjugation/conjugator.h"
#include "conjugation/spanish_order.h"
#include "conjugation/teacher_messages.h"
#include "dictionary_check.h"
#include "lexicon.h"
#include "model_finder.h"
#include "verb_line.h"
#include "words/cp932.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The key of an option: "pp" of "pp=roto"; the model has none.
QString keyOf(const QString &option)
{
    return option.section(u'=', 0, 0);
}

// The lexicon's options, and over them those of the line, which win on a
// form both give.
QStringList merged(const QStringList &lexicon, const QStringList &line)
{
    QStringList options = lexicon;
    options.removeIf([&line](const QString &option) {
        return option.contains(u'=')
            && std::any_of(line.begin(), line.end(), [&option](const QString &o) { return keyOf(o) == keyOf(option); });
    });
    return options + line;
}

// The forms of a list as a message shows them: "competo（competer の形）".
QStringList formsOf(const QList<DictionaryCheck::Unknown> &forms)
{
    QStringList words;
    for (const DictionaryCheck::Unknown &unknown : forms) {
        words << TeacherMessages::formOf(unknown.form, unknown.otherVerb);
    }
    return words;
}

// The forms of a review, one a line: "  直説法現在 １人称 単数：competo（competer の形）".
QStringList formLines(const DictionaryCheck::Review &review)
{
    QStringList lines;
    for (const auto *list : {&review.unknown, &review.others}) {
        for (const DictionaryCheck::Unknown &unknown : *list)
            lines << TeacherMessages::formLine(unknown.field, unknown.form, unknown.otherVerb);
    }
    return lines;
}

QList<DictionaryCheck::Unknown> doubted(const DictionaryCheck::Review &review)
{
    return review.unknown + review.others;
}

// Two forms that show a model, where it differs from another conjugation
// of the verb: "mido、midió" for pedir against the regular pattern.
QString sample(const Conjugation &conjugation, const Conjugation &against)
{
    using enum Grammar::Tense;
    QStringList forms;
    // The tenses where models differ most come first, so the two forms
    // shown are the ones a teacher recognises the model by.
    for (const Grammar::Tense t :
         {Present, Preterite, PresentSubjunctive, Future, Imperfect, PastSubjunctive, Conditional, Imperative}) {
        for (const Grammar::Person p : Grammar::Persons) {
            const QString &form = conjugation.forms[t][p];
            if (form != against.forms[t][p] && !form.isEmpty()) {
                forms << form;
                break;
            }
        }
        if (forms.size() == 2)
            break;
    }
    if (forms.size() < 2 && conjugation.pastParticiple != against.pastParticiple)
        forms << conjugation.pastParticiple;
    if (forms.isEmpty())
        forms << conjugation.forms[Present][Grammar::Person::FirstSingular];
    return forms.join(u'、');
}

// A model's name as a line writes it; empty for the regular pattern.
QString nameOf(const ConjugationModel *model)
{
    return model ? QString::fromUtf16(model->name) : QString();
}

// The line as a teacher would write it with those options, model in place
// of theirs.
QString lineWith(const QString &infinitive, const QString &gloss, const QStringList &options,
                 const ConjugationModel *model)
{
    const QStringList written = VerbLine::withModel(options, nameOf(model));
    return QStringList({infinitive, gloss}).join(u' ') + (written.isEmpty() ? QString() : u' ' + written.join(u' '));
}

// Takes "level=N" out of a line's options: the verb's level (1 to 9), 0
// when the line gives none, or -1 with the problem told.
int takeLevel(QStringList &options, QString *problem)
{
    const auto isLevel = [](const QString &option) { return option.startsWith(u"level="); };
    const auto found = std::find_if(options.begin(), options.end(), isLevel);
    if (found == options.end())
        return 0;
    const QString option = *found;
    options.erase(found);
    static const QRegularExpression number(QStringLiteral("^level=[1-9]$"));
    if (!number.match(option).hasMatch()) {
        *problem = TeacherMessages::badLevel(option);
        return -1;
    }
    if (const auto second = std::find_if(options.begin(), options.end(), isLevel); second != options.end()) {
        *problem = TeacherMessages::secondLevel(*second, option);
        return -1;
    }
    return option.back().digitValue();
}

} // namespace

void VerbSource::setDictionary(const DictionaryCheck *dictionary, bool verbose)
{
    m_dictionary = dictionary;
    m_verbose = verbose;
}

void VerbSource::error(int line, const QString &message)
{
    m_errors << TeacherMessages::atLine(m_path, line, message);
}

void VerbSource::warning(int line, const QString &message, const QStringList &details)
{
    m_warnings << TeacherMessages::atLine(m_path, line, message);
    if (m_verbose)
        m_warnings << details;
}

bool VerbSource::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_verbs.clear();
        m_errors = QStringList{TeacherMessages::cannotRead(path, file.errorString())};
        return false;
    }
    return read(file, path);
}

bool VerbSource::read(QIODevice &device, const QString &name)
{
    m_path = name;
    m_verbs.clear();
    m_errors.clear();
    m_warnings.clear();
    m_previous.clear();
    m_lines.clear();

    for (int number = 1; !device.atEnd(); ++number) {
        // Each line decoded on its own, so that a bad one can be named.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8.decode(device.readLine());
        if (utf8.hasError())
            error(number, TeacherMessages::notUtf8());
        else
            readLine(line, number);
    }
    if (m_errors.isEmpty() && m_verbs.empty())
        m_errors << TeacherMessages::noVerbs(name);
    return m_errors.isEmpty();
}

void VerbSource::readLine(const QString &text, int number)
{
    const QStringList words = verbWords(text, number);
    if (words.isEmpty())
        return;
    const QString &infinitive = words[0];
    const QString &gloss = words[1];
    if (!takePlace(infinitive, number))
        return;
    QStringList options = words.mid(2);
    QString problem;
    const int level = takeLevel(options, &problem);
    if (level < 0) {
        error(number, problem);
        return;
    }
    const std::optional<LineOptions> line = lineOptions(infinitive, options, number);
    if (!line)
        return;
    m_warnings.clear();
    if (const std::optional<Conjugation> conjugation = conjugateLine(infinitive, gloss, *line, number))
        addVerb(infinitive, gloss, nameOf(line->parsed.model), *conjugation, level, number);
}

QStringList VerbSource::verbWords(const QString &text, int number)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QString content = text.section(u'#', 0, 0);
    // A control character would reach the table, whose check refuses it
    // without knowing the line.
    const auto control = std::find_if(content.begin(), content.end(),
                                      [](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); });
    if (control != content.end()) {
        const QString code = QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0');
        error(number, TeacherMessages::controlCharacter(code));
        return {};
    }
    QStringList words = content.split(space, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    if (words.size() < 2) {
        error(number, TeacherMessages::onlyOneWord(words.join(u' ')));
        return {};
    }
    if (!VerbLine::isSpanishWord(words[0])) {
        error(number, TeacherMessages::notSpanishWord(words[0]));
        return {};
    }
    return words;
}

bool VerbSource::takePlace(const QString &infinitive, int number)
{
    if (const int line = m_lines.value(infinitive); line != 0) {
        error(number, TeacherMessages::duplicateLine(infinitive, line));
        return false;
    }
    if (!m_previous.isEmpty() && SpanishOrder::compare(m_previous, infinitive) > 0) {
        // Its place is before the first verb above that sorts after it.
        QString next = m_previous;
        for (auto line = m_lines.cbegin(); line != m_lines.cend(); ++line) {
            if (SpanishOrder::compare(infinitive, line.key()) < 0 && SpanishOrder::compare(line.key(), next) < 0)
                next = line.key();
        }
        error(number, TeacherMessages::outOfOrder(infinitive, next, m_lines.value(next)));
    }
    m_lines.insert(infinitive, number);
    m_previous = infinitive;
    return true;
}

std::optional<VerbSource::LineOptions> VerbSource::lineOptions(const QString &infinitive, const QStringList &options,
                                                               int number)
{
    // A model the line names is obeyed; else the lexicon's line of the
    // verb is; else the dictionary chooses.
    const bool named = !VerbLine::model(options).isEmpty();
    const std::optional<QStringList> known = named || !m_lexicon ? std::nullopt : m_lexicon->options(infinitive);
    const QStringList written = known ? merged(*known, options) : options;
    QString problem;
    const std::optional<VerbLine::Options> parsed = VerbLine::parse(infinitive, written, &problem);
    if (!parsed) {
        error(number, problem);
        return std::nullopt;
    }
    return LineOptions{written, *parsed, named || known};
}

std::optional<Conjugation> VerbSource::conjugateLine(const QString &infinitive, const QString &gloss,
                                                     const LineOptions &line, int number)
{
    const bool dictionary = m_dictionary && m_dictionary->hasDictionary();
    if (dictionary && !m_dictionary->knowsInfinitive(infinitive)) {
        // A misspelt verb: no model mends it, and its forms say nothing.
        std::optional<Conjugation> conjugation = conjugate(infinitive, line.parsed, number);
        if (conjugation)
            warning(number, TeacherMessages::unknownInfinitive(infinitive, nameOf(line.parsed.model)));
        return conjugation;
    }
    if (dictionary && !line.given)
        return choose(infinitive, gloss, line.written, line.parsed, number);
    std::optional<Conjugation> conjugation = conjugate(infinitive, line.parsed, number);
    if (conjugation && dictionary)
        review(infinitive, gloss, line.written, line.parsed, *conjugation, number);
    return conjugation;
}

std::optional<Conjugation> VerbSource::conjugate(const QString &infinitive, const VerbLine::Options &options,
                                                 int number)
{
    QString problem;
    std::optional<Conjugation> conjugation = VerbLine::conjugate(infinitive, options, &problem);
    if (!conjugation)
        error(number, problem);
    return conjugation;
}

std::optional<Conjugation> VerbSource::choose(const QString &infinitive, const QString &gloss,
                                              const QStringList &options, const VerbLine::Options &parsed, int number)
{
    QString problem;
    const QList<ModelFinder::Candidate> candidates =
        ModelFinder(*m_dictionary).candidates(infinitive, parsed, &problem);
    if (candidates.isEmpty()) {
        error(number, problem);
        return std::nullopt;
    }
    const ModelFinder::Candidate &best = candidates.front();
    // Forms that every model gives and the dictionary lacks, such as one
    // given by hand, say nothing of the model.
    QList<DictionaryCheck::Unknown> shared;
    for (const DictionaryCheck::Unknown &unknown : best.review.unknown) {
        const bool everywhere = std::all_of(candidates.begin(), candidates.end(), [&unknown](const auto &c) {
            return std::any_of(c.review.unknown.begin(), c.review.unknown.end(), [&unknown](const auto &u) {
                return u.field == unknown.field && u.form == unknown.form;
            });
        });
        if (everywhere)
            shared << unknown;
    }
    const QString sharedNote =
        shared.isEmpty() ? QString() : QStringLiteral("。") + TeacherMessages::unknownFormsNote(formsOf(shared));
    const bool fits = best.review.faults() == shared.size();
    // What the line gives by itself: the regular pattern, or the model
    // that the verb is built on.
    const auto implied = std::find_if(candidates.begin(), candidates.end(), [](const auto &c) { return c.implied; });
    const Conjugation *unchosen = implied == candidates.end() ? nullptr : &implied->conjugation;
    const DictionaryCheck::Review sharedOnly{shared, {}, 0};

    if (fits && (candidates.size() == 1 || !ModelFinder::tie(best, candidates[1]))) {
        // A second conjugation that the dictionary also accepts, though it
        // knows fewer of its forms, is often the standard one: errar gives
        // erro, accepted mostly in the Americas, where yerro is standard.
        const auto also = std::find_if(candidates.begin() + 1, candidates.end(),
                                       [&shared](const auto &c) { return c.review.faults() == shared.size(); });
        if (also != candidates.end()) {
            warning(number,
                    TeacherMessages::twoConjugations(infinitive, nameOf(best.model),
                                                     sample(best.conjugation, also->conjugation), nameOf(also->model),
                                                     sample(also->conjugation, best.conjugation),
                                                     lineWith(infinitive, gloss, options, also->model))
                        + sharedNote,
                    formLines(sharedOnly));
        } else if (!unchosen || !ModelFinder::sameForms(best.conjugation, *unchosen)) {
            warning(number,
                    TeacherMessages::modelChosen(
                        infinitive, nameOf(best.model),
                        sample(best.conjugation, unchosen ? *unchosen : candidates.back().conjugation),
                        lineWith(infinitive, gloss, options, best.model))
                        + sharedNote,
                    formLines(sharedOnly));
        } else if (!shared.isEmpty()) {
            warning(number, TeacherMessages::unknownForms(infinitive, formsOf(shared)), formLines(sharedOnly));
        }
        return best.conjugation;
    }
    if (fits) {
        QStringList lines;
        for (const ModelFinder::Candidate &c : candidates) {
            if (ModelFinder::tie(best, c))
                lines << lineWith(infinitive, gloss, options, c.model);
        }
        warning(number,
                TeacherMessages::modelsTie(infinitive, nameOf(best.model),
                                           sample(best.conjugation, candidates[1].conjugation), lines)
                    + sharedNote,
                formLines(sharedOnly));
        return best.conjugation;
    }
    QStringList others;
    for (const ModelFinder::Candidate &c : candidates.sliced(1))
        others << TeacherMessages::candidate(nameOf(c.model), c.review.faults());
    warning(number, TeacherMessages::noModelFits(infinitive, nameOf(best.model), formsOf(doubted(best.review)), others),
            formLines(best.review));
    return best.conjugation;
}

void VerbSource::review(const QString &infinitive, const QString &gloss, const QStringList &options,
                        const VerbLine::Options &parsed, const Conjugation &conjugation, int number)
{
    const DictionaryCheck::Review review = m_dictionary->review(infinitive, conjugation);
    if (review.faults() == 0)
        return;
    const QList<ModelFinder::Candidate> candidates = ModelFinder(*m_dictionary).candidates(infinitive, parsed);
    const auto better = std::find_if(candidates.begin(), candidates.end(), [&](const ModelFinder::Candidate &c) {
        return c.review.faults() == 0 && c.model != parsed.model;
    });
    if (better != candidates.end()) {
        warning(number,
                TeacherMessages::betterModel(infinitive, nameOf(parsed.model), formsOf(doubted(review)),
                                             nameOf(better->model), sample(better->conjugation, conjugation),
                                             lineWith(infinitive, gloss, options, better->model)),
                formLines(review));
        return;
    }
    // Forms that the dictionary files under other verbs are no fault where
    // no other model does better: fui, ve and sé are of several verbs.
    if (review.unknown.isEmpty())
        return;
    warning(number, TeacherMessages::unknownForms(infinitive, formsOf(review.unknown)),
            formLines({review.unknown, {}, 0}));
}

void VerbSource::addVerb(const QString &infinitive, const QString &gloss, const QString &model,
                         const Conjugation &conjugation, int level, int number)
{
    const QStringList fields = conjugation.fields();
    VerbRecord record;
    const QString verb = AsciiSpelling::fromSpanish(infinitive);
    // Only the list's gloss goes into the table; the reference is Unicode.
    const QString listGloss = VerbLine::listGloss(gloss);
    bool glossOk = false;
    Cp932::encode(listGloss, &glossOk);
    if (!glossOk) {
        error(number, TeacherMessages::glossNotCp932(listGloss));
        return;
    }
    if (VerbLine::senses(gloss).contains(QString())) {
        error(number, TeacherMessages::emptySense(gloss));
        return;
    }
    // The list's gloss is shown beside the verb only when both fit.
    if (!record.setField(VerbRecord::Infinitive, verb + u' ' + listGloss)
        && !record.setField(VerbRecord::Infinitive, verb)) {
        error(number, TeacherMessages::infinitiveTooLong(infinitive));
        return;
    }
    for (int field = VerbRecord::PastParticiple; field < VerbRecord::FieldCount; ++field) {
        if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
            continue;
        const QString form = AsciiSpelling::fromSpanish(fields[field]);
        if (!record.setField(field, form)) {
            error(number, TeacherMessages::formTooLong(fields[field], field));
            return;
        }
    }
    m_verbs.push_back({infinitive, gloss, model, record, level, m_warnings});
}
