#include "layout/option1.h"

#include "layout/rules/layout_game.h"
#include "shell/controls3d.h"
#include "shell/core/common.h"

namespace marrowby::layout {

Option1::Option1(MainFrame& main) : OptionsFrame(main, 3750, 5025, 2895, 915, 2310, 4380)
{
    const ConfigRecord& config = common().Config;

    Panel3D1[0] = addFrame(QStringLiteral("   参加人数："), 120, 120, 3495, 765);
    Text1[0] = addNumberBox(Panel3D1[0], 2190, 240, 2, config.PlayerCount);
    Spin1[0] = addSpin(Panel3D1[0], 2700, 180, Text1[0], MinPlayers, MaxPlayers);

    Panel3D1[1] = addFrame(QStringLiteral("   パス回数："), 120, 930, 3495, 765);
    Text1[1] = addNumberBox(Panel3D1[1], 2250, 240, 3, config.RuleNumber);
    Spin1[1] = addSpin(Panel3D1[1], 2700, 150, Text1[1], MinPasses, MaxPasses);

    Panel3D1[2] = addFrame({}, 120, 1740, 3495, 765);
    addCheck(0, Panel3D1[2], QStringLiteral("変則ルール"), 480, 210, 2115, config.RuleFlag1);

    Panel3D1[3] = addFrame({}, 120, 2550, 3495, 1725);
    addCommonChecks(Panel3D1[3], {240, 690, 1140}, {1905, 1905, 2325});

    for (int i = 0; i < 2; ++i) {
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Spin1[i]->setObjectName(QStringLiteral("Spin1_%1").arg(i));
    }
}

bool Option1::Command1_Click()
{
    ConfigRecord& config = common().Config;
    if (!takeNumber(Text1[0], MinPlayers, MaxPlayers, QStringLiteral("人数が規定範囲を超えています。"),
                    config.PlayerCount))
        return false;
    if (!takeNumber(Text1[1], MinPasses, MaxPasses, QStringLiteral("パス数が規定範囲を超えています。"),
                    config.RuleNumber))
        return false;
    config.RuleFlag1 = Check3D1[0]->flag();
    storeCommonChecks();
    return true;
}

} // namespace marrowby::layout
