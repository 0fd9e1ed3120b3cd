/*
 * Builds the main window that the games share. It is a fixed-size frame whose central widget is a
 * coloured table area sized from twips, with a Game menu and a Help menu. Their actions are public
 * members that each game connects to its own handlers. setGameRunning switches which commands are
 * available during a game. Every way of closing (the End item, Alt+F4 or the window's close
 * button) reaches closeEvent, which writes the settings and ends the program. The position getters
 * turn the frame's pixel place into twips.
 */
#include "shell/mainframe.h"

#include "shell/platform.h"
#include "shell/startup.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

namespace marrowby {

// params is kept as a copy, while common is held by reference and must outlive the frame. The
// flags give the window a title, system menu, minimise and close buttons, but no maximise button.
MainFrame::MainFrame(const GameParams& params, Common& common)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      params_(params), common_(common)
{
    setObjectName(QStringLiteral("Main1"));
    setWindowTitle(params.title);
    setWindowIcon(icon(params.icon));

    table_ = new QWidget(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setAutoFillBackground(true);
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Window, vbColor(TableColor));
    table_->setPalette(palette);
    // Example: the width is 9570 - 90 = 9480 twips, giving (9480 + 7) / 15 = 632 pixels. A game
    // height of 6000 twips leaves 6000 - 90 - 570 = 5340 twips, which is 356 pixels.
    table_->setFixedSize(tw(MainWidthTwips - FrameTwips),
                         tw(params.heightTwips - FrameTwips - CaptionAndMenuTwips));
    setCentralWidget(table_);

    QMenu* game = menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    game->setObjectName(QStringLiteral("MENU_GAME"));
    MENU_START = game->addAction(QStringLiteral("開始(&S)"));
    MENU_START->setShortcut(QKeySequence(Qt::Key_F2));
    MENU_ABORT = game->addAction(QStringLiteral("中断(&A)"));
    MENU_ABORT->setShortcut(QKeySequence(Qt::Key_F3));
    // Abort stays unavailable until setGameRunning(true).
    MENU_ABORT->setEnabled(false);
    game->addSeparator();
    MENU_OPTION = game->addAction(QStringLiteral("オプション(&O)..."));
    MENU_OPTION->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MENU_RECORD = game->addAction(QStringLiteral("勝敗記録(&R)..."));
    MENU_RECORD->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    game->addSeparator();
    // The End item's caption comes from the game's parameters.
    MENU_END = game->addAction(params.endCaption());

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("MENU_HELP"));
    MENU_HOWTO[0] = help->addAction(QStringLiteral("目次(&C)"));
    MENU_HOWTO[1] = help->addAction(QStringLiteral("ヘルプの使い方(&H)"));
    help->addSeparator();
    MENU_ABOUT = help->addAction(QStringLiteral("バージョン情報(&A)..."));

    // Each action gets an object name by which it can be looked up among the window's children.
    MENU_START->setObjectName(QStringLiteral("MENU_START"));
    MENU_ABORT->setObjectName(QStringLiteral("MENU_ABORT"));
    MENU_OPTION->setObjectName(QStringLiteral("MENU_OPTION"));
    MENU_RECORD->setObjectName(QStringLiteral("MENU_RECORD"));
    MENU_END->setObjectName(QStringLiteral("MENU_END"));
    MENU_HOWTO[0]->setObjectName(QStringLiteral("MENU_HOWTO0"));
    MENU_HOWTO[1]->setObjectName(QStringLiteral("MENU_HOWTO1"));
    MENU_ABOUT->setObjectName(QStringLiteral("MENU_ABOUT"));

    // The End item closes the window, so it takes the same closeEvent path as any other close.
    connect(MENU_END, &QAction::triggered, this, &QWidget::close);
    // The system's close command, also where no window manager gives it.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // Fixed size: no resizing, no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Start and Options are available only while no game runs, and Abort only while one does. Record,
// End and the Help items are never touched here.
void MainFrame::setGameRunning(bool running)
{
    MENU_START->setEnabled(!running);
    MENU_ABORT->setEnabled(running);
    MENU_OPTION->setEnabled(!running);
}

// framePlace gives the outer frame's corner in pixels; for example, x = 40 becomes 600 twips.
int MainFrame::leftTwips() const { return toTwips(framePlace(*this).x()); }
int MainFrame::topTwips() const { return toTwips(framePlace(*this).y()); }

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Unload: the settings and the record are written, then the program ends at once,
    // also in the middle of a game or a wait.
    event->accept();
    // The settings are written before endProgram, because endProgram normally exits at once
    // without returning to the event loop. Only when a test has set an end hook does it return,
    // and the accepted close then proceeds as usual.
    WriteConfig(params_, common_);
    endProgram(0);
}

} // namespace marrowby
