/*
 * Draws the shell's own 3-D controls with QPainter. drawBevel is the shared primitive: panels, the
 * check-box marker, the picture button and the spin arrows all frame themselves with it, while
 * check and option buttons share markerRect and drawCaption to put a marker to the left of their
 * caption. Setters store a value and call update, so drawing happens only in paintEvent.
 * SpinButton turns a held left button into a stream of SpinUp or SpinDown signals through a timer.
 */
#include "shell/controls3d.h"

#include "shell/platform.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace marrowby {
namespace {

constexpr QRgb Face = vbRgb(0x00C0C0C0);
constexpr QRgb Light = qRgb(255, 255, 255);
constexpr QRgb Shadow = qRgb(128, 128, 128);
constexpr QRgb DarkShadow = qRgb(64, 64, 64);

// Caption and marker of a check box or option button, side by side.
QRect markerRect(const QWidget& w)
{
    // The marker is square, no taller than a font line or the widget less two pixels, and centred
    // vertically one pixel in: a height of 20 with a 16-pixel font gives a 16-pixel square at top
    // 2.
    const int side = qMin(w.height() - 2, w.fontMetrics().height());
    return QRect(1, (w.height() - side) / 2, side, side);
}

void drawCaption(QPainter& p, const QAbstractButton& button, const QRect& marker)
{
    // The text starts six pixels right of the marker; a disabled button draws it in Shadow grey.
    QRect text = button.rect().adjusted(marker.right() + 6, 0, 0, 0);
    p.setPen(button.isEnabled() ? button.palette().color(QPalette::WindowText) : QColor(Shadow));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, button.text());
    if (button.hasFocus()) {
        // The focus rectangle hugs the drawn text, widened by two pixels on the left and one on
        // the right.
        QRect bound = p.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter, button.text());
        p.setPen(QPen(button.palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bound.adjusted(-2, 0, 1, 0));
    }
}

void setupCaptionButton(QAbstractButton& button, const QString& caption)
{
    button.setText(caption);
    button.setCheckable(true);
    button.setFocusPolicy(Qt::StrongFocus);
    // The painters here never fill the whole button, so a translucent background lets the surface
    // beneath show through.
    button.setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace

void drawBevel(QPainter& p, QRect r, bool raised, int width)
{
    const QColor topLeft = raised ? QColor(Light) : QColor(Shadow);
    const QColor bottomRight = raised ? QColor(Shadow) : QColor(Light);
    // Each pass draws one ring and shrinks the rectangle by a pixel, so width rings stack inward;
    // the top and left lines stop a pixel short, so the bottom-right colour takes the two corners
    // they share.
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

QString panelLines(const QString& caption)
{
    QString lines = caption;
    // Pairs are replaced first, so "\r\n" gives one line break rather than two.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

// ---- Panel3D ----

Panel3D::Panel3D(QWidget* parent, const QString& caption)
    : QWidget(parent), caption_(caption), background_(Face)
{
}

void Panel3D::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Panel3D::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

void Panel3D::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void Panel3D::setBevelWidth(int pixels)
{
    bevelWidth_ = pixels;
    update();
}

void Panel3D::setBackground(const QColor& color)
{
    background_ = color;
    update();
}

void Panel3D::setTextColor(const QColor& color)
{
    text_ = color;
    update();
}

void Panel3D::setCaptionMargin(int pixels)
{
    margin_ = pixels;
    update();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    QRect r = rect();
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == Bevel::None) continue;
        drawBevel(p, r, bevel == Bevel::Raised, bevelWidth_);
        // Each drawn bevel shrinks the area by its width plus one pixel, so the inner bevel sits a
        // pixel inside the outer and the caption sits inside both.
        r.adjust(bevelWidth_ + 1, bevelWidth_ + 1, -bevelWidth_ - 1, -bevelWidth_ - 1);
    }
    if (caption_.isEmpty()) return;
    p.setFont(font());
    p.setPen(text_);
    // margin_ pads only the left and right; the caption is placed by alignment_, centred by
    // default.
    p.drawText(r.adjusted(margin_, 0, -margin_, 0), int(alignment_), panelLines(caption_));
}

// ---- Check3D ----

Check3D::Check3D(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setupCaptionButton(*this, caption);
}

void Check3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect box = markerRect(*this);
    // The box is grey while pressed and white otherwise, sunk by one bevel ring plus a dark inner
    // line on its top and left.
    p.fillRect(box, isDown() ? QColor(Face) : QColor(Light));
    drawBevel(p, box, false, 1);
    p.setPen(DarkShadow);
    p.drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
    p.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
    if (isChecked()) {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = box.width();
        QPainterPath tick;
        // The tick is given as fractions of the box width so that it scales with the box; its pen
        // is at least 2 pixels wide.
        tick.moveTo(box.left() + s * 0.24, box.top() + s * 0.52);
        tick.lineTo(box.left() + s * 0.42, box.top() + s * 0.72);
        tick.lineTo(box.left() + s * 0.78, box.top() + s * 0.28);
        p.setPen(QPen(Qt::black, qMax(2.0, s / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    drawCaption(p, *this, box);
}

// ---- Option3D ----

Option3D::Option3D(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setupCaptionButton(*this, caption);
    setAutoExclusive(true);
}

void Option3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(markerRect(*this)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(Shadow), 1));
    p.setBrush(isDown() ? QColor(Face) : QColor(Light));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(Light), 1));
    p.setBrush(Qt::NoBrush);
    // Qt angles count in sixteenths of a degree: a 180-degree light arc starting at -135 degrees
    // lights the ring's lower-right half, as on a sunk surface.
    p.drawArc(ring, -135 * 16, 180 * 16);
    if (isChecked()) {
        const qreal d = ring.width() * 0.4;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(ring.center(), d / 2, d / 2);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCaption(p, *this, markerRect(*this));
}

// ---- Ribbon3D ----

Ribbon3D::Ribbon3D(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void Ribbon3D::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void Ribbon3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A checked button is drawn pressed, so a toggled ribbon stays down.
    const bool down = isDown() || isChecked();
    p.fillRect(rect(), Face);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    drawBevel(p, rect().adjusted(1, 1, -1, -1), !down, 2);
    if (picture_.isNull()) return;
    // The picture is scaled to fit three pixels inside each edge, keeping its aspect ratio; it is
    // centred and nudged one pixel down and right while down.
    QRect target(QPoint(), picture_.size().scaled(size() - QSize(6, 6), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    if (down) target.translate(1, 1);
    p.drawImage(target, picture_);
}

// ---- SpinButton ----

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    repeat_.setInterval(80);
    // start(400) makes the first repeat wait 400 ms; each timeout then sets the interval back to
    // 80 ms, so a held button repeats every 80 ms.
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(80);
        step();
    });
}

