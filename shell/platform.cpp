#include "shell/platform.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QWindow>
#include <QWidget>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace marrowby {

QFont gothicFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// Puts a window's outer frame at its place by the window system's own protocol: the
// window asks for a frame-inclusive position (north-west gravity), which the window
// manager applies when it frames the window, so nothing has to wait for the frame's
// size. Until the window is seen framed at its place, every move the window system
// tells of (the manager's own placement, a late frame) is answered by asking for the
// place again; the request is the same each time, so a late or repeated answer cannot
// undo it. A move by the program itself ends the placing.
class FramePlacer : public QObject {
public:
    static constexpr const char* Name = "FramePlacer";

    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

    void place(QPoint target)
    {
        target_ = target;
        placing_ = true;
        if (window_.isVisible())
            request();
        else
            window_.move(target); // before the window exists this is a frame-inclusive place
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!placing_) return false;
        if (event->type() == QEvent::Show) {
            request(); // sent just before the window is mapped
        } else if (event->type() == QEvent::Move && window_.isVisible()) {
            if (event->spontaneous())
                check();
            else
                placing_ = false;
        }
        return false;
    }

private:
    void request()
    {
        QWindow* handle = window_.windowHandle();
        if (!handle) return;
        // Showing hands the widget's geometry to the native window when the two differ,
        // and that would turn the frame place into a client place.
        if (handle->size() != window_.size()) handle->resize(window_.size());
        handle->setFramePosition(target_);
    }

    void check()
    {
        const QWindow* handle = window_.windowHandle();
        // Without a frame there is nothing to put right: the window is not managed yet,
        // or nothing frames it and it stands where it asked to.
        if (!handle || handle->frameMargins().isNull()) return;
        if (handle->framePosition() == target_)
            placing_ = false;
        else
            request();
    }

    QWidget& window_;
    QPoint target_;
    bool placing_ = false;
};

} // namespace

void placeWindow(QWidget& window, int leftTwips, int topTwips)
{
    QObject* child = window.findChild<QObject*>(QLatin1String(FramePlacer::Name), Qt::FindDirectChildrenOnly);
    auto* placer = child ? static_cast<FramePlacer*>(child) : new FramePlacer(window);
    placer->place(QPoint(tw(leftTwips), tw(topTwips)));
}

QPoint framePlace(const QWidget& window)
{
    // The native window knows its frame as soon as the manager has set it; the
    // widget's copy is refreshed only when the window moves.
    if (const QWindow* handle = window.windowHandle()) return handle->framePosition();
    return window.pos();
}

std::optional<QString> settingsDirectory()
{
    auto absolute = [](const char* name) -> std::optional<QString> {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty() || !QDir::isAbsolutePath(value)) return std::nullopt;
        return value;
    };
    QString dir;
    if (auto xdg = absolute("XDG_CONFIG_HOME"))
        dir = *xdg + QStringLiteral("/marrowby");
    else if (auto home = absolute("HOME"))
        dir = *home + QStringLiteral("/.config/marrowby");
    else
        return std::nullopt;
    return QDir::cleanPath(dir);
}

namespace {
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
std::function<void(int)>& endHook()
{
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }
void setEndHook(std::function<void(int)> hook) { endHook() = std::move(hook); }

MsgAnswer messageBox(QWidget* parent, const QString& text, const QString& caption,
                     MsgButtons buttons, MsgIcon icon)
{
    if (messageHook()) return messageHook()({text, caption, buttons, icon});

    QMessageBox box(icon == MsgIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, text, QMessageBox::NoButton, parent);
    // Some desktop styles put pictures on dialog buttons; a message box has plain ones.
    auto plainButton = [&box](QMessageBox::StandardButton which, const QString& label) {
        QAbstractButton* button = box.button(which);
        button->setText(label);
        button->setIcon(QIcon());
    };
    if (buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        plainButton(QMessageBox::Ok, QStringLiteral("OK"));
        box.exec();
        return MsgAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    plainButton(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
    plainButton(QMessageBox::No, QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void endProgram(int code)
{
    if (endHook()) {
        endHook()(code);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace marrowby
