#include "verb_table.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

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

bool VerbTable::setError(ErrorKind kind, const QString &systemText)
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
            return setBrokenLinkError(info);
        QFile created(m_path);
        // NewOnly: never truncate a table that appeared in the meantime.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !QFileInfo::exists(m_path))
            return setError(ErrorKind::CannotCreate, created.errorString());
        m_created = created.isOpen();
        created.close();
        info.refresh();
    }
    // Anything but a regular file (a folder, a pipe, a device) could block or
    // give no sensible length; refuse it before opening.
    if (info.isDir())
        return setError(ErrorKind::IsFolder);
    if (!info.isFile())
        return setError(ErrorKind::NotAFile);

    auto file = std::make_unique<QFile>(m_path);
    // Unbuffered: every read asks the file, never bytes Qt read ahead of
    // an earlier one.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return setError(info.isReadable() ? ErrorKind::ReadError : ErrorKind::NoPermission, file->errorString());
    return open(std::move(file));
}

// A link that leads nowhere: to a missing file, or round in a loop, at one
// of its own steps or at a folder on the way to its target. Names the
// missing file, or every link of the loop.
bool VerbTable::setBrokenLinkError(const QFileInfo &link)
{
    QStringList chain{m_path};
    if (followLinks(link, chain)) {
        m_error.linkChain = chain;
        return setError(ErrorKind::LinkLoop);
    }
    const QString target = chain.size() > 1 ? chain.last() : link.absoluteFilePath();
    m_error.linkTarget = target;
    // The target is no link, yet the system cannot reach it: a folder on its
    // way leads round in a loop.
    std::error_code reached;
    const bool there = std::filesystem::exists(std::filesystem::path(target.toStdU16String()), reached);
    if (there || reached != std::errc::too_many_symbolic_link_levels)
        return setError(ErrorKind::NotFound);
    m_error.linkChain = chain;
    for (const QString &folder : foldersOf(target)) {
        QStringList loop{folder};
        if (followLinks(QFileInfo(folder), loop)) {
            m_error.linkChain = loop;
            break;
        }
    }
    return setError(ErrorKind::LinkLoop, QString::fromLocal8Bit(reached.message()));
}

// Follows the links from `link` on, adding each target to `chain`; returns
// whether they lead round in a loop.
bool VerbTable::followLinks(const QFileInfo &link, QStringList &chain)
{
    QStringList visited{link.absoluteFilePath()};
    QFileInfo hop = link;
    while (hop.isSymLink()) {
        const QString target = hop.symLinkTarget();
        chain << target;
        if (visited.contains(target) || visited.size() > MaxLinks)
            return true;
        visited << target;
        hop = QFileInfo(target);
    }
    return false;
}

// The folders a path goes through, the outermost first.
QStringList VerbTable::foldersOf(const QString &path)
{
    QStringList folders;
    QString folder = QFileInfo(path).path();
    for (QString up = QFileInfo(folder).path(); up != folder; up = QFileInfo(folder).path()) {
        folders.prepend(folder);
        folder = up;
    }
    return folders;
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

// Reads `size` bytes from `offset` into `into`, as far as the file held them
// when it was counted (a part-record that the count includes), and spaces
// beyond. Fails when the file no longer holds them.
bool VerbTable::readBytes(qint64 offset, qint64 size, QByteArray &into)
{
    const qint64 available = std::min(size, m_fileLength - offset);
    into.resize(size);
    if (!m_dataFile->seek(offset))
        return setError(ErrorKind::ReadError, m_dataFile->errorString());
    qint64 got = 0;
    while (got < available) {
        const qint64 r = m_dataFile->read(into.data() + got, available - got);
        if (r < 0)
            return setError(ErrorKind::ReadError, m_dataFile->errorString());
        if (r == 0)
            return setError(ErrorKind::Shrank);
        got += r;
    }
    std::memset(into.data() + got, ' ', size - got);
    return true;
}

bool VerbTable::checkRecordNumber(int n)
{
    m_error = {.fileName = m_path, .record = n};
    if (!m_dataFile || !m_dataFile->isOpen())
        return setError(ErrorKind::NotOpen);
    if (n < 1 || n > m_recordCount)
        return setError(ErrorKind::NoSuchRecord);
    return true;
}

// Always from the file: the table may have been rebuilt since the list was
// filled, in place or shorter, and only the record as it is now counts.
bool VerbTable::read(int n)
{
    if (!checkRecordNumber(n))
        return false;
    QByteArray bytes;
    if (!readBytes(qint64(n - 1) * VerbRecord::Size, VerbRecord::Size, bytes))
        return false;
    m_record = VerbRecord::fromBytes(bytes);
    return true;
}

bool VerbTable::readInOrder(int n)
{
    if (!checkRecordNumber(n))
        return false;
    const bool held = n >= m_bufferFirst && n < m_bufferFirst + m_bufferRecords;
    if (!held) {
        const int records = std::min(BufferRecords, m_recordCount - n + 1);
        if (!readBytes(qint64(n - 1) * VerbRecord::Size, qint64(records) * VerbRecord::Size, m_buffer)) {
            dropBuffer();
            return false;
        }
        m_bufferFirst = n;
        m_bufferRecords = records;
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
