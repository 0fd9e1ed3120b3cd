/*
 * Provides the base for each game's options dialog and the number box it uses. A NumberBox pairs a
 * QLineEdit with a DigitsValidator that admits only digits, after no more leading blanks than the
 * current text already holds. setNumber writes a formatted value and widens the length limit when
 * the value needs it; the textChanged handler narrows the limit back once the text fits.
 * OptionsFrame builds frames, number rows with spin arrows, and check boxes kept in Check3D1. Its
 * Set button calls the game's Command1_Click, which copies values into the common settings through
 * takeNumber, takePlayers and storeCommonChecks. The dialog closes only when that call returns
 * true.
 */
#include "shell/optionsframe.h"

#include "shell/controls3d.h"
#include "shell/formats.h"
#include "shell/mainframe.h"
#include "shell/platform.h"

#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace marrowby {
namespace {

// Counts spaces at the start only: "  12" gives 2, "12" and an empty string give 0.
int leadingBlanks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' ')) ++n;
    return n;
}

} // namespace

// Every change of the text passes here, whether typed, pasted, dropped or composed:
// only digits get in. The leading blank that the program writes may stay or go.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Holds the number of leading blanks in the current text; an edit may keep or drop them but
    // may not add more.
    int allowedBlanks = 0;

    // There is no Intermediate state: an edit is taken whole or refused whole, and an empty box is
    // Acceptable. Example with allowedBlanks 1: " 4" passes, while "  4" and " 4a" are refused.
    State validate(QString& input, int&) const override
    {
        const int blanks = leadingBlanks(input);
        if (blanks > allowedBlanks) return Invalid;
        for (int i = blanks; i < input.size(); ++i)
            if (input[i] < QLatin1Char('0') || input[i] > QLatin1Char('9')) return Invalid;
        return Acceptable;
    }
};

NumberBox::NumberBox(QWidget* parent, int maxLength)
    : QLineEdit(parent), digits_(new DigitsValidator(this)), typingLimit_(maxLength)
{
    setValidator(digits_);
    // The blanks the text holds now are the most a change may leave; a written number
    // longer than the limit keeps its room until the player's editing makes it fit.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The allowance follows each accepted change, so once the player deletes the blank it
        // cannot be typed back.
        digits_->allowedBlanks = leadingBlanks(text);
        // Example: with a typing limit of 1, setNumber(12) widens the limit to 3. When the
        // player's edit leaves "5", the limit returns to 1. Because the text already fits, nothing
        // is cut off.
        if (text.size() <= typingLimit_ && this->maxLength() != typingLimit_) setMaxLength(typingLimit_);
    });
    setMaxLength(maxLength);
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFont(gothicFont(13.5));
    // The input method is switched off, so key presses reach the box directly and are not composed
    // first.
    setInputMethodHints(Qt::ImhDigitsOnly);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, vbColor(0x00C0C0C0));
    setPalette(pal);
}

void NumberBox::setNumber(int value)
{
    // The validator must take the written text as valid: a box whose text it found
    // invalid would let the next change through unchecked, whatever it brings.
    const QString text = qNumberText(value);
    digits_->allowedBlanks = leadingBlanks(text);
    // The limit is widened before setText, so a long value is not cut. Example: a typing limit of
    // 1 with value 12 gives the three-character " 12", so the limit becomes max(1, 3) = 3.
    setMaxLength(std::max(typingLimit_, static_cast<int>(text.size())));
    setText(text);
}

int NumberBox::number() const { return readNumber(text()); }

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the click that brought the focus has placed its cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

// Example with min 2 and max 6: up from 6 gives 2, and down from 2 gives 6. A typed value outside
// the range just moves by one, e.g. up from 0 gives 1.
int spinUpValue(int value, int min, int max) { return value < max ? value + 1 : min; }
int spinDownValue(int value, int min, int max) { return value > min ? value - 1 : max; }

// The window opens at the main frame's corner plus (dx, dy). Command1 is both the default and the
// cancel button, so Enter and Escape both run Command1_Click, and the dialog accepts only when
// that returns true.
OptionsFrame::OptionsFrame(MainFrame& main, int widthTwips, int heightTwips, int dxTwips,
                           int dyTwips, int commandLeft, int commandTop)
    : ShellDialog(&main, QStringLiteral("オプション設定"), widthTwips, heightTwips, 0x00404000,
                  main.params().dialogsInTaskbar),
      main_(main), common_(main.common())
{
    setObjectName(QStringLiteral("Option1"));
    placeFrom(main, dxTwips, dyTwips);
    setWindowIcon(icon(main.params().icon));
    // 1305 by 555 twips is 87 by 37 pixels.
    Command1 = addButton(this, QStringLiteral("設定"), commandLeft, commandTop, 1305, 555, 12);
    Command1->setObjectName(QStringLiteral("Command1"));
    setDefaultAndCancel(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (Command1_Click()) accept();
    });
}

