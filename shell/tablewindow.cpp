/*
 * Connects a CardTable's game state to the widgets of the main window. The constructor creates a
 * status panel and a hidden speech panel with a face picture; addCard registers one CardView per
 * card, each keeping a pointer to the CardPicture state it mirrors, and refresh copies all that
 * state into the widgets. Form_Load must hand over the table before refresh does anything or a
 * game can start. Input flows the other way: card presses and Abort run their handlers, then
 * afterInput refreshes and wakes waitUntil's nested event loop so the game can test its condition
 * again.
 */
#include "shell/tablewindow.h"

#include "pictures/pictures.h"
#include "shell/cardview.h"
#include "shell/commands.h"
#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/pacing.h"
#include "shell/platform.h"
#include "shell/shelldialog.h"
#include "shell/shellwindows.h"
#include "shell/sound.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>

#include <algorithm>

namespace marrowby {

namespace {

QPixmap facePicture(const FaceImage& face)
{
    switch (face.Set) {
    case FaceSet::Normal: return QPixmap::fromImage(Face0::Image1(face.Index));
    case FaceSet::Happy: return QPixmap::fromImage(Face0::Image2(face.Index));
    case FaceSet::Dismayed: return QPixmap::fromImage(Face0::Image3(face.Index));
    case FaceSet::None: break;
    }
    // FaceSet::None gives an empty pixmap, which clears the face picture.
    return {};
}

Panel3D* addTablePanel(QWidget* table, const char* name, const TwipRect& place, double points,
                       uint32_t background)
{
    Panel3D* panel = addPanel(table, {}, place.Left, place.Top, place.Width, place.Height, points);
    panel->setObjectName(QLatin1String(name));
    panel->setBackground(vbColor(background));
    return panel;
}

} // namespace

TableWindow::TableWindow(MainFrame& main) : main_(main)
{
    QWidget* table = main.table();
    Panel3D2 = addTablePanel(table, "Panel3D2", StatusPanelPlace, StatusFontSize, TableColor);
    Panel3D1 = addTablePanel(table, "Panel3D1", SpeechPanelPlace, SpeechFontSize, PanelGrey);
    // The speech panel stays hidden until refresh finds the table's speech state visible.
    Panel3D1->hide();
    Image1 = new QLabel(Panel3D1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twRect(FaceImagePlace.Left, FaceImagePlace.Top, FaceImagePlace.Width,
                               FaceImagePlace.Height));

    // The game runs after the command's key or click has been handled to its end, so that
    // the keys of the menu (F3 above all) work from inside the running game.
    connect(main.MENU_START, &QAction::triggered, this, [this] {
        // Repeated triggers before the queued call runs start the game only once.
        if (startPending_) return;
        startPending_ = true;
        QMetaObject::invokeMethod(this, &TableWindow::startGame, Qt::QueuedConnection);
    });
    connectCommonCommands(main, {[this] { abortGame(); }, [this] { showOptions(); }});
}

TableWindow::~TableWindow() = default;

CardView* TableWindow::addCard(const char* name, int index, const CardPicture& state,
                               std::function<void(int)> onPress, bool pointer)
{
    // Every press runs its handler and then afterInput, so the table is redrawn and a waiting game
    // is woken.
    auto* view = new CardView(main_.table(), [this, onPress = std::move(onPress)](int button) {
        onPress(button);
        afterInput();
    });
    view->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    view->resize(tw(CardWidth), tw(CardHeight));
    view->hide();
    // Only the address of state is kept, so the CardPicture must stay alive as long as this window
    // refreshes.
    cards_.push_back({&state, view, pointer});
    return view;
}

void TableWindow::Form_Load(CardTable& table)
{
    table_ = &table;
    placeWindow(main_, 0, 0);
    const QCursor hand = Face0::MouseIcon();
    for (const Card& card : cards_)
        if (card.pointer) card.view->setCursor(hand);
    refresh();
}

void TableWindow::startGame()
{
    // The flag is cleared before the game runs, so a Start triggered during the game is queued
    // again instead of dropped.
    startPending_ = false;
    table_->MENU_START_Click();
}

void TableWindow::abortGame()
{
    table_->AbortConfirmed();
    afterInput();
}

void TableWindow::afterInput()
{
    refresh();
    // humanWait_ is null unless waitUntil is sleeping, so input outside a wait only redraws.
    if (humanWait_) humanWait_->quit();
}

void TableWindow::refresh()
{
    // Before Form_Load there is no table, and nothing is drawn.
    if (!table_) return;
    for (const Card& card : cards_) {
        card.view->move(tw(card.state->Left), tw(card.state->Top));
        card.view->setPicture(card.state->Picture);
        card.view->setVisible(card.state->Visible);
    }
    // Stack the card pictures in the order they were last brought to the front.
    std::vector<Card> order = cards_;
    // Cards are raised in ascending ZOrder, so the highest ends on top; stable_sort keeps equal
    // values in registration order: ZOrders 3, 1, 3 raise cards B, A, C, leaving C on top.
    std::stable_sort(order.begin(), order.end(),
                     [](const Card& a, const Card& b) { return a.state->ZOrder < b.state->ZOrder; });
    for (const Card& card : order) card.view->raise();

    const SpeechPanel& panel = table_->Panel3D1;
    Panel3D1->setGeometry(twRect(panel.Left, panel.Top, panel.Width, panel.Height));
    Panel3D1->setFont(gothicFont(panel.FontSize));
    Panel3D1->setCaption(QString::fromStdString(panel.Caption));
    Panel3D1->setVisible(panel.Visible);
    Image1->setPixmap(facePicture(table_->Image1));
    Panel3D2->setCaption(QString::fromStdString(table_->Panel3D2));
    refreshControls();
}

void TableWindow::WaitTime(int16_t n) { marrowby::WaitTime(n); }

void TableWindow::PlayEffect(int16_t n) { marrowby::PlayEffect(n, main_.common().Config); }

// Each pass runs a fresh nested loop until afterInput quits it, then tests done again, so a
// wake-up that leaves done false simply sleeps again.
void TableWindow::waitUntil(std::function<bool()> done)
{
    // Sleeps in the event loop; every mouse press and the Abort command wake it to look again.
    while (!done()) {
        QEventLoop loop;
        humanWait_ = &loop;
        loop.exec();
        // The pointer to the stack loop is cleared before the loop object goes out of scope.
        humanWait_ = nullptr;
    }
}

void TableWindow::showMember() { showMember0(main_); }

void TableWindow::showResult() { showResult0(main_); }

void TableWindow::ShowMonitors() { TheMonitors().ShowMonitors(main_); }

void TableWindow::CloseMonitors() { TheMonitors().CloseMonitors(); }

void TableWindow::setMonitorCaption(int monitorIndex, const std::string& caption)
{
    TheMonitors().setCaption(monitorIndex, QString::fromStdString(caption));
}

void TableWindow::setMonitorLabel(int monitorIndex, const std::string& label)
{
    TheMonitors().setLabel(monitorIndex, QString::fromStdString(label));
}

// Start and Options are switched together, while Abort has its own switch.
void TableWindow::enableStartAndOptions(bool enabled)
{
    main_.MENU_START->setEnabled(enabled);
    main_.MENU_OPTION->setEnabled(enabled);
}

void TableWindow::enableAbort(bool enabled) { main_.MENU_ABORT->setEnabled(enabled); }

} // namespace marrowby
