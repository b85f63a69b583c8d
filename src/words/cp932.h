#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 932 (Shift-JIS as Windows writes it), the encoding of the verb
// table's text fields.
class Cp932
{
public:
    // Decodes one field. Bytes that are not valid code page 932, including a
    // lead byte cut off at the end of the field, become U+FFFD; hadError (if
    // given) says whether that happened.
    static QString decode(QByteArrayView bytes, bool *hadError = nullptr);

    // Encodes text; ok (if given) is false when a character has no code page
    // 932 form.
    static QByteArray encode(QStringView text, bool *ok = nullptr);
};
