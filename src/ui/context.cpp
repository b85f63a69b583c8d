/*
 * Ends the program for a failure: the line goes to standard error and is flushed before the
 * blocking message box, then the program ends with status 1.
 */
#include "context.h"

#include <cstdio>

namespace ui {

void Context::endWithError(const QString &message, const QString &systemText) const
{
    const QString line = systemText.isEmpty() ? message : QStringLiteral("%1（%2）").arg(message, systemText);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    showMessage(message);
    end(1);
}

} // namespace ui
