/*
 * Builds ShellTest's starting state: four players, SoundOn at -1, a padded empty user name, and a
 * Tarnwick main window placed at the corner. It also gives the scaled face picture that the
 * windows show.
 */
#include "tests/windows/fixture.h"

#include "rummy/params.h"
#include "shell/platform.h"

namespace marrowby::test {

void ShellTest::SetUp()
{
    HookedTest::SetUp();
    common.Config.PlayerCount = 4;
    common.Config.SoundOn = -1;
    common.Config.Score.UserName = padUserName(u"");
    makeMain(tarnwickParams());
}

void ShellTest::TearDown()
{
    // The window is destroyed before the hooks are undone.
    main.reset();
    HookedTest::TearDown();
}

void ShellTest::makeMain(const GameParams& params)
{
    main = std::make_unique<MainFrame>(params, common);
    placeWindow(*main, 0, 0);
    main->show();
}

QImage shownPicture(const QImage& picture)
{
    // Scales to a square, keeping the aspect ratio, then passes the image through QPixmap so it
    // compares equal to a pixmap read back from a label.
    const int side = tw(480);
    return QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation))
        .toImage();
}

} // namespace marrowby::test
