#pragma once

#include "verb_record.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QFileInfo;

// The verb table file: fixed records of 1060 bytes, one per verb, with no
// header. The table is only ever read; when no file exists an empty one is
// created, so the user sees where the program looks for it. What went wrong
// is told as a kind with the file's name; the screens phrase it.
class VerbTable
{
public:
    // The name the program looks for in its working folder.
    static constexpr char FileName[] = "esp_verb.dat";
    // Record numbers are 16-bit; a larger file is listed up to this record.
    static constexpr qint16 MaxRecords = 32767;

    enum class ErrorKind {
        None,
        NotFound,     // a link whose target is missing
        LinkLoop,     // links that lead back to one of themselves, at the table or a folder on the way
        CannotCreate, // no table, and no empty one can be made
        NoPermission, // the file may not be read
        IsFolder,
        NotAFile,  // a pipe, a device: anything but a regular file
        ReadError, // the system failed to open or read it
        Shrank,    // no longer holds a record it held when it was counted
        NoSuchRecord,
        NotOpen,
    };
    struct Error
    {
        ErrorKind kind = ErrorKind::None;
        QString fileName = {}; // the table's path
        // NotFound: the missing file the links lead to; LinkLoop: the target
        // that a folder on its way keeps from being reached, if that is where
        // the loop is.
        QString linkTarget = {};
        // LinkLoop: the path, or the folder that loops, then each link's
        // target up to the first repeat.
        QStringList linkChain = {};
        QString systemText = {}; // the system's own words, when it gave any
        int record = 0;          // NoSuchRecord, Shrank: the record asked for
    };

    explicit VerbTable(const QString &path);
    ~VerbTable();
    VerbTable(const VerbTable &) = delete;
    VerbTable &operator=(const VerbTable &) = delete;

    QString path() const { return m_path; }

    // Opens the file and counts its records. A handle opened before stays open
    // until the table is destroyed but is no longer read. Returns false, with
    // error() set, when the file cannot be opened.
    bool open();
    // The same over a device that is open for reading and can seek, such as
    // a buffer in memory; errors name the table's path.
    bool open(std::unique_ptr<QIODevice> device);
    // Reads record n (1 to recordCount()) from the file into record(), as
    // the file is now. Returns false, with error() set, when n is out of
    // range, the file cannot be read or no longer holds the record.
    bool read(int n);
    // The same for a caller that reads every record in turn at once, as a
    // list being filled does: records come from the file 64 at a time, and
    // the later ones of a fetch from memory.
    bool readInOrder(int n);
    // Closes the current handle.
    void close();

    const QIODevice *dataFile() const { return m_dataFile.get(); }
    qint16 recordCount() const { return m_recordCount; }
    // The record buffer that every read overwrites.
    const VerbRecord &record() const { return m_record; }

    const Error &error() const { return m_error; }

    // Whether open() found no file and made the empty one.
    bool created() const { return m_created; }
    // What the last open() found beyond the records it lists: the bytes of a
    // part-record at the end, whether the count includes it, and how many
    // records the length counts before the cap.
    qint64 partRecordBytes() const { return m_fileLength % VerbRecord::Size; }
    bool partRecordCounts() const { return countedRecords(m_fileLength) > m_fileLength / VerbRecord::Size; }
    qint64 countedRecords() const { return countedRecords(m_fileLength); }
    // Whether records that the length counts are beyond MaxRecords.
    bool recordsLeftOut() const { return countedRecords() > MaxRecords; }

    // round(length / 1060), a half rounding to even.
    static qint64 countedRecords(qint64 length);
    // The same, capped at MaxRecords.
    static qint16 countRecords(qint64 length);

private:
    // Records what went wrong in error(); returns false, for the caller to
    // return in turn.
    bool setError(ErrorKind kind, const QString &systemText = {});
    bool setBrokenLinkError(const QFileInfo &link);
    static bool followLinks(const QFileInfo &link, QStringList &chain);
    static QStringList foldersOf(const QString &path);
    bool checkRecordNumber(int n);
    bool readBytes(qint64 offset, qint64 size, QByteArray &into);
    void dropBuffer();

    QString m_path;
    std::unique_ptr<QIODevice> m_dataFile;
    // Handles of earlier opens: left open, unread, until the table goes.
    std::vector<std::unique_ptr<QIODevice>> m_retiredFiles;
    qint64 m_fileLength = 0;
    bool m_created = false;
    qint16 m_recordCount = 0;
    VerbRecord m_record;

    // readInOrder's records come from a buffer of consecutive records, so
    // listing every verb costs a few large reads instead of one system call
    // per record.
    QByteArray m_buffer;
    int m_bufferFirst = 0; // record number of the buffer's first record, 0 if none
    int m_bufferRecords = 0;

    Error m_error;
};
