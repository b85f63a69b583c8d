#pragma once

#include <QString>

#include <functional>

namespace ui {

// Ending the program. It ends at once: the event loop stops, no window gets a
// close request, and the windows and open files go with the process.
class Program
{
public:
    static void end(int status);
    // Reports a failure in a message box and on standard error, then ends with
    // a non-zero status.
    static void fail(const QString &message);

    static bool hasEnded();
    static int exitStatus();

    using EndHandler = std::function<void(int status)>;
    // Tests watch the end instead of leaving the event loop; an empty handler
    // brings the real end back. Also clears hasEnded().
    static void setEndHandler(EndHandler handler);
};

} // namespace ui
