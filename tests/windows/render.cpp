// Draws the shell's windows into PNG files, to look at them by eye.
#include "shell/commands.h"
#include "rummy/params.h"
#include "layout/params.h"
#include "pairs/params.h"
#include "shell/controls3d.h"
#include "shell/help.h"
#include "shell/mainframe.h"
#include "shell/optionsframe.h"
#include "shell/shellwindows.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

using namespace marrowby;

namespace {

// The rummy game's dialog as the frame builds it.
class RummyLikeOptions : public OptionsFrame {
public:
    // Builds a rummy-style dialog through OptionsFrame's helpers. Two frames each pair a two-digit
    // number box with a spin control, using the bounds 2 to 5 and 2 to 7. A third frame holds two
    // rule checkboxes, and the last one gets the shared checks at three rows. Every control starts
    // from the values in common().Config.
    explicit RummyLikeOptions(MainFrame& main) : OptionsFrame(main, 3735, 5685, 2715, 750, 2310, 5010)
    {
        const ConfigRecord& config = common().Config;
        Panel3D* players = addFrame(QStringLiteral("   参加人数："), 120, 120, 3495, 795);
        addSpin(players, 2700, 180, addNumberBox(players, 2220, 240, 2, config.PlayerCount), 2, 5);
        Panel3D* run = addFrame(QStringLiteral("   連続枚数："), 120, 960, 3495, 795);
        addSpin(run, 2700, 180, addNumberBox(run, 2250, 240, 2, config.RuleNumber), 2, 7);
        Panel3D* rules = addFrame(QString(), 120, 1800, 3495, 1245);
        addCheck(0, rules, QStringLiteral("追加セット"), 480, 240, 1905, config.RuleFlag1);
        addCheck(1, rules, QStringLiteral("複数セット"), 480, 660, 1905, config.RuleFlag2);
        addCommonChecks(addFrame(QString(), 120, 3090, 3495, 1845), {300, 750, 1200},
                        {1905, 1905, 2355});
    }
    // Overridden to do nothing and return true.
    bool Command1_Click() override { return true; }
};

// Shows the widget and lets pending events run so its layout and painting are done before grab().
// The file is saved as DIR/NAME.png, and whatever was changed on the widget before the call
// appears in it.
void save(QWidget& w, const QString& dir, const QString& name)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument names the output folder, otherwise the current one is used; mkpath also
    // creates any missing parent folders.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(dir);

    // Fills the single shared Common with sample settings, a score, seat faces, places and place
    // texts, so every window built below has content to draw.
    Common& common = Common0();
    common.Config.PlayerCount = 4;
    common.Config.RuleNumber = 3;
    common.Config.RuleFlag1 = -1;
    common.Config.SoundOn = -1;
    common.Config.MonitorOn = -1;
    common.Config.Score = {padUserName(u"山田 太郎"), 7, 1, 2, 3, 1};
    common.SeatFace = {0, 4, 6, 0, 0, 0, 0, 0};
    common.PlayerPlace = {2, 1, 0, 3, 0, 0, 0, 0};
    common.PlaceText = {"45", "12", "3"};

    MainFrame main(tarnwickParams(), common);
    main.move(0, 0);
    main.show();

    Member0 member(main);
    save(member, dir, QStringLiteral("member0"));
    TheMonitors().ShowMonitors(main);
    TheMonitors().setLabel(0, QStringLiteral("７７７\r♣♦♥"));
    TheMonitors().setCaption(0, QStringLiteral("相手情報モニタ  21点"));
    save(*TheMonitors().window(0), dir, QStringLiteral("info0"));
    Result0 result(main);
    save(result, dir, QStringLiteral("result0"));
    Record0 record(&main, main);
    save(record, dir, QStringLiteral("record0"));
    // The second button clears the stored record in common, so record0_new shows the emptied
    // window, and common's score stays cleared for the rest of the run.
    record.Command1[1]->click();
    save(record, dir, QStringLiteral("record0_new"));
    RummyLikeOptions options(main);
    save(options, dir, QStringLiteral("option1"));
    // Each game gets its own MainFrame and About box. The file name takes the help file's name up
    // to its first dot, so a help file X.HLP gives about1_X.png.
    for (const GameParams& params : {tarnwickParams(), pelloryParams(), quorrelParams()}) {
        MainFrame frame(params, common);
        About1 about(frame);
        save(about, dir, QStringLiteral("about1_") + params.helpFile.section(QLatin1Char('.'), 0, 0));
    }
    HelpWindow& help = helpWindow(main);
    help.showFile(main.params().helpFile);
    save(help, dir, QStringLiteral("help"));
    help.showHelpOnHelp();
    save(help, dir, QStringLiteral("help_on_help"));
    // Grabs how the help window looks after being asked for a file name that is not expected to
    // exist.
    help.showFile(QStringLiteral("MISSING.HLP"));
    save(help, dir, QStringLiteral("help_missing"));
    // Closes the monitor windows that ShowMonitors opened, before the program exits.
    TheMonitors().CloseMonitors();
    return 0;
}
