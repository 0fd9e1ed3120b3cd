// A layout game on a headless table with the cards placed by hand.
#pragma once

#include "layout/harness/harness.h"
#include "layout/rules/layout_game.h"
#include "shell/headless/cards.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::layout::testing {

using headless::card;
using Hand = std::vector<const char*>;

constexpr int Left = 1;
constexpr int Right = 2;

class TableTest : public ::testing::Test {
protected:
    TableTest()
    {
        screen.attach(game);
        ConfigRecord& config = common.Config;
        config.PlayerCount = 4;
        config.RuleNumber = 3;
        config.RuleFlag1 = 0;
        config.MonitorOn = -1;
        config.SimpleView = -1;
        config.SoundOn = -1;
        common.CardSlot.fill(-1);
        for (int s = 0; s < 7; ++s) common.SeatFace[s] = static_cast<int16_t>(s);
        rng.setClock([] { return uint64_t{42}; });
    }

    // The seats hold these cards, in block order (seat 0 first); the human's hand is
    // shown, the rows are open at their sixes and eights with the sevens on the table.
    void seats(const std::vector<Hand>& hands)
    {
        common.Config.PlayerCount = static_cast<int16_t>(hands.size());
        int cell = 0;
        for (size_t s = 0; s < hands.size(); ++s) {
            game.DealCount[s] = static_cast<int16_t>(hands[s].size());
            for (const char* text : hands[s]) common.CardSlot[cell++] = card(text);
        }
        for (int i = 0; i < game.DealCount[0]; ++i) {
            game.Picture1[i] = {HandLeft(i, hands.size()), HandTop, true,
                                static_cast<int16_t>(common.CardSlot[i] + 1)};
        }
        open();
    }

    // The rows as after the opening: only the sevens on the table, the ends at 6 and 8.
    void open()
    {
        for (CardPicture& place : game.Image2) place.Visible = false;
        game.RowReversed.fill(0);
        for (int suit = 0; suit < 4; ++suit) {
            game.Image2[suit * 13 + 6].Visible = true;
            game.RowNext[lowHalf(suit)] = 6;
            game.RowNext[highHalf(suit)] = 8;
        }
    }

    // The cards lie on the table as a dropped seat leaves them, the ends not yet walked.
    void onTable(const Hand& cards)
    {
        for (const char* text : cards) game.Image2[card(text)].Visible = true;
    }

    // A card of seat iMan goes to the table the way the players play it.
    void play(const char* text, int16_t iMan = 1)
    {
        const CardCode c = card(text);
        ASSERT_TRUE(game.CanPlayCard(c)) << text;
        game.Image2[c].Visible = true;
        game.CommitCard(iMan, cardValue(c), cardSuit(c));
    }

    // A card that a dropped seat lays.
    void drop(const char* text)
    {
        const CardCode c = card(text);
        game.Image2[c].Visible = true;
        game.AdvanceRowEnds(cardValue(c), cardSuit(c));
    }

    int n() const { return common.Config.PlayerCount; }

    Common common;
    Rng rng;
    HeadlessScreen screen{common, 7};
    LayoutGame game{common, rng, screen};
};

} // namespace marrowby::layout::testing
