/*
 * Keeps one verb record as raw bytes and works on one 20-byte field at a time, decoding it from or
 * encoding it to code page 932 only on request.
 */
#include "verb_record.h"

#include "cp932.h"

#include <algorithm>

VerbRecord::VerbRecord()
{
    m_bytes.fill(' ');
}

VerbRecord VerbRecord::fromBytes(QByteArrayView bytes)
{
    VerbRecord record;
    // Copies at most 1060 bytes; a shorter input leaves the rest as the constructor's spaces.
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), Size), record.m_bytes.begin());
    return record;
}

QByteArrayView VerbRecord::fieldBytes(int index) const
{
    return {m_bytes.data() + fieldOffset(index), FieldLength};
}

FixedText20 VerbRecord::field(int index) const
{
    return FixedText20(Cp932::decode(fieldBytes(index)));
}

FixedText20 VerbRecord::field(int index, Cp932 &codec) const
{
    return FixedText20(codec.decodeField(fieldBytes(index)));
}

bool VerbRecord::fieldHasEncodingError(int index) const
{
    bool error = false;
    Cp932::decode(fieldBytes(index), &error);
    return error;
}

bool VerbRecord::setField(int index, QStringView text)
{
    bool ok = false;
    const QByteArray encoded = Cp932::encode(text, &ok);
    if (!ok || encoded.size() > FieldLength)
        return false;
    char *field = m_bytes.data() + fieldOffset(index);
    // Blanks the whole field first, so a shorter text keeps no bytes of the old one.
    std::fill_n(field, FieldLength, ' ');
    std::copy(encoded.begin(), encoded.end(), field);
    return true;
}
