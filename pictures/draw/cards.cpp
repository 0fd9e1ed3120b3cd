// The 54 card pictures.
#include "pictures/draw/drawing.h"
#include "pictures/draw/glyphs.h"

#include <QPainterPath>

using namespace pix;

namespace {

constexpr int kWidth = 71;

struct Suit {
    Pal ink;      // pips and corner index
    Pal robe;     // court dress
    Pal trim;     // court dress edging
};
constexpr Suit kSuits[4] = {
    {Black, Green, Yellow},  // clubs
    {Red, Red, Yellow},      // diamonds
    {Red, Blue, Red},        // hearts
    {Black, Black, Red},     // spades
};

// White card, thin black outline, corners cut round; outside the corners the table's green.
QImage blankCard(int h, Pal fill)
{
    QImage img = canvas(kWidth, h, fill);
    const int w = kWidth;
    // Per row from the top, how far the outline steps in at the corners.
    const int inset[] = {3, 1, 1};
    for (int r = 0; r < 3; ++r) {
        for (int y : {r, h - 1 - r}) {
            for (int x = 0; x < inset[r]; ++x) {
                img.setPixel(x, y, rgb(Green));
                img.setPixel(w - 1 - x, y, rgb(Green));
            }
        }
    }
    const QRgb k = rgb(Black);
    for (int x = 3; x < w - 3; ++x) {
        img.setPixel(x, 0, k);
        img.setPixel(x, h - 1, k);
    }
    for (int y = 3; y < h - 3; ++y) {
        img.setPixel(0, y, k);
        img.setPixel(w - 1, y, k);
    }
    for (auto [x, y] : {std::pair{1, 2}, {2, 1}}) {
        img.setPixel(x, y, k);
        img.setPixel(w - 1 - x, y, k);
        img.setPixel(x, h - 1 - y, k);
        img.setPixel(w - 1 - x, h - 1 - y, k);
    }
    return img;
}

// Stamps a grid upright at (x, y) and turned at the point opposite through the card's centre.
void stampBoth(QImage& img, const Grid& g, int x, int y, Pal ink)
{
    stamp(img, g, x, y, ink);
    stamp(img, g, img.width() - x - g.width(), img.height() - y - g.height(), ink, true);
}

void cornerIndex(QImage& img, int suit, int rank)
{
    const Pal ink = kSuits[suit].ink;
    const Grid& r = glyphs::rank(rank);
    const int rx = r.width() > 7 ? 2 : 3;
    stampBoth(img, r, rx, 4, ink);
    const Grid& pip = glyphs::indexPip(suit);
    stampBoth(img, pip, 6 - pip.width() / 2, 17, ink);
}

// Pip centres: three columns, and rows from the top pip down to the card's middle.
constexpr int kLeft = 20, kCentre = 35, kRight = 50;
constexpr int kTop = 15, kUpper = 36, kSeventh = 31, kTenth = 25;

void pipAt(QImage& img, int suit, int cx, int cy, bool turned)
{
    const Grid& g = glyphs::pip(suit);
    stamp(img, g, cx - g.width() / 2, cy - g.height() / 2, kSuits[suit].ink, turned);
}

void numberPips(QImage& img, int suit, int rank)
{
    struct P {
        int x, y;
    };
    // `pairs` stand in the upper half and again turned in the lower; `middle` on the centre row
    // or, for the seven, once only.
    std::vector<P> pairs, single;
    const int mid = img.height() / 2;
    switch (rank + 1) {
    case 1: single = {{kCentre, mid}}; break;
    case 2: pairs = {{kCentre, kTop}}; break;
    case 3: pairs = {{kCentre, kTop}}; single = {{kCentre, mid}}; break;
    case 4: pairs = {{kLeft, kTop}, {kRight, kTop}}; break;
    case 5: pairs = {{kLeft, kTop}, {kRight, kTop}}; single = {{kCentre, mid}}; break;
    case 6: pairs = {{kLeft, kTop}, {kRight, kTop}}; single = {{kLeft, mid}, {kRight, mid}}; break;
    case 7:
        pairs = {{kLeft, kTop}, {kRight, kTop}};
        single = {{kLeft, mid}, {kRight, mid}, {kCentre, kSeventh}};
        break;
    case 8:
        pairs = {{kLeft, kTop}, {kRight, kTop}, {kCentre, kSeventh}};
        single = {{kLeft, mid}, {kRight, mid}};
        break;
    case 9:
        pairs = {{kLeft, kTop}, {kRight, kTop}, {kLeft, kUpper}, {kRight, kUpper}};
        single = {{kCentre, mid}};
        break;
    default:
        pairs = {{kLeft, kTop}, {kRight, kTop}, {kLeft, kUpper}, {kRight, kUpper}, {kCentre, kTenth}};
        break;
    }
    for (const P& p : pairs) {
        pipAt(img, suit, p.x, p.y, false);
        pipAt(img, suit, kWidth - 1 - p.x, img.height() - 1 - p.y, true);
    }
    for (const P& p : single) pipAt(img, suit, p.x, p.y, false);
}

QPainterPath spadePath(double cx, double top, double w, double h)
{
    QPainterPath p;
    p.moveTo(cx, top);
    p.cubicTo(cx + 0.12 * w, top + 0.2 * h, cx + 0.5 * w, top + 0.36 * h, cx + 0.5 * w, top + 0.6 * h);
    p.cubicTo(cx + 0.5 * w, top + 0.8 * h, cx + 0.22 * w, top + 0.86 * h, cx + 0.05 * w, top + 0.7 * h);
    p.cubicTo(cx + 0.06 * w, top + 0.85 * h, cx + 0.12 * w, top + 0.95 * h, cx + 0.2 * w, top + h);
    p.lineTo(cx - 0.2 * w, top + h);
    p.cubicTo(cx - 0.12 * w, top + 0.95 * h, cx - 0.06 * w, top + 0.85 * h, cx - 0.05 * w, top + 0.7 * h);
    p.cubicTo(cx - 0.22 * w, top + 0.86 * h, cx - 0.5 * w, top + 0.8 * h, cx - 0.5 * w, top + 0.6 * h);
    p.cubicTo(cx - 0.5 * w, top + 0.36 * h, cx - 0.12 * w, top + 0.2 * h, cx, top);
    p.closeSubpath();
    return p;
}

void aceOfSpades(QImage& img)
{
    constexpr int w = 51, h = 60;
    const QImage spade = supersampled(w, h, 6, [](QPainter& p) {
        const double cx = w / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(color(Black));
        p.drawPath(spadePath(cx, 0.5, w - 1.0, h - 1.0));
        // The ornament: an inner line round the blade and a small white spade with a jewel.
        p.setClipRect(QRectF(0, 0, w, 38));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(color(White), 1.0));
        p.drawPath(spadePath(cx, 6.5, w - 13.0, h - 19.0));
        p.setClipRect(QRectF(0, 0, w, 35));
        p.setPen(Qt::NoPen);
        p.setBrush(color(White));
        p.drawPath(spadePath(cx, 19, 17, 22));
        p.setClipping(false);
        p.setBrush(color(Red));
        p.drawEllipse(QPointF(cx, 29.5), 2.6, 2.6);
        p.setBrush(color(Yellow));
        p.drawEllipse(QPointF(cx, 29.5), 1.0, 1.0);
    });
    blit(img, spade, (kWidth - w) / 2, (img.height() - h) / 2);
}

} // namespace

QImage drawCard(int index)
{
    const int h = (index == 40 || index == 51) ? 94 : 95;
    if (index == 0) return drawBack(h);
    if (index == 53) return drawJoker(h);
    const int code = index - 1;
    const int suit = code / 13;
    const int rank = code % 13;
    QImage img = blankCard(h, White);
    cornerIndex(img, suit, rank);
    if (index == 40) {
        aceOfSpades(img);
    } else if (rank >= 10) {
        drawCourt(img, suit, rank, kSuits[suit].ink, kSuits[suit].robe, kSuits[suit].trim);
    } else {
        numberPips(img, suit, rank);
    }
    return img;
}

QImage drawBack(int h)
{
    QImage img = blankCard(h, White);
    // A fine two-pixel check inside the outline.
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < kWidth - 1; ++x) {
            if (img.pixel(x, y) != rgb(White)) continue;
            if (((x / 2) + (y / 2)) % 2 == 0) img.setPixel(x, y, rgb(Red));
        }
    }
    return img;
}

QImage blankCardFace(int h) { return blankCard(h, White); }

void stampOpposite(QImage& img, const Grid& g, int x, int y, Pal ink) { stampBoth(img, g, x, y, ink); }
