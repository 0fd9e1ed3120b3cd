/*
 * Reads the packed PNG files from the resource prefix ":/pictures/" and keeps each in a static,
 * name-keyed cache filled on first request. The holder functions turn an index into a file name in
 * the same form the drawing program wrote, check the index against the holder's range, and return
 * the cached image.
 */
#include "pictures/pictures.h"

#include <QHash>
#include <QPixmap>

namespace {

// Each picture is read from the resources once and kept for the program's life.
const QImage& picture(const QString& name)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    // A name missing from the resources gives a null image, and that null image is cached too.
    if (it == cache.end()) it = cache.insert(name, QImage(QStringLiteral(":/pictures/") + name));
    return it.value();
}

const QImage& indexed(const QString& stem, int index, int count, int digits)
{
    // Out-of-range indexes get this static null image, so the returned reference still refers to a
    // living object.
    static const QImage none;
    if (index < 0 || index >= count) return none;
    // For example stem "card", index 7 and two digits give "card07.png".
    return picture(QStringLiteral("%1%2.png").arg(stem).arg(index, digits, 10, QChar('0')));
}

QCursor cursorFrom(const QString& name, int hotX, int hotY)
{
    return QCursor(QPixmap::fromImage(picture(name)), hotX, hotY);
}

} // namespace

const QImage& Card0::Image1(int index) { return indexed(QStringLiteral("card"), index, 54, 2); }
const QImage& Face0::Image1(int index)
{
    // Index 8 lies outside the indexed range and is served from the separate 256-colour picture.
    if (index == 8) return picture(QStringLiteral("human.png"));
    return indexed(QStringLiteral("face1"), index, 8, 1);
}
const QImage& Face0::Image2(int index) { return indexed(QStringLiteral("face2"), index, 8, 1); }
const QImage& Face0::Image3(int index) { return indexed(QStringLiteral("face3"), index, 8, 1); }
QCursor Face0::MouseIcon() { return cursorFrom(QStringLiteral("pointer.png"), 12, 0); }

namespace marrowby {

const QImage& iconImage(IconId id)
{
    return picture(QLatin1String(IconFiles[int(id)]));
}

QIcon icon(IconId id) { return QIcon(QPixmap::fromImage(iconImage(id))); }

// Hot spot (15, 0) matches the first outline pixel of the palm grid's top row.
QCursor passPointer() { return cursorFrom(QStringLiteral("passpointer.png"), 15, 0); }

} // namespace marrowby
