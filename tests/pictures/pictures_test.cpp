/*
 * Checks the bundled card, face, pointer and icon pictures through their public getters: sizes,
 * pixel format, colour tables, chosen pixels and colour counts. The helpers in the anonymous
 * namespace scan every pixel to collect opaque colours, find transparency, count one colour or
 * count differences. expectSixteenColours combines them into one rule: an 8-bit indexed image
 * whose colour table starts with kVga in order and whose opaque pixels use only those colours.
 * Card codes run from 0 to 53, with 0 the back. Faces take characters 0 to 7 in three moods, and
 * Image1 also takes 8.
 */
#include "pictures/pictures.h"

#include <QPixmap>
#include <gtest/gtest.h>
#include <set>

namespace {

// The sixteen-entry palette that every 16-colour picture's table must start with, entry for entry
// and in this order.
const QVector<QRgb> kVga = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kYellow = qRgb(255, 255, 0);

// The colours of the opaque pixels.
std::set<QRgb> opaqueColours(const QImage& img)
{
    // Only fully opaque pixels count. A pixel with partial alpha is skipped, so a masked image
    // yields just the colours its mask leaves showing.
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255) colours.insert(img.pixel(x, y) | 0xff000000u);
    return colours;
}

// Returns on the first pixel whose alpha is 0. An image that is only partly translucent returns
// false.
bool hasTransparency(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 0) return true;
    return false;
}

// Compares the whole QRgb including alpha, so a transparent pixel with the same RGB is not
// counted.
int countPixels(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
    return n;
}

// Walks only a's width and height, so b must be at least as large; every pair compared here is the
// same size.
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A 16-colour picture: indexed, its table the palette (a mask may add one transparent entry),
// and only palette colours on it.
void expectSixteenColours(const QImage& img, bool mask)
{
    // A null image ends this helper at once, but the calling test goes on with its other checks.
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.format(), QImage::Format_Indexed8);
    const QVector<QRgb> table = img.colorTable();
    ASSERT_GE(table.size(), 16);
    EXPECT_EQ(table.mid(0, 16), kVga);
    // The mask, when present, adds exactly one entry after the sixteen, so a masked table has 17
    // entries.
    EXPECT_EQ(table.size(), mask ? 17 : 16);
    for (QRgb c : opaqueColours(img)) EXPECT_TRUE(kVga.contains(c)) << std::hex << c;
    EXPECT_LE(opaqueColours(img).size(), 16u);
}

void expectAllDistinct(const std::vector<QImage>& images)
{
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j) EXPECT_NE(images[i], images[j]) << i << " and " << j;
}

} // namespace

TEST(CardPictures, SizesAndColours)
{
    // Codes 0 to 53: code 0 is the back and codes 1 to 53 are the faces of the cards.
    for (int k = 0; k < 54; ++k) {
        SCOPED_TRACE(k);
        const QImage& img = Card0::Image1(k);
        EXPECT_EQ(img.width(), 71);
        // Only codes 40 and 51 are one row shorter, at 94 rows.
        EXPECT_EQ(img.height(), (k == 40 || k == 51) ? 94 : 95);
        expectSixteenColours(img, false);
    }
}

TEST(CardPictures, CodeZeroIsTheAceOfClubsNotTheBack)
{
    const QImage& back = Card0::Image1(0);
    const QImage& ace = Card0::Image1(1);
    EXPECT_NE(back, ace);
    // For a 71 by 95 back, more than 6745 / 3 = 2248 pixels must be red.
    EXPECT_GT(countPixels(back, kRed), back.width() * back.height() / 3);
    EXPECT_EQ(countPixels(ace, kRed), 0);
    // More than three quarters of the ace, 6745 * 3 / 4 = 5058 pixels, must be white, and none may
    // be red.
    EXPECT_GT(countPixels(ace, kWhite), ace.width() * ace.height() * 3 / 4);
}

