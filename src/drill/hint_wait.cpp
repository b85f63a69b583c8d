#include "hint_wait.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <cmath>

namespace {
double systemClock()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// Sleeps in a local event loop that leaves keys and clicks queued: the box
// keeps repainting in red, and what the user types meanwhile is handled
// after the wait, in order.
void systemSleep(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

HintWait::Clock &currentClock()
{
    static HintWait::Clock instance = systemClock;
    return instance;
}

HintWait::Sleep &sleeper()
{
    static HintWait::Sleep instance = systemSleep;
    return instance;
}
} // namespace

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

void HintWait::wait()
{
    const double start = currentClock()();
    const double end = deadline(start);
    for (int left = remaining(start, end, start); left > 0; left = remaining(start, end, currentClock()()))
        sleeper()(left);
}

void HintWait::setClock(Clock c)
{
    currentClock() = c ? std::move(c) : Clock(systemClock);
}

void HintWait::setSleep(Sleep s)
{
    sleeper() = s ? std::move(s) : Sleep(systemSleep);
}
