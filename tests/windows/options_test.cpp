/*
 * Tests OptionsFrame through a sample dialog built the way a game builds its own, and tests
 * NumberBox on its own. runOptions registers a handler for the modal window named Option1 and then
 * runs the dialog with exec; the handler drives the dialog and has to close it, or exec does not
 * return. The dialog tests cover refusal and acceptance by key, the frame's look and its common
 * checks, and spin stepping. The NumberBox tests cover selection on focus, filtering of keys,
 * pastes and drops, and the box's length limit and look.
 */
#include "shell/controls3d.h"
#include "tests/windows/fixture.h"
#include "shell/optionsframe.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace marrowby::test {
namespace {

// A dialog built the way a game builds its own: one player count 2..5 and the
// common check boxes.
class SampleOptions : public OptionsFrame {
public:
    // The third and fourth numbers, 2715 and 750, are the dialog's offset from the main window, as
    // FrameWindowAndCommonChecks checks.
    explicit SampleOptions(MainFrame& main) : OptionsFrame(main, 3735, 5685, 2715, 750, 2310, 5010)
    {
        Panel3D* players = addFrame(QStringLiteral("   参加人数："), 120, 120, 3495, 795);
        // The box takes two characters and starts from the stored count; the spin steps it within
        // 2 to 5.
        box = addNumberBox(players, 2220, 240, 2, common().Config.PlayerCount);
        spin = addSpin(players, 2700, 180, box, 2, 5);
        // The three common checks show up as Check3D1[10] to [12] in the tests below.
        addCommonChecks(addFrame(QString(), 120, 3090, 3495, 1845), {300, 750, 1200},
                        {1905, 1905, 2355});
    }

    // Returning false keeps the dialog open. Nothing in Config changes before the range check
    // passes, so a refusal leaves the count and the common checks as they were.
    bool Command1_Click() override
    {
        const int players = box->number();
        if (players < 2 || players > 5) {
            refuse(QStringLiteral("人数が規定範囲を超えています。"));
            return false;
        }
        common().Config.PlayerCount = int16_t(players);
        storeCommonChecks();
        return true;
    }

    NumberBox* box;
    SpinButton* spin;
};

using OptionsTest = ShellTest;

void runOptions(MainFrame& main, std::function<void(SampleOptions&)> act)
{
    onModal(QStringLiteral("Option1"), [act](QWidget* w) { act(*static_cast<SampleOptions*>(w)); });
    SampleOptions dialog(main);
    dialog.exec();
}

TEST_F(OptionsTest, EscapeAndEnterPressSetAndARefusalKeepsTheDialogOpen)
{
    // Escape runs the same check as Set, just as Enter does, so both keys are tried in turn.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        common.Config.PlayerCount = 4;
        messages.clear();
        bool closed = false;
        runOptions(*main, [&](SampleOptions& dialog) {
            // selectAll followed by typing replaces the whole " 4"; the typed 9 lies outside 2 to
            // 5.
            dialog.box->selectAll();
            QTest::keyClicks(dialog.box, QStringLiteral("9"));
            QTest::keyClick(&dialog, key);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, QStringLiteral("人数が規定範囲を超えています。"));
            EXPECT_EQ(messages[0].caption, QStringLiteral("Tarnwick３２"));
            EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(messages[0].icon, MsgIcon::None);
            EXPECT_TRUE(dialog.isVisible());
            // A refusal does not rewrite what the player typed.
            EXPECT_EQ(dialog.box->text(), QStringLiteral("9")) << "the text stays as typed";
            EXPECT_EQ(common.Config.PlayerCount, 4);

            dialog.box->selectAll();
            QTest::keyClicks(dialog.box, QStringLiteral("3"));
            QTest::keyClick(&dialog, key);
            closed = !dialog.isVisible();
            // If the key failed to close the dialog, clicking Set lets exec return and the loop go
            // on; closed still reports the failure.
            if (!closed) dialog.Command1->click();
        });
        EXPECT_TRUE(closed) << key;
        EXPECT_EQ(common.Config.PlayerCount, 3);
    }
}

