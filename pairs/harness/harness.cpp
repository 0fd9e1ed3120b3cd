#include "pairs/harness/harness.h"

namespace marrowby::pairs::testing {

void ScriptedHuman::act(PairGame& game)
{
    // The fan shows its cards from Image2(0) on, without gaps until a take.
    int shown = 0, lifted = -1;
    for (; shown < HandRoom && game.Image2[shown].Visible; ++shown)
        if (game.Image2[shown].Top == FanLiftedTop) lifted = shown;
    if (shown == 0) return;
    const int pick = below(shown);

    if (chance(strayChance)) {
        if (lifted < 0)
            game.Image2_MouseDown(pick, Right); // nothing lifted to take
        else if (pick != lifted)
            game.Image2_MouseDown(pick, Left); // another card while one is lifted
        if (shown < HandRoom) game.Image2_MouseDown(shown + below(HandRoom - shown), Left); // a hidden card
        return;
    }
    if (lifted < 0)
        game.Image2_MouseDown(pick, Left);
    else if (chance(lowerChance))
        game.Image2_MouseDown(lifted, Left);
    else
        game.Image2_MouseDown(pick, Right);
}

} // namespace marrowby::pairs::testing
