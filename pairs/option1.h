// QUORREL32's options dialog: the variant, players, the colour rule and the common settings.
#pragma once

#include "pairs/rules/pair_game.h"
#include "shell/optionsframe.h"

#include <array>

namespace marrowby {
class Option3D;
}

namespace marrowby::pairs {

class Option1 : public OptionsFrame {
    Q_OBJECT

public:
    explicit Option1(MainFrame& main);

    std::array<Panel3D*, 5> Panel3D1{};
    std::array<Option3D*, 2> Option3D1{};
    NumberBox* Text1 = nullptr;
    SpinButton* Spin1 = nullptr;

protected:
    bool Command1_Click() override;
};

} // namespace marrowby::pairs
