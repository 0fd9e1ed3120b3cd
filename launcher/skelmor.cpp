/*
 * Builds the launcher window: a frameless white window with four Command3D buttons in a column and
 * two hidden door pictures. Pressing any button puts the open door on the exit button, and
 * releasing puts the closed one back. A click on the exit button closes the window; a click on any
 * other button starts the matching game. load places the window and shows the closed door, so it
 * runs once the buttons and pictures exist.
 */
#include "launcher/skelmor.h"

#include "pictures/pictures.h"
#include "shell/platform.h"
#include "launcher/programstart.h"

#include <QLabel>
#include <QScreen>

namespace marrowby {

namespace {
struct Game {
    const char* fileName;
    IconId picture;
};
// By button index 1 .. 3.
constexpr std::array<Game, 3> Games{{
    {"PELLORY32.EXE", IconId::Layout},
    {"QUORREL32.EXE", IconId::Pairs},
    {"TARNWICK32.EXE", IconId::Rummy},
}};
struct Door {
    IconId picture;
    int top;
};
// Closed, then open.
constexpr std::array<Door, 2> Doors{{{IconId::DoorClosed, 120}, {IconId::DoorOpen, 570}}};
constexpr uint32_t White = 0x00FFFFFF;
} // namespace

// On a screen 15360 twips wide the window's left edge is at 14820, so only the 540-twip button
// column lies on screen.
QPoint skelmorPlace(int screenWidthTwips) { return QPoint(screenWidthTwips - ButtonTwips, 0); }

Skelmor1::Skelmor1(const QString& launcherDir)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), launcherDir_(launcherDir)
{
    setObjectName(QStringLiteral("Skelmor1"));
    setWindowTitle(ProgramTitle);
    setWindowIcon(icon(IconId::Launcher));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, vbColor(White));
    setPalette(background);
    setFixedSize(tw(SkelmorWidthTwips), tw(SkelmorHeightTwips));

    // The exit button stands below the three game buttons.
    for (int index = 0; index < int(Command3D1.size()); ++index) {
        auto* button = new Command3D(this);
        button->setObjectName(QStringLiteral("Command3D1(%1)").arg(index));
        // Index 0, the exit, goes to row 3 at the bottom; indexes 1 to 3 take rows 0 to 2.
        const int row = index == 0 ? 3 : index - 1;
        button->setGeometry(twRect(0, row * ButtonTwips, ButtonTwips, ButtonTwips));
        // The exit button gets no picture here; showDoor gives it one.
        if (index > 0) button->setPicture(QPixmap::fromImage(iconImage(Games[index - 1].picture)));
        // Holding any button shows the open door on the exit button.
        connect(button, &Command3D::mouseDown, this, [this] { showDoor(1); });
        connect(button, &Command3D::mouseUp, this, [this] { showDoor(0); });
        connect(button, &Command3D::clicked, this, [this, index] { command3D1Click(index); });
        Command3D1[index] = button;
    }

    for (int index = 0; index < int(Image1.size()); ++index) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(index));
        // At 1380 twips these labels lie beyond the 810-twip window and are never seen; they only
        // hold the pixmaps for showDoor.
        image->setGeometry(twRect(1380, Doors[index].top, 480, 480));
        image->setPixmap(QPixmap::fromImage(iconImage(Doors[index].picture)));
        Image1[index] = image;
    }

    // Runs after both arrays are filled, since showDoor reads Command3D1[0] and Image1.
    load();
}

void Skelmor1::load()
{
    // The screen width is converted to twips before placing, as skelmorPlace works in twips.
    const QPoint place = skelmorPlace(toTwips(screen()->geometry().width()));
    placeWindow(*this, place.x(), place.y());
    showDoor(0);
}

// Copies a door label's pixmap onto the exit button: 0 closed, 1 open.
void Skelmor1::showDoor(int image) { Command3D1[0]->setPicture(Image1[image]->pixmap()); }

void Skelmor1::command3D1Click(int index)
{
    if (index == 0) {
        close();
        return;
    }
    // A game that cannot be started is reported, and the launcher stays for the others.
    if (const auto error = startProgram(QString::fromLatin1(Games[index - 1].fileName), launcherDir_))
        messageBox(this, *error, ProgramTitle, MsgButtons::Ok, MsgIcon::Stop);
}

} // namespace marrowby
