// The two pointers and the program icons.
#include "pictures/draw/drawing.h"
#include "pictures/draw/glyphs.h"

#include <QPainterPath>

using namespace pix;

// Top row has outline pixels at columns 11 to 13, so the hot spot (12, 0) that Face0::MouseIcon
// passes is the middle of the fingertip; moving the grid or its stamp origin shifts the tip off
// the hot spot.
QImage drawPointer()
{
    // Index finger up; its tip is the hot spot (12, 0).
    static const Grid hand{
        "...........kkk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwk",
        "..........kwwwkkkkk",
        "..........kwwwkwwwkkkkk",
        "..........kwwwkwwwkwwwkkkk",
        "..........kwwwkwwwkwwwkwwk",
        "..........kwwwkwwwkwwwkwwk",
        "..kkk.....kwwwkwwwkwwwkwwk",
        ".kwwwk....kwwwkwwwkwwwkwwk",
        ".kwwwwk...kwwwwwwwwwwwwwwk",
        "..kwwwwk..kwwwwwwwwwwwwwwk",
        "...kwwwwk.kwwwwwwwwwwwwwwk",
        "....kwwwwkkwwwwwwwwwwwwwwk",
        ".....kwwwwwwwwwwwwwwwwwwwk",
        "......kwwwwwwwwwwwwwwwwwwk",
        ".......kwwwwwwwwwwwwwwwwk",
        "........kwwwwwwwwwwwwwwwk",
        ".........kwwwwwwwwwwwwwk",
        "..........kwwwwwwwwwwwwk",
        "..........kwwwwwwwwwwwwk",
        "..........kkkkkkkkkkkkkk",
    };
    QImage img = clearCanvas(32, 32);
    // Stamped at the origin so grid cells map one to one onto cursor pixels on the 32 x 32 canvas.
    stamp(img, hand, 0, 0);
    return img;
}

// The top row's first outline pixel is at column 15, the hot spot passPointer gives, so the grid
// must stay stamped at (0, 0).
QImage drawPassPointer()
{
    // An open palm, fingers spread; the middle fingertip is the hot spot.
    static const Grid palm{
        "...............kk",
        "..............kwwk",
        "..........kk..kwwk..kk",
        ".........kwwk.kwwk.kwwk",
        ".........kwwk.kwwk.kwwk",
        ".....kk..kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk",
        "....kwwk.kwwk.kwwk.kwwk.....kk",
        "....kwwk.kwwk.kwwk.kwwk....kwwk",
        "....kwwkkkwwkkkwwkkkwwk...kwwk",
        "....kwwwwwwwwwwwwwwwwwk..kwwk",
        "....kwwwwwwwwwwwwwwwwwk.kwwk",
        "....kwwwwwwwwwwwwwwwwwkkwwk",
        "....kwwwwwwwwwwwwwwwwwwwwk",
        "....kwwwwwwwwwwwwwwwwwwwk",
        "....kwwwwwwwwwwwwwwwwwwk",
        "....kwwwwwwwwwwwwwwwwwk",
        ".....kwwwwwwwwwwwwwwwwk",
        "......kwwwwwwwwwwwwwwk",
        ".......kwwwwwwwwwwwwk",
        ".......kwwwwwwwwwwwwk",
        ".......kkkkkkkkkkkkkk",
    };
    QImage img = clearCanvas(32, 32);
    stamp(img, palm, 0, 0);
    return img;
}

