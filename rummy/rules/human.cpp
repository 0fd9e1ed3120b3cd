// The human's turn by mouse: draw, raise and lower, meld, discard.
#include "rummy/rules/rummy_game.h"

namespace marrowby::rummy {

namespace {
// Hand pictures stand 1095 twips apart, and unmelded ones sit 180 further right.
// EighthLeftAfterMeld equals RestLeft(7): 270 + 7 * 1095 = 7935.
constexpr int MeldLeft(int k) { return 90 + k * 1095; }
constexpr int RestLeft(int k) { return 270 + k * 1095; }
constexpr int EighthLeftAfterMeld = 7935;
} // namespace

void RummyGame::Image2_MouseDown(int index, int button)
{
    // Only a left press while the draw is armed counts; at any other step the press is ignored.
    if (TurnStep != 0 || button != 1) return;
    const int16_t pile = discardCell();
    // The drawn card shows on the eighth picture, lowered or raised.
    auto drawEighth = [this](int16_t cell, int top) {
        screen_.PlayEffect(1);
        DrawPos = cell;
        showFace(Picture1[7], common_.CardSlot[cell]);
        Picture1[7].Top = top;
        Picture1[7].Visible = true;
    };
    if (FirstDraw == -1) {
        // The first draw of a game always takes the up-card.
        drawEighth(pile, HandTop);
        Image2[0].Visible = false;
        FirstDraw = 0;
        TakenLock = 0;
    } else if (index != 0) {
        if (StockOpen == 0) return;
        drawEighth(StockPos++, HandTop);
        TakenLock = 0;
    } else {
        // The discard is taken only when CheckTake says the seat can meld it (-1).
        if (CheckTake(0) != -1) return;
        drawEighth(pile, RaisedTop); // a taken card must go down this turn
        Image2[0].Visible = false;
        // TakenLock -1 keeps toggleRaise from lowering the taken card until humanMeld clears the
        // lock.
        TakenLock = -1;
    }
    Panel3D1.Caption = "セットを作って下さい。";
    TurnStep = 1;
    screen_.refresh();
}

void RummyGame::Picture1_MouseDown(int index, int button)
{
    if (TurnStep != 1 && TurnStep != 2) return;
    // The left button raises or lowers a card; any other button finishes the step, melding in step
    // 1 and discarding in step 2.
    if (button == 1)
        toggleRaise(index);
    else if (TurnStep == 1)
        humanMeld();
    else
        humanDiscard();
    screen_.refresh();
}

void RummyGame::toggleRaise(int index)
{
    // Melded pictures stay where they are.
    if (index < MeldCount[0]) return;
    if (index == 7 && TakenLock == -1) return;
    CardPicture& card = Picture1[index];
    if (card.Top == HandTop) {
        if (TurnStep == 2 && LiftIndex != -1) return; // one card at a time for the discard
        screen_.PlayEffect(1);
        card.Top = RaisedTop;
        LiftIndex = static_cast<int16_t>(index);
    } else if (card.Top == RaisedTop) {
        screen_.PlayEffect(1);
        card.Top = HandTop;
        LiftIndex = -1;
    }
}

void RummyGame::humanMeld()
{
    // CheckSelect must approve the raised cards (-1); otherwise the press does nothing.
    if (CheckSelect() != -1) return;
    screen_.PlayEffect(1);
    auto& slot = common_.CardSlot;
    CardList meld{}, rest{};
    int m = 0, r = 0;
    // Previously melded cards still stand raised, so they are gathered again and keep the front of
    // the hand; m counts old and new meld cards together.
    for (int k = 0; k < 7; ++k) {
        if (Picture1[k].Top == RaisedTop)
            meld[m++] = slot[k];
        else
            rest[r++] = slot[k];
    }
    // The eighth card is sorted the same way, so a drawn card can join the meld.
    if (Picture1[7].Top == RaisedTop)
        meld[m++] = slot[DrawPos];
    else
        rest[r++] = slot[DrawPos];
    MeldCount[0] = static_cast<int16_t>(m);
    // With nothing raised (m 0) the hand is left as it is and the turn moves on to the discard.
    if (m > 0) {
        // Melds stand raised at the left; the rest move 180 twips right for good.
        for (int k = 0; k < 7; ++k) {
            CardPicture& card = Picture1[k];
            const bool melded = k < m;
            slot[k] = melded ? meld[k] : rest[k - m];
            showFace(card, slot[k]);
            card.Left = melded ? MeldLeft(k) : RestLeft(k);
            card.Top = melded ? RaisedTop : HandTop;
        }
        // 8 - m cards remain, and the last, rest[7 - m], becomes the eighth picture. With m 3,
        // slots 0..2 hold the meld, 3..6 take rest[0..3] and the eighth takes rest[4].
        slot[DrawPos] = rest[7 - m];
        showFace(Picture1[7], slot[DrawPos]);
        Picture1[7].Left = EighthLeftAfterMeld;
        Picture1[7].Top = HandTop;
    }
    TurnStep = 2;
    TakenLock = 0;
    LiftIndex = -1;
    Panel3D1.Caption = "手札から１枚捨てて下さい。";
}

void RummyGame::humanDiscard()
{
    auto& slot = common_.CardSlot;
    const int16_t pile = discardCell();
    // For a hand card, the cards after it shift left, the drawn card moves into slot 6 and the
    // eighth cell is emptied before the hand is sorted and shown.
    if (LiftIndex >= 0 && LiftIndex <= 6) {
        screen_.PlayEffect(1);
        const CardCode c = slot[LiftIndex];
        showFace(Image2[0], c);
        Image2[0].Visible = true;
        Picture1[LiftIndex].Top = HandTop;
        for (int i = LiftIndex; i <= 5; ++i) {
            slot[i] = slot[i + 1];
            Picture1[i].Picture = Picture1[i + 1].Picture;
        }
        slot[6] = slot[DrawPos];
        Picture1[6].Picture = Picture1[7].Picture;
        slot[DrawPos] = -1;
        SortHand();
        ShowHand();
        slot[pile] = c; // the card that lay there leaves play
        Picture1[7].Visible = false;
        TurnStep = 3;
    } else if (LiftIndex == 7) {
        screen_.PlayEffect(1);
        const CardCode c = slot[DrawPos];
        showFace(Image2[0], c);
        slot[DrawPos] = -1;
        slot[pile] = c;
        Image2[0].Visible = true;
        Picture1[7].Visible = false;
        TurnStep = 3;
    }
    // With no card chosen (LiftIndex -1) neither branch runs and TurnStep stays 2, but the
    // all-melded check still happens.
    if (MeldCount[0] == 7) GameOver = -1;
    LiftIndex = -1;
}

int16_t RummyGame::CheckSelect()
{
    const ConfigRecord& config = common_.Config;
    const int M = MeldCount[0];
    CardList list{};
    int r = 0;
    // Only cards raised since the last meld are collected here; melded ones sit below M.
    for (int k = M; k < 7; ++k)
        if (Picture1[k].Top == RaisedTop) list[r++] = common_.CardSlot[k];
    if (Picture1[7].Top == RaisedTop) list[r++] = common_.CardSlot[DrawPos];

    if (M + r > 7) return 0; // one card must remain for the discard
    // Raising nothing is accepted and lets the player skip to the discard.
    if (r == 0) return -1;
    if (r == 1) {
        // A lone seven is always a valid meld; any other lone card needs RuleFlag1 to join
        // existing melds.
        if (cardRank(list[0]) == 6) return -1;
        if (config.RuleFlag1 != -1) return 0;
    }
    int count = r;
    // The melds follow the raised cards in the list, so positions 0 .. r-1 stay the raised ones
    // for the one-meld test below.
    if (config.RuleFlag1 == -1)
        for (int k = 0; k < M; ++k) list[count++] = common_.CardSlot[k];

    const auto cChk = static_cast<int16_t>(count - 1);
    CheckAll(analysis, list, cChk);
    int16_t a = OptimizeCard(analysis, list, cChk, config.RuleNumber);

    // Only the raised cards are compared with the first one; the appended meld cards are not.
    if (config.RuleFlag2 != -1 && a == -1) {
        // One meld per turn: every raised card must belong to the first one's meld.
        const int kind = analysis.CardKind[0];
        bool oneMeld = kind == 1 || kind == 2 || kind == 3;
        for (int i = 1; i < r && oneMeld; ++i) {
            if (kind == 1) oneMeld = cardRank(list[i]) == cardRank(list[0]);
            if (kind == 2) oneMeld = analysis.SeqCode[i] == analysis.SeqCode[0];
            if (kind == 3) oneMeld = analysis.SvnFlag[i] == 1;
        }
        if (!oneMeld) a = 0;
    }
    return a;
}

int16_t RummyGame::CheckTake(int16_t iMan)
{
    const ConfigRecord& config = common_.Config;
    const CardCode discard = common_.CardSlot[discardCell()];
    // Returning -1 means the discard may be taken, so a seven can always be taken.
    if (cardRank(discard) == 6) return -1;

    const int M = MeldCount[iMan];
    const int block = 7 * iMan;
    CardList list{};
    list[0] = discard;
    int16_t cChk = 0;
    // The discard sits at position 0, ahead of the seat's unmelded cards, so analysis entry 0
    // describes it.
    for (int c = block + M; c <= block + 6; ++c) list[++cChk] = common_.CardSlot[c];
    CheckAll(analysis, list, cChk);
    // The discard must complete a set or a long enough run within the hand, and the block must
    // have room: with M 5 and RuleNumber 3, 5 + 3 > 7 gives 0.
    if (analysis.MchSize[0] >= 3) return M + 3 <= 7 ? -1 : 0;
    if (analysis.SeqCode[0] % 10 >= config.RuleNumber) return M + config.RuleNumber <= 7 ? -1 : 0;
    if (config.RuleFlag1 != -1) return 0;

    // The discard may join the seat's own melds.
    cChk = 0;
    // The hand entries from the first pass are overwritten, but the analysis reads only 0 .. cChk;
    // with M 0 the list is the discard alone.
    for (int c = block; c < block + M; ++c) list[++cChk] = common_.CardSlot[c];
    CheckAll(analysis, list, cChk);
    // Returns -1 when the discard and the melds all fit, else 0; the shared analysis member, also
    // used by CheckSelect, is overwritten either way.
    return OptimizeCard(analysis, list, cChk, config.RuleNumber);
}

} // namespace marrowby::rummy
