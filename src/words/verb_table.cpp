#include "verb_table.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
constexpr int BufferRecords = 64;
} // namespace

VerbTable::VerbTable() = default;
VerbTable::~VerbTable() = default;

qint16 VerbTable::countRecords(qint64 length)
{
    const qint64 whole = length / VerbRecord::Size;
    const qint64 rest = length % VerbRecord::Size;
    qint64 count = whole;
    if (2 * rest > VerbRecord::Size || (2 * rest == VerbRecord::Size && whole % 2 == 1))
        ++count;
    return static_cast<qint16>(std::min<qint64>(count, MaxRecords));
}

bool VerbTable::fail(const QString &reason)
{
    m_error = QStringLiteral("%1: %2").arg(QString::fromLatin1(FileName), reason);
    return false;
}

bool VerbTable::open()
{
    m_recordLength = VerbRecord::Size;
    m_error.clear();
    m_warnings.clear();
    m_recordsLeftOut.clear();

    const QString name = QString::fromLatin1(FileName);
    QFileInfo info(name);
    if (!info.exists()) {
        if (info.isSymLink())
            return fail(QStringLiteral("リンク先 %1 がありません").arg(info.symLinkTarget()));
        QFile created(name);
        // NewOnly: never truncate a table that appeared in the meantime.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(name))
            return fail(QStringLiteral("空の動詞表を作れません: %1").arg(created.errorString()));
        created.close();
        info.refresh();
    }
    // Anything but a regular file (a folder, a pipe, a device) could block or
    // give no sensible length; refuse it before opening.
    if (info.isDir())
        return fail(QStringLiteral("フォルダーで、動詞表ではありません"));
    if (!info.isFile())
        return fail(QStringLiteral("普通のファイルではありません"));

    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::ReadOnly))
        return fail(file->errorString());

    m_fileLength = file->size();
    m_recordCount = countRecords(m_fileLength);
    const qint64 wholeRecords = m_fileLength / VerbRecord::Size;
    if (m_fileLength % VerbRecord::Size != 0) {
        m_warnings << QStringLiteral("%1: ファイルの終わりに %2 バイトの半端なレコードがあります。%3")
                          .arg(name)
                          .arg(m_fileLength % VerbRecord::Size)
                          .arg(m_recordCount > wholeRecords ? QStringLiteral("足りない部分は空白として読みます")
                                                            : QStringLiteral("この部分は使いません"));
    }
    if (wholeRecords > MaxRecords) {
        m_recordsLeftOut = QStringLiteral("%1: %3 件のレコードのうち、最初の %2 件だけを使います").arg(name).arg(MaxRecords).arg(wholeRecords);
        m_warnings << m_recordsLeftOut;
    }

    if (m_dataFile)
        m_retiredFiles.push_back(std::move(m_dataFile));
    m_dataFile = std::move(file);
    m_bufferFirst = 0;
    m_bufferRecords = 0;
    return true;
}

bool VerbTable::fillBuffer(int n)
{
    const qint64 offset = qint64(n - 1) * VerbRecord::Size;
    const int records = std::min(BufferRecords, m_recordCount - n + 1);
    const qint64 wanted = qint64(records) * VerbRecord::Size;
    // A part-record that the count includes is read as far as the file goes.
    const qint64 available = std::min(wanted, m_fileLength - offset);
    m_buffer.resize(wanted);
    if (!m_dataFile->seek(offset))
        return fail(m_dataFile->errorString());
    qint64 got = 0;
    while (got < available) {
        const qint64 r = m_dataFile->read(m_buffer.data() + got, available - got);
        if (r < 0)
            return fail(m_dataFile->errorString());
        if (r == 0)
            return fail(QStringLiteral("使用中にファイルが短くなりました"));
        got += r;
    }
    std::memset(m_buffer.data() + got, ' ', wanted - got);
    m_bufferFirst = n;
    m_bufferRecords = records;
    return true;
}

bool VerbTable::read(int n)
{
    m_error.clear();
    if (!m_dataFile || !m_dataFile->isOpen())
        return fail(QStringLiteral("動詞表が開かれていません"));
    if (n < 1 || n > m_recordCount)
        return fail(QStringLiteral("レコード %1 はありません").arg(n));
    if (n < m_bufferFirst || n >= m_bufferFirst + m_bufferRecords) {
        if (!fillBuffer(n)) {
            m_bufferFirst = 0;
            m_bufferRecords = 0;
            return false;
        }
    }
    m_record = VerbRecord::fromBytes(QByteArrayView(m_buffer).sliced(qint64(n - m_bufferFirst) * VerbRecord::Size, VerbRecord::Size));
    return true;
}

void VerbTable::close()
{
    if (m_dataFile)
        m_dataFile->close();
    m_bufferFirst = 0;
    m_bufferRecords = 0;
}
