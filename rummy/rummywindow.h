// TARNWICK32's main window: the rummy table's card pictures on the shell's table window.
#pragma once

#include "rummy/rules/rummy_game.h"
#include "shell/tablewindow.h"

#include <array>

namespace marrowby::rummy {

class RummyWindow : public TableWindow {
    Q_OBJECT

public:
    RummyWindow(MainFrame& main, Rng& rng);

    RummyGame& game() { return game_; }

    std::array<CardView*, 8> Picture1{}; // the hand and the drawn card
    std::array<CardView*, 4> Image2{};   // the discard and the three stock backs

protected:
    void showOptions() override;

private:
    RummyGame game_;
};

} // namespace marrowby::rummy
