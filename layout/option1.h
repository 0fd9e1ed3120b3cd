// PELLORY32's options dialog: players, the pass limit, the wrap rule and the common settings.
#pragma once

#include "shell/optionsframe.h"

#include <array>

namespace marrowby::layout {

class Option1 : public OptionsFrame {
    Q_OBJECT

public:
    explicit Option1(MainFrame& main);

    std::array<Panel3D*, 4> Panel3D1{};
    std::array<NumberBox*, 2> Text1{};
    std::array<SpinButton*, 2> Spin1{};

protected:
    bool Command1_Click() override;
};

} // namespace marrowby::layout
