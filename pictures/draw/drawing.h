// The picture generator's drawings; every function returns an ARGB image in palette colours.
#pragma once

#include "pictures/draw/canvas.h"
#include "pictures/icons.h"

// Cards: 0 back, 1..52 code + 1, 53 joker.
QImage drawCard(int index);
QImage drawBack(int h);
QImage drawJoker(int h);
QImage blankCardFace(int h);
void stampOpposite(QImage& img, const pix::Grid& g, int x, int y, pix::Pal ink);
// Two-headed court figure (rank 10 jack, 11 queen, 12 king) inside a frame.
void drawCourt(QImage& img, int suit, int rank, pix::Pal ink, pix::Pal robe, pix::Pal trim);

// Faces: character 0..7, mood 0 normal, 1 happy, 2 dismayed; and the human's picture.
QImage drawFace(int character, int mood);
QImage drawHuman();

// Pointers (transparent outside the hand) and icons.
QImage drawPointer();
QImage drawPassPointer();
QImage drawIcon(marrowby::IconId id);
