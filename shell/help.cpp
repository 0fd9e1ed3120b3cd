/*
 * Shows the game's HTML help in a separate top-level window that belongs to the main frame.
 * helpWindow looks for an existing HelpWindow among the main frame's direct children and creates
 * one only if none is found, so repeated menu use reuses one window. showFile finds a bare file
 * name through findHelpFile, reads the file as UTF-8 and points the browser's search path at the
 * file's folder. When the file cannot be found or opened, it shows an inline notice instead. Every
 * page goes through present, which loads the HTML and brings the window to the front.
 */
#include "shell/help.h"

#include "shell/mainframe.h"
#include "shell/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace marrowby {
namespace {

// The built-in page that showHelpOnHelp shows; as a UTF-16 raw literal it needs no file beside the
// program.
const char16_t HelpOnHelp[] = uR"(<html><body>
<h2>ヘルプの使い方</h2>
<p>ヘルプウィンドウには、ゲームの遊び方が書かれています。</p>
<h3>開き方</h3>
<ul>
<li>メニューの「ヘルプ」から「目次」を選ぶと、そのゲームのヘルプの最初のページが開きます。</li>
<li>「ヘルプの使い方」を選ぶと、このページが開きます。</li>
</ul>
<h3>読み方</h3>
<ul>
<li>下線の付いた文字はリンクです。クリックすると、その項目へ移ります。</li>
<li>スクロールバー、マウスのホイール、PageUp・PageDown キーで、ページを上下に動かせます。</li>
<li>Alt+← キーで前に見ていた場所へ戻り、Alt+→ キーで再び進みます。</li>
</ul>
<h3>閉じ方</h3>
<p>Esc キーを押すか、ウィンドウを閉じます。ヘルプを開いたままでもゲームは続けられます。</p>
</body></html>)";

} // namespace

// Qt::Window makes the widget a separate top-level window even though it has a parent; the parent
// owns it and is where helpWindow finds it again.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("ヘルプ"));
    browser_ = new QTextBrowser(this);
    browser_->setFont(gothicFont(10.5));
    // Links are followed inside the browser instead of being handed to the desktop.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // 7200 by 6000 twips is 480 by 400 pixels at 15 twips a pixel.
    resize(tw(7200), tw(6000));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showFile(const QString& fileName)
{
    const QString path = findHelpFile(fileName);
    QFile file(path);
    // The file name is escaped before it goes into the notice, so a name holding < or & shows
    // literally.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        present(QStringLiteral("<html><body><h3>ファイルが見つかりません</h3>"
                               "<p>ヘルプファイル %1 を開けませんでした。</p>"
                               "<p>プログラムと同じフォルダにあるか確かめて下さい。</p>"
                               "</body></html>")
                    .arg(fileName.toHtmlEscaped()));
        return;
    }
    // Links between pages of the file's folder resolve from there.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    present(QString::fromUtf8(file.readAll()));
}

void HelpWindow::showHelpOnHelp() { present(QString::fromUtf16(HelpOnHelp)); }

// setHtml replaces the page shown before; raise and activateWindow also bring forward a window
// that is already open behind the main frame.
void HelpWindow::present(const QString& html)
{
    browser_->setHtml(html);
    show();
    raise();
    activateWindow();
}

QString findHelpFile(const QString& fileName)
{
    // The program's directory is searched first, so a file there wins over one in the current
    // directory; isFile skips directories of that name.
    for (const QString& dir : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QString path = QDir(dir).filePath(fileName);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

HelpWindow& helpWindow(MainFrame& main)
{
    // The window is created with &main as its parent, so this lookup finds it on each later call,
    // including after Escape has only hidden it.
    if (auto* existing = main.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new HelpWindow(&main);
}

} // namespace marrowby
