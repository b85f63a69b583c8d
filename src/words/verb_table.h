#pragma once

#include "verb_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

// The verb table file "esp_verb.dat" in the current working directory: fixed
// records of 1060 bytes, one per verb, with no header. The table is only ever
// read; when no file exists an empty one is created, so the user sees where
// the program looks for it.
class VerbTable
{
public:
    static constexpr char FileName[] = "esp_verb.dat";
    // Record numbers are 16-bit; a larger file is listed up to this record.
    static constexpr qint16 MaxRecords = 32767;

    VerbTable();
    ~VerbTable();
    VerbTable(const VerbTable &) = delete;
    VerbTable &operator=(const VerbTable &) = delete;

    // Opens the file and counts its records. A handle opened before stays open
    // until the table is destroyed but is no longer read. Returns false, with
    // errorString() set, when the file cannot be opened.
    bool open();
    // Reads record n (1 to recordCount()) into record(). Returns false, with
    // errorString() set, when n is out of range or the file cannot be read.
    bool read(int n);
    // Closes the current handle.
    void close();

    const QFile *dataFile() const { return m_dataFile.get(); }
    qint16 recordLength() const { return m_recordLength; }
    qint16 recordCount() const { return m_recordCount; }
    qint16 currentRecord() const { return m_currentRecord; }
    void setCurrentRecord(qint16 n) { m_currentRecord = n; }
    // The record buffer that every read overwrites.
    const VerbRecord &record() const { return m_record; }

    // What went wrong, naming the file and the system's reason.
    QString errorString() const { return m_error; }
    // Notes about a table that opened but is not quite sound (a part-record at
    // its end, more records than can be listed); empty when it is.
    QStringList warnings() const { return m_warnings; }
    // The note that records beyond MaxRecords are left out; empty when none are.
    QString recordsLeftOut() const { return m_recordsLeftOut; }

    // round(length / 1060), a half rounding to even, capped at MaxRecords.
    static qint16 countRecords(qint64 length);

private:
    bool fail(const QString &reason);
    bool fillBuffer(int n);

    std::unique_ptr<QFile> m_dataFile;
    std::vector<std::unique_ptr<QFile>> m_retiredFiles;
    qint64 m_fileLength = 0;
    qint16 m_recordLength = 0;
    qint16 m_recordCount = 0;
    qint16 m_currentRecord = 0;
    VerbRecord m_record;

    // Reads come from a buffer of consecutive records, so listing every verb
    // costs a few large reads instead of one system call per record.
    QByteArray m_buffer;
    int m_bufferFirst = 0; // record number of the buffer's first record, 0 if none
    int m_bufferRecords = 0;

    QString m_error;
    QStringList m_warnings;
    QString m_recordsLeftOut;
};
