/*
 * Drives the shell's 3D-style controls on their own, with no main window: panel line breaks, spin
 * arrows and their repeat, flag check boxes, exclusive option buttons and ribbon clicks. Each test
 * builds a bare control, shows it, sends real mouse and key events through QTest, and reads the
 * result through signals or the control's own getters.
 */
#include "shell/controls3d.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace marrowby {
namespace {

TEST(Controls, PanelDrawsEachCarriageReturnAsALineBreak)
{
    // Each lone \r becomes \n, including a trailing one.
    EXPECT_EQ(panelLines(QStringLiteral("参加人数： 4\r連続枚数： 3\r")),
              QStringLiteral("参加人数： 4\n連続枚数： 3\n"));
    // A \r\n pair becomes a single \n, not two.
    EXPECT_EQ(panelLines(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));

    // Two lines stand one above the other: the second line's ink lies lower.
    Panel3D one(nullptr, QStringLiteral("■"));
    Panel3D two(nullptr, QStringLiteral("■\r■"));
    for (Panel3D* panel : {&one, &two}) {
        panel->resize(120, 80);
        panel->setBevelOuter(Panel3D::Bevel::None);
        panel->setBackground(Qt::white);
    }
    // Measures the vertical span from the first to the last row that holds a dark pixel; the inner
    // loop breaks at the first dark pixel of a row, because one is enough to mark the row.
    auto inkRows = [](Panel3D& panel) {
        const QImage image = panel.grab().toImage();
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return last - first;
    };
    // Two stacked glyphs must span more than one and a half times the height of one; if \r drew
    // nothing, both glyphs would share a row and the spans would be about equal.
    EXPECT_GT(inkRows(two), inkRows(one) * 3 / 2);
}

TEST(Controls, SpinGivesOneEventPerClickOnEachArrow)
{
    SpinButton spin;
    spin.resize(23, 27);
    spin.show();
    QSignalSpy up(&spin, &SpinButton::SpinUp);
    QSignalSpy down(&spin, &SpinButton::SpinDown);

    // On a button 27 pixels high, y 4 lies on the upper arrow and y 22 below on the lower arrow.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(11, 4));
    QTest::qWait(600); // longer than the first repeat: released buttons do not repeat
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 0);

    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(11, 22));
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(11, 22));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
}

TEST(Controls, HoldingAnArrowRepeatsItsStep)
{
    SpinButton spin;
    spin.resize(23, 27);
    spin.show();
    QSignalSpy up(&spin, &SpinButton::SpinUp);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(11, 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return up.count() > 2; }, 60000));
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(11, 4));
    const int held = up.count();
    QTest::qWait(300);
    EXPECT_EQ(up.count(), held);
}

TEST(Controls, CheckBoxTurnsFlagsIntoTicksAndBack)
{
    Check3D check(QStringLiteral("効果音あり"));
    check.resize(127, 21);
    check.show();
    // Each pair is the flag set and the flag read back: 0 stays 0, and any other value reads as
    // -1.
    const std::pair<int16_t, int16_t> cases[] = {{-1, -1}, {0, 0}, {1, -1}, {5, -1}};
    for (const auto& [flag, stored] : cases) {
        check.setFlag(flag);
        EXPECT_EQ(check.flag(), stored) << flag;
    }
    check.setFlag(0);
    // A click and then Space each toggle the tick, so the flag goes from 0 to -1 and back to 0.
    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_EQ(check.flag(), -1);
    QTest::keyClick(&check, Qt::Key_Space);
    EXPECT_EQ(check.flag(), 0);
}

TEST(Controls, OptionButtonsOfOnePanelExcludeEachOther)
{
    Panel3D panel;
    // Both buttons are children of the same panel, and that shared parent is what makes them
    // exclusive.
    auto* a = new Option3D(QStringLiteral("Quorrel抜き"), &panel);
    auto* b = new Option3D(QStringLiteral("Fennick抜き"), &panel);
    a->setGeometry(0, 0, 95, 25);
    b->setGeometry(100, 0, 95, 25);
    panel.resize(200, 30);
    panel.show();
    a->setChecked(true);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
}

TEST(Controls, RibbonReportsEveryClick)
{
    Ribbon3D ribbon;
    ribbon.resize(38, 38);
    ribbon.show();
    QSignalSpy clicks(&ribbon, &QAbstractButton::clicked);
    QTest::mouseClick(&ribbon, Qt::LeftButton);
    QTest::mouseClick(&ribbon, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
} // namespace marrowby
