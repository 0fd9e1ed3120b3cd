// PELLORY32's main window: the hand, the 52 table places and the pass button on the
// shell's table window.
#pragma once

#include "layout/rules/layout_game.h"
#include "shell/tablewindow.h"

#include <array>

class QPushButton;

namespace marrowby::layout {

class LayoutWindow : public TableWindow {
    Q_OBJECT

public:
    LayoutWindow(MainFrame& main, Rng& rng);

    LayoutGame& game() { return game_; }

    std::array<CardView*, HandPictures> Picture1{}; // the human's hand
    std::array<CardView*, 52> Image2{};           // the table places
    QPushButton* Command1 = nullptr;               // "パス"

protected:
    void showOptions() override;
    void refreshControls() override;

private:
    LayoutGame game_;
};

} // namespace marrowby::layout
