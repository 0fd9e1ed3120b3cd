// Pairs: the pair test with the colour rule, the search and the closing of gaps in a
// seat's block, the computers' remarks, and the monitor text.
#include "pairs/rules/pair_game.h"

#include <array>
#include <string>

namespace marrowby::pairs {

namespace {

// The monitor texts by count, made once: every monitor is rewritten after every discard.
const std::array<std::string, HandRoom + 1> monitorTexts = [] {
    std::array<std::string, HandRoom + 1> out;
    for (int k = 0; k <= HandRoom; ++k) out[k] = "残り枚数：" + numberText(k);
    return out;
}();

} // namespace

// The seat's cards lie in its block, Held(seat) of them, each block packed again by
// the end of every move; the two passes below stop once they have seen them all.

int PairGame::searchPairs(int seat)
{
    // Each card pairs with the first earlier card still in the block that CheckPair
    // accepts. That is the matching of every card taking the first partner after it:
    // of one rank the first two cards pair, then the next two; under the colour rule
    // a card has one partner at most. One pass instead of a pass for every card.
    auto& slot = common_.CardSlot;
    const int first = BlockStart(seat);
    // The earlier unpaired cards of each rank, in block order: two at most, one of each colour.
    std::array<std::array<int16_t, 2>, 13> open;
    for (auto& cells : open) cells = {-1, -1};
    int found = 0;
    int unseen = Held(seat);
    for (int j = first; unseen > 0 && j < first + HandRoom; ++j) {
        const CardCode code = slot[j];
        if (code == -1) continue;
        --unseen;
        if (code == Joker) continue;
        auto& cells = open[cardRank(code)];
        int k = 0;
        while (k < 2 && cells[k] != -1 && !CheckPair(cells[k], static_cast<int16_t>(j))) ++k;
        if (k == 2 || cells[k] == -1) {
            cells[cells[0] == -1 ? 0 : 1] = static_cast<int16_t>(j);
            continue;
        }
        const int i = cells[k];
        if (k == 0) cells[0] = cells[1];
        cells[1] = -1;
        if (seat == 0) Picture1[i].Visible = Picture1[j].Visible = false;
        slot[i] = slot[j] = -1;
        OutCount[seat] += 2;
        goOutIfEmpty(seat);
        ++found;
    }
    return found;
}

void PairGame::closeGaps(int seat)
{
    // Each card moves to the first empty cell before it; the order stays.
    auto& slot = common_.CardSlot;
    const int first = BlockStart(seat);
    const int end = first + Held(seat);
    for (int from = first, to = first; to < end && from < first + HandRoom; ++from) {
        if (slot[from] == -1) continue;
        if (from != to) {
            slot[to] = slot[from];
            slot[from] = -1;
            if (seat == 0) {
                showHandCard(to, slot[to]);
                Picture1[from].Visible = false;
            }
        }
        ++to;
    }
}

void PairGame::DiscardPair(int16_t iWho, int16_t fFind)
{
    if (iWho == 0 || iWho == 1) {
        if (fFind == -1) searchPairs(0);
        closeGaps(0);
        screen_.refresh();
    }
    const int n = common_.Config.PlayerCount;
    for (int16_t s = 1; s < n; ++s) {
        if (iWho == 0 || iWho == s + 1) {
            if (fFind == -1) {
                const bool found = searchPairs(s) > 0;
                showSeatFace(found ? FaceSet::Happy : FaceSet::Dismayed, s);
                say(found ? speech::Found : speech::NotFound);
                screen_.WaitTime(100);
            }
            closeGaps(s);
        }
        UpdateMonitor(s);
    }
}

void PairGame::UpdateMonitor(int16_t iMan)
{
    if (!common_.Config.monitorOn()) return;
    screen_.setMonitorLabel(iMan - 1, monitorTexts.at(Held(iMan)));
}

} // namespace marrowby::pairs
