// The help layer: the game's help file (simple HTML) in a help window of our own.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace marrowby {

class MainFrame;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // The file's contents, or the notice that it cannot be found.
    void showFile(const QString& fileName);
    // The window's own page on how to use it.
    void showHelpOnHelp();

    QTextBrowser* browser() const { return browser_; }

private:
    void present(const QString& html);

    QTextBrowser* browser_;
};

// A bare file name looked up in the program's directory, then the current one;
// empty when in neither.
QString findHelpFile(const QString& fileName);

// The main window's help window, created on first use.
HelpWindow& helpWindow(MainFrame& main);

} // namespace marrowby
