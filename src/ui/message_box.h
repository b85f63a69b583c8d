#pragma once

#include <QString>

namespace ui {

// The program's one kind of message: a modal box titled with the program's
// name, the text as plain text (a file name that looks like markup shows as
// it is) and a single OK button, no icon.
class MessageBox
{
public:
    static inline const QString Title = QStringLiteral("ラパルタ");

    // Shows the box and returns when the user has dismissed it.
    static void show(const QString &text);
};

} // namespace ui
