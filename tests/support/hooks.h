// A test whose program hooks are turned to it: the sounds the program asks for are
// heard here, message boxes are answered here, and the settings live in a private
// temporary directory.
#pragma once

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

// Runs act once the modal window of this object name is the active modal widget.
void onModal(const QString& objectName, std::function<void(QWidget*)> act);

} // namespace marrowby::test
