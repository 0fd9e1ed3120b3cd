/*
 * Puts the rummy rules on the Qt frame. The rules hold the table as plain state, and refresh
 * copies that state onto the card widgets, the speech panel and the status panel. Mouse presses
 * and the Abort command call into the rules and then afterInput, which repaints and ends any
 * waitUntil loop so that it tests its condition again. Start is queued, so the whole game runs
 * after the menu's own event handling has finished.
 */
#include "tablewindow.h"

#include "commands.h"
#include "controls3d.h"
#include "mainframe.h"
#include "option1.h"
#include "pacing.h"
#include "pictures.h"
#include "platform.h"
#include "shellwindows.h"
#include "sound.h"

#include <QAction>
#include <QEventLoop>
#include <QLabel>

#include <algorithm>

namespace marrowby::rummy {

namespace {

constexpr uint32_t Green = 0x0000C000;
constexpr uint32_t LightGrey = 0x00C0C0C0;
constexpr int CardWidth = 1065;
constexpr int CardHeight = 1425;

QPixmap facePicture(const FaceImage& face)
{
    switch (face.Set) {
    case FaceSet::Normal: return QPixmap::fromImage(Face0::Image1(face.Index));
    case FaceSet::Happy: return QPixmap::fromImage(Face0::Image2(face.Index));
    case FaceSet::Dismayed: return QPixmap::fromImage(Face0::Image3(face.Index));
    case FaceSet::None: break;
    }
    return {};
}

} // namespace

TableWindow::TableWindow(MainFrame& main, Rng& rng)
    : main_(main), game_(main.common(), rng, *this)
{
    QWidget* table = main.table();

    Panel3D2 = addPanel(table, {}, 210, 210, 2805, 1365, 12);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setBackground(vbColor(Green));

    // Its geometry, font, caption and visibility are set again from the rules' SpeechPanel on
    // every refresh, so these values last only until the first one.
    Panel3D1 = addPanel(table, {}, 210, 1740, 2805, 2805, 9.75);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setBackground(vbColor(LightGrey));
    Panel3D1->hide();
    Image1 = new QLabel(Panel3D1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twRect(210, 240, 480, 480));

    // A hidden card picture whose presses go to the rules' handler for its control array.
    auto card = [this, table](const char* name, int i, void (RummyGame::*handler)(int, int)) {
        auto* view = new CardView(table, [this, handler, i](int button) {
            (game_.*handler)(i, button);
            // Every press repaints and wakes waitUntil, whether or not the rules acted on it.
            afterInput();
        });
        view->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        // Every card widget has one card size; its position, picture and visibility come from
        // refresh.
        view->resize(tw(CardWidth), tw(CardHeight));
        view->hide();
        return view;
    };
    for (int i = 0; i < 8; ++i) Picture1[i] = card("Picture1", i, &RummyGame::Picture1_MouseDown);
    for (int i = 0; i < 4; ++i) Image2[i] = card("Image2", i, &RummyGame::Image2_MouseDown);

    // The game runs after the command's key or click has been handled to its end, so that
    // the keys of the menu (F3 above all) work from inside the running game.
    connect(main.MENU_START, &QAction::triggered, this, [this] {
        // startPending_ drops further Start triggers until the queued call has begun, so two quick
        // presses start one game.
        if (startPending_) return;
        startPending_ = true;
        QMetaObject::invokeMethod(this, &TableWindow::MENU_START_Click, Qt::QueuedConnection);
    });
    connectCommonCommands(main, {[this] { abortGame(); }, [this] { showOptions(); }});
    Form_Load();
}

TableWindow::~TableWindow() = default;

void TableWindow::Form_Load()
{
    main_.move(0, 0);
    const QCursor hand = Face0::MouseIcon();
    for (CardView* view : Picture1) view->setCursor(hand);
    // Only the discard and the top stock back get the hand cursor; the two backs beneath them do
    // not.
    Image2[0]->setCursor(hand);
    Image2[3]->setCursor(hand);
}

void TableWindow::MENU_START_Click()
{
    // Cleared first, because the whole game runs inside the next call.
    startPending_ = false;
    game_.MENU_START_Click();
}

void TableWindow::abortGame()
{
    game_.AbortConfirmed();
    afterInput();
}

void TableWindow::showOptions()
{
    Option1 dialog(main_);
    dialog.exec();
}

void TableWindow::afterInput()
{
    refresh();
    // humanWait_ is set only while waitUntil's loop runs; quitting that loop makes waitUntil test
    // done() again.
    if (humanWait_) humanWait_->quit();
}

void TableWindow::place(CardView* view, const CardPicture& state)
{
    view->move(tw(state.Left), tw(state.Top));
    view->setPicture(state.Picture);
    view->setVisible(state.Visible);
}

void TableWindow::refresh()
{
    for (int i = 0; i < 8; ++i) place(Picture1[i], game_.Picture1[i]);
    for (int i = 0; i < 4; ++i) place(Image2[i], game_.Image2[i]);

    // Stack the card pictures in the order they were last brought to the front.
    std::array<std::pair<unsigned, CardView*>, 12> order;
    for (int i = 0; i < 8; ++i) order[i] = {game_.Picture1[i].ZOrder, Picture1[i]};
    for (int i = 0; i < 4; ++i) order[8 + i] = {game_.Image2[i].ZOrder, Image2[i]};
    // stable_sort keeps array order among equal ZOrder values, and raising the views in ascending
    // order leaves the highest ZOrder on top.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [z, view] : order) view->raise();

    const SpeechPanel& panel = game_.Panel3D1;
    Panel3D1->setGeometry(twRect(panel.Left, panel.Top, panel.Width, panel.Height));
    Panel3D1->setFont(gothicFont(panel.FontSize));
    Panel3D1->setCaption(QString::fromStdString(panel.Caption));
    Panel3D1->setVisible(panel.Visible);
    // FaceSet::None yields an empty pixmap, which clears the face.
    Image1->setPixmap(facePicture(game_.Image1));

    Panel3D2->setCaption(QString::fromStdString(game_.Panel3D2));
}

void TableWindow::WaitTime(int16_t n) { marrowby::WaitTime(n); }

void TableWindow::PlayEffect(int16_t n) { marrowby::PlayEffect(n, main_.common().Config); }

void TableWindow::waitUntil(std::function<bool()> done)
{
    // Sleeps in the event loop; every mouse press and the Abort command wake it to look again.
    while (!done()) {
        // Each pass runs a fresh nested loop until afterInput quits it; a press that leaves done()
        // false just starts another pass.
        QEventLoop loop;
        humanWait_ = &loop;
        loop.exec();
        humanWait_ = nullptr;
    }
}

void TableWindow::showMember() { showMember0(main_); }

void TableWindow::showResult() { showResult0(main_); }

void TableWindow::ShowMonitors() { TheMonitors().ShowMonitors(main_); }

void TableWindow::CloseMonitors() { TheMonitors().CloseMonitors(); }

void TableWindow::setMonitor(int monitorIndex, const std::string& caption, const std::string* label)
{
    // A null label leaves the monitor's current label as it is.
    if (label) TheMonitors().setLabel(monitorIndex, QString::fromStdString(*label));
    TheMonitors().setCaption(monitorIndex, QString::fromStdString(caption));
}

void TableWindow::setGameRunning(bool running) { main_.setGameRunning(running); }

} // namespace marrowby::rummy
