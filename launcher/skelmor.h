// The launcher's one window: a column of four picture buttons at the screen's top right
// corner; three start the games, the fourth closes the launcher.
#pragma once

#include "launcher/command3d.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace marrowby {

// Caption of the window and of the launcher's message boxes.
inline const QString ProgramTitle = QStringLiteral("Marrowby32");

constexpr int SkelmorWidthTwips = 810;
constexpr int SkelmorHeightTwips = 2160;
constexpr int ButtonTwips = 540;

// Top left corner of the window, in twips, on a screen that wide: the button column
// stands at the screen's right edge and the rest of the window lies beyond it.
QPoint skelmorPlace(int screenWidthTwips);

class Skelmor1 : public QWidget {
    Q_OBJECT

public:
    // The games are looked for in launcherDir first (the launcher's own directory).
    explicit Skelmor1(const QString& launcherDir);

    // 0 exit, 1 layout game, 2 pair game, 3 rummy game.
    std::array<Command3D*, 4> Command3D1;
    // The exit button's two pictures, held beyond the window's width: 0 closed door, 1 open.
    std::array<QLabel*, 2> Image1;

private:
    void load();
    void showDoor(int image);
    void command3D1Click(int index);

    const QString launcherDir_;
};

} // namespace marrowby
