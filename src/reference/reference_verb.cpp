#include "reference_verb.h"

#include "conjugation/ascii_spelling.h"
#include "conjugation/conjugator.h"
#include "conjugation/plain_endings.h"
#include "conjugation/spanish_accents.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Where two forms differ: the letters between what they share at their
// start and at their end, [start, end) of a and [start, otherEnd) of b.
struct Difference
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype otherEnd = 0;
};

Difference difference(const QString &a, const QString &b)
{
    Difference d;
    while (d.start < a.size() && d.start < b.size() && a[d.start] == b[d.start])
        ++d.start;
    d.end = a.size();
    d.otherEnd = b.size();
    while (d.end > d.start && d.otherEnd > d.start && a[d.end - 1] == b[d.otherEnd - 1]) {
        --d.end;
        --d.otherEnd;
    }
    return d;
}

// The spelling rule that turns the plain letters into the written ones,
// in one line; empty for a change that is no spelling rule (abrido →
// abierto).
QString spellingRule(const QString &plain, const QString &written)
{
    struct Rule
    {
        const char16_t *plain;
        const char16_t *written;
        const char16_t *rule;
    };
    static const Rule Rules[] = {
        {u"c", u"qu", u"c → qu（e の前で「ク」の音を保つ）"},     {u"", u"u", u"g → gu（e の前で「グ」の音を保つ）"},
        {u"u", u"ü", u"gu → gü（e の前で u を読ませる）"},        {u"z", u"c", u"z → c（e の前では c と書く）"},
        {u"c", u"z", u"c → z（a・o の前で「ス」の音を保つ）"},    {u"g", u"j", u"g → j（a・o の前で「ホ」の音を保つ）"},
        {u"u", u"", u"gu → g（a・o の前では u を書かない）"},     {u"qu", u"c", u"qu → c（a・o の前では c と書く）"},
        {u"i", u"y", u"i → y（母音にはさまれた i は y と書く）"}, {u"i", u"", u"i を書かない（ñ・ll のあとの ie・io）"},
        {u"i", u"í", u"i → í（前の母音と分けて読む）"},
    };
    for (const Rule &rule : Rules) {
        if (plain == QStringView(rule.plain) && written == QStringView(rule.written))
            return QString::fromUtf16(rule.rule);
    }
    return {};
}

// Whether a form is built on the future's stem; a participle has no tense.
bool isFutureStem(std::optional<Grammar::Tense> tense)
{
    return tense == Grammar::Tense::Future || tense == Grammar::Tense::Conditional;
}

// How much two forms differ: the letters changed on both sides.
qsizetype size(const Difference &d)
{
    return (d.end - d.start) + (d.otherEnd - d.start);
}

// Marks an irregular form's letters against the regular form, or against
// the plain one where that shows less or as much: conozco differs from
// conozo by its c but from conoco by the z that was put in, which is what
// a teacher marks.
void markIrregular(ReferenceVerb::Form &form, const QString &regular, const QString &plain, const QString &infinitive,
                   std::optional<Grammar::Tense> tense)
{
    const QString &actual = form.spanish;
    const Difference fromRegular = difference(actual, regular);
    const Difference fromPlain = difference(actual, plain);
    const bool againstPlain = size(fromPlain) <= size(fromRegular);
    const Difference d = againstPlain ? fromPlain : fromRegular;
    const QString &other = againstPlain ? plain : regular;
    qsizetype start = d.start;
    qsizetype end = d.end;
    const qsizetype dropped = d.otherEnd - d.start;
    if (dropped > end - start || (dropped > 0 && isFutureStem(tense))) {
        // Letters dropped (haré for haceré, ten for tiene): the whole stem
        // that is left is irregular, from the word's start to the regular
        // ending, or the whole word where that ending went too.
        const qsizetype wordStart = start > 0 ? actual.lastIndexOf(u' ', start - 1) + 1 : 0;
        const QString word = other.mid(other.lastIndexOf(u' ') + 1);
        const QString base = Conjugator::baseVerb(infinitive);
        qsizetype shared = 0;
        while (shared < word.size() && shared < base.size() && word[shared] == base[shared])
            ++shared;
        const QString ending = word.mid(shared);
        start = wordStart;
        end = std::max(end, actual.endsWith(ending) ? actual.size() - ending.size() : actual.size());
    } else if (dropped == 0 && end - start == 1) {
        // A vowel put into the stem (pensa → piensa, juga → juega) shows
        // with the vowel it split, as the diphthong learners know: "ie",
        // "ue"; the u of qu and gu is a letter of its own (quiero).
        const QChar added = actual[start];
        if ((added == u'i' || added == u'u') && end < actual.size() && actual[end] == u'e')
            ++end;
        else if (added == u'e' && start > 0 && actual[start - 1] == u'u'
                 && !(start > 1 && (actual[start - 2] == u'q' || actual[start - 2] == u'g')))
            --start;
    }
    form.changeStart = start;
    form.changeEnd = end;

    // The regular form's spelling change, where the irregular one keeps it
    // after the change (juegue: the u of jugue; empiece: the c of
    // empece).
    if (againstPlain)
        return;
    const Difference spelling = difference(regular, plain);
    const QString written = regular.mid(spelling.start, spelling.end - spelling.start);
    const QString rule = spellingRule(plain.mid(spelling.start, spelling.otherEnd - spelling.start), written);
    const QString tail = regular.mid(spelling.start);
    if (rule.isEmpty() || written.isEmpty() || !actual.endsWith(tail))
        return;
    const qsizetype at = actual.size() - tail.size();
    if (at < end)
        return;
    form.spellingStart = at;
    form.spellingEnd = at + written.size();
    form.rule = rule;
}

