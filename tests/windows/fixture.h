// A main window with its own shared state, and the program's hooks turned to the test.
#pragma once

#include "common.h"
#include "mainframe.h"
#include "platform.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace marrowby::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh main window for other per-game parameters.
    void makeMain(const GameParams& params);

    Common common;
    std::unique_ptr<MainFrame> main;
    std::vector<QString> sounds;
    std::vector<MessageRecord> messages;
    MsgAnswer answer = MsgAnswer::Ok;
};

// Runs act once the modal window of this object name is the active modal widget.
void onModal(const QString& objectName, std::function<void(QWidget*)> act);

// The picture a 480 x 480 twip image shows, as the windows scale it.
QImage shownPicture(const QImage& picture);

} // namespace marrowby::test
