// Finding and starting a game program by its file name.
#include "launcher/programstart.h"
#include "tests/launcher/standins.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

using marrowby::findProgram;
using marrowby::startProgram;

// Each test gets the four temporary folders of Folders, with PATH holding only "path" and the
// current directory set to "work". Both are restored in TearDown.
class ProgramStart : public standins::Folders {};

// What one folder holds under the name PELLORY32.
enum class Holds { Script, NotExecutable, Folder };

// One search case: which folders hold something named PELLORY32, the PATH entries in their order,
// and the folder the search should end in.
struct FindCase {
    const char* what;
    std::vector<std::pair<const char*, Holds>> folders;
    QStringList path; // folder names, or entries taken as they stand when not a folder name
    const char* expected; // folder of the program found, or nullptr
};

// Prints the case by its description, so a failing parameter names itself in the output.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.what; }

class FindProgram : public ProgramStart, public testing::WithParamInterface<FindCase> {};

TEST_P(FindProgram, SearchesOwnFolderThenAbsolutePathEntries)
{
    const FindCase& c = GetParam();
    // Only the listed folders get an entry and the others stay empty, so any match comes from a
    // folder set up here.
    for (const auto& [folder, holds] : c.folders) {
        switch (holds) {
        // An executable script with an empty tag; the search only looks at the file and never runs
        // it.
        case Holds::Script: writeStandIn(dir(folder), QStringLiteral("PELLORY32"), QString()); break;
        case Holds::NotExecutable:
            writeFile(dir(folder), QStringLiteral("PELLORY32"), QStringLiteral("#!/bin/sh\n"), false);
            break;
        case Holds::Folder: ASSERT_TRUE(QDir(dir(folder)).mkdir(QStringLiteral("PELLORY32"))); break;
        }
    }
    QStringList entries;
    for (const QString& entry : c.path) {
        // The four fixture names become canonical absolute paths. Anything else, such as "", "."
        // or "../work", goes into PATH as it stands, so the relative cases really see relative
        // entries.
        const bool folderName = QStringList{"launcher", "path", "work", "other"}.contains(entry);
        entries.append(folderName ? dir(entry.toLatin1().constData()) : entry);
    }
    // Joined with ':' and replacing the fixture's PATH: an empty list gives an empty PATH, and ""
    // gives an empty entry.
    qputenv("PATH", entries.join(QLatin1Char(':')).toLocal8Bit());

    // The program is asked for as "PELLORY32.EXE" but found as the bare "PELLORY32". "launcher" is
    // passed as the own folder, which is searched before PATH.
    const std::optional<QString> found = findProgram(QStringLiteral("PELLORY32.EXE"), dir("launcher"));
    if (c.expected == nullptr) {
        // gtest builds the streamed text only when the expectation fails, that is when a path was
        // found, so dereferencing is valid there.
        EXPECT_FALSE(found.has_value()) << found->toStdString();
    } else {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, QDir(dir(c.expected)).filePath(QStringLiteral("PELLORY32")));
    }
}

// The launcher's own folder wins over PATH, and PATH entries are tried in order. Plain files and
// folders are passed over, and "work" is never reached through empty, "." or relative entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindProgram,
    testing::Values(
        FindCase{"own folder", {{"launcher", Holds::Script}}, {"path"}, "launcher"},
        FindCase{"own folder before PATH",
                 {{"launcher", Holds::Script}, {"path", Holds::Script}}, {"path"}, "launcher"},
        FindCase{"PATH", {{"path", Holds::Script}}, {"path"}, "path"},
        FindCase{"PATH in order",
                 {{"path", Holds::Script}, {"other", Holds::Script}}, {"other", "path"}, "other"},
        FindCase{"later PATH entry", {{"path", Holds::Script}}, {"other", "path"}, "path"},
        FindCase{"not executable is passed over",
                 {{"launcher", Holds::NotExecutable}, {"path", Holds::Script}}, {"path"}, "path"},
        FindCase{"folder of that name is passed over",
                 {{"launcher", Holds::Folder}, {"path", Holds::Script}}, {"path"}, "path"},
        FindCase{"current folder only by empty and dot entries",
                 {{"work", Holds::Script}}, {"", ".", "path", ""}, nullptr},
        FindCase{"current folder by a relative entry",
                 {{"work", Holds::Script}}, {"../work"}, nullptr},
        FindCase{"nowhere", {}, {"path", "other"}, nullptr},
        FindCase{"empty PATH", {{"path", Holds::Script}}, {}, nullptr}),
    [](const testing::TestParamInfo<FindCase>& param) {
        // gtest names allow only letters, digits and '_', so every other character becomes '_':
        // "own folder before PATH" gives "own_folder_before_PATH".
        std::string name = param.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(ProgramStart, StartsInTheCurrentFolderWithoutWaiting)
{
    writeStandIn(dir("path"), QStringLiteral("QUORREL32"), QStringLiteral("q"));
    // std::nullopt means the start succeeded. The call returns before the script has written its
    // line, hence the wait below.
    EXPECT_EQ(startProgram(QStringLiteral("QUORREL32.EXE"), dir("launcher")), std::nullopt);
    // The script logs its working directory, so "q <work>" shows the program runs in the test's
    // current folder, not in the launcher's.
    EXPECT_EQ(waitForLines(1), QStringList{QStringLiteral("q ") + dir("work")});
}

TEST_F(ProgramStart, MissingProgramGivesTheSystemsText)
{
    // Only in "work", which is neither the own folder nor on PATH, so the lookup fails.
    writeStandIn(dir("work"), QStringLiteral("QUORREL32"), QStringLiteral("q"));
    const std::optional<QString> error = startProgram(QStringLiteral("QUORREL32.EXE"), dir("launcher"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // Gives a program that did start time to log; an empty log shows nothing ran.
    QTest::qWait(200);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(ProgramStart, ProgramTheSystemRefusesGivesAnErrorText)
{
    // Executable, but neither a binary nor a script: the system cannot run it.
    writeFile(dir("path"), QStringLiteral("QUORREL32"), QStringLiteral("not a program\n"), true);
    // The file passes the search's executable check, so the refusal comes from the system's start
    // itself.
    const std::optional<QString> error = startProgram(QStringLiteral("QUORREL32.EXE"), dir("launcher"));
    ASSERT_TRUE(error.has_value());
    // The text only has to contain the ENOEXEC text; it may carry more around it.
    EXPECT_TRUE(error->contains(QString::fromLocal8Bit(std::strerror(ENOEXEC)))) << error->toStdString();
}

} // namespace
