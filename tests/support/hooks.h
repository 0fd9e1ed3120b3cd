// A test whose program hooks are turned to it: the sounds the program asks for are
// heard here, message boxes are answered here, and the settings live in a private
// temporary directory.
#pragma once

#include "shell/core/common.h"
#include "shell/core/random.h"
#include "shell/platform.h"
#include "tests/support/temp_settings.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace marrowby::test {

class HookedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempSettings env;
    std::vector<QString> sounds;
    std::vector<MessageRecord> messages;
    MsgAnswer answer = MsgAnswer::Ok;
};

// A game's window with its own shared state and generator, on instant pacing: every
// wait runs the event loop once and returns.
class GameWindowTest : public HookedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file the game would write when its window closes.
    void useSettingsFile(const char* name);
    bool heard(const char* file) const;

    Common common;
    Rng rng;
};

// Runs act once the modal window of this object name is the active modal widget.
void onModal(const QString& objectName, std::function<void(QWidget*)> act);

} // namespace marrowby::test
