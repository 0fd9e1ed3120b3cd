/*
 * Scores a seat's hand and melds, ranks the seats when a game ends and fills the opponents'
 * monitor windows. CardPoints feeds GetScore; RankPlayer reads GetScore for every seat and
 * UpdateMonitor for one; MonitorLabel turns a seat's melded cards into the two-line label that
 * UpdateMonitor hands to the screen.
 */
#include "rummy/rules/rummy_game.h"
#include "rummy/rules/scoring.h"

namespace marrowby::rummy {

int16_t CardPoints(CardCode code)
{
    // cardRank counts from 0 for an ace, so value runs 1 to 13; a seven scores 20 and a jack,
    // queen or king is capped at 10.
    const int value = cardRank(code) + 1;
    if (value == 7) return 20;
    return static_cast<int16_t>(value > 10 ? 10 : value);
}

std::string MonitorLabel(const std::array<CardCode, 8>& cards, int count)
{
    static const char* const ranks[13] = {" A", " 2", " 3", " 4",  " 5", " 6", " 7",
                                          " 8", " 9", " 10", " J", " Q", " K"};
    static const char* const suits[4] = {" C", " D", " H", " S"};
    // The suit line starts one space in, so with a ten's extra space each suit letter lands in the
    // column just after its rank ends: " 10 K" puts H in column 3 and S in column 5.
    std::string rankLine, suitLine = " ";
    for (int k = 0; k < count; ++k) {
        rankLine += ranks[cardRank(cards[k])];
        if (cardRank(cards[k]) == 9) suitLine += ' '; // a ten is one column wider
        suitLine += suits[cardSuit(cards[k])];
    }
    return rankLine + "\r" + suitLine;
}

int16_t RummyGame::GetScore(int16_t iMan) const
{
    // A seat's seven cards sit in CardSlot[7*iMan] to CardSlot[7*iMan+6], the first MeldCount of
    // them melded; melded A,2,3 (6) against a hand of 7,K,Q,10 (50) gives -44.
    const int b = 7 * iMan;
    const int M = MeldCount[iMan];
    int melded = 0, hand = 0;
    for (int c = b; c < b + M; ++c) melded += CardPoints(common_.CardSlot[c]);
    for (int c = b + M; c <= b + 6; ++c) hand += CardPoints(common_.CardSlot[c]);
    // One melded card alone counts neither way.
    if (M < 2) melded = 0;
    return static_cast<int16_t>(melded - hand);
}

void RummyGame::RankPlayer()
{
    const int n = common_.Config.PlayerCount;
    std::array<int16_t, 5> score{};
    std::array<bool, 5> placed{};
    for (int s = 0; s < n; ++s) score[s] = GetScore(static_cast<int16_t>(s));
    for (int p = 1; p <= 3; ++p) {
        int best = -1;
        for (int s = 0; s < n; ++s)
            if (!placed[s] && score[s] > 0 && (best < 0 || score[s] > score[best])) best = s;
        if (best < 0) break;
        placed[best] = true;
        common_.PlayerPlace[best] = static_cast<int16_t>(p);
        common_.PlaceText[p - 1] = std::to_string(score[best]);
    }
}

void RummyGame::UpdateMonitor(int16_t iMan)
{
    if (!common_.Config.monitorOn()) return;
    const int M = MeldCount[iMan];
    const std::string caption = "相手情報モニタ：" + std::to_string(GetScore(iMan));
    // Monitor k shows seat k+1; a seat with no melds keeps whatever label its monitor already had.
    if (M > 0) {
        std::array<CardCode, 8> melded{};
        for (int k = 0; k < M; ++k) melded[k] = MeldCard[k][iMan];
        screen_.setMonitorLabel(iMan - 1, MonitorLabel(melded, M));
    }
    screen_.setMonitorCaption(iMan - 1, caption);
}

} // namespace marrowby::rummy
