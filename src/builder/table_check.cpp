#include "table_check.h"

#include "words/grammar.h"
#include "words/verb_record.h"
#include "words/verb_table.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Which of a record's forms are empty, [tense][person].
using EmptyForms = std::array<std::array<bool, Grammar::PersonCount>, Grammar::TenseCount>;

EmptyForms emptyForms(const VerbRecord &record)
{
    EmptyForms empty;
    for (int t = 0; t < Grammar::TenseCount; ++t) {
        for (int p = 0; p < Grammar::PersonCount; ++p)
            empty[t][p] = record.form(t, p).trimmedText().isEmpty();
    }
    return empty;
}

bool allEmpty(const EmptyForms &empty)
{
    return std::all_of(empty.begin(), empty.end(), [](const auto &tense) {
        return std::all_of(tense.begin(), tense.end(), [](bool e) { return e; });
    });
}

// Whether a form may be empty on purpose. The imperative has no first
// person; a verb may lack whole tenses (soler has no future) or whole
// persons (acontecer has only the third; the imperative, which never has
// a first person, does not count). A single form missing anywhere else is
// a fault.
bool mayBeEmpty(const EmptyForms &empty, int tense, int person)
{
    const auto &forms = empty[tense];
    const bool noForm = tense == Grammar::Imperative && person == Grammar::FirstSingular;
    const bool tenseNotInUse =
        std::all_of(forms.begin() + (tense == Grammar::Imperative ? 1 : 0), forms.end(), [](bool e) { return e; });
    const bool personNotInUse =
        std::all_of(empty.begin(), empty.begin() + Grammar::Imperative, [person](const auto &t) { return t[person]; });
    return noForm || tenseNotInUse || personNotInUse;
}

} // namespace

QString TableCheck::fieldName(int field)
{
    switch (field) {
    case VerbRecord::Infinitive: return QStringLiteral("不定詞");
    case VerbRecord::PastParticiple: return QStringLiteral("過去分詞");
    case VerbRecord::PresentParticiple: return QStringLiteral("現在分詞");
    case VerbRecord::Reserved1:
    case VerbRecord::Reserved2: return QStringLiteral("予備");
    }
    const int form = field - VerbRecord::FirstForm;
    return Grammar::tenseCaption(Grammar::Tense(form / Grammar::PersonCount)) + u' '
        + Grammar::personName(Grammar::Person(form % Grammar::PersonCount));
}

QStringList TableCheck::problems(QByteArrayView table)
{
    QStringList problems;
    if (table.isEmpty())
        return {QStringLiteral("表が空です")};
    const qsizetype records = table.size() / VerbRecord::Size;
    if (table.size() % VerbRecord::Size != 0) {
        problems << QStringLiteral(
                        "大きさ %1 バイトが %2 バイトのレコードの整数倍ではありません（%3 レコードと %4 バイト）")
                        .arg(table.size())
                        .arg(VerbRecord::Size)
                        .arg(records)
                        .arg(table.size() % VerbRecord::Size);
    }
    if (records > VerbTable::MaxRecords)
        problems << QStringLiteral("%1 レコードあります。一覧に出せるのは %2 までです")
                        .arg(records)
                        .arg(VerbTable::MaxRecords);

    QHash<QString, qsizetype> seen; // infinitive → record
    for (qsizetype n = 1; n <= records; ++n) {
        const VerbRecord record = VerbRecord::fromBytes(table.sliced((n - 1) * VerbRecord::Size, VerbRecord::Size));
        const EmptyForms empty = emptyForms(record);
        if (allEmpty(empty))
            problems << QStringLiteral("レコード %1: 使う形が 1 つもありません").arg(n);
        const auto emptyOnPurpose = [&empty](int field) {
            const int form = field - VerbRecord::FirstForm;
            return form >= 0 && mayBeEmpty(empty, form / Grammar::PersonCount, form % Grammar::PersonCount);
        };
        for (int field = 0; field < VerbRecord::FieldCount; ++field) {
            if (field == VerbRecord::Reserved1 || field == VerbRecord::Reserved2)
                continue;
            const QByteArrayView bytes = record.fieldBytes(field);
            const QString where = QStringLiteral("レコード %1、%2").arg(n).arg(fieldName(field));
            const QString text = record.field(field).trimmedText();
            if (bytes.contains('\0')) {
                problems << QStringLiteral("%1: 空白でなく NUL バイトで埋めてあります").arg(where);
            } else if (record.fieldHasEncodingError(field)) {
                problems << QStringLiteral("%1: Shift_JIS（コードページ 932）として正しくありません").arg(where);
            } else if (field != VerbRecord::Infinitive && !isPrintableAscii(bytes)) {
                problems << QStringLiteral("%1: 「%2」が ASCII 文字だけではありません").arg(where, text);
            } else if (bytes.startsWith(' ') && !text.isEmpty()) {
                problems << QStringLiteral("%1: 「%2」が空白で始まっています").arg(where, text);
            } else if (text.isEmpty() && !emptyOnPurpose(field)) {
                problems << QStringLiteral("%1: 空です").arg(where);
            }
        }

        const QString infinitive = record.infinitive().trimmedText().section(u' ', 0, 0);
        if (infinitive.isEmpty())
            continue;
        if (const qsizetype first = seen.value(infinitive); first != 0)
            problems << QStringLiteral("レコード %1: 不定詞「%2」はもうレコード %3 にあります")
                            .arg(n)
                            .arg(infinitive)
                            .arg(first);
        else
            seen.insert(infinitive, n);
    }
    return problems;
}
