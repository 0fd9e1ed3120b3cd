// TARNWICK32's main window: draws the rules' table state on the shell's frame and
// hands menu commands and mouse presses to the rules.
#pragma once

#include "cardview.h"
#include "rummy_game.h"
#include "rummy_screen.h"

#include <QObject>

#include <array>

class QEventLoop;
class QLabel;

namespace marrowby {
class MainFrame;
class Panel3D;
} // namespace marrowby

namespace marrowby::rummy {

class TableWindow : public QObject, public RummyScreen {
    Q_OBJECT

public:
    TableWindow(MainFrame& main, Rng& rng);
    ~TableWindow() override;

    RummyGame& game() { return game_; }
    MainFrame& frame() { return main_; }

    // The controls, by their names on the table.
    Panel3D* Panel3D2;               // status panel
    Panel3D* Panel3D1;               // speech panel
    QLabel* Image1;                  // the speaker's face in the speech panel
    std::array<CardView*, 8> Picture1;
    std::array<CardView*, 4> Image2;

    // RummyScreen
    void refresh() override;
    void WaitTime(int16_t n) override;
    void PlayEffect(int16_t n) override;
    void waitUntil(std::function<bool()> done) override;
    void showMember() override;
    void showResult() override;
    void ShowMonitors() override;
    void CloseMonitors() override;
    void setMonitor(int monitorIndex, const std::string& caption, const std::string* label) override;
    void setGameRunning(bool running) override;

private:
    void Form_Load();
    void MENU_START_Click();
    void abortGame();
    void showOptions();
    // A mouse handler of the rules ran: the table may have changed and a wait may be over.
    void afterInput();
    void place(CardView* view, const CardPicture& state);

    MainFrame& main_;
    RummyGame game_;
    QEventLoop* humanWait_ = nullptr;
    bool startPending_ = false;
};

} // namespace marrowby::rummy
