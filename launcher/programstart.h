// Starting a game program by its file name, as the launcher's buttons do.
#pragma once

#include <QString>

#include <optional>

namespace marrowby {

// The program file for a name such as "PELLORY32.EXE": ".EXE" is dropped (the programs
// here have none), then the launcher's own directory is searched, then the absolute
// directories on PATH. Empty and relative PATH entries are passed over, so a program is
// never taken from the current directory by chance.
std::optional<QString> findProgram(const QString& fileName, const QString& launcherDir);

// Starts the program on its own, in the current directory, and does not wait for it.
// Returns the system's error text when it cannot be started, else nothing.
std::optional<QString> startProgram(const QString& fileName, const QString& launcherDir);

} // namespace marrowby
