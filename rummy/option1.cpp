/*
 * Builds the options dialog from the current config and writes its values back when confirmed. The
 * constructor lays out two number rows bounded by MinPlayers..MaxPlayers and MinRun..MaxRun, two
 * rule checks in one frame and the shared checks in another. Command1_Click reads the same
 * controls back in that order and returns true only when every number passes its range test.
 */
#include "rummy/option1.h"

#include "shell/core/common.h"
#include "shell/controls3d.h"

namespace marrowby::rummy {

Option1::Option1(MainFrame& main) : OptionsFrame(main, 3735, 5685, 2715, 750, 2310, 5010)
{
    const ConfigRecord& config = common().Config;

    const NumberRow players = addNumberRow(QStringLiteral("   参加人数："), {120, 120, 3495, 795}, 2220, 2, 180,
                                           config.PlayerCount, MinPlayers, MaxPlayers, QStringLiteral("_0"));
    const NumberRow run = addNumberRow(QStringLiteral("   連続枚数："), {120, 960, 3495, 795}, 2250, 2, 180,
                                       config.RuleNumber, MinRun, MaxRun, QStringLiteral("_1"));
    // Text1[0] and Text1[1] are what Command1_Click reads back; checks 0 and 1 feed RuleFlag1 and
    // RuleFlag2.
    Panel3D1[0] = players.frame;
    Text1[0] = players.box;
    Spin1[0] = players.spin;
    Panel3D1[1] = run.frame;
    Text1[1] = run.box;
    Spin1[1] = run.spin;

    Panel3D1[4] = addFrame({}, 120, 1800, 3495, 1245);
    addCheck(0, Panel3D1[4], QStringLiteral("追加セット"), 480, 240, 1905, config.RuleFlag1);
    addCheck(1, Panel3D1[4], QStringLiteral("複数セット"), 480, 660, 1905, config.RuleFlag2);

    Panel3D1[2] = addFrame({}, 120, 3090, 3495, 1845);
    addCommonChecks(Panel3D1[2], {300, 750, 1200}, {1905, 1905, 2355});
}

bool Option1::Command1_Click()
{
    ConfigRecord& config = common().Config;
    // Stops at the first field out of range, so the later fields, both rule flags and the common
    // checks keep their old values.
    if (!takePlayers(Text1[0], MinPlayers, MaxPlayers, config.PlayerCount)) return false;
    if (!takeNumber(Text1[1], MinRun, MaxRun, QStringLiteral("連続枚数が規定範囲を超えています。"),
                    config.RuleNumber))
        return false;
    config.RuleFlag1 = Check3D1[0]->flag();
    config.RuleFlag2 = Check3D1[1]->flag();
    storeCommonChecks();
    return true;
}

} // namespace marrowby::rummy
