#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <optional>

// Code page 932 (Shift-JIS as Windows writes it), the encoding of the verb
// table's text fields. An object keeps its converter from field to field:
// opening one costs more than decoding a field, and listing a table decodes
// tens of thousands.
class Cp932
{
public:
    Cp932() = default;
    Cp932(const Cp932 &) = delete;
    Cp932 &operator=(const Cp932 &) = delete;

    // Decodes one field. Bytes that are not valid code page 932, including a
    // lead byte cut off at the end of the field, become U+FFFD; hadError (if
    // given) says whether that happened.
    QString decodeField(QByteArrayView bytes, bool *hadError = nullptr);
    // The same with a converter of its own, for a field or two.
    static QString decode(QByteArrayView bytes, bool *hadError = nullptr);

    // Encodes text; ok (if given) is false when a character has no code page
    // 932 form.
    static QByteArray encode(QStringView text, bool *ok = nullptr);

private:
    QString decodeRun(QByteArrayView bytes, bool &hadError);

    // Made in place, never moved: the converter keeps the address of the
    // decoder's state.
    std::optional<QStringDecoder> m_decoder;
};
