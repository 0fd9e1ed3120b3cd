// The small layer that stands in for the desktop of the original programs:
// twips, the Gothic font, colours, the settings directory and message boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace marrowby {

// Places and sizes are given in twips; the screen has 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int tw(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

// Moves a top-level window so that its outer frame's top-left corner stands at
// (left, top) in twips, before or after it is shown, whenever the desktop frames it.
void placeWindow(QWidget& window, int leftTwips, int topTwips);

// The top-left corner of a top-level window's outer frame, in pixels.
QPoint framePlace(const QWidget& window);

// "ＭＳ ゴシック" at a size in points (at 96 dots per inch).
QFont gothicFont(double points, bool bold = false, bool italic = false);

// A colour written as &H00BBGGRR&.
constexpr QRgb vbRgb(uint32_t bgr)
{
    return qRgb(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}
inline QColor vbColor(uint32_t bgr) { return QColor(vbRgb(bgr)); }

// The directory that holds the settings files, created when missing:
// $XDG_CONFIG_HOME/marrowby, else $HOME/.config/marrowby. Empty when neither
// variable names an absolute directory.
std::optional<QString> settingsDirectory();

enum class MsgIcon { None, Stop };
enum class MsgAnswer { Ok, Yes, No };
enum class MsgButtons { Ok, YesNo };

// A message box with the application title as caption. Yes is the default of Yes/No.
MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& caption,
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

// Tests answer message boxes through this hook instead of the screen.
struct MessageRecord {
    QString text;
    QString caption;
    MsgButtons buttons;
    MsgIcon icon;
};
using MessageHook = std::function<MsgAnswer(const MessageRecord&)>;
void setMessageHook(MessageHook hook);

// Ends the program at once, from wherever it is called (also inside nested waits).
// Only when a test has set a hook does it return, after calling the hook.
void endProgram(int code = 0);
void setEndHook(std::function<void(int)> hook);

} // namespace marrowby
