#include "shell/platform.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QEvent>
#include <QWindow>
#include <QWidget>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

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

// The X atom of the frame size a window manager writes on the windows it frames.
xcb_atom_t frameExtentsAtom()
{
    static const xcb_atom_t atom = [] {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 && QGuiApplication::platformName() == QLatin1String("xcb")
                                           ? x11->connection()
                                           : nullptr;
        if (!connection) return xcb_atom_t(XCB_ATOM_NONE);
        static constexpr char Name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof Name - 1, Name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }();
    return atom;
}

// Puts a window's outer frame at its place. Before the window is mapped it asks by the
// window system's own protocol for a frame-inclusive position (north-west gravity),
// which the window manager applies as it frames the window, so nothing has to wait for
// the frame's size. Until the window is seen framed at its place, every move and every
// change of frame the window system tells of (the manager's own placement, a frame
// that comes late) is answered by asking again, from the frame the manager announced:
// the request does not depend on where the window stands now, so a late or repeated
// answer cannot undo it. A move by the program itself ends the placing.
class FramePlacer : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr const char* Name = "FramePlacer";

    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
        // Qt tells of no change of frame, so the X events are watched for it.
        if (frameExtentsAtom() != XCB_ATOM_NONE) QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FramePlacer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    void place(QPoint target)
    {
        target_ = target;
        placing_ = true;
        if (!window_.isVisible())
            window_.move(target); // before the window exists this is a frame-inclusive place
        else if (window_.windowHandle()->frameMargins().isNull())
            request();
        else
            check();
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

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!placing_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        const QWindow* handle = window_.windowHandle();
        if (property->atom != frameExtentsAtom() || !handle || property->window != handle->winId()) return false;
        // Once Qt has read the event, the window knows its new frame.
        QMetaObject::invokeMethod(this, [this] { if (placing_) check(); }, Qt::QueuedConnection);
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
        QWindow* handle = window_.windowHandle();
        if (!handle || !window_.isVisible()) return;
        // Not framed yet, or nothing frames it: the manager will apply the request, and a
        // window without a frame stands where it asked to.
        const QMargins frame = handle->frameMargins();
        if (frame.isNull()) return;
        if (handle->framePosition() == target_) {
            placing_ = false;
        } else {
            // The client area goes where the announced frame leaves it; a manager keeps
            // a position it already has, so a frame-inclusive request could be ignored.
            handle->setPosition(target_ + QPoint(frame.left(), frame.top()));
        }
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