void SpinButton::step()
{
    if (pressed_ == Arrow::Up) emit SpinUp();
    if (pressed_ == Arrow::Down) emit SpinDown();
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts or stops the arrows; other buttons are ignored on both press and
    // release.
    if (event->button() != Qt::LeftButton) return;
    // The upper half of the widget is the up arrow and the lower half the down arrow.
    pressed_ = event->position().y() < height() / 2.0 ? Arrow::Up : Arrow::Down;
    update();
    step();
    // The first repeat comes after a longer pause, so one click is one step.
    repeat_.start(400);
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    repeat_.stop();
    pressed_ = Arrow::None;
    update();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const QRect r = halves[i];
        const bool down = pressed_ == (i == 0 ? Arrow::Up : Arrow::Down);
        p.fillRect(r, Face);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        drawBevel(p, r.adjusted(1, 1, -1, -1), !down, 1);
        // The arrow's base width is forced odd so that its tip falls on a whole pixel above the
        // centre: a 16-pixel-wide half gives w 9 and h 4.
        const int w = qMax(3, r.width() / 2) | 1;
        const int h = qMax(2, w / 2);
        const QPoint c = r.center() + (down ? QPoint(1, 1) : QPoint());
        QPolygon arrow;
        if (i == 0)
            arrow << QPoint(c.x() - w / 2, c.y() + h / 2) << QPoint(c.x() + w / 2, c.y() + h / 2)
                  << QPoint(c.x(), c.y() - h / 2 - 1);
        else
            arrow << QPoint(c.x() - w / 2, c.y() - h / 2) << QPoint(c.x() + w / 2, c.y() - h / 2)
                  << QPoint(c.x(), c.y() + h / 2 + 1);
        p.setPen(Qt::black);
        // A disabled control draws grey arrows; the pressed half's arrow is already shifted one
        // pixel down and right.
        p.setBrush(isEnabled() ? Qt::black : QColor(Shadow));
        p.drawPolygon(arrow);
    }
}

} // namespace marrowby