TEST(CardPictures, AllFiftyFourDiffer)
{
    std::vector<QImage> cards;
    for (int k = 0; k < 54; ++k) cards.push_back(Card0::Image1(k));
    expectAllDistinct(cards);
}

TEST(CardPictures, NumberCardsInkFollowsTheSuit)
{
    // Clubs and spades carry no red; diamonds and hearts draw their pips and index red.
    for (int code = 0; code < 52; ++code) {
        // The picture index is code + 1 because index 0 is the back. For example, code 14 gives
        // suit 1 and rank 1 and is drawn by Image1(15). Ranks 10 and above and code 39 are left
        // out.
        const int suit = code / 13, rank = code % 13;
        if (rank >= 10 || code == 39) continue;
        SCOPED_TRACE(code);
        const int red = countPixels(Card0::Image1(code + 1), kRed);
        if (suit == 1 || suit == 2) EXPECT_GT(red, 40);
        else EXPECT_EQ(red, 0);
    }
}

TEST(CardPictures, IndexInOppositeCornersIsTurned)
{
    // The bottom-right corner is the top-left one turned half round.
    for (int k : {1, 14, 27, 40, 10, 23, 51, 52}) {
        SCOPED_TRACE(k);
        const QImage& img = Card0::Image1(k);
        // A 12 by 26 block inset one pixel from the top-left. The opposite block uses the same
        // inset from the bottom-right: for a 71 by 95 card it starts at (58, 68), and on the
        // 94-row cards 40 and 51 at (58, 67). Mirroring on both axes turns it half round.
        const QImage corner = img.copy(1, 1, 12, 26);
        const QImage opposite = img.copy(img.width() - 13, img.height() - 27, 12, 26).mirrored(true, true);
        EXPECT_EQ(corner, opposite);
        // Needing more than one opaque colour keeps two blank corners from passing as equal.
        EXPECT_GT(opaqueColours(corner).size(), 1u);
    }
}

TEST(CardPictures, BackIsAFineRedAndWhiteCheck)
{
    const QImage& back = Card0::Image1(0);
    int red = 0, white = 0, other = 0;
    // A three-pixel border is left out, so only the checked field is counted.
    for (int y = 3; y < back.height() - 3; ++y) {
        for (int x = 3; x < back.width() - 3; ++x) {
            const QRgb c = back.pixel(x, y);
            (c == kRed ? red : c == kWhite ? white : other)++;
        }
    }
    EXPECT_EQ(other, 0);
    // Red and white may differ by at most a twentieth of their sum.
    EXPECT_NEAR(red, white, (red + white) / 20);
}

TEST(CardPictures, OutOfRangeIsEmpty)
{
    EXPECT_TRUE(Card0::Image1(-1).isNull());
    EXPECT_TRUE(Card0::Image1(54).isNull());
    // Image2 and Image3 stop after character 7. Image1 also accepts 8 and is empty only from 9.
    EXPECT_TRUE(Face0::Image2(8).isNull());
    EXPECT_TRUE(Face0::Image3(-1).isNull());
    EXPECT_TRUE(Face0::Image1(9).isNull());
}

TEST(FacePictures, SizesColoursAndGround)
{
    using Getter = const QImage& (*)(int);
    // Casting to one function-pointer type lets the three mood getters share a single loop.
    for (Getter mood : {Getter(Face0::Image1), Getter(Face0::Image2), Getter(Face0::Image3)}) {
        for (int who = 0; who < 8; ++who) {
            SCOPED_TRACE(who);
            const QImage& img = mood(who);
            EXPECT_EQ(img.size(), QSize(32, 32));
            expectSixteenColours(img, false);
            // Both top corners show the silver ground.
            EXPECT_EQ(img.pixel(0, 0), kSilver);
            EXPECT_EQ(img.pixel(31, 0), kSilver);
        }
    }
}

