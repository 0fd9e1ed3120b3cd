/*
 * Times WaitTime against a real clock with instant pacing off; the bounds expect a little under 10
 * ms per unit. Events keep being handled during a wait, and a modal dialog or a nested wait opened
 * inside it finishes first. Instant pacing skips the time but still runs pending events.
 */
#include "shell/pacing.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

using namespace marrowby;

TEST(WaitTime, LastsItsTimeAndKeepsEventsFlowing)
{
    pacing::setInstant(false);
    int handled = 0;
    QTimer::singleShot(0, [&] { ++handled; });
    QTimer::singleShot(5, [&] { ++handled; });
    QElapsedTimer clock;
    clock.start();
    WaitTime(5);
    // Five units last at least 45 ms, and both timers, the one due at once and the one at 5 ms,
    // fire during the wait.
    EXPECT_GE(clock.elapsed(), 45);
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(waitInProgress());
}

TEST(WaitTime, OneTickReturnsAfterTheNextTimerEvent)
{
    pacing::setInstant(false);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i) WaitTime(1);
    EXPECT_GE(clock.elapsed(), 45);
    // Five one-unit waits take at least 45 ms in total but stay well under a second.
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(WaitTime, AModalWindowOpenedDuringAWaitHoldsTheWaiterUntilItCloses)
{
    pacing::setInstant(false);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QDialog dialog;
        QTimer::singleShot(150, &dialog, &QDialog::accept);
        dialog.exec();
        closed = true;
    });
    QElapsedTimer clock;
    clock.start();
    WaitTime(1);
    EXPECT_TRUE(closed);
    // The dialog's own loop runs inside the wait, so WaitTime(1) returns only after the dialog
    // closes at 150 ms.
    EXPECT_GE(clock.elapsed(), 140);
}

TEST(WaitTime, AWaitStartedInsideAnotherLeavesTheOuterIntact)
{
    pacing::setInstant(false);
    bool innerDone = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitInProgress());
        WaitTime(3);
        innerDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    WaitTime(10);
    EXPECT_TRUE(innerDone);
    // The inner 3-unit wait ends inside the outer one, and the outer one still lasts its full 10
    // units.
    EXPECT_GE(clock.elapsed(), 95);
    EXPECT_FALSE(waitInProgress());

    // The timer and its flag still work for the next wait.
    clock.restart();
    WaitTime(2);
    EXPECT_GE(clock.elapsed(), 15);
}

TEST(WaitTime, InstantPacingStillRunsPendingEvents)
{
    pacing::setInstant(true);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    WaitTime(100);
    EXPECT_TRUE(ran);
    EXPECT_LT(clock.elapsed(), 500);
    // Reset so later tests get real timing.
    pacing::setInstant(false);
}