TEST_F(OptionsTest, FrameWindowAndCommonChecks)
{
    // Ticked boxes are stored as -1 on Set, so the 1 comes back as -1.
    common.Config.SimpleView = 1; // any value but 0 shows ticked
    common.Config.SoundOn = 0;
    common.Config.MonitorOn = -1;
    main->move(10, 10);
    runOptions(*main, [&](SampleOptions& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("オプション設定"));
        // No close button in the title bar.
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.pos(), QPoint(10 + tw(2715), 10 + tw(750)));
        EXPECT_EQ(dialog.Command1->text(), QStringLiteral("設定"));
        EXPECT_EQ(dialog.Command1->size(), QSize(tw(1305), tw(555)));
        EXPECT_EQ(dialog.Check3D1[10]->text(), QStringLiteral("簡易表示"));
        EXPECT_EQ(dialog.Check3D1[11]->text(), QStringLiteral("効果音あり"));
        EXPECT_EQ(dialog.Check3D1[12]->text(), QStringLiteral("相手情報モニタ"));
        EXPECT_TRUE(dialog.Check3D1[10]->isChecked());
        EXPECT_FALSE(dialog.Check3D1[11]->isChecked());
        EXPECT_TRUE(dialog.Check3D1[12]->isChecked());
        // The count is shown with the leading blank that a non-negative number gets.
        EXPECT_EQ(dialog.box->text(), QStringLiteral(" 4"));
        // These clicks turn sound on and the monitor off before Set stores them.
        QTest::mouseClick(dialog.Check3D1[11], Qt::LeftButton);
        QTest::mouseClick(dialog.Check3D1[12], Qt::LeftButton);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(common.Config.SimpleView, -1);
    EXPECT_EQ(common.Config.SoundOn, -1);
    EXPECT_EQ(common.Config.MonitorOn, 0);
}

TEST_F(OptionsTest, SpinArrowsStepAndWrapTheBox)
{
    common.Config.PlayerCount = 5;
    runOptions(*main, [&](SampleOptions& dialog) {
        // Points three pixels inside the top and bottom of the spin's area.
        const QPoint up(tw(345) / 2, 3);
        const QPoint down(tw(345) / 2, tw(405) - 3);
        QTest::mouseClick(dialog.spin, Qt::LeftButton, {}, up);
        // Up from 5, the top of 2 to 5, wraps to 2; down from 2 wraps back to 5; down again steps
        // to 4.
        EXPECT_EQ(dialog.box->text(), QStringLiteral(" 2"));
        QTest::mouseClick(dialog.spin, Qt::LeftButton, {}, down);
        EXPECT_EQ(dialog.box->text(), QStringLiteral(" 5"));
        QTest::mouseClick(dialog.spin, Qt::LeftButton, {}, down);
        EXPECT_EQ(dialog.box->text(), QStringLiteral(" 4"));
        dialog.box->setText(QString());
        QTest::mouseClick(dialog.spin, Qt::LeftButton, {}, up);
        // An empty box reads as 0, below the range, so up steps to 1 instead of wrapping.
        EXPECT_EQ(dialog.box->text(), QStringLiteral(" 1")) << "an empty box reads 0";
        // Puts the box back in range so that Set closes the dialog.
        dialog.box->setNumber(3);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    });
}

TEST_F(OptionsTest, TheFirstKeyInAFreshDialogIsFilteredLikeEveryOther)
{
    common.Config.PlayerCount = 4;
    runOptions(*main, [&](SampleOptions& dialog) {
        // A click that brings the focus selects the whole text, as the player finds it.
        // The focus stands elsewhere first: a busy machine may have activated the dialog,
        // and with it focused the box, before this runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Moving the focus away first makes the click below the one that brings focus to the box.
        dialog.Command1->setFocus();
        QTest::mouseClick(dialog.box, Qt::LeftButton, {}, QPoint(3, 3));
        // Under load the focus may come late; a failure here must not leave the dialog open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.box->selectedText() == QStringLiteral(" 4"); }, 2000))
            << dialog.box->selectedText().toStdString();
        for (const QString& key : {QStringLiteral("a"), QStringLiteral("+"), QStringLiteral("x")}) {
            // Each refused key leaves the selected " 4" in place instead of replacing it.
            QTest::keyClicks(dialog.box, key);
            EXPECT_EQ(dialog.box->text(), QStringLiteral(" 4")) << key.toStdString();
        }
        dialog.box->selectAll();
        QTest::keyClicks(dialog.box, QStringLiteral("5"));
        EXPECT_EQ(dialog.box->text(), QStringLiteral("5"));
        // Set refuses anything outside 2 to 5, so a failed typing step would otherwise leave exec
        // waiting.
        if (dialog.box->number() != 5) dialog.box->setNumber(5); // let the dialog close
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(common.Config.PlayerCount, 5);
}

// Drops reach the box as they would from a drag.
class DropBox : public NumberBox {
public:
    using NumberBox::NumberBox;
    using NumberBox::dropEvent;
};

class NumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.setNumber(4);
        box.resize(25, 19);
        box.show();
        box.activateWindow();
        box.setFocus();
        // Lets the activation and focus events arrive before each test begins.
        QApplication::processEvents();
    }
    // The 2 is the length limit that LooksLikeTheBoxOfTheDialogs expects from maxLength.
    DropBox box{nullptr, 2};
};

