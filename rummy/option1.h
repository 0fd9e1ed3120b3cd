// TARNWICK32's options dialog: players, run length, the two meld rules and the common settings.
#pragma once

#include "rummy/rules/rummy_game.h"
#include "shell/optionsframe.h"

#include <array>

namespace marrowby::rummy {

class Option1 : public OptionsFrame {
    Q_OBJECT

public:
    explicit Option1(MainFrame& main);

    std::array<Panel3D*, 5> Panel3D1{};
    std::array<NumberBox*, 2> Text1{};
    std::array<SpinButton*, 2> Spin1{};

protected:
    bool Command1_Click() override;
};

} // namespace marrowby::rummy
