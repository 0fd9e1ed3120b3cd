// The claim window as the table's state shows it, and the scripted human claiming in
// it whatever the length of the pause that holds it.
#include "rummy/harness/harness.h"
#include "rummy/rules/rummy_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace marrowby::rummy::testing {
namespace {

// Where a game stands, told from the course of the run (turn starts, the end of a
// computer turn, the waits for the human), not from the fields the query reads.
enum class Phase { Deal, PanelOpening, HumanTurn, ComputerTurn, ClaimWindow, ClaimedTurn };

const char* phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Deal: return "deal";
    case Phase::PanelOpening: return "panel opening";
    case Phase::HumanTurn: return "human's turn";
    case Phase::ComputerTurn: return "computer's turn";
    case Phase::ClaimWindow: return "claim window";
    case Phase::ClaimedTurn: return "human's claimed turn";
    }
    return "?";
}

// Whether each phase is the human's claim window.
const std::map<Phase, bool> windowOpenIn = {
    {Phase::Deal, false},         {Phase::PanelOpening, false}, {Phase::HumanTurn, false},
    {Phase::ComputerTurn, false}, {Phase::ClaimWindow, true},   {Phase::ClaimedTurn, false},
};

// The rummy screen with every pause reaching it at another length than the rules
// asked, and with marks for the waits for the human and for the end of each computer
// turn (its monitor caption is written last).
using RummyScreen = HeadlessScreen;
class RetimedScreen : public RummyScreen {
public:
    using RummyScreen::RummyScreen;

    void WaitTime(int16_t n) override { RummyScreen::WaitTime(retime(n)); }
    void waitUntil(std::function<bool()> done) override
    {
        awaitingHuman = true;
        RummyScreen::waitUntil(std::move(done));
        awaitingHuman = false;
    }
    void setMonitorCaption(int monitorIndex, const std::string& caption) override
    {
        RummyScreen::setMonitorCaption(monitorIndex, caption);
        computerTurnOver = true;
    }

    std::function<int16_t(int16_t)> retime;
    bool awaitingHuman = false;
    bool computerTurnOver = false;
};

class ClaimWindowFromState : public ::testing::Test {
protected:
    ClaimWindowFromState()
    {
        screen.attach(game);
        ConfigRecord& config = common.Config;
        config.RuleNumber = 3;
        config.RuleFlag1 = 0;
        config.RuleFlag2 = 0;
        config.MonitorOn = -1;
        config.SimpleView = 0; // the deal and the panels pause too
        config.SoundOn = 0;
        screen.onTurnStart = [this](int16_t seat) {
            turnSeat = seat;
            screen.computerTurnOver = false;
        };
        screen.onWait = [this](int16_t) {
            if (observe() == Phase::ClaimWindow) ++windowPauses;
        };
        // The scripted human plays; the script only watches it.
        screen.script = [this](RummyGame& g) {
            const Phase phase = observe();
            if (screen.awaitingHuman) {
                screen.human.act(g);
                return;
            }
            // A move in a pause: only the claim window takes one.
            ++pauseMoves;
            EXPECT_STREQ(phaseName(phase), phaseName(Phase::ClaimWindow));
            const bool takeable = g.CheckTake(0) == -1;
            screen.human.act(g);
            EXPECT_EQ(g.TurnStep == 1, takeable) << "claims whenever the discard may be taken";
            claims += g.TurnStep == 1;
        };
    }

    Phase phase() const
    {
        if (turnSeat < 0) return Phase::Deal;
        if (game.Panel3D1.Caption.empty()) return Phase::PanelOpening; // the next turn's or the results'
        if (turnSeat == 0) return Phase::HumanTurn;
        if (!screen.computerTurnOver) return Phase::ComputerTurn;
        return screen.awaitingHuman ? Phase::ClaimedTurn : Phase::ClaimWindow;
    }

    Phase observe()
    {
        const Phase now = phase();
        ++seen[now];
        EXPECT_EQ(game.claimWindowOpen(), windowOpenIn.at(now)) << phaseName(now);
        return now;
    }

    void play(int16_t players, uint64_t seed)
    {
        common.Config.PlayerCount = players;
        rng.setClock([seed] { return seed; });
        screen.human = ScriptedHuman(seed);
        screen.human.claimChance = 1;
        turnSeat = -1;
        game.MENU_START_Click();
        ASSERT_FALSE(screen.hung) << "seed " << seed;
    }

    Common common;
    Rng rng;
    RetimedScreen screen{common, 7};
    RummyGame game{common, rng, screen};

    int16_t turnSeat = -1; // the seat of the turn under way, -1 until the first
    std::map<Phase, int> seen;
    int windowPauses = 0;
    int pauseMoves = 0;
    int claims = 0;
};

TEST_F(ClaimWindowFromState, OpenOnlyInTheClaimWindowAndTheHumanClaimsAtAnyPauseLength)
{
    const struct {
        const char* what;
        std::function<int16_t(int16_t)> retime;
    } pauses[] = {
        {"as the rules ask", [](int16_t n) { return n; }},
        {"three times as long", [](int16_t n) { return static_cast<int16_t>(3 * n); }},
        {"half as long", [](int16_t n) { return static_cast<int16_t>(n / 2); }},
        {"all a tenth of a second", [](int16_t) { return int16_t{10}; }},
    };
    uint64_t seed = 1;
    for (const auto& pause : pauses) {
        SCOPED_TRACE(pause.what);
        screen.retime = pause.retime;
        seen.clear();
        windowPauses = pauseMoves = claims = 0;
        for (int16_t players = 2; players <= 5; ++players)
            for (int round = 0; round < 3; ++round, ++seed) {
                ASSERT_NO_FATAL_FAILURE(play(players, seed));
                if (HasFailure()) return;
            }
        for (const auto& [phase, open] : windowOpenIn) EXPECT_GT(seen[phase], 0) << phaseName(phase);
        // Every window's pause gives the human a move, and the human claims in some.
        EXPECT_EQ(pauseMoves, windowPauses);
        EXPECT_GT(claims, 0);
    }
}

} // namespace
} // namespace marrowby::rummy::testing
