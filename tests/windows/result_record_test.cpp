/*
 * Tests the results and record windows through the ShellTest fixture's shared common state and its
 * recorded sounds. Each test first fills the score, places and faces in common. It then registers,
 * with onModal, a callback keyed by the window's class name, and calls showResult0 or showRecord0.
 * The callback inspects the window, acts on it and closes it with a click or Escape, and it has
 * already run by the time the show call returns, as the final check of the on-top test relies on.
 * Result0Test covers the three place rows, the counting of the human's place and its ceiling, and
 * the record opening over the results; Record0Test covers the figures shown, the new-record button
 * and storing a typed name.
 */
#include "shell/controls3d.h"
#include "tests/windows/fixture.h"
#include "pictures/pictures.h"
#include "shell/shellwindows.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace marrowby::test {
namespace {

using Result0Test = ShellTest;

// Opens the results, lets check look at the window, then closes it with "了解".
void runResult(MainFrame& main, std::function<void(Result0&)> check)
{
    onModal(QStringLiteral("Result0"), [check](QWidget* w) {
        // The cast holds only because this callback is keyed to Result0.
        auto* result = static_cast<Result0*>(w);
        check(*result);
        QTest::mouseClick(result->Command1[0], Qt::LeftButton);
    });
    showResult0(main);
}

TEST_F(Result0Test, RowsShowTheFacesAndTextsOfPlacesOneToThree)
{
    // Index 0 of places is the human, whose face is 8. Index i from 1 is the seat with face
    // SeatFace[i - 1]. Row k shows the first index whose place is k + 1. For example, with {0, 0,
    // 1, 2, 1}, place 1 is first found at index 2, giving face SeatFace[1] = 2. Place 2 is at
    // index 3, giving face 7. No index has place 3, so row 2 stays empty.
    struct Case {
        std::array<int16_t, 8> places;
        std::array<int, 3> faces; // -1: the row stays empty
    };
    // SeatFace: seat 1 face 5, seat 2 face 2, seat 3 face 7, seat 4 face 4.
    const Case cases[] = {
        {{2, 1, 3, 0, 0}, {5, 8, 2}},   // the human second
        {{1, 1, 0, 0, 0}, {8, -1, -1}}, // the human wins a shared number; one row only
        {{0, 0, 1, 2, 1}, {2, 7, -1}},  // the first seat found for each place
        {{-1, 3, 2, 1, 0}, {7, 2, 5}},  // a seat that dropped out never shows
        {{0, 0, 0, 0, 0}, {-1, -1, -1}}};
    common.Config.PlayerCount = 5;
    common.SeatFace = {5, 2, 7, 4, 0, 0, 0, 0};
    // Row k always shows PlaceText[k], whichever seat fills it.
    common.PlaceText = {"40", "12", "-3"};
    for (const Case& c : cases) {
        common.PlayerPlace = c.places;
        runResult(*main, [&](Result0& result) {
            for (int k = 0; k < 3; ++k) {
                const QPixmap shown = result.Image1[k]->pixmap();
                // An empty row must have both no picture and no label text.
                if (c.faces[k] < 0) {
                    EXPECT_TRUE(shown.isNull()) << k;
                    EXPECT_EQ(result.Label1[k]->text(), QString()) << k;
                } else {
                    EXPECT_EQ(shown.toImage(), shownPicture(Face0::Image1(c.faces[k]))) << k;
                    EXPECT_EQ(result.Label1[k]->text(),
                              QString::fromStdString(common.PlaceText[k])) << k;
                }
            }
        });
    }
}

TEST_F(Result0Test, CountsTheHumansPlaceOnceWithEffectTwo)
{
    struct Case {
        int16_t place;
        int counter; // 0 first, 1 second, 2 third, 3 lower
    };
    // Places 1 to 3 each hit their own counter, while 0, -1 and 4 all count as lower. With start
    // values 1, 2, 3, 4, place 2 must leave 1, 3, 3, 4.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 3}, {-1, 3}, {4, 3}};
    for (const Case& c : cases) {
        // Reset on every case, because each opening changes the score.
        common.Config.Score = ScoreRecord{};
        common.Config.Score.PlayCount = 10;
        common.Config.Score.FirstCount = 1;
        common.Config.Score.SecondCount = 2;
        common.Config.Score.ThirdCount = 3;
        common.Config.Score.LowerCount = 4;
        common.PlayerPlace = {c.place, 0, 0, 0, 0, 0, 0, 0};
        // Cleared so that only this opening's sounds are compared.
        sounds.clear();
        runResult(*main, [&](Result0& result) {
            EXPECT_EQ(result.windowTitle(), QStringLiteral("結果発表！！"));
            EXPECT_EQ(common.Config.Score.PlayCount, 11) << "counted before the window shows";
        });
        const ScoreRecord& s = common.Config.Score;
        const int16_t after[4] = {s.FirstCount, s.SecondCount, s.ThirdCount, s.LowerCount};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], i + 1 + (i == c.counter ? 1 : 0)) << c.place << " " << i;
        EXPECT_EQ(s.PlayCount, 11);
        EXPECT_EQ(sounds, std::vector<QString>{QStringLiteral("event03.wav")});
    }
}

