/*
 * Prepares the settings file before the main window exists. StartUp finds the settings directory,
 * copies the file there from the current directory when it is missing, reads it into Common.Config
 * and fills both picture holders. ReadConfig and WriteConfig turn any std::system_error from the
 * file layer into a message box and an end of the program, so their callers never see that
 * exception.
 */
#include "shell/startup.h"

#include "shell/platform.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace marrowby {

namespace {

[[noreturn]] void fileFailure(const GameParams& params, const std::error_code& error)
{
    // The message is the system's text for the error code, under the game's own title.
    messageBox(nullptr, QString::fromStdString(error.message()), params.appTitle, MsgButtons::Ok,
               MsgIcon::Stop);
    endProgram(1);
    std::abort(); // reached only under a test's end hook that returns
}

} // namespace

void ReadConfig(const GameParams& params, Common& common)
{
    try {
        common.Config = readConfigFile(common.ConfigPath);
    } catch (const std::system_error& e) {
        // Only std::system_error is caught here; other exceptions pass to the caller.
        fileFailure(params, e.code());
    }
}

void WriteConfig(const GameParams& params, const Common& common)
{
    try {
        writeConfigFile(common.ConfigPath, common.Config);
    } catch (const std::system_error& e) {
        fileFailure(params, e.code());
    }
}

bool StartUp(const GameParams& params, Common& common)
{
    const auto dir = settingsDirectory();
    // Without a settings directory the program ends before anything is read or written.
    if (!dir) {
        messageBox(nullptr, QStringLiteral("Windowsディレクトリが定義されていません。"), params.appTitle,
                   MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    const QString path = *dir + QLatin1Char('/') + params.settingsFile;
    // ConfigPath is set before the existence check, so ReadConfig and WriteConfig always use the
    // settings directory, never the fallback.
    common.ConfigPath = path.toStdString();

    if (!QFileInfo::exists(path)) {
        // The fallback is searched only in the current directory.
        const QString fallback = QDir::current().filePath(params.settingsFile);
        if (!QFileInfo::exists(fallback)) {
            messageBox(nullptr, params.settingsFile + QStringLiteral("ファイルが見つかりません。"),
                       params.appTitle, MsgButtons::Ok, MsgIcon::Stop);
            return false;
        }
        std::error_code error;
        // The error_code overloads report failure without throwing; directories that already exist
        // are no error.
        std::filesystem::create_directories(dir->toStdString(), error);
        if (!error)
            std::filesystem::copy_file(fallback.toStdString(), common.ConfigPath,
                                       std::filesystem::copy_options::none, error);
        // A failure to create the directory or to copy the file takes the same path: message and
        // program end.
        if (error) fileFailure(params, error);
    }

    // ReadConfig does not return on failure, so reaching true means Config was read.
    ReadConfig(params, common);

    // The picture holders are filled before the main window needs them.
    (void)Card0::Image1(0);
    (void)Face0::Image1(0);
    return true;
}

} // namespace marrowby
