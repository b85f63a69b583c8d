#include "cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>

namespace {
constexpr char CodecName[] = "windows-31j";

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Control codes are never part of a double-byte character, so they split a
// field into runs that convert on their own. Qt's table (IBM's) maps three of
// them (0x1a, 0x1c, 0x7f) to other control codes than Windows does; taking
// them as they are keeps every byte below 0x80 its ASCII character.
bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7f;
}

QByteArray encodeRun(QStringView text, bool &ok)
{
    if (text.isEmpty())
        return {};
    QStringEncoder encoder(CodecName, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        ok = false;
    return bytes;
}
} // namespace

QString Cp932::decodeRun(QByteArrayView bytes, bool &hadError)
{
    if (bytes.isEmpty())
        return {};
    // Resetting the decoder does not clear its error flag, so after an error
    // it is dropped and the next field opens a new one.
    if (!m_decoder)
        m_decoder.emplace(CodecName, QStringConverter::Flag::Stateless);
    // The decoder silently keeps a lead byte that ends the input; a trailing
    // space forces it out as an error, and is dropped again afterwards. The
    // copy stays on the stack, as two heap allocations cost more than the
    // decoding.
    QVarLengthArray<char, 64> input(bytes.begin(), bytes.end());
    input.append(' ');
    QString text = m_decoder->decode(QByteArrayView(input.constData(), input.size()));
    text.chop(1);
    if (m_decoder->hasError()) {
        // The converter marks bad bytes with SUB; show them as the usual
        // replacement character instead of an invisible control code.
        text.replace(QChar(0x1a), QChar::ReplacementCharacter);
        hadError = true;
        m_decoder.reset();
    }
    return text;
}

QString Cp932::decode(QByteArrayView bytes, bool *hadError)
{
    return Cp932().decodeField(bytes, hadError);
}

QString Cp932::decodeField(QByteArrayView bytes, bool *hadError)
{
    if (hadError)
        *hadError = false;
    // Most fields are plain ASCII, which code page 932 leaves as it is.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);

    bool error = false;
    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !isControl(static_cast<unsigned char>(bytes[i])))
            continue;
        text += decodeRun(bytes.sliced(start, i - start), error);
        if (i < bytes.size())
            text += QChar(char16_t(static_cast<unsigned char>(bytes[i])));
        start = i + 1;
    }
    if (hadError)
        *hadError = error;
    return text;
}

QByteArray Cp932::encode(QStringView text, bool *ok)
{
    bool good = true;
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isControl(text[i].unicode()))
            continue;
        bytes += encodeRun(text.sliced(start, i - start), good);
        if (i < text.size())
            bytes += static_cast<char>(text[i].unicode());
        start = i + 1;
    }
    if (ok)
        *ok = good;
    return bytes;
}
