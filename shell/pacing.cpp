#include "shell/pacing.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace marrowby {
namespace {

bool instantPacing = false;

// The hidden timer window: one timer and one flag for the wait in progress.
class Timer0 {
public:
    Timer0()
    {
        Timer1.setSingleShot(true);
        Timer1.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Timer1, &QTimer::timeout, [this] { Timer1_Timer(); });
    }

    void Timer1_Timer()
    {
        TimeUp = -1;
        Timer1.stop();
        if (loop) loop->quit();
    }

    QTimer Timer1;
    int16_t TimeUp = 0;
    QEventLoop* loop = nullptr;
};

Timer0& timer0()
{
    static Timer0 instance;
    return instance;
}

int intervalOf(int16_t n)
{
    if (instantPacing || n <= 0) return 0;
    const auto ms = static_cast<int16_t>(n * 10); // the product is a 16-bit value
    return ms > 0 ? ms : 0;
}

// A wait that starts while another is running gets a timer of its own, so the
// outer wait's timer and flag are left alone; the outer wait ends once the
// inner has returned and its own time is up.
void nestedWait(int interval)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(interval);
    loop.exec();
}

} // namespace

bool waitInProgress() { return timer0().loop != nullptr; }

void WaitTime(int16_t n)
{
    Timer0& t = timer0();
    const int interval = intervalOf(n);
    if (t.loop) {
        nestedWait(interval);
        return;
    }
    QEventLoop loop;
    t.loop = &loop;
    t.Timer1.setInterval(interval);
    t.Timer1.start();
    while (t.TimeUp == 0) loop.exec();
    t.TimeUp = 0;
    t.loop = nullptr;
}

namespace pacing {
void setInstant(bool value) { instantPacing = value; }
bool instant() { return instantPacing; }
} // namespace pacing

} // namespace marrowby
