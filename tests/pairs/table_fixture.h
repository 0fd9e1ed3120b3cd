// A pair game on a headless table with hands placed by hand.
#pragma once

#include "pairs/harness/harness.h"
#include "pairs/rules/pair_game.h"
#include "shell/headless/cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marrowby::pairs::testing {

using headless::card;
using Hand = std::vector<const char*>;

// A card as the tests write it: "5H", "10C", "JK"; "--" for an empty cell.
inline std::string name(CardCode code)
{
    if (code == -1) return "--";
    if (code == Joker) return "JK";
    static const char* const ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return ranks[cardRank(code)] + std::string(1, "CDHS"[cardSuit(code)]);
}

inline std::vector<std::string> names(const Hand& cards) { return {cards.begin(), cards.end()}; }

class PairTest : public ::testing::Test {
protected:
    PairTest()
    {
        screen.attach(game);
        ConfigRecord& config = common.Config;
        config.GameVariant = 0;
        config.PlayerCount = 4;
        config.RuleFlag1 = 0;
        config.MonitorOn = -1;
        config.SimpleView = -1;
        config.SoundOn = -1;
        common.CardSlot.fill(-1);
        common.DeckSize = 53;
        for (int s = 0; s < 7; ++s) common.SeatFace[s] = static_cast<int16_t>(s + 1);
        rng.setClock([] { return uint64_t{42}; });
        rng.seed(42);
        screen.onWait = [this](int16_t n) { waits.push_back(n); };
    }

    int n() const { return common.Config.PlayerCount; }

    // Seat s holds these cards in its block, dealt `dealt` of them (by default as many
    // as it holds); the human's hand pictures show them.
    void seat(int s, const Hand& cards, int dealt = -1)
    {
        const int first = BlockStart(s);
        for (int k = 0; k < HandRoom; ++k) common.CardSlot[first + k] = -1;
        for (size_t k = 0; k < cards.size(); ++k) common.CardSlot[first + k] = card(cards[k]);
        game.DealCount[s] = static_cast<int16_t>(dealt < 0 ? cards.size() : dealt);
        game.OutCount[s] = static_cast<int16_t>(game.DealCount[s] - static_cast<int>(cards.size()));
        if (s != 0) return;
        for (int k = 0; k < HandRoom; ++k) {
            CardPicture& picture = game.Picture1[k];
            picture.Visible = k < static_cast<int>(cards.size());
            picture.Left = HandLeft(k, n());
            picture.Top = HandTop;
            if (picture.Visible) picture.Picture = static_cast<int16_t>(common.CardSlot[k] + 1);
        }
    }

    // Every seat of the table at once; the player count follows.
    void table(const std::vector<Hand>& hands)
    {
        common.Config.PlayerCount = static_cast<int16_t>(hands.size());
        for (size_t s = 0; s < hands.size(); ++s) seat(static_cast<int>(s), hands[s]);
    }

    // Seat s's block up to its last card.
    std::vector<std::string> block(int s) const
    {
        const int first = BlockStart(s);
        int last = first + HandRoom - 1;
        while (last >= first && common.CardSlot[last] == -1) --last;
        std::vector<std::string> out;
        for (int c = first; c <= last; ++c) out.push_back(name(common.CardSlot[c]));
        return out;
    }

    // What the human's hand pictures show, up to the last one on view; "--" when hidden.
    std::vector<std::string> handPictures() const
    {
        int last = HandRoom - 1;
        while (last >= 0 && !game.Picture1[last].Visible) --last;
        std::vector<std::string> out;
        for (int k = 0; k <= last; ++k)
            out.push_back(game.Picture1[k].Visible ? name(static_cast<CardCode>(game.Picture1[k].Picture - 1)) : "--");
        return out;
    }

    int fanShown() const
    {
        int shown = 0;
        for (const CardPicture& fan : game.Image2) shown += fan.Visible;
        return shown;
    }

    Common common;
    Rng rng;
    HeadlessScreen screen{common, 7};
    PairGame game{common, rng, screen};
    std::vector<int16_t> waits;
};

} // namespace marrowby::pairs::testing
