// What a game tells the shell about itself.
#pragma once

#include "pictures/pictures.h"

#include <QString>

#include <functional>

namespace marrowby {

struct GameParams {
    QString title;        // main window caption, About title line
    QString appTitle;     // caption of every message box
    QString settingsFile; // "TARNWICK.CFG" ...
    QString helpFile;     // "TARNWICK.HLP" ...
    int heightTwips = 0;  // main window height (width 9570 in all)
    IconId icon = IconId::Rummy;
    bool dialogsInTaskbar = false; // About window and options dialog
    int aboutButtonTop = 2610;     // the About window's button, in twips

    QString endCaption() const { return title + QStringLiteral("の終了(&E)"); }
    QString aboutCaption() const { return title + QStringLiteral("について"); }
};

} // namespace marrowby
