#include "mainframe.h"
#include "random.h"
#include "startup.h"
#include "tablewindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const marrowby::GameParams params = marrowby::tarnwickParams();
    marrowby::Common& common = marrowby::Common0();
    if (!marrowby::StartUp(params, common)) return 1;

    marrowby::MainFrame main1(params, common);
    marrowby::rummy::TableWindow table(main1, marrowby::TheRng());
    main1.show();
    return app.exec();
}