TEST(FacePictures, EachCharacterLooksDifferentByMood)
{
    for (int who = 0; who < 8; ++who) {
        SCOPED_TRACE(who);
        const QImage &normal = Face0::Image1(who), &happy = Face0::Image2(who), &dismayed = Face0::Image3(who);
        // Character 6 is the exception: fewer than 20 pixels may change between its moods. Every
        // other character must differ by more than 3 pixels in each pair of moods.
        if (who == 6) {
            // The stern face barely changes, but its owner stays the same.
            EXPECT_LT(differingPixels(normal, happy), 20);
            EXPECT_LT(differingPixels(normal, dismayed), 20);
        } else {
            EXPECT_GT(differingPixels(normal, happy), 3);
            EXPECT_GT(differingPixels(normal, dismayed), 3);
            EXPECT_GT(differingPixels(happy, dismayed), 3);
        }
    }
    std::vector<QImage> normals;
    for (int who = 0; who < 8; ++who) normals.push_back(Face0::Image1(who));
    expectAllDistinct(normals);
}

TEST(FacePictures, HumanIsAYellowMarkOnABlackDiscIn256Colours)
{
    const QImage& img = Face0::Image1(8);
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(img.format(), QImage::Format_Indexed8);
    // A full 256-entry table, so the 16-colour check is not applied to this face.
    EXPECT_EQ(img.colorCount(), 256);
    EXPECT_EQ(img.pixel(4, 16), kBlack);
    EXPECT_GT(countPixels(img, kYellow), 40);
    EXPECT_GT(countPixels(img, kBlack), 300);
}

TEST(Pointers, HandPointerHotSpotIsTheFingertip)
{
    const QCursor cursor = Face0::MouseIcon();
    // The hot spot at (12, 0) must itself be an opaque pixel.
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 0));
    const QImage img = cursor.pixmap().toImage();
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(img.pixel(12, 0)), 255);
    EXPECT_TRUE(hasTransparency(img));
    EXPECT_EQ(opaqueColours(img), (std::set<QRgb>{kBlack, kWhite}));
}

TEST(Pointers, PassPointerIsTwoColoursWithMaskAndItsOwn)
{
    const QCursor cursor = marrowby::passPointer();
    const QImage img = cursor.pixmap().toImage();
    EXPECT_EQ(img.size(), QSize(32, 32));
    // The test does not fix this hot spot, only that it lies inside the image and is opaque.
    EXPECT_TRUE(img.rect().contains(cursor.hotSpot()));
    EXPECT_EQ(qAlpha(img.pixel(cursor.hotSpot())), 255);
    EXPECT_TRUE(hasTransparency(img));
    EXPECT_EQ(opaqueColours(img), (std::set<QRgb>{kBlack, kWhite}));
    // Must not be the same picture as the hand pointer.
    EXPECT_NE(img, Face0::MouseIcon().pixmap().toImage());
}

TEST(Icons, SizesColoursAndMask)
{
    using marrowby::IconId;
    std::vector<QImage> all;
    for (IconId id : {IconId::Rummy, IconId::Layout, IconId::Pairs, IconId::Launcher, IconId::DoorClosed,
                      IconId::DoorOpen}) {
        SCOPED_TRACE(int(id));
        const QImage& img = marrowby::iconImage(id);
        EXPECT_EQ(img.size(), QSize(32, 32));
        // Passing true expects the 17th, transparent table entry.
        expectSixteenColours(img, true);
        EXPECT_TRUE(hasTransparency(img));
        EXPECT_FALSE(marrowby::icon(id).isNull());
        all.push_back(img);
    }
    expectAllDistinct(all);
}

TEST(Icons, DoorsAreRedAndTheSameDoor)
{
    const QImage& closed = marrowby::iconImage(marrowby::IconId::DoorClosed);
    const QImage& open = marrowby::iconImage(marrowby::IconId::DoorOpen);
    EXPECT_GT(countPixels(closed, kRed), 150);
    EXPECT_GT(countPixels(open, kRed), 60);
    // The frame stands in the same place in both.
    EXPECT_EQ(closed.copy(12, 1, 16, 2), open.copy(12, 1, 16, 2));
}
