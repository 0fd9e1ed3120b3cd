// QUORREL32's main window: the pair table's hand pictures and fan on the shell's table window.
#pragma once

#include "pairs/rules/pair_game.h"
#include "shell/tablewindow.h"

#include <array>

namespace marrowby::pairs {

class PairsWindow : public TableWindow {
    Q_OBJECT

public:
    PairsWindow(MainFrame& main, Rng& rng);

    PairGame& game() { return game_; }

    std::array<CardView*, HandRoom> Picture1{}; // the human's hand
    std::array<CardView*, HandRoom> Image2{};   // the fan of the hand to draw from

protected:
    void showOptions() override;

private:
    PairGame game_;
};

} // namespace marrowby::pairs
