// A picture button with a 3-D bevel: raised at rest, sunken while held down, the
// picture centred and moved down and right by a pixel while sunken.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace marrowby {

class Command3D : public QAbstractButton {
    Q_OBJECT

public:
    explicit Command3D(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

signals:
    // Press and release of any mouse button; Click stays with the left button alone.
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace marrowby
