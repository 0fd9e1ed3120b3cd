/*
 * Lays out PELLORY32's options dialog from the current settings and, on OK, writes the entered
 * values back into them. Command1_Click checks the numbers in order and stops at the first bad
 * one.
 */
#include "layout/option1.h"

#include "layout/rules/layout_game.h"
#include "shell/controls3d.h"
#include "shell/core/common.h"

namespace marrowby::layout {

Option1::Option1(MainFrame& main) : OptionsFrame(main, 3750, 5025, 2895, 915, 2310, 4380)
{
    const ConfigRecord& config = common().Config;

    // Each row starts from the current setting and admits only the range the game plays with: 3 to
    // 8 players, 0 to 13 passes.
    const NumberRow players = addNumberRow(QStringLiteral("   参加人数："), {120, 120, 3495, 765}, 2190, 2, 180,
                                           config.PlayerCount, MinPlayers, MaxPlayers, QStringLiteral("_0"));
    const NumberRow passes = addNumberRow(QStringLiteral("   パス回数："), {120, 930, 3495, 765}, 2250, 3, 150,
                                          config.RuleNumber, MinPasses, MaxPasses, QStringLiteral("_1"));
    Panel3D1[0] = players.frame;
    Text1[0] = players.box;
    Spin1[0] = players.spin;
    Panel3D1[1] = passes.frame;
    Text1[1] = passes.box;
    Spin1[1] = passes.spin;

    Panel3D1[2] = addFrame({}, 120, 1740, 3495, 765);
    addCheck(0, Panel3D1[2], QStringLiteral("変則ルール"), 480, 210, 2115, config.RuleFlag1);

    Panel3D1[3] = addFrame({}, 120, 2550, 3495, 1725);
    addCommonChecks(Panel3D1[3], {240, 690, 1140}, {1905, 1905, 2325});
}

bool Option1::Command1_Click()
{
    ConfigRecord& config = common().Config;
    // On a bad entry this returns false, and nothing after this check is stored.
    if (!takePlayers(Text1[0], MinPlayers, MaxPlayers, config.PlayerCount)) return false;
    if (!takeNumber(Text1[1], MinPasses, MaxPasses, QStringLiteral("パス数が規定範囲を超えています。"),
                    config.RuleNumber))
        return false;
    // The wrap rule comes from the dialog's first check box.
    config.RuleFlag1 = Check3D1[0]->flag();
    storeCommonChecks();
    return true;
}

} // namespace marrowby::layout
