// The pacing delay: WaitTime(n) waits n x 10 ms while the windows stay responsive.
#pragma once

#include <cstdint>

namespace marrowby {

void WaitTime(int16_t n);

// True while the outermost wait is running (its timer armed and TimeUp not yet seen).
bool waitInProgress();

namespace pacing {
// Tests make every wait last no time at all; waits still run the event loop once.
void setInstant(bool instant);
bool instant();
} // namespace pacing

} // namespace marrowby
