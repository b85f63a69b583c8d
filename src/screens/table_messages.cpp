/*
 * Turns the verb table's state into the Japanese sentences that the learner and standard error
 * see. error maps each error kind to a sentence naming the file, and endWithError hands that
 * sentence, with the system's own text, to the context, which ends the program. notes and
 * noRecords describe a table that opened: a part-record at its end, records past the limit, or no
 * records at all. noRecords tells the last case apart by whether the file was just created or is
 * empty.
 */
#include "table_messages.h"

#include <QFileInfo>

using Kind = VerbTable::ErrorKind;

QString TableMessages::error(const VerbTable::Error &e)
{
    const QString &file = e.fileName;
    switch (e.kind) {
    case Kind::NotFound: return QStringLiteral("動詞表 %1 のリンク先 %2 が見つかりません。").arg(file, e.linkTarget);
    case Kind::LinkLoop:
        // With a link target, the loop lies in a folder on the way to that target; without one,
        // the table's own chain of links loops. Either way, the chain is shown joined by arrows.
        if (!e.linkTarget.isEmpty())
            return QStringLiteral("動詞表 %1 のリンク先 %2 "
                                  "は、途中のフォルダーでシンボリックリンクが循環していて開けません（%3）。")
                .arg(file, e.linkTarget, e.linkChain.join(QStringLiteral(" → ")));
        return QStringLiteral("動詞表 %1 はシンボリックリンクが循環しています（%2）。")
            .arg(file, e.linkChain.join(QStringLiteral(" → ")));
    case Kind::CannotCreate: return QStringLiteral("動詞表 %1 がなく、空の動詞表も作れません。").arg(file);
    case Kind::NoPermission: return QStringLiteral("動詞表 %1 を読む許可がありません。").arg(file);
    case Kind::IsFolder: return QStringLiteral("%1 はフォルダーで、動詞表ではありません。").arg(file);
    case Kind::NotAFile: return QStringLiteral("%1 は普通のファイルではありません。動詞表として読めません。").arg(file);
    case Kind::ReadError: return QStringLiteral("動詞表 %1 を読めません。").arg(file);
    case Kind::Shrank: return QStringLiteral("動詞表 %1 が使用中に短くなりました。").arg(file);
    // The record number goes in a second arg call because it is an integer, not a string.
    case Kind::NoSuchRecord: return QStringLiteral("動詞表 %1 にレコード %2 がありません。").arg(file).arg(e.record);
    case Kind::NotOpen: return QStringLiteral("動詞表 %1 が開かれていません。").arg(file);
    // For None, and for any kind the switch does not name, the result is an empty string.
    case Kind::None: break;
    }
    return {};
}

void TableMessages::endWithError(const ui::Context &context, const VerbTable &table)
{
    context.endWithError(error(table.error()), table.error().systemText);
}

QStringList TableMessages::notes(const VerbTable &table)
{
    QStringList notes;
    // partRecordCounts chooses how the sentence ends: either the missing part of the short record
    // is read as blanks, or that part is not used.
    if (table.partRecordBytes() != 0) {
        notes << QStringLiteral("動詞表 %1 の終わりに %2 バイトの半端なレコードがあります。%3")
                     .arg(table.path())
                     .arg(table.partRecordBytes())
                     .arg(table.partRecordCounts() ? QStringLiteral("足りない部分は空白として読みます。")
                                                   : QStringLiteral("この部分は使いません。"));
    }
    if (table.recordsLeftOut())
        notes << recordsLeftOut(table);
    return notes;
}

QString TableMessages::recordsLeftOut(const VerbTable &table)
{
    return QStringLiteral("動詞表 %1 の %2 件のレコードのうち、最初の %3 件だけを使います。")
        .arg(table.path())
        .arg(table.countedRecords())
        .arg(VerbTable::MaxRecords);
}

QString TableMessages::noRecords(const VerbTable &table)
{
    const QFileInfo file(table.path());
    // A table that was just created was not found in the start folder, so the message names that
    // folder as the only place searched.
    if (table.created())
        return QStringLiteral("動詞表 %1 がないため、空のファイルを作りました。動詞表は、起動したフォルダー %2 "
                              "だけで探します。動詞表のあるフォルダーで起動してください。")
            .arg(file.fileName(), file.absolutePath());
    // Otherwise the file already existed. A zero-byte file and one whose bytes make up no record
    // get different sentences, the latter giving the size.
    if (file.size() == 0)
        return QStringLiteral("動詞表 %1 は空です（0 バイト）。").arg(file.absoluteFilePath());
    return QStringLiteral("動詞表 %1 には、レコードが 1 つもありません（%2 バイト）。")
        .arg(file.absoluteFilePath())
        .arg(file.size());
}
