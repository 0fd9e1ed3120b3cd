// Thousands of whole games over both variants, both colour rules and every player
// count, with scripted humans and seeded draws; the table is checked at every turn.
#include "tests/pairs/table_fixture.h"

#include <algorithm>
#include <bitset>

namespace marrowby::pairs::testing {
namespace {

class Soak : public PairTest {
protected:
    Soak()
    {
        screen.onWait = nullptr;
        screen.onTurnStart = [this](int16_t) {
            checkTable();
            // A game whose pairs stopped going out would never end.
            if (++turns == TurnLimit) {
                ADD_FAILURE() << "no end after " << turns << " turns";
                game.AbortConfirmed();
            }
        };
        // The results' words: the table as the game ended.
        screen.onRefresh = [this] {
            if (!ended && game.Panel3D1.Visible && game.Panel3D1.Caption == "結果発表！！") {
                ended = true;
                checkTable();
                checkEnd();
            }
        };
    }

    bool colourRule() const { return common.Config.RuleFlag1 != 0; }

    // The one card in play that has no partner: the joker, or a king of the hidden-card deck.
    bool unpaired(CardCode c) const
    {
        if (common.DeckSize == 53) return c == Joker;
        return cardRank(c) == 12 && (!colourRule() || c == card("KC"));
    }

    void checkTable()
    {
        ++checks;
        const int players = n();
        std::bitset<53> inPlay;
        for (int s = 0; s < MaxPlayers; ++s) {
            const int first = BlockStart(s);
            const int held = s < players ? game.Held(s) : 0;
            ASSERT_GE(held, 0) << "seat " << s;
            ASSERT_LE(held, HandRoom) << "seat " << s << " left its room";
            maxHeld = std::max(maxHeld, held);
            for (int k = 0; k < HandRoom; ++k) {
                const CardCode c = common.CardSlot[first + k];
                if (k >= held) {
                    ASSERT_EQ(c, -1) << "seat " << s << " not packed at cell " << k;
                    continue;
                }
                ASSERT_GE(c, 0) << "seat " << s << " has a gap at cell " << k;
                ASSERT_LT(c, common.DeckSize) << name(c);
                ASSERT_FALSE(inPlay[c]) << name(c) << " in two cells";
                ASSERT_FALSE(outOfPlay[c]) << name(c) << " came back";
                inPlay.set(c);
            }
            // No hand keeps a pair past its own search, and a hand only loses cards in between.
            for (int i = 0; i < held; ++i) {
                if (common.CardSlot[first + i] == Joker) continue;
                for (int j = i + 1; j < held; ++j) {
                    ASSERT_FALSE(game.CheckPair(static_cast<int16_t>(first + i), static_cast<int16_t>(first + j)))
                        << "seat " << s << " keeps a pair";
                }
            }
            // The human's pictures show his hand, card k on picture k.
            for (int k = 0; s == 0 && k < HandRoom; ++k) {
                ASSERT_EQ(game.Picture1[k].Visible, k < held) << "picture " << k;
                if (k < held) { ASSERT_EQ(game.Picture1[k].Picture, common.CardSlot[k] + 1) << "picture " << k; }
            }
            // A seat is out exactly when it holds nothing; places 1 .. FinishCount, once each.
            if (s < players) { ASSERT_EQ(common.PlayerPlace[s] != 0, held == 0) << "seat " << s; }
        }
        std::vector<int16_t> places;
        for (int s = 0; s < players; ++s)
            if (common.PlayerPlace[s] != 0) places.push_back(common.PlayerPlace[s]);
        std::sort(places.begin(), places.end());
        for (size_t p = 0; p < places.size(); ++p) ASSERT_EQ(places[p], static_cast<int16_t>(p + 1));
        ASSERT_EQ(static_cast<int>(places.size()), common.FinishCount);

        // What left play went in pairs: each rank an even number of times, and under the
        // colour rule each card with its partner.
        for (int c = 0; c < common.DeckSize; ++c)
            if (!inPlay[c]) outOfPlay.set(c);
        for (int c = 0; c < 52 && c < common.DeckSize; ++c) {
            if (!outOfPlay[c] || !colourRule()) continue;
            const int partner = (3 - cardSuit(c)) * 13 + cardRank(c);
            ASSERT_TRUE(partner < common.DeckSize && outOfPlay[partner]) << name(c) << " left without its partner";
        }
        if (!colourRule())
            for (int rank = 0; rank < 13; ++rank) {
                int out = 0;
                for (int suit = 0; suit < 4; ++suit) out += outOfPlay[suit * 13 + rank];
                ASSERT_EQ(out % 2, 0) << "rank " << rank;
            }
    }

    void checkEnd()
    {
        int loser = -1;
        for (int s = 0; s < n(); ++s)
            if (game.Held(s) > 0) {
                ASSERT_EQ(loser, -1) << "two seats hold cards at the end";
                loser = s;
            }
        ASSERT_GE(loser, 0);
        ASSERT_EQ(game.Held(loser), 1);
        const CardCode last = common.CardSlot[BlockStart(loser)];
        ASSERT_TRUE(unpaired(last)) << name(last) << " left with " << common.DeckSize << " cards";
        ASSERT_EQ(common.PlayerPlace[loser], 0);
        ASSERT_EQ(common.FinishCount, n() - 1);
    }

    static constexpr int TurnLimit = 20000;
    std::bitset<53> outOfPlay;
    int turns = 0;
    bool ended = false;
    int checks = 0;
    int maxHeld = 0;
};

TEST_F(Soak, EveryVariantRuleAndPlayerCountPlaysToTheEnd)
{
    int games = 0;
    uint64_t seed = 1;
    for (int16_t variant : {0, -1})
        for (int16_t rule : {0, -1})
            for (int16_t players = MinPlayers; players <= MaxPlayers; ++players)
                for (int round = 0; round < 60; ++round, ++seed) {
                    ConfigRecord& config = common.Config;
                    config.GameVariant = variant;
                    config.RuleFlag1 = rule;
                    config.PlayerCount = players;
                    config.SimpleView = round % 3 ? -1 : 0;
                    config.MonitorOn = round % 2 ? -1 : 0;
                    rng.setClock([seed] { return seed; });
                    screen.human = ScriptedHuman(seed);
                    outOfPlay.reset();
                    turns = 0;
                    ended = false;
                    const int results = screen.results;
                    game.MENU_START_Click();
                    if (HasFatalFailure()) {
                        ADD_FAILURE() << "seed " << seed << ", variant " << variant << ", rule " << rule
                                      << ", players " << players;
                        return;
                    }
                    ASSERT_FALSE(screen.hung) << "seed " << seed;
                    ASSERT_TRUE(ended) << "seed " << seed;
                    ASSERT_EQ(screen.results, results + 1);
                    ++games;
                }
    EXPECT_EQ(games, 2 * 2 * 6 * 60);
    EXPECT_GT(checks, games * 20);
    RecordProperty("largest hand", maxHeld);
}

} // namespace
} // namespace marrowby::pairs::testing
