/*
 * Implements the windows the game drives, each reading or writing the shared Common record.
 * Member0 writes the human's face picks into SeatFace and accepts after the last one. Monitors
 * keeps up to eight tool windows beside the main window, one per computer seat, updated by index.
 * Result0 reads PlayerPlace and SeatFace for places 1 to 3 and counts the human's place into
 * Config.Score, which Record0 shows, clears and renames. Each show* function runs its dialog
 * modally on the stack, so the dialog is destroyed when exec returns.
 */
#include "shell/shellwindows.h"

#include "shell/core/common.h"
#include "shell/controls3d.h"
#include "shell/formats.h"
#include "shell/mainframe.h"
#include "pictures/pictures.h"
#include "shell/platform.h"
#include "shell/sound.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace marrowby {
namespace {

constexpr uint32_t Black = 0x00000000;
constexpr uint32_t Yellow = 0x0000FFFF;
// A secondary window's caption bar above its client area (its border is the main window's).
constexpr int WindowCaptionTwips = 285;

// A 480 x 480 twip picture.
QLabel* addImage(QWidget* parent, int left, int top)
{
    auto* image = new QLabel(parent);
    image->setGeometry(twRect(left, top, 480, 480));
    image->setAlignment(Qt::AlignCenter);
    image->setAttribute(Qt::WA_TranslucentBackground);
    return image;
}

void showPicture(QLabel* image, const QImage& picture)
{
    image->setPixmap(QPixmap::fromImage(
        picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// The seat tables have 8 cells: at most 7 computer seats, whatever the file says.
int computerSeats(const Common& common)
{
    // Seats are PlayerCount minus the human: 4 gives 3, 0 gives 0 after the clamp, and 12 gives 7.
    return std::clamp(int(common.Config.PlayerCount) - 1, 0, 7);
}

} // namespace

// ---- Member0 ----

Member0::Member0(MainFrame& main)
    : ShellDialog(&main, QStringLiteral("メンバー選択"), 2850, 2595, Black),
      common_(main.common()), picksWanted_(std::max(1, computerSeats(main.common())))
{
    setObjectName(QStringLiteral("Member0"));
    placeFrom(main, 2490, 2280);

    // Two rows of four buttons; the index i is both the face picture shown and the value stored
    // into SeatFace.
    static constexpr int Left[8] = {150, 810, 1470, 2130, 150, 810, 1470, 2130};
    static constexpr int Top[8] = {120, 120, 120, 120, 810, 810, 810, 840};
    for (int i = 0; i < 8; ++i) {
        auto* button = new Ribbon3D(this);
        button->setObjectName(QStringLiteral("GroupPush3D1_%1").arg(i));
        button->setGeometry(twRect(Left[i], Top[i], 570, 570));
        button->setPicture(Face0::Image1(i));
        button->setCursor(Face0::MouseIcon());
        // i is captured by value, so each button reports its own face index.
        connect(button, &QAbstractButton::clicked, this, [this, i] { GroupPush3D1_Click(i); });
        GroupPush3D1[i] = button;
    }
    Panel3D1 = addPanel(this, qNumberText(common_.Config.PlayerCount - 1) +
                                  QStringLiteral("名指定して下さい"),
                        150, 1560, 2565, 855, 12);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    // PickCount is the next SeatFace slot to fill.
    PickCount = 0;
}

void Member0::GroupPush3D1_Click(int index)
{
    if (PickCount >= picksWanted_) return; // the window is already on its way out
    PlayEffect(0, common_.Config);
    // Nothing rejects a face already picked: with three picks wanted, clicks on 5, 2 and 5 store
    // 5, 2, 5.
    common_.SeatFace[PickCount] = int16_t(index);
    ++PickCount;
    // accept() ends exec() in showMember0; a late click after this is caught by the guard above.
    if (PickCount >= picksWanted_) accept();
}

void showMember0(MainFrame& main)
{
    // Member0 never sets a cancel button, so Escape and the close request do nothing and the human
    // must finish picking.
    Member0 window(main);
    window.exec();
}

// ---- Info0 and the monitors ----

Info0::Info0(QWidget* parent, int16_t face)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Info0"));
    setWindowTitle(QStringLiteral("相手情報モニタ"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(tw(InfoWidthTwips), tw(InfoHeightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(0x0080FF80));
    setPalette(pal);

    Panel2 = new Panel3D(this);
    Panel2->setGeometry(twRect(30, 30, 675, 705));
    Image1 = addImage(Panel2, 90, 120);
    // The face is clamped to 0..7 so the picture index stays inside the eight faces.
    showPicture(Image1, Face0::Image1(std::clamp<int>(face, 0, 7)));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twRect(720, 30, 2445, 675));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(gothicFont(11.25));
}

// Every close request is refused; a monitor goes away only when Monitors deletes it or its parent
// is destroyed.
void Info0::closeEvent(QCloseEvent* event) { event->ignore(); }

QPoint monitorPlace(int index, int mainLeft, int mainTop, int mainWidth, int screenWidth)
{
    // Each slot is a monitor's client size plus frame, and its height also includes the caption
    // bar: monitor 2's top is mainTop + 2 × (1050 + FrameTwips).
    const int width = InfoWidthTwips + FrameTwips;
    const int height = InfoHeightTwips + FrameTwips + WindowCaptionTwips;
    // Only mainWidth is compared with the screen width, not mainLeft + mainWidth.
    const int left = mainWidth + width > screenWidth ? mainLeft + mainWidth - width
                                                     : mainLeft + mainWidth;
    return QPoint(left, mainTop + height * index);
}

void Monitors::ShowMonitors(MainFrame& main)
{
    // The main window may report no screen, and then the primary screen's width is used.
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    ShowMonitors(main, toTwips(screen->geometry().width()));
}

void Monitors::ShowMonitors(MainFrame& main, int screenWidthTwips)
{
    const Common& common = main.common();
    // With monitors off, nothing is shown and windows opened earlier are left as they are.
    if (!common.Config.monitorOn()) return;
    for (int16_t MonitorIndex = 0; MonitorIndex < computerSeats(common); ++MonitorIndex) {
        const int i = MonitorIndex;
        // Any window already in the slot is deleted first; a QPointer whose window is gone reads
        // null, and deleting null does nothing.
        delete Monitor[i];
        // Monitor i shows seat i + 1, whose face is SeatFace[i]; parenting to the main window ties
        // the monitor's lifetime to it.
        auto* info = new Info0(&main, common.SeatFace[i]);
        const QPoint place = monitorPlace(MonitorIndex, main.leftTwips(), main.topTwips(),
                                          main.widthTwips(), screenWidthTwips);
        placeWindow(*info, place.x(), place.y());
        info->show();
        Monitor[i] = info;
    }
}

void Monitors::CloseMonitors()
{
    // Closes what is open, so options changed in between cannot leave a window behind.
    for (QPointer<Info0>& monitor : Monitor) {
        // Each of the eight slots is deleted and cleared, whether or not it held a window.
        delete monitor;
        monitor = nullptr;
    }
}

Info0* Monitors::window(int index) const
{
    // Out-of-range indices give null, and so does a slot whose window has been deleted elsewhere,
    // because QPointer clears itself.
    return index >= 0 && index < int(Monitor.size()) ? Monitor[index].data() : nullptr;
}

void Monitors::setCaption(int index, const QString& caption)
{
    if (Info0* info = window(index)) info->setWindowTitle(caption);
}

void Monitors::setLabel(int index, const QString& text)
{
    Info0* info = window(index);
    if (!info) return;
    info->Label1->setText(panelLines(text));
    // repaint() paints at once instead of queueing an update, so the text shows even before
    // control returns to the event loop.
    info->Label1->repaint();
}

Monitors& TheMonitors()
{
    // A function-local static: created on the first call and shared by every caller.
    static Monitors monitors;
    return monitors;
}

// ---- Result0 ----

void countPlace(Common& common)
{
    ScoreRecord& score = common.Config.Score;
    // PlayerPlace[0] is the human; any place other than 1, 2 or 3, zero included, counts as lower.
    switch (common.PlayerPlace[0]) {
    case 1: countUp(score.FirstCount); break;
    case 2: countUp(score.SecondCount); break;
    case 3: countUp(score.ThirdCount); break;
    default: countUp(score.LowerCount); break;
    }
    countUp(score.PlayCount);
}

Result0::Result0(MainFrame& main)
    : ShellDialog(&main, QStringLiteral("結果発表！！"), 4425, 4125, 0x000080FF)
{
    setObjectName(QStringLiteral("Result0"));
    placeFrom(main, 2295, 1365);
    Common& common = main.common();

    addPanel(this, QStringLiteral("上位３等までは下記の通りです"), 180, 120, 4035, 705, 12);
    static const QString Captions[3] = {QStringLiteral("    １等"), QStringLiteral("    ２等"),
                                        QStringLiteral("    ３等")};
    for (int k = 0; k < 3; ++k) {
        // Rows stand 750 twips apart: tops 1050, 1800 and 2550.
        Panel3D1[k] = addPanel(this, Captions[k], 180, 1050 + 750 * k, 4065, 735, 12.75);
        Panel3D1[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Image1[k] = addImage(Panel3D1[k], 1620, 120);
        Image1[k]->setObjectName(QStringLiteral("Image1_%1").arg(k));
        Label1[k] = addLabel(Panel3D1[k], QString(), 2310, 240, 12.75);
        Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    }
    Command1[0] = addButton(this, QStringLiteral("了解"), 3270, 3480, 975, 465, 12);
    Command1[1] = addButton(this, QStringLiteral("記録"), 180, 3480, 975, 465, 12);
    // The OK button is also the cancel button, so Escape accepts the dialog as well.
    setDefaultAndCancel(Command1[0]);
    connect(Command1[0], &QPushButton::clicked, this, &QDialog::accept);
    // The record window opens on top of this dialog; main outlives the dialog, so capturing it by
    // reference holds while the dialog exists.
    connect(Command1[1], &QPushButton::clicked, this, [this, &main] { showRecord0(this, main); });

    for (int k = 0; k < 3; ++k) {
        const int16_t place = int16_t(k + 1);
        int face = -1;
        // The human is checked first, with face 8, and wins over a computer seat reporting the
        // same place.
        if (common.PlayerPlace[0] == place) {
            face = 8;
        } else {
            // Computer seat s uses SeatFace[s - 1]; the first seat with the place is taken.
            for (int s = 1; s <= computerSeats(common); ++s)
                if (common.PlayerPlace[s] == place) {
                    face = common.SeatFace[s - 1];
                    break;
                }
        }
        // When nobody holds this place, face stays -1 and the row keeps its empty picture and
        // label.
        if (face < 0 || face > 8) continue;
        showPicture(Image1[k], Face0::Image1(face));
        Label1[k]->setText(QString::fromStdString(common.PlaceText[k]));
        Label1[k]->adjustSize();
    }
    // The place is counted in the constructor, so each Result0 built adds exactly one game,
    // whichever button closes it.
    countPlace(common);
    // Effect 2 plays the file "event03.wav", as effectFileName gives n + 1 with two digits.
    PlayEffect(2, common.Config);
}

void showResult0(MainFrame& main)
{
    Result0 window(main);
    window.exec();
}

// ---- Record0 ----

Record0::Record0(QWidget* parent, MainFrame& main)
    : ShellDialog(parent, QStringLiteral("勝敗記録"), 6255, 4680, Black), common_(main.common())
{
    setObjectName(QStringLiteral("Record0"));
    placeFrom(main, 1320, 1260);

    Panel3D1 = addPanel(this, QString(), 60, 60, 6075, 3825, 12);
    Panel3D1->setBackground(vbColor(0x00E0E0E0));
    Panel3D1->setBevelWidth(2);

    struct Text {
        const char16_t* text;
        int left, top;
    };
    static constexpr Text Labels[] = {
        {u"名前", 360, 210},   {u"対戦回数", 360, 810}, {u"回", 3300, 810},
        {u"対戦成績", 360, 1350}, {u"１位", 720, 1830},  {u"２位", 720, 2250},
        {u"３位", 720, 2670},  {u"以下", 720, 3090},
    };
    for (const Text& t : Labels)
        addLabel(Panel3D1, QString::fromUtf16(t.text), t.left, t.top, 18);
    // Row 0 holds the play count; rows 1 to 4 hold the four places.
    static constexpr int RowTop[5] = {810, 1830, 2250, 2670, 3090};
    // Starting at 1 skips row 0, whose unit label is already in the table above, and which has no
    // percentage.
    for (int i = 1; i <= 4; ++i) {
        addLabel(Panel3D1, QStringLiteral("回"), 3300, RowTop[i], 18);
        addLabel(Panel3D1, QStringLiteral("％"), 5250, RowTop[i], 18);
    }

    auto valuePanel = [this](int left, int top, int width) {
        Panel3D* panel = addPanel(Panel3D1, QString(), left, top, width, 405, 12);
        panel->setBevelOuter(Panel3D::Bevel::Inset);
        panel->setBackground(vbColor(0x00C0C0C0));
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->setCaptionMargin(2);
        return panel;
    };
    // Panel3D2[0] holds the name, [1..5] the counts in RowTop order and [6..9] the percentages of
    // the four places.
    Panel3D2[0] = valuePanel(1980, 180, 3015);
    Panel3D2[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 5; ++i) Panel3D2[1 + i] = valuePanel(1980, RowTop[i], 1245);
    for (int i = 0; i < 4; ++i) Panel3D2[6 + i] = valuePanel(3930, RowTop[1 + i], 1245);
    for (int i = 0; i < 10; ++i) Panel3D2[i]->setObjectName(QStringLiteral("Panel3D2_%1").arg(i));

    // The edit field lies inside the name panel and stays hidden until New is pressed.
    Text1 = new QLineEdit(Panel3D2[0]);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twRect(60, 60, 2895, 270));
    Text1->setFrame(false);
    Text1->setFont(gothicFont(13.5));
    Text1->setMaxLength(UserNameLength);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Base, vbColor(0x00C0C0C0));
    Text1->setPalette(pal);
    // The name may be typed in Japanese: the input method is welcome here.
    Text1->setInputMethodHints(Qt::ImhNone);
    Text1->hide();

    Command1[2] = addButton(Panel3D1, QStringLiteral("登録"), 5010, 180, 705, 435, 12);
    Command1[2]->hide();
    Command1[0] = addButton(this, QStringLiteral("了解"), 5010, 3990, 1125, 555, 13.5, true);
    Command1[1] = addButton(this, QStringLiteral("新規"), 60, 4020, 1125, 555, 13.5, true);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    Command1[2]->setObjectName(QStringLiteral("Command1_2"));

    connect(Command1[0], &QPushButton::clicked, this, &QDialog::accept);
    // New zeroes the record in memory before any name is entered, then shows the empty record and
    // opens the name field.
    connect(Command1[1], &QPushButton::clicked, this, [this] {
        ClearRecord();
        ShowRecord();
        Command1[2]->show();
        Text1->show();
        Text1->setFocus();
    });
    // Both the Register button and Enter in the field store the name.
    connect(Command1[2], &QPushButton::clicked, this, &Record0::storeName);
    connect(Text1, &QLineEdit::returnPressed, this, &Record0::storeName);

    ShowRecord();
}

void Record0::ShowRecord()
{
    const ScoreRecord& score = common_.Config.Score;
    // The stored name is padded, so it is trimmed for display.
    Panel3D2[0]->setCaption(QString::fromStdU16String(trimmedUserName(score.UserName)));
    const int16_t counts[5] = {score.PlayCount, score.FirstCount, score.SecondCount,
                               score.ThirdCount, score.LowerCount};
    for (int i = 0; i < 5; ++i) Panel3D2[1 + i]->setCaption(countText(counts[i]));
    for (int i = 0; i < 4; ++i) {
        // The quotient and the product in double, only the result kept as single:
        // in single arithmetic 21 of 160 would read 13.12 instead of 13.13.
        const float percent =
            score.PlayCount > 0 ? float(double(counts[1 + i]) / score.PlayCount * 100.0) : 0.0f;
        Panel3D2[6 + i]->setCaption(percentText(percent));
    }
}

void Record0::ClearRecord()
{
    ScoreRecord& score = common_.Config.Score;
    // The empty name is stored padded, like a typed one.
    score.UserName = padUserName(u"");
    score.PlayCount = score.FirstCount = score.SecondCount = score.ThirdCount =
        score.LowerCount = 0;
}

void Record0::storeName()
{
    // The stored name is padded, while the panel shows the text exactly as typed.
    common_.Config.Score.UserName = padUserName(Text1->text().toStdU16String());
    Panel3D2[0]->setCaption(Text1->text());
    Text1->hide();
    Command1[2]->hide();
}

void Record0::done(int result)
{
    // Leaving the window switches the input method off again for the main window.
    Text1->setInputMethodHints(Qt::ImhLatinOnly);
    Text1->show();
    Text1->setFocus();
    QGuiApplication::inputMethod()->update(Qt::ImHints);
    ShellDialog::done(result);
}

void showRecord0(QWidget* parent, MainFrame& main)
{
    Record0 window(parent, main);
    window.exec();
}

// ---- About1 ----

About1::About1(MainFrame& main)
    : ShellDialog(&main, main.params().aboutCaption(), 4755, 3210, Black,
                  main.params().dialogsInTaskbar)
{
    setObjectName(QStringLiteral("About1"));
    placeFrom(main, 2505, 1650);
    setWindowIcon(icon(main.params().icon));
    showPicture(addImage(this, 120, 180), iconImage(main.params().icon));
    Label1 = addLabel(this, main.params().title, 750, 210, 24, vbColor(Yellow));
    // The longer titles would run off the window at 24 point: they get just small
    // enough a size to fit.
    for (double points = 24; Label1->geometry().right() >= width() - tw(120); points -= 0.75) {
        Label1->setFont(gothicFont(points));
        Label1->adjustSize();
    }
    addLabel(this, QStringLiteral("Version 3.1"), 1500, 810, 18, vbColor(Yellow), true);
    // The button's top comes from the game's parameters, so each game can place it.
    Command1 = addButton(this, QStringLiteral("了解"), 1590, main.params().aboutButtonTop, 1695,
                         465, 12);
    Command1->setObjectName(QStringLiteral("Command1"));
    setDefaultAndCancel(Command1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void showAbout1(MainFrame& main)
{
    About1 window(main);
    window.exec();
}

} // namespace marrowby
