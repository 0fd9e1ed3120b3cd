// The whole game run: set-up, the turn loop with its claim phase, results, clean-up.
#include "rummy/rules/rummy_game.h"

namespace marrowby::rummy {

void RummyGame::writeStatusPanel()
{
    const ConfigRecord& config = common_.Config;
    Panel3D2 = "参加人数：" + numberText(config.PlayerCount) + "\r" +
               "連続枚数：" + numberText(config.RuleNumber) + "\r" +
               (config.RuleFlag1 == -1 ? "追加セット：有" : "追加セット：無") + "\r" +
               (config.RuleFlag2 == -1 ? "複数セット：有" : "複数セット：無") + "\r";
    screen_.refresh();
}

void RummyGame::MENU_START_Click()
{
    clampRules(MinPlayers, MaxPlayers, MinRun, MaxRun);
    screen_.showMember();
    writeStatusPanel();
    common_.DeckSize = 52;
    screen_.enableStartAndOptions(false);
    screen_.enableAbort(true);
    screen_.ShowMonitors();
    FirstDraw = -1;
    GameOver = 0;
    for (int s = 0; s <= common_.Config.PlayerCount; ++s) {
        MeldCount[s] = 0;
        for (auto& meldSlot : MeldCard) meldSlot[s] = 0;
    }
    OpenPanel();
    say("カードを配ります。");
    ShuffleCard(common_, rng_);
    DealCard();
    SortHand();
    ShowHand();
    screen_.refresh();
    PlayGame();
    ClearTable();
    closeGame();
}

void RummyGame::AbortConfirmed()
{
    AbortGame = -1;
    TurnStep = 3;
}

void RummyGame::PlayGame()
{
    int16_t d = 0;     // the seat whose turn it is
    int16_t claim = 0; // 1 when seat d claimed the discard
    for (;;) {
        if (StockPos > 51) {
            GameOver = -1;
            break;
        }
        TurnStep = -1;
        TurnSeat = d;
        OpenPanel();
        if (d == 0) {
            say("場から１枚取って下さい。");
            StockOpen = -1;
            TurnStep = 0;
            screen_.waitUntil([this] { return TurnStep == 3; });
        } else {
            ComTurn(d, claim);
            claim = 0;
            StockOpen = 0;
        }
        const int16_t next = claimPhase(d, claim);
        if (GameOver == -1) break;
        if (AbortGame == -1) {
            TurnSeat = -1;
            return;
        }
        d = next;
    }
    // A claim window may have left the draw armed; the cards take no input from here
    // on, neither during the results nor in the next game's deal.
    TurnStep = -1;
    TurnSeat = -1;
    RankPlayer();
    OpenPanel();
    say("結果発表！！");
    screen_.showResult();
}

int16_t RummyGame::claimPhase(int16_t d, int16_t& claim)
{
    const int16_t n = common_.Config.PlayerCount;
    const auto following = static_cast<int16_t>((d + 1) % n);
    const int start = rng_.below(n - 1); // never the last seat
    for (int i = 0; i < n; ++i) {
        const auto seat = static_cast<int16_t>((start + i) % n);
        if (seat == d) continue;
        if (seat != 0) {
            TurnStep = -1;
            if (CheckTake(seat) == -1) {
                claim = 1;
                return seat;
            }
            continue;
        }
        // The human's window: a second in which a click on the discard claims it; a
        // claimed turn begun then is played to its end here, and seat 1 follows.
        TurnStep = 0;
        screen_.WaitTime(100);
        screen_.waitUntil([this] { return TurnStep == 0 || TurnStep == 3; });
        return TurnStep == 3 ? int16_t{1} : following;
    }
    return following;
}

} // namespace marrowby::rummy