namespace {

// A three by five seven for the corners of the small cards; kMark's grids are five by five.
const Grid kSeven{"XXX", "..X", ".X.", ".X.", ".X."};
// Suit marks for the small cards: clubs, diamonds, hearts, spades.
const Grid kMark[4] = {
    Grid{"..X..", ".XXX.", "X.X.X", "XXXXX", "..X.."},
    Grid{"..X..", ".XXX.", "XXXXX", ".XXX.", "..X.."},
    Grid{".X.X.", "XXXXX", "XXXXX", ".XXX.", "..X.."},
    Grid{"..X..", ".XXX.", "XXXXX", "XXXXX", "..X.."},
};

// A small white card with a black outline and cut corners.
void smallCard(QImage& img, int x, int y, int w, int h, Pal face = White)
{
    // Fills the rectangle x..x+w-1 by y..y+h-1: the four corner pixels are skipped and keep
    // whatever lay beneath, edge pixels turn black and the inside takes the face colour. For
    // smallCard(img, 6, 1, 20, 30) the card spans x 6..25 and y 1..30, with (6, 1), (25, 1), (6,
    // 30) and (25, 30) left untouched.
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            const bool corner = (xx == x || xx == x + w - 1) && (yy == y || yy == y + h - 1);
            if (corner) continue;
            const bool edge = xx == x || xx == x + w - 1 || yy == y || yy == y + h - 1;
            img.setPixel(xx, yy, rgb(edge ? Black : face));
        }
    }
}

QImage rummy()
{
    QImage img = clearCanvas(32, 32);
    // The card's inside is x 7..24 and y 2..29, which the clip rectangle below matches exactly.
    smallCard(img, 6, 1, 20, 30);
    const QImage band = supersampled(32, 32, 6, [](QPainter& p) {
        p.setPen(QPen(color(Red), 4.0, Qt::SolidLine, Qt::FlatCap));
        // Clip of 18 x 28 from (7, 2) keeps the thick arc off the card's black outline.
        p.setClipRect(QRectF(7, 2, 18, 28));
        // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
        // ellipse centred at (16, 21).
        p.drawArc(QRectF(4, 11, 24, 20), 0, 180 * 16);
    });
    // The band is laid over the card before the sevens are stamped, so both sevens stay on top of
    // it.
    blit(img, band, 0, 0);
    const Grid bigSeven{"XXXXX", "XXXXX", "...XX", "..XX.", "..XX.", ".XX..", ".XX.."};
    stamp(img, bigSeven, 8, 3);
    stamp(img, bigSeven, 19, 22, Black, true);
    return img;
}

QImage layout()
{
    QImage img = clearCanvas(32, 32);
    // Later cards are drawn over earlier ones, so the last in this order ends up in front.
    const int order[4] = {2, 1, 0, 3};  // hearts, diamonds, clubs, then spades in front
    for (int i = 0; i < 4; ++i) {
        const int suit = order[i];
        const Pal ink = suit == 1 || suit == 2 ? Red : Black;
        // Each card moves 5 right and 3 down: i = 0 starts at (1, 1), and i = 3 at (16, 10),
        // covering x 16..30 and y 10..30.
        const int x = 1 + 5 * i, y = 1 + 3 * i;
        smallCard(img, x, y, 15, 21);
        stamp(img, kSeven, x + 2, y + 2, ink);
        // The front card gets no small mark because the large pip stamped below covers that spot.
        if (i < 3) stamp(img, kMark[suit], x + 1, y + 8, ink);
    }
    // The seven of spades in front shows its suit large.
    stamp(img, glyphs::pip(3), 19, 15);
    stamp(img, kSeven, 26, 24, Black, true);
    return img;
}

QImage pairs()
{
    QImage img = clearCanvas(32, 32);
    // Card spans x 5..26; the two seven-column figures at x 8 and x 17 occupy 8..14 and 17..23,
    // leaving a two-pixel gap between them.
    smallCard(img, 5, 1, 22, 30);
    static const Grid figure{
        "..kkk..", ".kyyyk.", ".kkyky.", ".kyyyk.", "..kkk..", "..yky..", ".kkkkk.",
        "k.kyk.k", "y.kkk.y", "..kkk..", "..k.k..", "..k.k..", ".yy.yy."};
    stamp(img, figure, 8, 9);
    stamp(img, figure, 17, 9);
    return img;
}

