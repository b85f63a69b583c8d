#include "verb_table.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
constexpr int BufferRecords = 64;

QString tr(const char *text)
{
    return QCoreApplication::translate("VerbTable", text);
}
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

    const QString name = QString::fromLatin1(FileName);
    QFileInfo info(name);
    if (!info.exists()) {
        if (info.isSymLink())
            return fail(tr("the link points to nothing (%1)").arg(info.symLinkTarget()));
        QFile created(name);
        // NewOnly: never truncate a table that appeared in the meantime.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(name))
            return fail(tr("cannot create an empty table: %1").arg(created.errorString()));
        created.close();
        info.refresh();
    }
    // Anything but a regular file (a folder, a pipe, a device) could block or
    // give no sensible length; refuse it before opening.
    if (info.isDir())
        return fail(tr("is a folder, not a verb table"));
    if (!info.isFile())
        return fail(tr("is not a regular file"));

    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::ReadOnly))
        return fail(file->errorString());

    m_fileLength = file->size();
    m_recordCount = countRecords(m_fileLength);
    const qint64 wholeRecords = m_fileLength / VerbRecord::Size;
    if (m_fileLength % VerbRecord::Size != 0) {
        m_warnings << tr("%1: the file ends with a part of a record (%2 bytes); %3")
                          .arg(name)
                          .arg(m_fileLength % VerbRecord::Size)
                          .arg(m_recordCount > wholeRecords ? tr("its missing bytes read as spaces")
                                                            : tr("it is left out"));
    }
    if (wholeRecords > MaxRecords)
        m_warnings << tr("%1: only the first %2 of its %3 records are used").arg(name).arg(MaxRecords).arg(wholeRecords);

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
            return fail(tr("the file became shorter while in use"));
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
        return fail(tr("the table is not open"));
    if (n < 1 || n > m_recordCount)
        return fail(tr("there is no record %1").arg(n));
    if (n < m_bufferFirst || n >= m_bufferFirst + m_bufferRecords) {
        if (!fillBuffer(n)) {
            m_bufferFirst = 0;
            m_bufferRecords = 0;
            return false;
        }
    }
    std::memcpy(m_record.data(), m_buffer.constData() + qint64(n - m_bufferFirst) * VerbRecord::Size, VerbRecord::Size);
    return true;
}

void VerbTable::close()
{
    if (m_dataFile)
        m_dataFile->close();
    m_bufferFirst = 0;
    m_bufferRecords = 0;
}
