// The shell's windows that every game drives: the opponent choice, the monitor
// windows, the results, the win/loss record and the About window.
#pragma once

#include "shell/shelldialog.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace marrowby {

class MainFrame;
class Panel3D;
class Ribbon3D;
struct Common;

// ---- Opponent choice ----

class Member0 : public ShellDialog {
    Q_OBJECT

public:
    explicit Member0(MainFrame& main);

    std::array<Ribbon3D*, 8> GroupPush3D1{};
    Panel3D* Panel3D1 = nullptr;

private:
    void GroupPush3D1_Click(int index);

    Common& common_;
    int16_t PickCount = 0;
    int picksWanted_;
};

// Modal: the human picks PlayerCount - 1 faces into SeatFace.
void showMember0(MainFrame& main);

// ---- Monitor windows ----

constexpr int InfoWidthTwips = 3195;
constexpr int InfoHeightTwips = 765;

class Info0 : public QWidget {
    Q_OBJECT

public:
    Info0(QWidget* parent, int16_t face);

    Panel3D* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    // A monitor has no control box: it closes with the game, not on request.
    void closeEvent(QCloseEvent* event) override;
};

// Where monitor i stands, in twips: in a column just right of the main window when
// the screen is wide enough for both, otherwise over the main window's right edge.
QPoint monitorPlace(int index, int mainLeft, int mainTop, int mainWidth, int screenWidth);

class Monitors {
public:
    // One window per computer seat when MonitorOn is -1; nothing otherwise.
    void ShowMonitors(MainFrame& main);
    // The same on a screen of the given width in twips.
    void ShowMonitors(MainFrame& main, int screenWidthTwips);
    void CloseMonitors();

    // Monitor i (seat i + 1): its caption and its text ("\r" breaks a line). Nothing
    // happens when that window is not open; the window repaints at once.
    void setCaption(int index, const QString& caption);
    void setLabel(int index, const QString& text);

    // The open window of monitor i, or null.
    Info0* window(int index) const;

private:
    std::array<QPointer<Info0>, 8> Monitor;
};

// The program's monitor windows.
Monitors& TheMonitors();

// ---- Results ----

class Result0 : public ShellDialog {
    Q_OBJECT

public:
    explicit Result0(MainFrame& main);

    std::array<Panel3D*, 3> Panel3D1{};
    std::array<QLabel*, 3> Image1{};
    std::array<QLabel*, 3> Label1{};
    std::array<QPushButton*, 2> Command1{};
};

// Modal: shows places 1 to 3 and counts the human's place into the record.
void showResult0(MainFrame& main);

// Counts the human's place into the record: PlayCount and exactly one of the four
// place counters, each stopping at 32767.
void countPlace(Common& common);

// ---- Win/loss record ----

class Record0 : public ShellDialog {
    Q_OBJECT

public:
    Record0(QWidget* parent, MainFrame& main);

    void ShowRecord();
    void ClearRecord();

    Panel3D* Panel3D1 = nullptr;
    std::array<Panel3D*, 10> Panel3D2{};
    std::array<QPushButton*, 3> Command1{};
    QLineEdit* Text1 = nullptr;

protected:
    void done(int result) override;

private:
    void storeName();

    Common& common_;
};

// Modal, on top of parent.
void showRecord0(QWidget* parent, MainFrame& main);

// ---- About ----

class About1 : public ShellDialog {
    Q_OBJECT

public:
    explicit About1(MainFrame& main);

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

void showAbout1(MainFrame& main);

} // namespace marrowby
