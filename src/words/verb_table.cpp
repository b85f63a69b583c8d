#include "verb_table.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
constexpr int BufferRecords = 64;
// As many links as a path may go through before the system gives up on it.
constexpr int MaxLinks = 40;
} // namespace

VerbTable::VerbTable(const QString &path)
    : m_path(path)
{
}

VerbTable::~VerbTable() = default;

qint64 VerbTable::countedRecords(qint64 length)
{
    const qint64 whole = length / VerbRecord::Size;
    const qint64 rest = length % VerbRecord::Size;
    if (2 * rest > VerbRecord::Size || (2 * rest == VerbRecord::Size && whole % 2 == 1))
        return whole + 1;
    return whole;
}

qint16 VerbTable::countRecords(qint64 length)
{
    return static_cast<qint16>(std::min<qint64>(countedRecords(length), MaxRecords));
}

bool VerbTable::fail(ErrorKind kind, const QString &systemText)
{
    m_error.kind = kind;
    m_error.systemText = systemText;
    return false;
}

bool VerbTable::open()
{
    m_error = {.fileName = m_path};
    m_created = false;
    QFileInfo info(m_path);
    if (!info.exists()) {
        if (info.isSymLink())
            return failBrokenLink(info);
        QFile created(m_path);
        // NewOnly: never truncate a table that appeared in the meantime.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(m_path))
            return fail(ErrorKind::CannotCreate, created.errorString());
        m_created = created.isOpen();
        created.close();
        info.refresh();
    }
    // Anything but a regular file (a folder, a pipe, a device) could block or
    // give no sensible length; refuse it before opening.
    if (info.isDir())
        return fail(ErrorKind::IsFolder);
    if (!info.isFile())
        return fail(ErrorKind::NotAFile);

    auto file = std::make_unique<QFile>(m_path);
    if (!file->open(QIODevice::ReadOnly))
        return fail(info.isReadable() ? ErrorKind::ReadError : ErrorKind::NoPermission, file->errorString());
    return open(std::move(file));
}

// A link that leads nowhere: to a missing file, or round in a loop. Names
// the missing file, or every link of the loop.
bool VerbTable::failBrokenLink(const QFileInfo &link)
{
    QStringList chain{m_path};
    QStringList visited{link.absoluteFilePath()};
    QFileInfo hop = link;
    while (hop.isSymLink()) {
        const QString target = hop.symLinkTarget();
        chain << target;
        if (visited.contains(target) || visited.size() > MaxLinks) {
            m_error.linkChain = chain;
            return fail(ErrorKind::LinkLoop);
        }
        visited << target;
        hop = QFileInfo(target);
    }
    m_error.linkTarget = hop.absoluteFilePath();
    return fail(ErrorKind::NotFound);
}

bool VerbTable::open(std::unique_ptr<QIODevice> device)
{
    m_error = {.fileName = m_path};
    m_fileLength = device->size();
    m_recordCount = countRecords(m_fileLength);
    if (m_dataFile)
        m_retiredFiles.push_back(std::move(m_dataFile));
    m_dataFile = std::move(device);
    dropBuffer();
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
        return fail(ErrorKind::ReadError, m_dataFile->errorString());
    qint64 got = 0;
    while (got < available) {
        const qint64 r = m_dataFile->read(m_buffer.data() + got, available - got);
        if (r < 0)
            return fail(ErrorKind::ReadError, m_dataFile->errorString());
        if (r == 0)
            return fail(ErrorKind::Shrank);
        got += r;
    }
    std::memset(m_buffer.data() + got, ' ', wanted - got);
    m_bufferFirst = n;
    m_bufferRecords = records;
    return true;
}

bool VerbTable::read(int n)
{
    return readRecord(n, true);
}

bool VerbTable::readInOrder(int n)
{
    return readRecord(n, false);
}

bool VerbTable::readRecord(int n, bool checkLength)
{
    m_error = {.fileName = m_path, .record = n};
    if (!m_dataFile || !m_dataFile->isOpen())
        return fail(ErrorKind::NotOpen);
    if (n < 1 || n > m_recordCount)
        return fail(ErrorKind::NoSuchRecord);
    const bool held = n >= m_bufferFirst && n < m_bufferFirst + m_bufferRecords;
    // A table cut short since it was counted is told at the next read of any
    // record: one read ahead before the cut would hide it. Asking the file
    // its length costs more than taking a record from memory, so a list
    // being filled asks only when it fetches.
    if ((checkLength || !held) && m_dataFile->size() < m_fileLength) {
        dropBuffer();
        return fail(ErrorKind::Shrank);
    }
    if (!held && !fillBuffer(n)) {
        dropBuffer();
        return false;
    }
    m_record = VerbRecord::fromBytes(
        QByteArrayView(m_buffer).sliced(qint64(n - m_bufferFirst) * VerbRecord::Size, VerbRecord::Size));
    return true;
}

void VerbTable::close()
{
    if (m_dataFile)
        m_dataFile->close();
    dropBuffer();
}

void VerbTable::dropBuffer()
{
    m_bufferFirst = 0;
    m_bufferRecords = 0;
}
