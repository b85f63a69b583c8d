#include "hint_wait.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <cmath>

double HintWait::deadline(double start)
{
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return std::nearbyint(start) + 1.0;
}

int HintWait::remaining(double start, double deadline, double now)
{
    if (now < start)
        now += SecondsPerDay;
    return static_cast<int>(std::lround((deadline - now) * 1000.0));
}

double HintWait::systemClock()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// The box keeps repainting in red, and what the user types meanwhile is
// handled after the wait, in order.
void HintWait::systemSleep(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void HintWait::wait(const Clock &clock, const Sleep &sleep)
{
    const double start = clock();
    const double end = deadline(start);
    for (int left = remaining(start, end, start); left > 0; left = remaining(start, end, clock()))
        sleep(left);
}
