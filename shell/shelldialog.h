// The frame of the shell's secondary windows: a fixed dialog without minimise,
// maximise or close box, placed at a fixed offset from the main window, and the
// few kinds of control they are built from, placed in twips.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace marrowby {

class MainFrame;
class Panel3D;

class ShellDialog : public QDialog {
    Q_OBJECT

public:
    // Size in twips is the client area; bgr is &H00BBGGRR&. With a taskbar button
    // the window stands on its own instead of hanging under its parent.
    ShellDialog(QWidget* parent, const QString& caption, int widthTwips, int heightTwips,
                uint32_t bgr, bool taskbar = false);

    // Moves the window to the main window's top-left corner plus an offset in twips.
    void placeFrom(const MainFrame& main, int dxTwips, int dyTwips);

    // The button that Enter and Escape press; without one Escape does nothing.
    void setDefaultAndCancel(QPushButton* button);

    void reject() override;

private:
    QPushButton* cancel_ = nullptr;
};

// A button in "ＭＳ ゴシック", place and size in twips.
QPushButton* addButton(QWidget* parent, const QString& text, int left, int top, int width,
                       int height, double points, bool bold = false);

// A label with a transparent background, sized to its text.
QLabel* addLabel(QWidget* parent, const QString& text, int left, int top, double points,
                 const QColor& color = Qt::black, bool italic = false);

// A 3-D panel in "ＭＳ ゴシック", place and size in twips.
Panel3D* addPanel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height, double points);

} // namespace marrowby
