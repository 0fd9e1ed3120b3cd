// The real message box, as the player sees it, under a desktop style that would put
// pictures on dialog buttons.
#include "shell/platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace marrowby;

namespace {

// Several desktop styles ask for pictures on the buttons of dialogs.
class PicturesOnButtonsStyle : public QProxyStyle {
public:
    // Answers yes to the hint asking whether dialog button boxes show icons, and passes every
    // other hint to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// What showAndPress read from the box before pressing a button.
struct SeenBox {
    QString text;
    QString caption;
    QStringList buttons;
    int buttonsWithPictures = 0;
    QString defaultButton;
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no hook set, messageBox shows a real QMessageBox instead of handing the message to
        // a test.
        setMessageHook({});
        // The style's name is saved so TearDown can restore it by name; QApplication takes
        // ownership of the new style object.
        previousStyle_ = QApplication::style()->name();
        QApplication::setStyle(new PicturesOnButtonsStyle);
    }
    void TearDown() override { QApplication::setStyle(previousStyle_); }

    // Shows the box, looks at it once it is up and presses the button with this text.
    MsgAnswer showAndPress(MsgButtons buttons, MsgIcon icon, const QString& press)
    {
        // messageBox blocks in the box's own event loop, so the checks run from this timer, which
        // fires inside that loop every 5 ms until a QMessageBox is the active modal widget.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Stopped first so the box is read and pressed only once.
            poll.stop();
            seen.text = box->text();
            seen.caption = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (!button->icon().isNull()) ++seen.buttonsWithPictures;
            }
            if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
            // Pressing the matching button closes the box and lets messageBox return its answer.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press) button->click();
        });
        poll.start();
        return messageBox(nullptr, QStringLiteral("中断してよろしいですか？"),
                          QStringLiteral("Tarnwick３２"), buttons, icon);
    }

    SeenBox seen;

private:
    QString previousStyle_;
};

TEST_F(MessageBoxTest, YesNoBoxHasPlainButtonsAndAnswersByTheButtonPressed)
{
    const struct {
        const char16_t* press;
        MsgAnswer answer;
    } cases[] = {{u"はい(&Y)", MsgAnswer::Yes}, {u"いいえ(&N)", MsgAnswer::No}};
    for (const auto& c : cases) {
        // Cleared for each case because button texts are appended, not replaced.
        seen = {};
        const QString press = QString::fromUtf16(c.press);
        EXPECT_EQ(showAndPress(MsgButtons::YesNo, MsgIcon::None, press), c.answer) << press.toStdString();
        EXPECT_EQ(seen.caption, QStringLiteral("Tarnwick３２"));
        EXPECT_EQ(seen.text, QStringLiteral("中断してよろしいですか？"));
        EXPECT_EQ(seen.buttons.size(), 2);
        // Despite the style's hint, neither button may carry an icon, and Yes must be the default.
        EXPECT_EQ(seen.buttonsWithPictures, 0);
        EXPECT_EQ(seen.defaultButton, QStringLiteral("はい(&Y)"));
    }
}

TEST_F(MessageBoxTest, OkBoxHasOnePlainButtonAlsoWithTheStopIcon)
{
    // The Stop icon on the box must not add a picture to the OK button either.
    for (MsgIcon icon : {MsgIcon::None, MsgIcon::Stop}) {
        seen = {};
        EXPECT_EQ(showAndPress(MsgButtons::Ok, icon, QStringLiteral("OK")), MsgAnswer::Ok);
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(seen.buttonsWithPictures, 0);
    }
}

} // namespace
