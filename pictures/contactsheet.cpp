// Writes every carried picture, three times its size, onto one sheet on the table's green:
// the cards in four suit rows plus back and joker, the faces by character and mood, the
// pointers and the icons.
#include "pictures/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

// Scale factor applied to every picture on the sheet, so one source pixel becomes a 3 x 3 block.
constexpr int kZoom = 3;
constexpr int kGap = 6;

void put(QPainter& p, const QImage& img, int x, int y)
{
    p.drawImage(QRect(x, y, img.width() * kZoom, img.height() * kZoom), img);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: contactsheet OUTPUT.png\n");
        return 2;
    }
    // Each cell is a scaled picture plus one gap. With kZoom 3, a card cell is 71*3+6 = 219 by
    // 95*3+6 = 291, and a face or icon cell is 32*3+6 = 102 square.
    const int cardW = 71 * kZoom + kGap, cardH = 95 * kZoom + kGap;
    const int small = 32 * kZoom + kGap;
    // The height allows five card rows (four suits, then back and joker), four small rows (three
    // face moods, then pointers and icons) and a closing margin.
    QImage sheet(kGap + 13 * cardW, kGap + 5 * cardH + 4 * small + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0, 192, 0));
    QPainter p(&sheet);
    // Without smoothing, the enlargement keeps hard pixel edges instead of blurring them.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            put(p, Card0::Image1(suit * 13 + rank + 1), kGap + rank * cardW, kGap + suit * cardH);
    put(p, Card0::Image1(0), kGap, kGap + 4 * cardH);
    put(p, Card0::Image1(53), kGap + cardW, kGap + 4 * cardH);
    const int facesTop = kGap + 5 * cardH;
    for (int who = 0; who < 8; ++who) {
        put(p, Face0::Image1(who), kGap + who * small, facesTop);
        put(p, Face0::Image2(who), kGap + who * small, facesTop + small);
        put(p, Face0::Image3(who), kGap + who * small, facesTop + 2 * small);
    }
    // Index 8 appears only in the first mood row, after the eight characters.
    put(p, Face0::Image1(8), kGap + 8 * small, facesTop);
    const int lastRow = facesTop + 3 * small;
    put(p, Face0::MouseIcon().pixmap().toImage(), kGap, lastRow);
    put(p, marrowby::passPointer().pixmap().toImage(), kGap + small, lastRow);
    using marrowby::IconId;
    // Icons start at the third small column, after the two pointers.
    int i = 2;
    for (IconId id : {IconId::Rummy, IconId::Layout, IconId::Pairs, IconId::Launcher, IconId::DoorClosed,
                      IconId::DoorOpen})
        put(p, marrowby::iconImage(id), kGap + (i++) * small, lastRow);
    p.end();
    // Exit code 1 marks a failed write; 2 marked wrong usage.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
