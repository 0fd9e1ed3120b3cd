// What the games' options dialogs share: the window, the Set button that Enter
// and Escape press, the three common check boxes, the number boxes with their
// spin arrows, and the refusal of a value out of range.
#pragma once

#include "shell/core/table.h"
#include "shell/shelldialog.h"

#include <QLineEdit>

#include <array>
#include <cstdint>

class QPushButton;

namespace marrowby {

class Check3D;
class MainFrame;
class Panel3D;
class SpinButton;
struct Common;

// A box that takes only digits: typed, pasted or dropped text with anything else
// is refused whole. Right-aligned, without border, grey, whole text selected on focus.
class DigitsValidator;

class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    NumberBox(QWidget* parent, int maxLength);

    // Writes the number with a leading blank (" 4"), whole even when it is longer than
    // the box lets the player type (a player count of 12 stepped down shows " 11").
    void setNumber(int value);
    // Leading blanks skipped, then the digits; an empty box reads 0.
    int number() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    DigitsValidator* digits_;
    int typingLimit_;
};

// The spin arrows' step within min..max, wrapping at the ends.
int spinUpValue(int value, int min, int max);
int spinDownValue(int value, int min, int max);

class OptionsFrame : public ShellDialog {
    Q_OBJECT

public:
    // Size and the place of "設定" in twips; the window stands at the main window's
    // top-left corner plus (dx, dy).
    OptionsFrame(MainFrame& main, int widthTwips, int heightTwips, int dxTwips, int dyTwips,
                 int commandLeft, int commandTop);

    Common& common() const { return common_; }

    // A 3-D frame with its caption at the left, "ＭＳ ゴシック" 13.5 point.
    Panel3D* addFrame(const QString& caption, int left, int top, int width, int height);
    // A number box inside a frame, filled with a value.
    NumberBox* addNumberBox(Panel3D* frame, int left, int top, int maxLength, int value);
    // A frame with its caption that holds a number box (at boxLeft, top 240) showing
    // value and, at left 2700, the spin arrows that step it within min..max; the box and
    // the arrows are named "Text1" and "Spin1" followed by suffix.
    struct NumberRow {
        Panel3D* frame;
        NumberBox* box;
        SpinButton* spin;
    };
    NumberRow addNumberRow(const QString& caption, const TwipRect& place, int boxLeft, int maxLength,
                           int spinTop, int value, int min, int max, const QString& suffix = {});
    // Spin arrows inside a frame that step a box within min..max.
    SpinButton* addSpin(Panel3D* frame, int left, int top, NumberBox* box, int min, int max);
    // Check box i (0 .. 12), set from a flag; 315 twips high.
    Check3D* addCheck(int index, Panel3D* frame, const QString& caption, int left, int top,
                      int width, int16_t flag);
    // Check3D1(10) "簡易表示", (11) "効果音あり" and (12) "相手情報モニタ" at left 480
    // of their frame, from the settings.
    void addCommonChecks(Panel3D* frame, const std::array<int, 3>& tops,
                         const std::array<int, 3>& widths);
    // SimpleView, SoundOn and MonitorOn from the common check boxes, in that order.
    void storeCommonChecks();

    // The refusal: a message box with OK, no icon and the application title.
    void refuse(const QString& message);
    // The Set button's step for one box: a number within min..max is stored into field;
    // one outside is refused with the message, and false tells the dialog to stay open.
    bool takeNumber(const NumberBox* box, int min, int max, const QString& message, int16_t& field);
    // The same for the player count, with the message every game gives.
    bool takePlayers(const NumberBox* box, int min, int max, int16_t& field);

    std::array<Check3D*, 13> Check3D1{};
    QPushButton* Command1 = nullptr;

protected:
    // The game's Set button: stores what it may and tells whether the dialog closes.
    virtual bool Command1_Click() = 0;

private:
    MainFrame& main_;
    Common& common_;
};

} // namespace marrowby
