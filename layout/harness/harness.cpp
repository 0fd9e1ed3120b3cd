#include "layout/harness/harness.h"

#include <array>
#include <random>

namespace marrowby::layout::testing {

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

// The card the human sees on hand picture i.
CardCode cardOn(const LayoutGame& game, int i) { return static_cast<CardCode>(game.Picture1[i].Picture - 1); }

struct Pictures {
    std::array<int, HandPictures> index{};
    int count = 0;
    void add(int i) { index[count++] = i; }
};

} // namespace

void ScriptedHuman::act(LayoutGame& game)
{
    const double roll = std::uniform_real_distribution<double>(0, 1)(random());
    if (roll < strayChance) {
        strayClick(game);
        return;
    }
    if (roll < strayChance + passChance) {
        game.Command1_Click();
        return;
    }
    if (game.CardLifted == -1) {
        const int i = game.LiftIndex;
        if (game.CanPlayCard(cardOn(game, i)))
            game.Picture1_MouseDown(below(HandPictures), Right); // any picture plays the raised card
        else
            game.Picture1_MouseDown(i, Left);
        return;
    }
    Pictures fitting, other;
    for (int i = 0; i < HandPictures; ++i) {
        if (!game.Picture1[i].Visible) continue;
        (game.CanPlayCard(cardOn(game, i)) ? fitting : other).add(i);
    }
    if (fitting.count == 0) {
        game.Command1_Click();
        return;
    }
    const Pictures& from = other.count > 0 && chance(wrongChance) ? other : fitting;
    game.Picture1_MouseDown(from.index[below(from.count)], Left);
}

void ScriptedHuman::strayClick(LayoutGame& game)
{
    const int i = below(HandPictures);
    if (game.CardLifted == -1) {
        // Another card while one stands raised, or a right click on a card that does not fit.
        if (i != game.LiftIndex) game.Picture1_MouseDown(i, Left);
        else if (!game.CanPlayCard(cardOn(game, i))) game.Picture1_MouseDown(i, Right);
    } else {
        game.Picture1_MouseDown(i, Right); // nothing raised
    }
}

} // namespace marrowby::layout::testing
