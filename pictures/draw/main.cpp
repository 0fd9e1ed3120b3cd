// Draws every picture the programs carry and writes them as indexed PNG files into the folder
// given on the command line, for the resource compiler to pack.
#include "pictures/draw/drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <iterator>

using namespace pix;

namespace {

// 256 colours for the human's picture: the palette and smooth steps between the picture's
// three colours, so its round edges stay soft.
QImage toIndexed256(const QImage& argb)
{
    // The base palette plus 3 x 80 blended entries; an 8-bit indexed image can address only 256,
    // so the base palette must leave room.
    QVector<QRgb> table = palette();
    const QRgb ends[3][2] = {{rgb(Black), rgb(Yellow)}, {rgb(Black), rgb(Silver)}, {rgb(Yellow), rgb(Silver)}};
    for (const auto& e : ends) {
        for (int i = 1; i <= 80; ++i) {
            // t runs from 1/81 (about 0.012) to 80/81 (about 0.988), leaving out the two end
            // colours themselves.
            const double t = i / 81.0;
            table.append(qRgb(int(qRed(e[0]) + t * (qRed(e[1]) - qRed(e[0]))),
                              int(qGreen(e[0]) + t * (qGreen(e[1]) - qGreen(e[0]))),
                              int(qBlue(e[0]) + t * (qBlue(e[1]) - qBlue(e[0])))));
        }
    }
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            int best = 0;
            int bestDist = 1 << 30;
            // Nearest colour by squared RGB distance, ignoring alpha; the strict comparison keeps
            // the lowest index on a tie.
            for (int i = 0; i < table.size(); ++i) {
                const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                          db = qBlue(c) - qBlue(table[i]);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDist) {
                    bestDist = d;
                    best = i;
                }
            }
            out.setPixel(x, y, uint(best));
        }
    }
    return out;
}

bool save(const QDir& dir, const QString& name, const QImage& img)
{
    if (img.save(dir.filePath(name), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means the folder could not be made or some file failed to
    // save.
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT_FOLDER\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) return 1;
    bool ok = true;
    // Names card00.png to card53.png, two digits with zero padding, the names Card0::Image1 reads
    // back.
    for (int k = 0; k < 54; ++k)
        ok &= save(dir, QString("card%1.png").arg(k, 2, 10, QChar('0')), toIndexed(drawCard(k), false));
    // Mood 0..2 becomes the stem digit 1..3 and who a single digit, giving face10.png to
    // face37.png, the stems Face0::Image1, Image2 and Image3 read.
    for (int mood = 0; mood < 3; ++mood)
        for (int who = 0; who < 8; ++who)
            ok &= save(dir, QString("face%1%2.png").arg(mood + 1).arg(who), toIndexed(drawFace(who, mood), false));
    ok &= save(dir, "human.png", toIndexed256(drawHuman()));
    ok &= save(dir, "pointer.png", toIndexed(drawPointer(), true));
    ok &= save(dir, "passpointer.png", toIndexed(drawPassPointer(), true));
    // Using &= instead of stopping keeps writing the remaining files after one fails.
    for (int i = 0; i < int(std::size(marrowby::IconFiles)); ++i)
        ok &= save(dir, marrowby::IconFiles[i], toIndexed(drawIcon(marrowby::IconId(i)), true));
    return ok ? 0 : 1;
}
