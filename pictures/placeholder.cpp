// Plain stand-ins until the drawn pictures arrive.
#include "pictures.h"

#include <QPainter>
#include <map>

namespace {
// Fills the image, then draws a one-pixel black frame on its outermost pixels and the text
// centred.
QImage plain(int w, int h, QColor fill, const QString& text)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}
const QImage& cached(int key, int w, int h, QColor fill, const QString& text)
{
    // std::map keeps references to existing elements valid when new ones are inserted, so earlier
    // returned references survive later calls.
    static std::map<int, QImage> images;
    auto it = images.find(key);
    if (it == images.end()) it = images.emplace(key, plain(w, h, fill, text)).first;
    return it->second;
}
} // namespace

const QImage& Card0::Image1(int index)
{
    // Any index gets an image here, with no range check; index 0 is red and the rest white, each
    // 71 x 95.
    return cached(index, 71, 95, index == 0 ? Qt::red : Qt::white, QString::number(index));
}
// Key offsets of 1000, 2000, 3000 and 4000 let all holders share one map without clashing while
// indexes stay below 1000.
const QImage& Face0::Image1(int index) { return cached(1000 + index, 32, 32, Qt::lightGray, QString::number(index)); }
const QImage& Face0::Image2(int index) { return cached(2000 + index, 32, 32, Qt::yellow, QString::number(index)); }
const QImage& Face0::Image3(int index) { return cached(3000 + index, 32, 32, Qt::cyan, QString::number(index)); }
QCursor Face0::MouseIcon() { return QCursor(Qt::PointingHandCursor); }

namespace marrowby {
const QImage& iconImage(IconId id) { return cached(4000 + int(id), 32, 32, Qt::white, QString::number(int(id))); }
QIcon icon(IconId id) { return QIcon(QPixmap::fromImage(iconImage(id))); }
QCursor passPointer() { return QCursor(Qt::PointingHandCursor); }
} // namespace marrowby
