/*
 * Gives the shell this game's two titles, its config and help files, and its icon.
 */
#include "pairs/params.h"

namespace marrowby {

GameParams quorrelParams()
{
    return {QStringLiteral("Quorrel＆Fennick抜き"), QStringLiteral("Quorrel＆Fennick抜き３２"),
            QStringLiteral("QUORREL.CFG"), QStringLiteral("QUORREL.HLP"), 6825, IconId::Pairs, true};
}

} // namespace marrowby
