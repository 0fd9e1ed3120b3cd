/*
 * Keeps every generated picture inside a fixed 16-colour palette. Letter grids are stamped pixel
 * by pixel. Painter drawings are rendered large without antialiasing and reduced by majority vote,
 * so no blended colours appear. Image copies cut alpha hard at 128. toIndexed is the last step: it
 * maps each opaque pixel to its nearest palette entry and each transparent one to an extra entry
 * after the sixteen. stamp and blit share the same 180-degree turn, mirroring column and row
 * within the source's bounds, and both drop pixels that fall outside the destination.
 */
#include "pictures/draw/canvas.h"

#include <QTransform>
#include <array>
#include <stdexcept>

namespace pix {

namespace {
constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Searches for the smallest squared RGB distance. Because the test is strict, a tie keeps the
// lower index. Example: (100,100,100) is 3*28*28 = 2352 from Grey and 30000 from Black, so Grey
// wins.
int nearest(QRgb c)
{
    int best = 0;
    // Starts above the largest possible distance, 3*255*255 = 195075, so entry 0 always sets the
    // first best.
    int bestDist = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(c) - qRed(kPalette[i]);
        const int dg = qGreen(c) - qGreen(kPalette[i]);
        const int db = qBlue(c) - qBlue(kPalette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}
} // namespace

QRgb rgb(Pal c) { return kPalette[c]; }
QColor color(Pal c) { return QColor(kPalette[c]); }
QVector<QRgb> palette() { return QVector<QRgb>(kPalette.begin(), kPalette.end()); }

Grid::Grid(std::initializer_list<const char*> lines)
{
    for (const char* l : lines) rows.emplace_back(QString::fromLatin1(l));
}
int Grid::width() const
{
    int w = 0;
    // The widest row sets the width. Shorter rows are not padded; their missing cells just draw
    // nothing.
    for (const auto& r : rows) w = std::max(w, int(r.size()));
    return w;
}
int Grid::height() const { return int(rows.size()); }

bool charColor(QChar ch, Pal ink, Pal& out)
{
    static const std::map<char, Pal> letters = {
        {'k', Black}, {'m', Maroon}, {'g', Green}, {'o', Olive}, {'n', Navy}, {'p', Purple},
        {'t', Teal},  {'s', Silver}, {'d', Grey},  {'r', Red},   {'l', Lime}, {'y', Yellow},
        {'b', Blue},  {'f', Fuchsia}, {'a', Aqua}, {'w', White}};
    // 'X' is tested before the table, so it takes whatever ink the caller passes. Any character
    // absent from the table, such as '.' or ' ', returns false and leaves the pixel untouched.
    if (ch == 'X') {
        out = ink;
        return true;
    }
    const auto it = letters.find(ch.toLatin1());
    if (it == letters.end()) return false;
    out = it->second;
    return true;
}

void stamp(QImage& img, const Grid& g, int x, int y, Pal ink, bool turned)
{
    const int w = g.width();
    const int h = g.height();
    for (int r = 0; r < h; ++r) {
        const QString& row = g.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            Pal p;
            if (!charColor(row[c], ink, p)) continue;
            // The turn uses the grid's full width, not the row's own length. So a short row of 3
            // in a grid of width 5 lands at x+4 down to x+2, flush with the right edge.
            const int px = turned ? x + w - 1 - c : x + c;
            const int py = turned ? y + h - 1 - r : y + r;
            // Pixels outside the image are dropped, so a grid may hang over an edge.
            if (img.rect().contains(px, py)) img.setPixel(px, py, rgb(p));
        }
    }
}

QImage canvas(int w, int h, Pal fill)
{
    // Non-premultiplied ARGB, so pixel() gives back exactly the colour that fill or setPixel
    // wrote.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(rgb(fill));
    return img;
}

QImage clearCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage supersampled(int w, int h, int s, const std::function<void(QPainter&)>& draw)
{
    // The large canvas starts transparent. Any block that draw() leaves mostly empty votes
    // transparent and stays a hole after reduction.
    QImage big = clearCanvas(w * s, h * s);
    {
        QPainter p(&big);
        // With antialiasing off, every large pixel holds exactly one pen, brush or background
        // colour. The vote below therefore only ever picks among those.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(s, s);
        draw(p);
    }
    QImage out = clearCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each output pixel counts the s*s samples of its block. With s 5 that is 25 votes; 13
            // black against 12 white gives black. Ties go to the numerically smaller QRgb, because
            // the map iterates in ascending order and the test is strict.
            std::map<QRgb, int> counts;
            for (int dy = 0; dy < s; ++dy)
                for (int dx = 0; dx < s; ++dx) ++counts[big.pixel(x * s + dx, y * s + dy)];
            QRgb best = 0;
            int bestCount = -1;
            for (const auto& [c, n] : counts) {
                if (n > bestCount) {
                    best = c;
                    bestCount = n;
                }
            }
            out.setPixel(x, y, best);
        }
    }
    return out;
}

void outlined(QPainter& p, Pal fill, double penWidth)
{
    p.setPen(QPen(color(Black), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color(fill));
}

QPainterPath mirrored(const QPainterPath& path, double axis)
{
    // The matrix maps x to 2*axis - x and leaves y alone. With axis 23.5, x 7 becomes 40.
    return QTransform(-1, 0, 0, 1, 2 * axis, 0).map(path);
}

void blit(QImage& dst, const QImage& src, int x, int y, bool turned)
{
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) {
            const QRgb c = src.pixel(sx, sy);
            // Pixels below half alpha count as holes. Copied pixels are forced fully opaque by the
            // OR below.
            if (qAlpha(c) < 128) continue;
            const int px = turned ? x + src.width() - 1 - sx : x + sx;
            const int py = turned ? y + src.height() - 1 - sy : y + sy;
            if (dst.rect().contains(px, py)) dst.setPixel(px, py, c | 0xff000000u);
        }
    }
}

QImage toIndexed(const QImage& argb, bool withMask)
{
    QImage out(argb.size(), QImage::Format_Indexed8);
    QVector<QRgb> table = palette();
    // The transparent entry takes index 16, right after the palette, and is appended only when a
    // mask is wanted.
    const int transparent = int(table.size());
    if (withMask) table.append(qRgba(0, 0, 0, 0));
    out.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            if (qAlpha(c) < 128) {
                // Without a mask a transparent pixel has no index to go to, so conversion throws.
                if (!withMask) throw std::runtime_error("transparent pixel in a picture without mask");
                out.setPixel(x, y, uint(transparent));
            } else {
                // A pixel already in the palette matches its own entry at distance 0.
                out.setPixel(x, y, uint(nearest(c)));
            }
        }
    }
    return out;
}

} // namespace pix
