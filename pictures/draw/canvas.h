// Shared tools of the picture generator: the 16-colour palette, text pixel grids and the
// conversions that keep every picture inside that palette.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRgb>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace pix {

// The standard 16-colour palette, in its usual order.
enum Pal {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};
QRgb rgb(Pal c);
QColor color(Pal c);
QVector<QRgb> palette();

// A picture drawn as text: one string a row, one character a pixel. Letters name palette
// colours (see charColor), '.' or ' ' leaves the pixel alone, 'X' takes the caller's ink.
struct Grid {
    std::vector<QString> rows;
    Grid(std::initializer_list<const char*> lines);
    int width() const;
    int height() const;
};

// Letters of a grid: k black, m maroon, g green, o olive, n navy, p purple, t teal, s silver,
// d grey, r red, l lime, y yellow, b blue, f fuchsia, a aqua, w white.
bool charColor(QChar ch, Pal ink, Pal& out);

// Puts a grid on an ARGB image with its top-left pixel at (x, y); turned 180 degrees on request.
void stamp(QImage& img, const Grid& g, int x, int y, Pal ink = Black, bool turned = false);

// A fresh ARGB canvas filled with one colour (or transparent).
QImage canvas(int w, int h, Pal fill);
QImage clearCanvas(int w, int h);

// Draws with a painter scaled by `s` onto an s-times larger canvas, then brings it back to
// size keeping in each s x s block its most frequent colour: smooth outlines, no mixed colours.
QImage supersampled(int w, int h, int s, const std::function<void(QPainter&)>& draw);

// Pen and brush for a shape filled with one colour inside a black outline.
void outlined(QPainter& p, Pal fill, double penWidth = 1.0);

// A shape's mirror image across the vertical line x = axis.
QPainterPath mirrored(const QPainterPath& path, double axis);

// Copies `src` onto `dst` at (x, y), skipping transparent pixels; turned 180 degrees on request.
void blit(QImage& dst, const QImage& src, int x, int y, bool turned = false);

// The stored form: an indexed image whose colour table is the palette (plus one transparent
// entry when the picture has a mask). Every pixel must already be a palette colour.
QImage toIndexed(const QImage& argb, bool withMask);

} // namespace pix
