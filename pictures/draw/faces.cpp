// The eight characters' faces in three moods, and the human's picture.
#include "pictures/draw/drawing.h"

#include <QPainterPath>
#include <cmath>

using namespace pix;

namespace {

// Cast straight from the caller's index, so 0, 1 and 2 must follow this order.
enum Mood { Normal, Happy, Dismayed };

// Default 1.0 outline, slightly heavier than the court figures' 0.9.
void fill(QPainter& p, Pal c) { outlined(p, c); }

// Women: hair, head, neck and dress; the features follow pixel by pixel.
void womanHead(QPainter& p, int who)
{
    // Indexed by who, so this path is valid only for characters 0..3, which is the only range
    // drawFace sends here.
    const Pal dress[] = {Red, Purple, Teal, Blue};
    const Pal hair = who == 3 ? Maroon : Black;
    fill(p, hair);
    // Back hair is drawn first, so the dress and face drawn later cover all but its sides.
    if (who == 0 || who == 1) {  // long hair falling behind the shoulders
        QPainterPath back;
        back.moveTo(5, 31);
        back.lineTo(5, 13);
        back.cubicTo(5, 3, 10, 2, 16, 2);
        back.cubicTo(22, 2, 27, 3, 27, 13);
        back.lineTo(27, 31);
        back.closeSubpath();
        p.drawPath(back);
    } else {  // shorter hair round the head
        p.drawEllipse(QPointF(16, 13), 10.5, 10.5);
    }
    if (who == 2) {  // curls at the sides
        for (double y : {12.0, 16.5, 21.0}) {
            p.drawEllipse(QPointF(5.5, y), 2.6, 2.6);
            p.drawEllipse(QPointF(26.5, y), 2.6, 2.6);
        }
    }
    fill(p, dress[who]);
    QPainterPath body;
    body.moveTo(4, 33);
    body.cubicTo(5, 28, 9, 27, 16, 27);
    body.cubicTo(23, 27, 27, 28, 28, 33);
    body.closeSubpath();
    p.drawPath(body);
    // The neck and then the face oval are drawn over the top of the dress, so the neck's lower
    // edge is hidden.
    fill(p, White);
    p.drawRect(QRectF(13.5, 21, 5, 6.5));
    p.drawEllipse(QPointF(16, 15), 7.5, 9);
    fill(p, hair);
    QPainterPath top;
    // The fringe is closed by a straight edge at y 10.5, giving a level cut across the forehead.
    if (who == 0) {  // straight fringe
        top.moveTo(8.2, 13);
        top.cubicTo(8, 5, 11, 4.5, 16, 4.5);
        top.cubicTo(21, 4.5, 24, 5, 23.8, 13);
        top.lineTo(23.8, 10.5);
        top.lineTo(8.2, 10.5);
        top.closeSubpath();
    } else {  // parted in the middle
        top.moveTo(8, 17);
        top.cubicTo(7.5, 6, 11, 4.5, 16, 4.5);
        top.cubicTo(21, 4.5, 24.5, 6, 24, 17);
        top.cubicTo(23, 10, 20, 8, 16, 7);
        top.cubicTo(12, 8, 9, 10, 8, 17);
        top.closeSubpath();
    }
    p.drawPath(top);
    if (who == 3) {  // hair band
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(color(Aqua), 1.8));
        // Angles are in sixteenths of a degree: the arc starts at 10 degrees and spans 160,
        // covering the top of the ellipse from 10 to 170.
        p.drawArc(QRectF(7.5, 4, 17, 10), 10 * 16, 160 * 16);
    }
}

void roundHead(QPainter& p, Pal skin)
{
    fill(p, skin);
    p.drawEllipse(QPointF(16, 16), 13.6, 13.6);
}

// A grid placed on the face, and its mirror image on the other side of the middle.
void pair(QImage& img, const Grid& g, int x, int y)
{
    // The mirror copy reflects across the 32-pixel face's middle. For a grid of width 4 at x 10,
    // the copy starts at 31-10-4+1 = 18, so column 10 pairs with 21.
    stamp(img, g, x, y);
    Grid mirrored = g;
    for (QString& row : mirrored.rows) {
        // Short rows are padded to the grid width before reversing. Otherwise a short row would
        // mirror about its own length and shift left.
        row = row.leftJustified(g.width(), '.');
        std::reverse(row.begin(), row.end());
    }
    stamp(img, mirrored, 31 - x - g.width() + 1, y);
}

