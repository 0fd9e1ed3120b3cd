// The pictures every program carries: cards, faces, the pointer and the icons.
// Read-only holders, filled from the program's resources on first use. An index outside a
// holder's range gives a null image.
#pragma once

#include "pictures/icons.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace Card0 {
// 0 the back, 1..52 the cards (code + 1), 53 the joker.
const QImage& Image1(int index);
} // namespace Card0

namespace Face0 {
// 0..7 the characters' normal faces, 8 the human's picture.
const QImage& Image1(int index);
// 0..7 happy.
const QImage& Image2(int index);
// 0..7 dismayed.
const QImage& Image3(int index);
// The hand pointer of the card controls and face buttons, hot spot (12, 0) at the fingertip.
QCursor MouseIcon();
} // namespace Face0

namespace marrowby {

const QImage& iconImage(IconId id);
QIcon icon(IconId id);

// The layout game's pass button has a pointer of its own: an open palm, hot spot at the tip of
// the middle finger.
QCursor passPointer();

} // namespace marrowby
