/*
 * Builds the pairs game's options dialog from the stored config and writes the choices back when
 * confirmed. The constructor sets up four frames: two variant option buttons, a player-count row,
 * a colour-rule check and the shell's common checks. Command1_Click checks the player count first
 * and stores nothing more if that fails.
 */
#include "pairs/option1.h"

#include "shell/controls3d.h"
#include "shell/core/common.h"
#include "shell/platform.h"

namespace marrowby::pairs {

Option1::Option1(MainFrame& main) : OptionsFrame(main, 3825, 5175, 2550, 870, 2370, 4500)
{
    const ConfigRecord& config = common().Config;

    Panel3D1[2] = addFrame({}, 150, 150, 3495, 765);
    const QString variants[2] = {QStringLiteral("Quorrel抜き"), QStringLiteral("Fennick抜き")};
    const int lefts[2] = {300, 1830};
    const int widths[2] = {1425, 1455};
    for (int i = 0; i < 2; ++i) {
        auto* option = new Option3D(variants[i], Panel3D1[2]);
        option->setObjectName(QStringLiteral("Option3D1_%1").arg(i));
        option->setFont(gothicFont(10.5));
        option->setGeometry(twRect(lefts[i], 210, widths[i], 375));
        Option3D1[i] = option;
    }
    // A stored variant other than these two selects neither button.
    if (config.GameVariant == 0) Option3D1[0]->setChecked(true);
    if (config.GameVariant == -1) Option3D1[1]->setChecked(true);

    const NumberRow players = addNumberRow(QStringLiteral("   参加人数："), {150, 960, 3495, 765}, 2220, 2, 180,
                                           config.PlayerCount, MinPlayers, MaxPlayers);
    Panel3D1[0] = players.frame;
    Text1 = players.box;
    Spin1 = players.spin;

    Panel3D1[3] = addFrame({}, 150, 1770, 3495, 765);
    // Check 0 starts from RuleFlag1 and is read back into RuleFlag1 on confirm.
    addCheck(0, Panel3D1[3], QStringLiteral("合せ札色含む"), 480, 210, 2115, config.RuleFlag1);

    Panel3D1[4] = addFrame({}, 150, 2580, 3495, 1815);
    addCommonChecks(Panel3D1[4], {240, 720, 1200}, {1905, 1905, 2205});
}

bool Option1::Command1_Click()
{
    ConfigRecord& config = common().Config;
    // A refused player count returns false before the variant, colour rule or common checks are
    // written.
    if (!takePlayers(Text1, MinPlayers, MaxPlayers, config.PlayerCount)) return false;
    // Only two values are stored: -1 for the second button, else 0, so confirming with neither
    // checked picks variant 0, the 53-card deck with the joker.
    config.GameVariant = Option3D1[1]->isChecked() ? int16_t(-1) : int16_t(0);
    config.RuleFlag1 = Check3D1[0]->flag();
    storeCommonChecks();
    return true;
}

} // namespace marrowby::pairs