// Eyes, brows and earrings of the women.
void womanFeatures(QImage& img, int who, Mood mood)
{
    const Grid openEye{".kk.", "kwkk", "kkkk", ".kk."};
    const Grid laughEye{".kk.", "k..k"};
    const Grid shutEye{"kkkk"};
    const Grid evenBrow{".kkk"};
    const Grid sadBrow{"..kk", "kk.."};
    const Grid crossBrow{"kk..", "..kk"};
    // Happy eyes are shut for characters 0 and 1, and character 1 also shuts them when dismayed.
    // Shut eyes sit two rows lower, at y 14.
    const bool shut = (who == 0 || who == 1) && mood == Happy;
    const bool sadShut = who == 1 && mood == Dismayed;
    pair(img, shut ? laughEye : sadShut ? shutEye : openEye, 10, shut || sadShut ? 14 : 12);
    // A dismayed face gets slanted brows one row higher, crossed for character 2. Otherwise every
    // woman except character 0 gets level brows.
    if (mood == Dismayed) pair(img, who == 2 ? crossBrow : sadBrow, 10, 9);
    else if (who != 0) pair(img, evenBrow, 10, 10);
    // The blue drops under character 0's eyes appear only when she is dismayed.
    if (who == 0 && mood == Dismayed) pair(img, Grid{"b", "b", ".", "b", "b"}, 11, 16);
    if (who == 3) pair(img, Grid{"rr"}, 10, 18);
    if (who == 0) pair(img, Grid{"r", "r"}, 7, 21);
    if (who == 1) pair(img, Grid{".rr.", "r..r", "r..r", ".rr."}, 5, 20);
    if (who == 3) pair(img, Grid{".a.", "a.a", "a.a", ".a."}, 6, 20);
}

void womanMouth(QImage& img, int who, Mood mood)
{
    // The first matching case wins. Happy gives an open mouth for characters 0 and 1 and a wide
    // smile for 2 and 3. Dismayed gives an open round mouth for 0 and a downturned line for the
    // rest. Any other mood gives a small smile.
    if (mood == Happy && who < 2) stamp(img, Grid{"kkkkkk", "krrrrk", ".krrk."}, 13, 19);
    else if (mood == Happy) stamp(img, Grid{"k......k", ".rrrrrr.", "..rrrr.."}, 12, 19);
    else if (mood == Dismayed && who == 0) stamp(img, Grid{".kk.", "krrk", "k..k"}, 14, 19);
    else if (mood == Dismayed) stamp(img, Grid{".kkkk.", "k....k"}, 13, 20);
    else stamp(img, Grid{"k....k", ".rrrr."}, 13, 20);
}

