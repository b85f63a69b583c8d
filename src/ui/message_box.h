#pragma once

#include <QString>

#include <functional>

namespace ui {

// The program's one kind of message: a modal box titled with the program's
// name, the text and an OK button. Tests may put a recorder in its place.
class MessageBox
{
public:
    static inline const QString Title = QStringLiteral("ラパルタ");

    // Shows the box and returns when the user has dismissed it.
    static void show(const QString &text);

    using Handler = std::function<void(const QString &text)>;
    // Replaces the real box; an empty handler brings it back.
    static void setHandler(Handler handler);
};

} // namespace ui
