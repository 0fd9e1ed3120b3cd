// A main window with its own shared state, and the program's hooks turned to the test.
#pragma once

#include "shell/core/common.h"
#include "shell/mainframe.h"
#include "shell/startup.h"
#include "tests/support/hooks.h"

#include <QImage>

#include <memory>

namespace marrowby::test {

class ShellTest : public HookedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh main window for other per-game parameters.
    void makeMain(const GameParams& params);

    Common common;
    std::unique_ptr<MainFrame> main;
};

// The picture a 480 x 480 twip image shows, as the windows scale it.
QImage shownPicture(const QImage& picture);

} // namespace marrowby::test
