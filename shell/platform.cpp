#include "shell/platform.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QTimer>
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

// Puts a window at its place, frame included, once the desktop has framed it. The
// frame's size becomes known a little after the window is shown, without an event
// of its own, so the placer looks for it for a short while after each showing.
class FramePlacer : public QObject {
public:
    static constexpr const char* Name = "FramePlacer";

    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
        connect(&look_, &QTimer::timeout, this, [this] { correct(); });
    }

    void place(QPoint target)
    {
        target_ = target;
        window_.move(target);
        if (window_.isVisible()) start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) start();
        return false;
    }

private:
    // Soon at first, then ever more rarely; a desktop that frames nothing (or a busy
    // one that takes long) is given up after about ten seconds.
    static constexpr int FirstLook = 10;  // ms
    static constexpr int LastLook = 320;  // ms
    static constexpr int Patience = 10000; // ms

    void start()
    {
        waited_ = 0;
        look_.start(FirstLook);
    }

    void correct()
    {
        QWindow* handle = window_.windowHandle();
        waited_ += look_.interval();
        if (waited_ >= Patience || !handle) {
            look_.stop();
            return;
        }
        look_.setInterval(std::min(look_.interval() * 2, LastLook));
        if (handle->frameMargins().isNull()) return;
        look_.stop();
        window_.move(target_); // a shown window's place is that of its frame
    }

    QWidget& window_;
    QPoint target_;
    QTimer look_;
    int waited_ = 0;
};

} // namespace

void placeWindow(QWidget& window, int leftTwips, int topTwips)
{
    QObject* child = window.findChild<QObject*>(QLatin1String(FramePlacer::Name), Qt::FindDirectChildrenOnly);
    auto* placer = child ? static_cast<FramePlacer*>(child) : new FramePlacer(window);
    placer->place(QPoint(tw(leftTwips), tw(topTwips)));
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