// A form of the table, read into Spanish letters and compared with the
// regular one and with the plain one before spelling changes; both are
// null when the verb has no regular pattern (an infinitive in no -ar, -er,
// -ir).
ReferenceVerb::Form readForm(const FixedText20 &field, const QString *regular, const QString *plain,
                             const QString &infinitive, std::optional<Grammar::Tense> tense)
{
    using Kind = ReferenceVerb::Kind;
    ReferenceVerb::Form form;
    form.typed = field.trimmedText();
    form.spanish = AsciiSpelling::toSpanish(form.typed);
    if (form.typed.isEmpty())
        return form; // Kind::Unused
    form.kind = Kind::Regular;
    if (!regular)
        return form;
    if (form.spanish != *regular) {
        form.kind = Kind::Irregular;
        markIrregular(form, *regular, *plain, infinitive, tense);
        return form;
    }
    if (form.spanish == *plain)
        return form;

    Difference d = difference(form.spanish, *plain);
    // An accent that only moved with the change is no part of it: leyó
    // from leio changes the y alone.
    while (d.end > d.start + 1 && d.otherEnd > d.start + 1
           && SpanishAccents::withoutAccents(form.spanish.mid(d.end - 1, 1))
               == SpanishAccents::withoutAccents(plain->mid(d.otherEnd - 1, 1))) {
        --d.end;
        --d.otherEnd;
    }
    const QString written = form.spanish.mid(d.start, d.end - d.start);
    const QString before = plain->mid(d.start, d.otherEnd - d.start);
    form.rule = spellingRule(before, written);
    // A y that no i of the ending became (construyo, arguyo) is a sound
    // of its own: the -uir verbs' irregularity; so is any change that no
    // spelling rule makes (abierto, escrito, roto).
    if ((written.contains(u'y') && !before.contains(u'i')) || form.rule.isEmpty()) {
        form.kind = Kind::Irregular;
        form.rule.clear();
        markIrregular(form, *plain, *plain, infinitive, tense);
        return form;
    }
    form.kind = Kind::Spelling;
    form.changeStart = d.start;
    form.changeEnd = d.end;
    // A dropped letter shows on the letter before the gap (gruñó).
    if (form.changeEnd == form.changeStart && form.changeStart > 0)
        --form.changeStart;
    return form;
}

} // namespace

ReferenceVerb::ReferenceVerb(const VerbRecord &record)
{
    m_infinitive = AsciiSpelling::toSpanish(record.verb());
    m_gloss = record.infinitive().trimmedText().section(u' ', 1).trimmed();

    // The conjugator's regular pattern and the plain endings, pronouns
    // included for a pronominal verb.
    const std::optional<Conjugation> regular = Conjugator::regular(m_infinitive);
    const std::optional<Conjugation> plain = PlainEndings::conjugate(m_infinitive);
    const auto readParticiple = [&](const FixedText20 &text, const QString Conjugation::*participle) {
        if (!regular || !plain)
            return readForm(text, nullptr, nullptr, m_infinitive, std::nullopt);
        return readForm(text, &(*regular.*participle), &(*plain.*participle), m_infinitive, std::nullopt);
    };
    m_pastParticiple = readParticiple(record.pastParticiple(), &Conjugation::pastParticiple);
    m_presentParticiple = readParticiple(record.presentParticiple(), &Conjugation::presentParticiple);
    for (const Grammar::Tense t : Grammar::Tenses) {
        for (const Grammar::Person p : Grammar::Persons) {
            if (!regular || !plain)
                m_forms[t][p] = readForm(record.form(t, p), nullptr, nullptr, m_infinitive, t);
            else
                m_forms[t][p] =
                    readForm(record.form(t, p), &regular->forms[t][p], &plain->forms[t][p], m_infinitive, t);
        }
    }

    // The -se past subjunctive, from the -ra one: tuviera → tuviese,
    // tuviéramos → tuviésemos.
    for (const Grammar::Person p : Grammar::Persons) {
        Form form = m_forms[Grammar::Tense::PastSubjunctive][p];
        const qsizetype ra = form.spanish.lastIndexOf(u"ra"_s);
        const qsizetype typedRa = form.typed.lastIndexOf(u"ra"_s);
        if (ra > 0 && form.spanish.size() - ra <= 5 && typedRa > 0) {
            form.spanish.replace(ra, 2, u"se"_s);
            form.typed.replace(typedRa, 2, u"se"_s);
            m_seSubjunctive[p] = form;
        }
    }

    // The affirmative vosotros of a pronominal verb drops its d before os
    // (levantaos); idos keeps it, which the regular pattern cannot tell.
    Form &vosotros = m_forms[Grammar::Tense::Imperative][Grammar::Person::SecondPlural];
    if (isPronominal() && vosotros.spanish.endsWith(u"dos"_s)) {
        vosotros.kind = Kind::Irregular;
        vosotros.changeStart = vosotros.spanish.size() - 3;
        vosotros.changeEnd = vosotros.changeStart + 1;
        vosotros.rule.clear();
    }
}

bool ReferenceVerb::isPronominal() const
{
    return Conjugator::isPronominal(m_infinitive);
}

int ReferenceVerb::count(Kind kind) const
{
    int n = int(m_pastParticiple.kind == kind) + int(m_presentParticiple.kind == kind);
    for (const auto &tense : m_forms) {
        for (const Form &form : tense)
            n += int(form.kind == kind);
    }
    return n;
}
