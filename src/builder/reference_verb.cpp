#include "reference_verb.h"

#include "ascii_spelling.h"
#include "conjugator.h"
#include "spanish_accents.h"

#include <optional>

namespace {

// A form of the table, read into Spanish letters and compared with the
// regular one; regular is null when the verb has no regular pattern to
// compare with (an infinitive in no -ar, -er, -ir).
ReferenceVerb::Form readForm(const FixedText20 &field, const QString *regular)
{
    ReferenceVerb::Form form;
    form.typed = field.trimmedText();
    form.spanish = AsciiSpelling::toSpanish(form.typed);
    if (form.typed.isEmpty())
        return form; // Kind::Unused
    if (!regular || form.spanish == *regular) {
        form.kind = ReferenceVerb::Kind::Regular;
        return form;
    }
    form.kind = ReferenceVerb::Kind::Irregular;

    // The letters between what the two forms share at their start and at
    // their end: tengo against teno is "g", cuenta against conta "ue".
    const QString &actual = form.spanish;
    qsizetype start = 0;
    while (start < actual.size() && start < regular->size() && actual[start] == (*regular)[start])
        ++start;
    qsizetype end = actual.size();
    qsizetype regularEnd = regular->size();
    while (end > start && regularEnd > start && actual[end - 1] == (*regular)[regularEnd - 1]) {
        --end;
        --regularEnd;
    }
    // A vowel put into the stem (pensa → piensa) shows with the vowel it
    // split, as the diphthong learners know: "ie", "ue".
    if (regularEnd == start && end > start) {
        using SpanishAccents::isVowel;
        if (start > 0 && isVowel(actual[start - 1]) && isVowel(actual[start]))
            --start;
        else if (end < actual.size() && isVowel(actual[end]) && isVowel(actual[end - 1]))
            ++end;
    }
    // A form that only drops letters (pon against pone) marks the letter
    // before the gap.
    if (end == start && start > 0)
        --start;
    form.changeStart = start;
    form.changeEnd = end;
    return form;
}

} // namespace

ReferenceVerb::ReferenceVerb(const VerbRecord &record)
{
    const QString field = record.infinitive().trimmedText();
    const qsizetype space = field.indexOf(u' ');
    m_infinitive = AsciiSpelling::toSpanish(field.left(space));
    m_gloss = space < 0 ? QString() : field.mid(space + 1).trimmed();

    // The conjugator's regular pattern, pronouns included for a
    // pronominal verb.
    const std::optional<Conjugation> regular = Conjugator::regular(m_infinitive);
    m_pastParticiple = readForm(record.pastParticiple(), regular ? &regular->pastParticiple : nullptr);
    m_presentParticiple = readForm(record.presentParticiple(), regular ? &regular->presentParticiple : nullptr);
    for (int t = 0; t < Grammar::TenseCount; ++t) {
        for (int p = 0; p < Grammar::PersonCount; ++p)
            m_forms[t][p] = readForm(record.form(t, p), regular ? &regular->forms[t][p] : nullptr);
    }
}

bool ReferenceVerb::isPronominal() const
{
    return Conjugator::isPronominal(m_infinitive);
}

int ReferenceVerb::irregularCount() const
{
    int count = int(m_pastParticiple.kind == Kind::Irregular) + int(m_presentParticiple.kind == Kind::Irregular);
    for (const auto &tense : m_forms) {
        for (const Form &form : tense)
            count += int(form.kind == Kind::Irregular);
    }
    return count;
}