Panel3D* OptionsFrame::addFrame(const QString& caption, int left, int top, int width, int height)
{
    Panel3D* frame = addPanel(this, caption, left, top, width, height, 13.5);
    frame->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frame->setCaptionMargin(0);
    return frame;
}

NumberBox* OptionsFrame::addNumberBox(Panel3D* frame, int left, int top, int maxLength, int value)
{
    auto* box = new NumberBox(frame, maxLength);
    // 375 by 285 twips is 25 by 19 pixels.
    box->setGeometry(twRect(left, top, 375, 285));
    box->setNumber(value);
    return box;
}

OptionsFrame::NumberRow OptionsFrame::addNumberRow(const QString& caption, const TwipRect& place, int boxLeft,
                                                 int maxLength, int spinTop, int value, int min, int max,
                                                 const QString& suffix)
{
    Panel3D* frame = addFrame(caption, place.Left, place.Top, place.Width, place.Height);
    NumberBox* box = addNumberBox(frame, boxLeft, 240, maxLength, value);
    // The arrows stand at left 2700 of the frame and step the box just created.
    SpinButton* spin = addSpin(frame, 2700, spinTop, box, min, max);
    box->setObjectName(QStringLiteral("Text1") + suffix);
    spin->setObjectName(QStringLiteral("Spin1") + suffix);
    return {frame, box, spin};
}

SpinButton* OptionsFrame::addSpin(Panel3D* frame, int left, int top, NumberBox* box, int min,
                                  int max)
{
    auto* spin = new SpinButton(frame);
    spin->setGeometry(twRect(left, top, 345, 405));
    // Each step reads whatever the box holds now, typed value included, and writes the stepped
    // value back through setNumber. The box is the connection's context, so the connection ends
    // when the box is destroyed.
    connect(spin, &SpinButton::SpinUp, box,
            [box, min, max] { box->setNumber(spinUpValue(box->number(), min, max)); });
    connect(spin, &SpinButton::SpinDown, box,
            [box, min, max] { box->setNumber(spinDownValue(box->number(), min, max)); });
    return spin;
}

Check3D* OptionsFrame::addCheck(int index, Panel3D* frame, const QString& caption, int left,
                                int top, int width, int16_t flag)
{
    auto* check = new Check3D(caption, frame);
    check->setObjectName(QStringLiteral("Check3D1_%1").arg(index));
    check->setFont(gothicFont(13.5));
    check->setGeometry(twRect(left, top, width, 315));
    check->setFlag(flag);
    // The index must lie in 0..12, because the array's [] does not check it.
    Check3D1[index] = check;
    return check;
}

void OptionsFrame::addCommonChecks(Panel3D* frame, const std::array<int, 3>& tops,
                                   const std::array<int, 3>& widths)
{
    const ConfigRecord& config = common_.Config;
    // Slots 10, 11 and 12 are the ones storeCommonChecks reads back, so this must run before that
    // call.
    addCheck(10, frame, QStringLiteral("簡易表示"), 480, tops[0], widths[0], config.SimpleView);
    addCheck(11, frame, QStringLiteral("効果音あり"), 480, tops[1], widths[1], config.SoundOn);
    addCheck(12, frame, QStringLiteral("相手情報モニタ"), 480, tops[2], widths[2], config.MonitorOn);
}

void OptionsFrame::storeCommonChecks()
{
    common_.Config.SimpleView = Check3D1[10]->flag();
    common_.Config.SoundOn = Check3D1[11]->flag();
    common_.Config.MonitorOn = Check3D1[12]->flag();
}

void OptionsFrame::refuse(const QString& message)
{
    messageBox(this, message, main_.params().appTitle);
}

// On refusal the field keeps its old value. Example with min 2 and max 6: a box reading 7 shows
// the message, returns false and leaves the field unchanged, while 4 is stored and true is
// returned.
bool OptionsFrame::takeNumber(const NumberBox* box, int min, int max, const QString& message, int16_t& field)
{
    const int value = box->number();
    if (value < min || value > max) {
        refuse(message);
        return false;
    }
    field = static_cast<int16_t>(value);
    return true;
}

bool OptionsFrame::takePlayers(const NumberBox* box, int min, int max, int16_t& field)
{
    // The same check as takeNumber, always refused with the one player-count message.
    return takeNumber(box, min, max, QStringLiteral("人数が規定範囲を超えています。"), field);
}

} // namespace marrowby
