/*
 * Draws one Card0 image and forwards mouse presses to the callback given at construction. An index
 * below 0, which is the initial -1, draws nothing and leaves the parent showing through; setting
 * the same index again skips the repaint.
 */
#include "shell/cardview.h"

#include "pictures/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace marrowby {

CardView::CardView(QWidget* parent, std::function<void(int)> onPress)
    : QWidget(parent), onPress_(std::move(onPress))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CardView::setPicture(int16_t card0Index)
{
    if (picture_ == card0Index) return;
    picture_ = card0Index;
    update();
}

void CardView::paintEvent(QPaintEvent*)
{
    if (picture_ < 0) return;
    QPainter painter(this);
    painter.drawImage(0, 0, Card0::Image1(picture_));
}

void CardView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    onPress_(event->button() == Qt::LeftButton ? 1 : 2);
}

} // namespace marrowby
