/*
 * Builds the fixed, caption-only dialog frame of the shell's secondary windows and the helpers
 * that place buttons, labels and panels in twips. The constructor sets flags, modality, size and
 * background once; placeFrom then positions the window relative to the main window.
 * setDefaultAndCancel names one button that both Enter and reject() press. Each add* helper
 * creates its widget as a child of the given parent, so Qt's parent tree owns and deletes it.
 */
#include "shell/shelldialog.h"

#include "shell/controls3d.h"
#include "shell/mainframe.h"
#include "shell/platform.h"

#include <QLabel>
#include <QPushButton>

namespace marrowby {

ShellDialog::ShellDialog(QWidget* parent, const QString& caption, int widthTwips,
                         int heightTwips, uint32_t bgr, bool taskbar)
    : QDialog(taskbar ? nullptr : parent)
{
    // CustomizeWindowHint with only the title hint leaves the caption bar without minimise,
    // maximise or close buttons.
    setWindowFlags((taskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    // Without a parent the window still blocks the whole program while it is open.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(caption);
    setFixedSize(tw(widthTwips), tw(heightTwips));
    // Without auto-fill the palette's Window colour below would never be painted.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(bgr));
    setPalette(pal);
}

void ShellDialog::placeFrom(const MainFrame& main, int dxTwips, int dyTwips)
{
    placeWindow(*this, main.leftTwips() + dxTwips, main.topTwips() + dyTwips);
}

void ShellDialog::setDefaultAndCancel(QPushButton* button)
{
    // The pointer is not owned; the button belongs to its parent widget.
    cancel_ = button;
    // The same button is the Enter target here and the Escape target through reject().
    button->setDefault(true);
}

void ShellDialog::reject()
{
    // Escape and the window manager's close only act through the cancel button.
    if (cancel_) cancel_->click();
}

QPushButton* addButton(QWidget* parent, const QString& text, int left, int top, int width,
                       int height, double points, bool bold)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(gothicFont(points, bold));
    button->setGeometry(twRect(left, top, width, height));
    // Auto-default off keeps a focused button from taking over Enter from the one set by
    // setDefaultAndCancel.
    button->setAutoDefault(false);
    return button;
}

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top, double points,
                 const QColor& color, bool italic)
{
    auto* label = new QLabel(text, parent);
    label->setFont(gothicFont(points, false, italic));
    // The parent's background shows through, so labels sit on panels and coloured dialogs without
    // a box.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->move(tw(left), tw(top));
    // Only a position is given, so the label takes its size from its text and font.
    label->adjustSize();
    return label;
}

Panel3D* addPanel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height, double points)
{
    auto* panel = new Panel3D(parent, caption);
    panel->setFont(gothicFont(points));
    panel->setGeometry(twRect(left, top, width, height));
    return panel;
}

} // namespace marrowby