QImage launcher()
{
    QImage img = clearCanvas(32, 32);
    // Cards at (3, 1), (6, 4) and (9, 7); the third is drawn last and is navy, covering x 9..27
    // and y 7..31, where the moon goes.
    for (int i = 0; i < 3; ++i) smallCard(img, 3 + 3 * i, 1 + 3 * i, 19, 25, i == 2 ? Navy : White);
    const QImage moon = supersampled(32, 32, 6, [](QPainter& p) {
        QPainterPath crescent;
        crescent.addEllipse(QPointF(17.5, 19.5), 6.5, 6.5);
        QPainterPath bite;
        bite.addEllipse(QPointF(20.5, 17), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(color(Yellow));
        // Subtracting the smaller circle centred up and to the right from the larger one leaves a
        // crescent.
        p.drawPath(crescent.subtracted(bite));
    });
    blit(img, moon, 0, 0);
    return img;
}

QImage door(bool open)
{
    QImage img = clearCanvas(32, 32);
    // The doorway in a grey frame.
    for (int y = 1; y < 31; ++y)
        for (int x = 9; x < 28; ++x) img.setPixel(x, y, rgb(x < 11 || x > 25 || y < 3 ? Grey : Black));
    // The sill row is drawn after the frame, so it overwrites the doorway's bottom row and reaches
    // two pixels past the frame on each side.
    for (int x = 7; x < 30; ++x) img.setPixel(x, 30, rgb(Grey));
    const Grid panel{"mmmmmmmmm", "m.......m", "m.......m", "m.......m", "m.......m",
                     "m.......m", "m.......m", "m.......m", "mmmmmmmmm"};
    if (!open) {
        for (int y = 3; y < 30; ++y)
            for (int x = 11; x < 26; ++x) img.setPixel(x, y, rgb(x == 11 || x == 25 || y == 3 ? Maroon : Red));
        stamp(img, panel, 14, 6);
        stamp(img, panel, 14, 18);
        stamp(img, Grid{"yy", "yy"}, 22, 16);
        // Early return keeps the open-door drawing off the closed leaf.
        return img;
    }
    // The leaf swung out towards the viewer on its left hinges.
    const QImage leaf = supersampled(32, 32, 6, [](QPainter& p) {
        p.setPen(QPen(color(Maroon), 1.0));
        p.setBrush(color(Red));
        // The leaf lies left of the doorway, between x 3 and 11; its outer edge runs from y 1 to
        // 31.5, taller than the hinge edge, so it reads as swung towards the viewer.
        p.drawPolygon(QPolygonF({{11, 3}, {11, 30}, {3, 31.5}, {3, 1}}));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({{9.5, 6}, {9.5, 13}, {5, 13.3}, {5, 5}}));
        p.drawPolygon(QPolygonF({{9.5, 18}, {9.5, 26}, {5, 26.6}, {5, 17.6}}));
        p.setPen(Qt::NoPen);
        p.setBrush(color(Yellow));
        p.drawRect(QRectF(4, 15.5, 1.5, 2));
    });
    blit(img, leaf, 0, 0);
    // Light falls through the open doorway onto the floor.
    for (int y = 25; y < 30; ++y)
        for (int x = 14 + (29 - y); x < 26; ++x) img.setPixel(x, y, rgb(Olive));
    return img;
}

} // namespace

QImage drawIcon(marrowby::IconId id)
{
    // main converts each index of IconFiles to an IconId, so the enumerators and the file names
    // must stay in the same order.
    switch (id) {
    case marrowby::IconId::Rummy: return rummy();
    case marrowby::IconId::Layout: return layout();
    case marrowby::IconId::Pairs: return pairs();
    case marrowby::IconId::Launcher: return launcher();
    case marrowby::IconId::DoorClosed: return door(false);
    case marrowby::IconId::DoorOpen: return door(true);
    }
    // Reached only when id holds a value outside the six enumerators; the caller then gets a null
    // image.
    return {};
}
