// Court figures and the jester.
#include "pictures/draw/drawing.h"
#include "pictures/draw/glyphs.h"

#include <QPainterPath>
#include <cmath>

using namespace pix;

namespace {

// Top-left corner of the court frame on the card. Both figure halves are placed one pixel inside
// it.
constexpr int kFrameLeft = 13, kFrameTop = 7;
constexpr int kFigureW = 43;

// Outlines here are 0.9 wide, a little thinner than outlined's default of 1.0.
void fill(QPainter& p, Pal c) { outlined(p, c, 0.9); }

void drawHand(QPainter& p, double x, double y)
{
    fill(p, White);
    p.drawEllipse(QPointF(x, y), 2.4, 2.2);
}

// The upper half of a figure: head at the top, the body reaching down to the card's middle.
void figure(QPainter& p, int rank, Pal robe, Pal trim, int h)
{
    const double cx = kFigureW / 2.0;
    // The body runs two units past the half's height, so its closing bottom edge falls outside the
    // canvas. The shoulders and dress then reach the lower edge with no outline across it.
    const double bottom = h + 2;
    // What the figure holds stands behind its body.
    if (rank == 12) {  // sword
        fill(p, Silver);
        p.drawPolygon(QPolygonF({{36, 0.5}, {38, 3}, {38, bottom}, {34, bottom}, {34, 3}}));
        fill(p, Yellow);
        p.drawRect(QRectF(31.5, 23, 9, 2));
    } else if (rank == 11) {  // flower
        p.setPen(QPen(color(Green), 1.4));
        p.drawLine(QPointF(36, 10), QPointF(36, bottom));
        fill(p, Green);
        p.drawEllipse(QPointF(33.5, 17), 2.4, 1.3);
        p.drawEllipse(QPointF(38.5, 14), 2.4, 1.3);
        fill(p, Red);
        for (int a = 0; a < 5; ++a) {
            // Five petals sit 72 degrees apart on a circle of radius 2.4 round (36, 7). For
            // example, a 0 gives the petal straight above, at (36, 4.6).
            const double t = a * 2 * M_PI / 5;
            p.drawEllipse(QPointF(36 + 2.4 * std::sin(t), 7 - 2.4 * std::cos(t)), 1.9, 1.9);
        }
        fill(p, Yellow);
        p.drawEllipse(QPointF(36, 7), 1.4, 1.4);
    } else {  // halberd
        fill(p, Olive);
        p.drawRect(QRectF(35, 5, 2, bottom));
        fill(p, Silver);
        p.drawPolygon(QPolygonF({{36, 0}, {38.5, 3.5}, {36, 7}, {33.5, 3.5}}));
        p.drawPolygon(QPolygonF({{37, 6}, {41.5, 3.5}, {41.5, 11.5}, {37, 9}}));
    }
    // The hair is drawn before the dress and head, so only its sides stay visible around the face.
    if (rank == 11) {  // long hair down to the shoulders
        fill(p, Yellow);
        QPainterPath hair;
        hair.moveTo(11.5, 29);
        hair.cubicTo(11.5, 12, 12, 3, cx, 3);
        hair.cubicTo(31, 3, 31.5, 12, 31.5, 29);
        hair.closeSubpath();
        p.drawPath(hair);
    }
    // Shoulders and dress with its edging.
    fill(p, robe);
    QPainterPath dress;
    dress.moveTo(3, bottom);
    dress.lineTo(3.5, 29);
    dress.quadTo(5, 23.5, 13, 23);
    dress.lineTo(30, 23);
    dress.quadTo(38, 23.5, 39.5, 29);
    dress.lineTo(40, bottom);
    dress.closeSubpath();
    p.drawPath(dress);
    fill(p, trim);
    // The edging strip runs down the middle to the same off-canvas bottom, so it has no lower
    // outline.
    p.drawRect(QRectF(17, 24, 9, bottom));
    QPainterPath sleeves;
    // The side sign mirrors each sleeve about cx 21.5. The upper corner lands at 9.5 for side -1
    // and at 33.5 for side +1.
    for (double side : {-1.0, 1.0}) {
        sleeves.moveTo(cx + side * 12, 24);
        sleeves.lineTo(cx + side * 8.5, bottom);
        sleeves.lineTo(cx + side * 10.5, bottom);
        sleeves.lineTo(cx + side * 14.5, 24.5);
        sleeves.closeSubpath();
    }
    p.drawPath(sleeves);
    // The suit's badge on the chest.
    fill(p, White);
    // drawCourt later stamps the suit's small pip into this white diamond at (18, 28).
    p.drawPolygon(QPolygonF({{cx, 26}, {cx + 6, 31.5}, {cx, 37}, {cx - 6, 31.5}}));
    // Neck and ruff.
    p.drawRect(QRectF(19, 19, 5, 4));
    p.drawEllipse(QPointF(cx, 23), 8.5, 2.2);
    // The head.
    if (rank == 12) {
        fill(p, Grey);
        p.drawEllipse(QPointF(cx, 13.5), 8, 8);
    } else if (rank == 10) {
        fill(p, Yellow);
        p.drawEllipse(QPointF(cx, 13.5), 8, 7.5);
    }
    fill(p, White);
    p.drawEllipse(QPointF(cx, 14), 6.3, 7.3);
    if (rank == 12) {  // crown and beard
        fill(p, Grey);
        QPainterPath beard;
        beard.moveTo(15.8, 15);
        beard.cubicTo(16.5, 19, 18.5, 23.5, cx, 24);
        beard.cubicTo(24.5, 23.5, 26.5, 19, 27.2, 15);
        beard.cubicTo(26, 19, 24, 18, cx, 17.5);
        beard.cubicTo(19, 18, 17, 19, 15.8, 15);
        p.drawPath(beard);
        fill(p, Yellow);
        p.drawPolygon(QPolygonF({{13.5, 8}, {13.5, 1}, {17.5, 4.5}, {cx, 0}, {25.5, 4.5}, {29.5, 1}, {29.5, 8}}));
        fill(p, Red);
        p.drawEllipse(QPointF(cx, 5), 1.4, 1.4);
        fill(p, Blue);
        p.drawEllipse(QPointF(16.5, 6), 0.9, 0.9);
        p.drawEllipse(QPointF(26.5, 6), 0.9, 0.9);
    } else if (rank == 11) {  // fringe and a small crown
        fill(p, Yellow);
        QPainterPath fringe;
        fringe.moveTo(15.2, 13);
        fringe.cubicTo(15.5, 7.5, 18.5, 7, cx, 7);
        fringe.cubicTo(24.5, 7, 27.5, 7.5, 27.8, 13);
        fringe.cubicTo(25, 10, 18, 10, 15.2, 13);
        p.drawPath(fringe);
        p.drawPolygon(QPolygonF({{16, 7.5}, {16, 2}, {18.8, 4.5}, {cx, 1}, {24.2, 4.5}, {27, 2}, {27, 7.5}}));
        fill(p, Red);
        p.drawEllipse(QPointF(cx, 4.8), 1.2, 1.2);
    } else {  // cap with a feather
        // The cap takes the trim colour, except that a Yellow trim gives a Red cap.
        fill(p, trim == Yellow ? Red : trim);
        p.drawEllipse(QPointF(cx, 6.5), 9.5, 3);
        p.drawEllipse(QPointF(cx + 0.5, 3.8), 6, 3.2);
        p.setPen(QPen(color(White), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath feather;
        feather.moveTo(26, 4);
        feather.cubicTo(28, 1, 30, 0.5, 32, 0.5);
        p.drawPath(feather);
    }
    fill(p, White);
    // The hand is drawn last, so it sits over the held object's shaft and the dress.
    p.drawEllipse(QPointF(35.5, 27.5), 2.6, 2.4);
}

// Eyes, nose and mouth are placed pixel by pixel: at this size they must be exact.
void faceDetails(QImage& half, int rank)
{
    // Stamped after reduction, at fixed pixel positions in the reduced half. The vote cannot blur
    // them.
    stamp(half, Grid{"kk...kk", ".......", "...k...", "......."}, 18, 12);
    // Rank 12 gets a black mouth line; the others get a red one.
    stamp(half, rank == 12 ? Grid{".kkk."} : Grid{".rrr."}, 19, 17);
}

} // namespace

void drawCourt(QImage& img, int suit, int rank, Pal ink, Pal robe, Pal trim)
{
    const int h = img.height();
    // Each half fills the frame's inner height less a central band. For a 95 card: (95-17)/2 = 39.
    // For a 94 card: 77/2 = 38.
    const int hh = (h - 17) / 2;
    QImage half = supersampled(kFigureW, hh, 5, [&](QPainter& p) { figure(p, rank, robe, trim, hh); });
    faceDetails(half, rank);
    // One small pip goes on the chest badge and one in the half's top-left corner. Both turn with
    // the lower half.
    stamp(half, glyphs::smallPip(suit), 18, 28, ink);
    stamp(half, glyphs::smallPip(suit), 2, 2, ink);
    const int x = kFrameLeft + 1;
    // The upper half starts just below the frame's top. The turned copy ends just above its
    // bottom: for h 95 and hh 39, rows 8..46 and 48..86, inside a frame spanning rows 7..87.
    blit(img, half, x, kFrameTop + 1);
    blit(img, half, x, h - kFrameTop - 1 - hh, true);
    // The painter opens after both blits, so the frame and band lines are drawn over the figure's
    // edges.
    QPainter p(&img);
    p.setPen(color(Black));
    p.drawRect(kFrameLeft, kFrameTop, kFigureW + 1, h - 2 * kFrameTop - 1);
    // Fills the rows between the two halves with black. That is one row (47) on a 95 card and two
    // rows (46, 47) on a 94 card, across the frame's 44-pixel width.
    for (int y = kFrameTop + 1 + hh; y < h - kFrameTop - 1 - hh; ++y)
        p.drawLine(kFrameLeft, y, kFrameLeft + kFigureW + 1, y);
}

namespace {

void jester(QPainter& p)
{
    // The vertical axis for mirroring. The shoe spanning x 7..23 mirrors onto 24..40, and the
    // buckle at 7 has its twin at 40.
    const double cx = 23.5;
    // Legs and shoes.
    fill(p, Blue);
    p.drawRect(QRectF(15.5, 58, 7.5, 19));
    fill(p, Red);
    p.drawRect(QRectF(24, 58, 7.5, 19));
    fill(p, Black);
    QPainterPath shoe;
    shoe.moveTo(23, 77);
    shoe.lineTo(15, 77);
    shoe.cubicTo(11, 77, 8, 79, 7, 75);
    shoe.cubicTo(8, 81, 14, 81, 23, 81);
    shoe.closeSubpath();
    // Both shoes are joined into one path and drawn with a single outline pass.
    const QPainterPath shoes = shoe + mirrored(shoe, cx);
    p.drawPath(shoes);
    fill(p, Yellow);
    p.drawEllipse(QPointF(7, 74.5), 1.5, 1.5);
    p.drawEllipse(QPointF(40, 74.5), 1.5, 1.5);
    // The bauble stick in his left hand.
    fill(p, Olive);
    p.drawRect(QRectF(38.5, 30, 1.8, 26));
    fill(p, Yellow);
    p.drawEllipse(QPointF(39.4, 27), 3.2, 3.2);
    fill(p, Red);
    p.drawPolygon(QPolygonF({{36, 25}, {39.4, 18}, {42.8, 25}}));
    // Body in two colours, with a belt.
    fill(p, Red);
    // The body splits at cx: red on the left, yellow on the right. The arms below take the
    // opposite colours.
    p.drawPolygon(QPolygonF({{cx, 36}, {cx, 59}, {15, 59}, {13, 38}}));
    fill(p, Yellow);
    p.drawPolygon(QPolygonF({{cx, 36}, {34, 38}, {32, 59}, {cx, 59}}));
    fill(p, Black);
    p.drawRect(QRectF(14.5, 51, 18, 2));
    // Arms: one on the hip, one holding the stick.
    fill(p, Yellow);
    p.drawPolygon(QPolygonF({{13, 38}, {6, 46}, {12, 53}, {15, 51}, {11, 46}, {15, 42}}));
    fill(p, Red);
    p.drawPolygon(QPolygonF({{34, 38}, {40, 44}, {40, 49}, {36, 50}, {33, 44}}));
    drawHand(p, 13.5, 52);
    drawHand(p, 39.4, 50);
    // Ruff.
    fill(p, Aqua);
    QPolygonF ruff;
    // Twenty points alternate between radius 10.5 and 6, with the vertical squashed by 0.45 into a
    // zigzag collar. For example, i 0 lands at (23.5, 38.725).
    for (int i = 0; i < 20; ++i) {
        const double t = i * M_PI / 10;
        const double r = (i % 2) ? 6.0 : 10.5;
        ruff << QPointF(cx + r * std::sin(t), 34 + 0.45 * r * std::cos(t));
    }
    p.drawPolygon(ruff);
    // Face.
    fill(p, White);
    p.drawEllipse(QPointF(cx, 25), 6.5, 7.5);
    // Cap with three bells.
    QPainterPath left;
    left.moveTo(17, 19);
    left.cubicTo(12, 10, 6, 12, 4, 24);
    left.cubicTo(9, 15, 13, 17, 19, 21);
    left.closeSubpath();
    fill(p, Red);
    p.drawPath(left);
    fill(p, Blue);
    // The right cap lobe is the left one mirrored about cx, in blue.
    p.drawPath(mirrored(left, cx));
    fill(p, Green);
    QPainterPath middle;
    middle.moveTo(16.5, 19);
    middle.cubicTo(17, 10, 22, 5, 30, 3);
    middle.cubicTo(26, 7, 29, 12, 30.5, 19);
    middle.closeSubpath();
    p.drawPath(middle);
    fill(p, Yellow);
    p.drawRect(QRectF(16, 17.5, 15, 3));
    // The bells sit at the lobe tips: the left ends near (4, 24), its mirror near 43, and the
    // middle near (30, 3).
    for (QPointF bell : {QPointF(4, 25), QPointF(43, 25), QPointF(31, 3)}) p.drawEllipse(bell, 2.2, 2.2);
}

} // namespace

QImage drawJoker(int h)
{
    QImage img = blankCardFace(h);
    // Five letters run down the left at 10-pixel steps, y 5 to 45, alternating red and black.
    // stampOpposite also puts each one turned at the point opposite through the card's centre.
    for (int i = 0; i < 5; ++i) stampOpposite(img, glyphs::jokerLetter(i), 3, 5 + 10 * i, i % 2 ? Black : Red);
    constexpr int w = 47, fh = 83;
    // The jester function is passed directly as the drawing step, reduced by a factor of 5.
    QImage figureImg = supersampled(w, fh, 5, jester);
    // Eyes, red nose and a broad grin.
    stamp(figureImg, Grid{"k...k", "k...k", "..r..", "r...r", ".rrr."}, 21, 23);
    // Centres the figure vertically: (95-83)/2 = 6, or 5 on a 94 card.
    blit(img, figureImg, 12, (h - fh) / 2);
    return img;
}