// Features of the round faces, character 4..7.
void roundFeatures(QImage& img, int who, Mood mood)
{
    // Characters 4, 5 and 6 have their own cases; every other index takes the glasses case.
    switch (who) {
    case 4:
        if (mood == Happy) {
            pair(img, Grid{".kk.", "k..k"}, 9, 10);
            stamp(img, Grid{"kkkkkkkkkkkk", "krrrrrrrrrrk", "krrrrrrrrrrk", ".krrrrrrrrk.",
                            "..krrrrrrk..", "...kkkkkk..."}, 10, 17);
        } else if (mood == Dismayed) {
            pair(img, Grid{"kk..", "..kk", "kkkk"}, 9, 9);
            stamp(img, Grid{"..kkkkkk..", ".k......k.", "k........k"}, 11, 21);
            // Stamped once rather than paired, so the blue drop appears on one side only.
            stamp(img, Grid{".b.", ".b.", "bbb", "bbb", ".b."}, 9, 14);
        } else {
            pair(img, Grid{"kk", "kk", "kk"}, 11, 9);
            stamp(img, Grid{"k..........k", ".k........k.", "..kk....kk..", "....kkkk...."}, 10, 18);
        }
        break;
    case 5:
        pair(img, mood == Dismayed ? Grid{"kkk.", "...k", ".kk.", ".kk."}
                  : mood == Happy  ? Grid{"....", "....", ".kk.", "k..k"}
                                   : Grid{"....", "kkkk", ".kk.", ".kk."},
             9, 9);
        if (mood == Happy) stamp(img, Grid{"k......k", ".kkkkkk."}, 12, 20);
        else if (mood == Dismayed) stamp(img, Grid{"..kkkk..", ".k....k.", "k......k"}, 12, 20);
        else stamp(img, Grid{"kkkk"}, 14, 21);
        break;
    case 6:
        // The eyes are large solid grids with one white highlight, mirrored as a pair. The single
        // nose line sits between them.
        pair(img, Grid{"kkkkkkkk", "kwkkkkkk", "kkkkkkkk", ".kkkkkk.", "..kkkk.."}, 6, 10);
        stamp(img, Grid{"kkkk"}, 14, 11);
        if (mood == Happy) stamp(img, Grid{"k......k", ".kkkkkk."}, 12, 21);
        else if (mood == Dismayed) stamp(img, Grid{".kkkkkk.", "k......k"}, 12, 21);
        else stamp(img, Grid{"kkkkkkkk"}, 12, 21);
        break;
    default: {
        // Round glasses joined by a bridge, their sides running to the ears.
        pair(img, Grid{".....kkkkkk", "kkkkkkwwwwk", ".....kwwwwk", ".....kwkkwk", ".....kwkkwk",
                       ".....kwwwwk", ".....kkkkkk"}, 3, 7);
        stamp(img, Grid{"kkkk"}, 14, 9);
        // The mouth box size follows the mood. Happy gives x 9..22 and y 17..25; normal gives x
        // 11..20 and y 17..23.
        const int half = mood == Happy ? 7 : mood == Dismayed ? 3 : 5;
        const int depth = mood == Happy ? 8 : mood == Dismayed ? 4 : 6;
        QImage& i = img;
        const int x0 = 16 - half, x1 = 15 + half, y0 = 17;
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y0 + depth; ++y) {
                const bool edge = x == x0 || x == x1 || y == y0 || y == y0 + depth;
                Pal c = edge ? Black : (y == y0 + 1 ? White : Red);
                // Skipping the four corners rounds the box.
                if ((x == x0 || x == x1) && (y == y0 || y == y0 + depth)) continue;
                // The second row is white teeth, split by black at every third column from x0.
                // Happy gives splits at x 12, 15, 18 and 21.
                if (y == y0 + 1 && !edge && (x - x0) % 3 == 0) c = Black;
                i.setPixel(x, y, rgb(c));
            }
        }
        break;
    }
    }
}

} // namespace

QImage drawFace(int who, int moodIndex)
{
    const Mood mood = Mood(moodIndex);
    // Skin colours for characters 4..7, indexed by who - 4.
    const Pal skins[] = {Yellow, Aqua, Maroon, Lime};
    // The head is drawn on a transparent canvas at six times size. blit then lays it onto Silver,
    // so everything outside the head becomes the silver background.
    QImage head = supersampled(32, 32, 6, [&](QPainter& p) {
        if (who < 4) womanHead(p, who);
        else roundHead(p, skins[who - 4]);
    });
    QImage img = canvas(32, 32, Silver);
    blit(img, head, 0, 0);
    // Features are stamped after the blit, directly onto the final image, so they stay
    // pixel-exact.
    if (who < 4) {
        womanFeatures(img, who, mood);
        womanMouth(img, who, mood);
    } else {
        roundFeatures(img, who, mood);
    }
    return img;
}

QImage drawHuman()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(rgb(Silver));
    QPainter p(&img);
    // Unlike the faces, this picture is painted directly at 32 x 32 with antialiasing rather than
    // reduced from a larger canvas.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color(Black));
    p.drawEllipse(QPointF(16, 16), 15.5, 15.5);
    QPen pen(color(Yellow), 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    // A yellow hook-shaped stroke on the black disc, ending in a short straight drop above the dot
    // drawn next.
    q.moveTo(10.5, 11.5);
    q.cubicTo(10.5, 7, 13, 5.5, 16, 5.5);
    q.cubicTo(19.5, 5.5, 21.5, 7.5, 21.5, 10.5);
    q.cubicTo(21.5, 14, 16, 14.5, 16, 19);
    q.lineTo(16, 20.5);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(color(Yellow));
    p.drawEllipse(QPointF(16, 25), 2.2, 2.2);
    return img;
}
