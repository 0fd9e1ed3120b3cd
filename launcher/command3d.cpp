/*
 * Draws a push button with a fixed grey bevel and a centred picture, and reports every mouse press
 * and release through its own signals before the normal button handling. setPicture stores the
 * pixmap and asks for a repaint. paintEvent draws the bevel sunken while the button is held and
 * shifts the picture by one pixel then.
 */
#include "launcher/command3d.h"

#include "shell/platform.h"

#include <QPainter>
#include <qdrawutil.h>

namespace marrowby {

namespace {
// The old desktop's grey button face with white light and black and grey shadows,
// the same whatever the current style.
QPalette bevelPalette()
{
    // Built from fixed colours, so the bevel does not follow the current style's palette.
    QPalette palette;
    palette.setColor(QPalette::Button, vbColor(0x00C0C0C0));
    palette.setColor(QPalette::Light, vbColor(0x00FFFFFF));
    palette.setColor(QPalette::Dark, vbColor(0x00808080));
    palette.setColor(QPalette::Shadow, vbColor(0x00000000));
    return palette;
}
} // namespace

Command3D::Command3D(QWidget* parent) : QAbstractButton(parent)
{
    setPalette(bevelPalette());
}

void Command3D::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Command3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // isDown picks the sunken or raised bevel; the face is filled with the palette's button grey.
    qDrawWinButton(&painter, rect(), palette(), isDown(), &palette().brush(QPalette::Button));
    if (picture_.isNull()) return;
    // The logical size from deviceIndependentSize, so a high-DPI pixmap is not drawn larger.
    QRect place(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    place.moveCenter(rect().center());
    if (isDown()) place.translate(1, 1);
    painter.drawPixmap(place, picture_);
}

void Command3D::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base class handles the press; on release, mouseUp likewise comes before
    // clicked.
    emit mouseDown();
    QAbstractButton::mousePressEvent(event);
}

void Command3D::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp();
    QAbstractButton::mouseReleaseEvent(event);
}

} // namespace marrowby