TEST_F(NumberBoxTest, FocusSelectsTheWholeText)
{
    // The selection on focus may come after SetUp has returned, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.selectedText() == QStringLiteral(" 4"); }, 60000))
        << box.selectedText().toStdString();
    QTest::keyClicks(&box, QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("7"));
}

TEST_F(NumberBoxTest, OnlyDigitsAndBackspaceGetInByKey)
{
    box.setText(QString());
    // Of "a -.+1" only the 1 gets in; the fullwidth x and 3 sent next are refused as well.
    QTest::keyClicks(&box, QStringLiteral("a -.+1"));
    for (const QString& wide : {QStringLiteral("ｘ"), QStringLiteral("３")})
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, wide, Qt::NoModifier);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
    QTest::keyClicks(&box, QStringLiteral("2"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    QTest::keyClicks(&box, QStringLiteral("3"));
    // The third digit is refused by the two-character limit.
    EXPECT_EQ(box.text(), QStringLiteral("12")) << "at most two characters";
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

TEST_F(NumberBoxTest, BlanksCannotBeTypedBesideTheWrittenOne)
{
    box.setNumber(4);
    box.setCursorPosition(0);
    // A blank is refused before the written " 4"; once both characters are deleted, a blank typed
    // into the empty box is refused too.
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.text(), QStringLiteral(" 4"));
    box.setCursorPosition(2);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.text(), QString());
}

TEST_F(NumberBoxTest, PasteAndDropBringOnlyDigits)
{
    struct Case {
        const char* offered;
        const char* result;
    };
    // Any non-digit refuses the whole offered text rather than only the bad characters: "3x"
    // brings nothing, not 3, and a fullwidth digit counts as a non-digit.
    const Case cases[] = {{"3x", ""}, {"-5", ""}, {" 7", ""}, {"４", ""}, {"56", "56"}};
    for (const Case& c : cases) {
        box.setText(QString());
        QApplication::clipboard()->setText(QString::fromUtf8(c.offered));
        box.paste();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.result)) << "paste " << c.offered;

        box.setText(QString());
        // The Ctrl+V path must filter the same way as a direct paste.
        QTest::keySequence(&box, QKeySequence::Paste);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.result)) << "Ctrl+V " << c.offered;

        box.setText(QString());
        QMimeData mime;
        mime.setText(QString::fromUtf8(c.offered));
        // A drop event built by hand and passed to the protected handler that DropBox makes
        // public.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        box.dropEvent(&drop);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.result)) << "drop " << c.offered;
    }
}

TEST_F(NumberBoxTest, AWrittenNumberShowsWholePastTheTypingLimit)
{
    // setNumber writes " 11", three characters, past the typing limit of two.
    box.setNumber(11);
    EXPECT_EQ(box.text(), QStringLiteral(" 11"));
    EXPECT_EQ(box.number(), 11);
    box.setCursorPosition(3);
    QTest::keyClicks(&box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral(" 11")); // no room to type more
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("5"));
    // Backspace leaves " 1", which already fills the two-character limit, so the 5 is refused.
    EXPECT_EQ(box.text(), QStringLiteral(" 1")); // edited, the box is back to its limit
    EXPECT_EQ(box.maxLength(), 2);
}

TEST_F(NumberBoxTest, LooksLikeTheBoxOfTheDialogs)
{
    EXPECT_FALSE(box.hasFrame());
    EXPECT_EQ(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(box.palette().color(QPalette::Base), vbColor(0x00C0C0C0));
    EXPECT_EQ(box.maxLength(), 2);
    EXPECT_EQ(box.number(), 4);
}

} // namespace
} // namespace marrowby::test
