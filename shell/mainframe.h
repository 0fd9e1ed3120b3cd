// The main window frame every game program shares: fixed size, green table, menu bar.
#pragma once

#include "shell/core/common.h"
#include "shell/core/table.h"
#include "shell/gameparams.h"

#include <QMainWindow>

#include <array>

class QAction;

namespace marrowby {

// Width of every main window in twips; the height is the game's.
constexpr int MainWidthTwips = 9570;
// The frame, title bar and menu bar of the original desktop took this much of the
// window's outer size; the table is what remains.
constexpr int FrameTwips = 90;
constexpr int CaptionAndMenuTwips = 570;

class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    MainFrame(const GameParams& params, Common& common);

    const GameParams& params() const { return params_; }
    Common& common() const { return common_; }

    // The table area: controls are placed on it in twips.
    QWidget* table() const { return table_; }

    QAction* MENU_START;
    QAction* MENU_ABORT;
    QAction* MENU_OPTION;
    QAction* MENU_RECORD;
    QAction* MENU_END;
    std::array<QAction*, 2> MENU_HOWTO;
    QAction* MENU_ABOUT;

    // The game's start command switches these for the length of a game.
    void setGameRunning(bool running);

    // Window position in twips, as the shell's windows place themselves from it.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const { return MainWidthTwips; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const GameParams params_;
    Common& common_;
    QWidget* table_;
};

} // namespace marrowby