TEST_F(Result0Test, CountersStopAt32767)
{
    // countPlace is called directly, with no window. PlayCount and FirstCount, already at 32767,
    // must stay there. LowerCount at 32766 may still rise once, to 32767.
    common.Config.Score.PlayCount = 32767;
    common.Config.Score.FirstCount = 32767;
    common.Config.Score.LowerCount = 32766;
    common.PlayerPlace[0] = 1;
    countPlace(common);
    EXPECT_EQ(common.Config.Score.PlayCount, 32767);
    EXPECT_EQ(common.Config.Score.FirstCount, 32767);
    // Place 0 counts as lower.
    common.PlayerPlace[0] = 0;
    countPlace(common);
    EXPECT_EQ(common.Config.Score.LowerCount, 32767);
}

TEST_F(Result0Test, RecordOpensOnTopAndAlreadyCountsThisGame)
{
    // PlayCount 2 plus this game gives the " 3 " the record must show, so the game is counted
    // before the record opens.
    common.Config.Score.PlayCount = 2;
    common.PlayerPlace[0] = 1;
    bool recordSeen = false;
    onModal(QStringLiteral("Result0"), [&](QWidget* w) {
        auto* result = static_cast<Result0*>(w);
        // A second callback, set inside the first, catches the record window that the results'
        // second button opens while the results are still up.
        onModal(QStringLiteral("Record0"), [&, result](QWidget* r) {
            auto* record = static_cast<Record0*>(r);
            recordSeen = true;
            EXPECT_EQ(record->parentWidget(), result);
            EXPECT_TRUE(result->isVisible());
            EXPECT_EQ(record->Panel3D2[1]->caption(), QStringLiteral(" 3 "));
            QTest::mouseClick(record->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(result->Command1[1], Qt::LeftButton);
        // Closing the record leaves the results open.
        EXPECT_TRUE(result->isVisible());
        QTest::keyClick(result, Qt::Key_Escape); // "了解" is the cancel button
    });
    showResult0(*main);
    // This fails if the results' second button never opened the record.
    EXPECT_TRUE(recordSeen);
}

using Record0Test = ShellTest;

// Text as the input method hands it over, one character at a time.
void type(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        // Each character arrives as its own committed input-method event rather than as a key
        // press.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(box, &commit);
    }
}

// Opens the record window, lets act work in it, then closes it with "了解".
void runRecord(MainFrame& main, std::function<void(Record0&)> act)
{
    onModal(QStringLiteral("Record0"), [act](QWidget* w) {
        auto* record = static_cast<Record0*>(w);
        act(*record);
        QTest::mouseClick(record->Command1[0], Qt::LeftButton);
    });
    showRecord0(&main, main);
}

QStringList captions(const Record0& record)
{
    QStringList list;
    // Panel3D2 holds the name, then the played, first, second, third and lower counts, then the
    // four percentages: ten captions in all.
    for (Panel3D* panel : record.Panel3D2) list << panel->caption();
    return list;
}

TEST_F(Record0Test, ShowsCountsAndPercentages)
{
    struct Case {
        std::array<int16_t, 5> counts; // played, first, second, third, lower
        QStringList shown;
    };
    // Counts have a space on both sides. Each percentage is a count divided by the games played,
    // times 100, with two decimals and a trailing space, and 0.00 when nothing was played. For
    // example, 2 seconds out of 7 played is 28.571…, shown as 28.57.
    const Case cases[] = {
        {{3, 1, 1, 0, 1},
         {" 3 ", " 1 ", " 1 ", " 0 ", " 1 ", "33.33 ", "33.33 ", "0.00 ", "33.33 "}},
        {{0, 0, 0, 0, 0}, {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "0.00 ", "0.00 ", "0.00 ", "0.00 "}},
        {{12, 12, 0, 0, 0},
         {" 12 ", " 12 ", " 0 ", " 0 ", " 0 ", "100.00 ", "0.00 ", "0.00 ", "0.00 "}},
        {{7, 1, 2, 3, 1},
         {" 7 ", " 1 ", " 2 ", " 3 ", " 1 ", "14.29 ", "28.57 ", "42.86 ", "14.29 "}},
        {{3, 2, 1, 0, 0}, {" 3 ", " 2 ", " 1 ", " 0 ", " 0 ", "66.67 ", "33.33 ", "0.00 ", "0.00 "}},
        // Exact halves of a hundredth round up: 21 of 160 is 13.125.
        {{160, 21, 47, 89, 3},
         {" 160 ", " 21 ", " 47 ", " 89 ", " 3 ", "13.13 ", "29.38 ", "55.63 ", "1.88 "}}};
    // The stored name has spaces before and after it; the window shows it trimmed, with the inner
    // space kept.
    common.Config.Score.UserName = padUserName(u"  山田 太郎 ");
    for (const Case& c : cases) {
        ScoreRecord& s = common.Config.Score;
        s.PlayCount = c.counts[0];
        s.FirstCount = c.counts[1];
        s.SecondCount = c.counts[2];
        s.ThirdCount = c.counts[3];
        s.LowerCount = c.counts[4];
        runRecord(*main, [&](Record0& record) {
            EXPECT_EQ(captions(record), QStringList{"山田 太郎"} + c.shown);
        });
    }
}

TEST_F(Record0Test, NewClearsAtOnceAndEnterStoresThePaddedName)
{
    common.Config.Score = {padUserName(u"古い名前"), 5, 1, 1, 1, 2};
    runRecord(*main, [&](Record0& record) {
        EXPECT_EQ(record.windowTitle(), QStringLiteral("勝敗記録"));
        EXPECT_FALSE(record.Text1->isVisible());
        EXPECT_FALSE(record.Command1[2]->isVisible());
        // Command1[1] clears the name and all five counters at once, before any name is entered.
        // It then shows the text box and gives it focus; the box and Command1[2] stay hidden until
        // then.
        QTest::mouseClick(record.Command1[1], Qt::LeftButton);
        const ScoreRecord& s = common.Config.Score;
        EXPECT_EQ(s.UserName, padUserName(u""));
        EXPECT_EQ(s.PlayCount + s.FirstCount + s.SecondCount + s.ThirdCount + s.LowerCount, 0);
        EXPECT_EQ(captions(record)[1], QStringLiteral(" 0 "));
        EXPECT_TRUE(record.Text1->isVisible());
        EXPECT_EQ(record.focusWidget(), record.Text1);

        type(record.Text1, QStringLiteral(" 花子 "));
        // Return stores the box's text padded, hides the box and leaves the window open, with the
        // caption showing the name with its spaces as typed.
        QTest::keyClick(record.Text1, Qt::Key_Return);
        EXPECT_EQ(s.UserName, padUserName(u" 花子 "));
        EXPECT_EQ(record.Panel3D2[0]->caption(), QStringLiteral(" 花子 ")) << "shown as typed";
        EXPECT_FALSE(record.Text1->isVisible());
        EXPECT_TRUE(record.isVisible()) << "Enter only stores the name";
    });
    // Next opening shows the stored name trimmed, the box empty again.
    runRecord(*main, [&](Record0& record) {
        // Reopening shows the stored name trimmed and an empty box.
        EXPECT_EQ(record.Panel3D2[0]->caption(), QStringLiteral("花子"));
        EXPECT_EQ(record.Text1->text(), QString());
    });
}

TEST_F(Record0Test, NameIsCutAfterTwentyUnitsAndTheButtonStoresToo)
{
    runRecord(*main, [&](Record0& record) {
        QTest::mouseClick(record.Command1[1], Qt::LeftButton);
        // Twenty-three characters are typed; storing keeps only the first twenty.
        type(record.Text1, QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬ"));
        // The third button stores the name just as Return does.
        QTest::mouseClick(record.Command1[2], Qt::LeftButton);
        EXPECT_EQ(common.Config.Score.UserName,
                  padUserName(u"あいうえおかきくけこさしすせそたちつてと"));
    });
}

TEST_F(Record0Test, TheBoxKeepsItsTextWithinOneOpeningAndAnEmptyTextGivesAnEmptyName)
{
    common.Config.Score = {padUserName(u"名前"), 5, 1, 1, 1, 2};
    runRecord(*main, [&](Record0& record) {
        QTest::mouseClick(record.Command1[1], Qt::LeftButton);
        type(record.Text1, QStringLiteral("太郎"));
        QTest::keyClick(record.Text1, Qt::Key_Return);
        // A second clear empties the shown name but leaves the box's previous text in place.
        QTest::mouseClick(record.Command1[1], Qt::LeftButton);
        EXPECT_EQ(record.Text1->text(), QStringLiteral("太郎")) << "kept for the second use";
        EXPECT_EQ(record.Panel3D2[0]->caption(), QString()) << "the new record has no name";

        record.Text1->clear();
        // Storing an empty box gives an empty padded name, and the store button hides afterwards.
        QTest::mouseClick(record.Command1[2], Qt::LeftButton);
        EXPECT_EQ(common.Config.Score.UserName, padUserName(u""));
        EXPECT_EQ(record.Panel3D2[0]->caption(), QString());
        EXPECT_FALSE(record.Command1[2]->isVisible());
    });
}

TEST_F(Record0Test, NewThenCloseLeavesAnEmptyRecordAndEscapeDoesNothing)
{
    common.Config.Score = {padUserName(u"名前"), 5, 1, 1, 1, 2};
    runRecord(*main, [&](Record0& record) {
        QTest::mouseClick(record.Command1[1], Qt::LeftButton);
        // Escape leaves the record window open, unlike the results window.
        QTest::keyClick(&record, Qt::Key_Escape);
        EXPECT_TRUE(record.isVisible());
    });
    // Closing right after a clear leaves the emptied record: no name and every counter at 0.
    EXPECT_EQ(common.Config.Score.UserName, padUserName(u""));
    EXPECT_EQ(common.Config.Score.PlayCount, 0);
}

} // namespace
} // namespace marrowby::test
