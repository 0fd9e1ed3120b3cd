// How numbers are written into texts, the same in every window and game.
#pragma once

#include "shell/core/common.h"

#include <QString>

namespace marrowby {

// numberText as a QString.
inline QString qNumberText(int value) { return QString::fromStdString(numberText(value)); }

// A counter cell: the number with its leading blank and one trailing blank (" 12 ").
QString countText(int value);

// "##0.00 ": at least one integer digit, two decimals, one trailing blank ("33.33 ").
QString percentText(float value);

// What a number box reads: leading blanks skipped, then the digits (and a sign)
// that begin the text; a text without them reads 0. Stops at the 16-bit range.
int readNumber(const QString& text);

} // namespace marrowby
