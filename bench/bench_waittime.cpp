// Measures WaitTime: error of short and long waits, and CPU used while waiting.
#include "shell/pacing.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Wall-clock milliseconds from the steady clock, so a change to the system time does not disturb a
// difference.
double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time of all threads of this process, in milliseconds, from the POSIX process clock.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

void measure(int16_t n, int rounds)
{
    std::vector<double> errors;
    for (int i = 0; i < rounds; ++i) {
        const double start = nowMs();
        marrowby::WaitTime(n);
        // Each unit of n is taken as 10 ms: WaitTime(100) is measured against one second.
        errors.push_back(nowMs() - start - n * 10.0);
    }
    // Sorted so that the middle element is the median error and the last the largest.
    std::sort(errors.begin(), errors.end());
    std::printf("WaitTime(%d): median error %+.2f ms, max error %+.2f ms over %d waits\n", n,
                errors[errors.size() / 2], errors.back(), rounds);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    measure(1, 200);
    measure(100, 10);

    const double wallStart = nowMs();
    const double cpuStart = cpuMs();
    // 200 units of 10 ms give the two-second wait; CPU time over wall time gives the share of one
    // core.
    marrowby::WaitTime(200);
    const double wall = nowMs() - wallStart;
    const double cpu = cpuMs() - cpuStart;
    std::printf("2-second wait: %.1f ms CPU in %.1f ms (%.3f %% of a core)\n", cpu, wall,
                100.0 * cpu / wall);
    return 0;
}
