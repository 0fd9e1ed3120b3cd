// The whole game run: set-up, the opening sevens, the turn loop, results, clean-up.
#include "layout/rules/layout_game.h"

namespace marrowby::layout {

// Deals, sorts and shows the hand and lays the sevens before Abort is enabled, so an abort arrives
// only inside PlayGame; ClearTable then resets the rows, counts and AbortGame whether the run
// finished or was aborted.
void LayoutGame::MENU_START_Click()
{
    clampRules(MinPlayers, MaxPlayers, MinPasses, MaxPasses);
    screen_.showMember();
    writeStatusPanel();
    screen_.enableStartAndOptions(false);
    screen_.ShowMonitors();
    common_.DeckSize = 52;
    common_.FinishCount = 0;
    OpenPanel();
    say("カードを配ります。");
    ShuffleCard(common_, rng_);
    DealCard();
    SortHand();
    ShowHand();
    LaySevenCards();
    screen_.enableAbort(true);
    PlayGame();
    ClearTable();
    closeGame();
}

void LayoutGame::AbortConfirmed()
{
    // Clearing HumanWait as well releases a human turn's wait, so PlayGame sees the abort right
    // after that seat.
    AbortGame = -1;
    HumanWait = 0;
}

bool LayoutGame::CheckEnd() const
{
    for (int s = 0; s < common_.Config.PlayerCount; ++s)
        if (!isDone(s)) return false;
    return true;
}

void LayoutGame::PlayGame()
{
    const int16_t n = common_.Config.PlayerCount;
    // The end is tested only after a full round of seats; seats already done are skipped within
    // it.
    do {
        for (int16_t s = 0; s < n; ++s) {
            if (!isDone(s)) {
                TurnSeat = s;
                OpenPanel();
                if (s == 0) {
                    Command1Visible = true;
                    say("カードを選択して下さい。");
                    // Armed after the zoom: an Abort during it waits for this move.
                    HumanWait = -1;
                    screen_.waitUntil([this] { return HumanWait != -1; });
                } else {
                    ComTurn(s);
                    screen_.WaitTime(70);
                }
            }
            // Checked after every seat, played or skipped; an aborted run returns without results.
            if (AbortGame == -1) {
                TurnSeat = -1;
                return;
            }
        }
    } while (!CheckEnd());
    TurnSeat = -1;
    OpenPanel();
    say("結果発表！！");
    screen_.showResult();
}

} // namespace marrowby::layout
