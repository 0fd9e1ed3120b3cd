// A card picture on the table: shows a Card0 image and reports mouse presses.
#pragma once

#include <QWidget>

#include <functional>

namespace marrowby {

class CardView : public QWidget {
    Q_OBJECT

public:
    // onPress receives the button as the rules count it: 1 the left button, 2 any other.
    CardView(QWidget* parent, std::function<void(int button)> onPress);

    void setPicture(int16_t card0Index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(int)> onPress_;
    int16_t picture_ = -1;
};

} // namespace marrowby
