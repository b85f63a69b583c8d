#pragma once

#include <QString>

#include <functional>

namespace ui {

// What main() hands down to the windows: where messages go, how the program
// ends and the clock the hint waits on. Nothing else
// reaches the windows from outside, so a test builds its own context and
// watches what the program says and does.
struct Context
{
    // Shows a message to the learner and returns once it has been dismissed.
    std::function<void(const QString &text)> showMessage;
    // Ends the program at once with this status: no window gets a close
    // request, and the windows and open files go with the process.
    std::function<void(int status)> end;
    // Seconds since midnight, with a fraction.
    std::function<double()> clock;
    // Waits this long while the windows keep painting.
    std::function<void(int milliseconds)> sleep;

    // Ends the program for a failure: the message to the learner, and on
    // standard error with the system's own words in parentheses; status 1.
    void endWithError(const QString &message, const QString &systemText = {}) const;
};

} // namespace ui
