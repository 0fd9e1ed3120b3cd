// The Qt side of every game's table: draws the rules' table state on the shell's main
// window (status panel, speech panel with the face, the card pictures in their stacking
// order), hands menu commands and mouse presses to the rules, and is the screen
// through which the rules wait, sound and open the shell's windows.
#pragma once

#include "shell/core/screen.h"
#include "shell/core/table.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QEventLoop;
class QLabel;

namespace marrowby {

class CardView;
class MainFrame;
class Panel3D;

class TableWindow : public QObject, public TableScreen {
    Q_OBJECT

public:
    explicit TableWindow(MainFrame& main);
    ~TableWindow() override;

    MainFrame& frame() { return main_; }

    Panel3D* Panel3D2; // status panel
    Panel3D* Panel3D1; // speech panel
    QLabel* Image1;    // the speaker's face in the speech panel

    void refresh() override;
    void WaitTime(int16_t n) override;
    void PlayEffect(int16_t n) override;
    void waitUntil(std::function<bool()> done) override;
    void showMember() override;
    void showResult() override;
    void ShowMonitors() override;
    void CloseMonitors() override;
    void setMonitorCaption(int monitorIndex, const std::string& caption) override;
    void setMonitorLabel(int monitorIndex, const std::string& label) override;
    void enableStartAndOptions(bool enabled) override;
    void enableAbort(bool enabled) override;

protected:
    // A hidden card picture "name_index" that shows state; a press goes to onPress
    // with the button (1 the left, 2 any other). With pointer it carries the custom
    // mouse pointer from Load on.
    CardView* addCard(const char* name, int index, const CardPicture& state,
                      std::function<void(int button)> onPress, bool pointer = true);

    // Load, once the game's window has made its controls: the window to the top left
    // corner of the screen, the custom pointer on the cards.
    void Form_Load(CardTable& table);

    // The game's options dialog, modal.
    virtual void showOptions() = 0;
    // The game's controls beyond the panels and the cards.
    virtual void refreshControls() {}

    // A handler of the rules ran: redraw, and let a waiting turn look again.
    void afterInput();

private:
    struct Card {
        const CardPicture* state;
        CardView* view;
        bool pointer;
    };

    void startGame();
    void abortGame();

    MainFrame& main_;
    CardTable* table_ = nullptr;
    std::vector<Card> cards_;
    QEventLoop* humanWait_ = nullptr;
    bool startPending_ = false;
};

} // namespace marrowby
