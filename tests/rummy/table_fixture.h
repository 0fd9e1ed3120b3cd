// A game on a headless table with cards placed by hand.
#pragma once

#include "tests/rummy/cards.h"
#include "rummy/harness/harness.h"
#include "rummy/rules/rummy_game.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowby::rummy::testing {

class TableTest : public ::testing::Test {
protected:
    TableTest()
    {
        screen.attach(game);
        ConfigRecord& config = common.Config;
        config.PlayerCount = 4;
        config.RuleNumber = 3;
        config.RuleFlag1 = 0;
        config.RuleFlag2 = 0;
        config.MonitorOn = -1;
        config.SimpleView = -1;
        config.SoundOn = -1;
        common.CardSlot.fill(-1);
        for (int s = 0; s < 7; ++s) common.SeatFace[s] = static_cast<int16_t>(s);
        rng.setClock([] { return uint64_t{42}; });
    }

    int n() const { return common.Config.PlayerCount; }

    // Seat s holds these cards in its block, the first `melded` of them melded.
    void seat(int s, const std::vector<const char*>& cards, int melded = 0)
    {
        int cell = 7 * s;
        for (const char* text : cards) common.CardSlot[cell++] = card(text);
        game.MeldCount[s] = static_cast<int16_t>(melded);
        for (int k = 0; k < melded; ++k) game.MeldCard[k][s] = common.CardSlot[7 * s + k];
    }

    void discard(const char* text) { common.CardSlot[7 * n()] = card(text); }

    Common common;
    Rng rng;
    HeadlessScreen screen{common, 7};
    RummyGame game{common, rng, screen};
};

} // namespace marrowby::rummy::testing
