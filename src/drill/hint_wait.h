#pragma once

#include <functional>

// The hint's wait: from the clock (seconds since midnight) rounded to the
// nearest whole second, a half to the even neighbour, until the clock reads
// one second more. It lasts between about half a second and one and a half.
// The wait sleeps rather than reading the clock in a loop. The clock and the
// sleep come from the caller, so that no test waits a real second.
class HintWait
{
public:
    static constexpr double SecondsPerDay = 86400.0;

    using Clock = std::function<double()>;
    using Sleep = std::function<void(int milliseconds)>;

    // The clock reading at which a wait that began at `start` ends.
    static double deadline(double start);
    // Milliseconds left until `deadline` when the clock reads `now`; a clock
    // that reads less than at the start has passed midnight.
    static int remaining(double start, double deadline, double now);

    static void wait(const Clock &clock, const Sleep &sleep);

    // The system's clock: seconds since midnight.
    static double systemClock();
    // Sleeps in a local event loop that leaves keys and clicks queued.
    static void systemSleep(int milliseconds);
};
