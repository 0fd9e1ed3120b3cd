// The whole game run: set-up, the opening discards, the turn loop, results, clean-up.
#include "pairs/rules/pair_game.h"

#include <algorithm>

namespace marrowby::pairs {

void PairGame::writeStatusPanel()
{
    const ConfigRecord& config = common_.Config;
    // Variant 0 shows the first name; every other value shows the second.
    Panel3D2 = std::string(config.GameVariant == 0 ? "Quorrel抜き" : "Fennick抜き") + "\r" +
               "参加人数：" + numberText(config.PlayerCount) + "\r" +
               (config.RuleFlag1 != 0 ? "合せ札色含む" : "合せ札色含まず");
    screen_.refresh();
}

void PairGame::MENU_START_Click()
{
    clampPlayers(MinPlayers, MaxPlayers); // RuleNumber means nothing here and is kept as stored
    screen_.showMember();
    writeStatusPanel();
    // Set before the deal; CheckEnd counts against it, 53 or 51 cards.
    common_.DeckSize = DeckSizeOf(common_.Config.GameVariant);
    screen_.enableStartAndOptions(false);
    // Abort is live from here, through the deal and the opening discards; PlayGame notices it only
    // after a seat's turn.
    screen_.enableAbort(true);
    screen_.ShowMonitors();
    common_.FinishCount = 0;
    OpenPanel();
    say(speech::Dealing);
    ShuffleCard(common_, rng_);
    DealCard();
    OpenPanel();
    // iWho 0 with fFind -1 searches every seat's hand once before the first turn.
    DiscardPair(0, -1);
    PlayGame();
    ClearTable();
    closeGame();
}

void PairGame::AbortConfirmed()
{
    AbortGame = -1;
    HumanWait = 0;
}

void PairGame::PlayGame()
{
    const int n = common_.Config.PlayerCount;
    for (;;) {
        for (int16_t s = 0; s < n; ++s) {
            // A seat with no cards is skipped, but the abort and end checks still run after it.
            if (Held(s) > 0) {
                TurnSeat = s;
                OpenPanel();
                if (s == 0) {
                    // ShowTarget fails only when no computer seat holds cards; the human's turn
                    // then passes without a wait.
                    if (ShowTarget()) {
                        HumanWait = -1;
                        screen_.waitUntil([this] { return HumanWait != -1; });
                    }
                } else {
                    ComTurn(s);
                    screen_.WaitTime(70);
                }
            }
            if (AbortGame == -1) {
                TurnSeat = -1;
                return;
            }
            // Tested after every seat, so the game ends mid-round as soon as the last pair leaves.
            if (CheckEnd()) {
                TurnSeat = -1;
                OpenPanel();
                say(speech::Results);
                screen_.showResult();
                return;
            }
        }
    }
}

bool PairGame::CheckEnd() const
{
    int out = 0;
    for (int s = 0; s < common_.Config.PlayerCount; ++s) out += OutCount[s];
    // OutCount sums only discards, since a draw moves one count between two seats; with a 53-card
    // deck this is 52 out, leaving the joker.
    return out == common_.DeckSize - 1;
}

} // namespace marrowby::pairs
