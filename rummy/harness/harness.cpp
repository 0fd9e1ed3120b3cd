#include "rummy/harness/harness.h"

#include <algorithm>
#include <vector>

namespace marrowby::rummy::testing {

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

bool raised(const RummyGame& game, int k) { return game.Picture1[k].Top == RaisedTop; }

// The card the human sees on hand picture k.
CardCode cardOn(const RummyGame& game, int k) { return static_cast<CardCode>(game.Picture1[k].Picture - 1); }

// Likely melds among the unmelded cards and the eighth: each rank's cards, each
// stretch of consecutive ranks of a suit, each seven alone. Masks of hand indices.
std::vector<uint32_t> likelyMelds(const RummyGame& game)
{
    std::vector<uint32_t> melds;
    const int first = game.MeldCount[0];
    for (int k = first; k <= 7; ++k) {
        const CardCode card = cardOn(game, k);
        uint32_t sameRank = 0;
        for (int x = first; x <= 7; ++x)
            if (cardRank(cardOn(game, x)) == cardRank(card)) sameRank |= 1u << x;
        melds.push_back(sameRank);
        if (cardRank(card) == 6) melds.push_back(1u << k);
        // The stretch of the suit that starts at this card.
        uint32_t run = 1u << k;
        for (int above = 1; cardRank(card) + above <= 12; ++above) {
            int found = -1;
            for (int x = first; x <= 7; ++x)
                if (cardOn(game, x) == card + above) found = x;
            if (found < 0) break;
            run |= 1u << found;
        }
        melds.push_back(run);
    }
    return melds;
}

} // namespace

void ScriptedHuman::act(RummyGame& game)
{
    if (game.claimWindowOpen()) {
        maybeClaim(game);
        return;
    }
    switch (game.TurnStep) {
    case 0: draw(game); break;
    case 1: meld(game); break;
    case 2: discard(game); break;
    default: break;
    }
}

void ScriptedHuman::maybeClaim(RummyGame& game)
{
    if (chance(claimChance)) game.Image2_MouseDown(0, Left);
}

void ScriptedHuman::draw(RummyGame& game)
{
    if (chance(takeChance)) game.Image2_MouseDown(0, Left);
    if (game.TurnStep == 0) game.Image2_MouseDown(1 + below(3), Left);
}

bool ScriptedHuman::tryRaise(RummyGame& game, uint32_t indices)
{
    for (int k = 0; k <= 7; ++k)
        if (indices & (1u << k)) game.Picture1_MouseDown(k, Left);
    game.Picture1_MouseDown(below(8), Right);
    if (game.TurnStep == 2) return true;
    // Refused: lower again what can be lowered.
    for (int k = 0; k <= 7; ++k)
        if ((indices & (1u << k)) && raised(game, k)) game.Picture1_MouseDown(k, Left);
    return false;
}

void ScriptedHuman::meld(RummyGame& game)
{
    const int first = game.MeldCount[0];
    if (game.TakenLock == -1) {
        // The taken card stands raised and must go down: find cards it melds with.
        const uint32_t count = 1u << (7 - first);
        for (uint32_t mask = 0; mask < count; ++mask)
            if (tryRaise(game, mask << first)) return;
        ++stuckTurns;
        game.AbortConfirmed();
        return;
    }
    if (chance(meldChance)) {
        std::vector<uint32_t> melds;
        if (chance(randomRaiseChance)) {
            melds.push_back(static_cast<uint32_t>(below(256)) & ~((1u << first) - 1));
        } else {
            melds = likelyMelds(game);
            std::shuffle(melds.begin(), melds.end(), random());
        }
        for (uint32_t mask : melds)
            if (tryRaise(game, mask)) return;
    }
    game.Picture1_MouseDown(below(8), Right); // lay nothing
}

void ScriptedHuman::discard(RummyGame& game)
{
    const int first = game.MeldCount[0];
    if (chance(0.1)) game.Picture1_MouseDown(below(8), Right); // nothing chosen: no effect
    const int k = first + below(8 - first);
    game.Picture1_MouseDown(k, Left);
    game.Picture1_MouseDown(below(8), Right);
}

} // namespace marrowby::rummy::testing
