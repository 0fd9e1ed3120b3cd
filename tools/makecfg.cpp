// Writes a default settings file: options as given, empty name, counters 0.
#include "shell/core/config.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

int main(int argc, char** argv)
{
    // Nine arguments after the program name are required; any other count prints the usage and
    // exits with 2.
    if (argc != 10) {
        std::fprintf(stderr,
                     "usage: %s FILE VARIANT PLAYERS RULE FLAG1 FLAG2 MONITOR SIMPLEVIEW SOUND\n",
                     argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, and the result is narrowed to int16_t.
    auto value = [&](int i) { return static_cast<int16_t>(std::atoi(argv[i])); };
    marrowby::ConfigRecord c;
    c.GameVariant = value(2);
    c.PlayerCount = value(3);
    c.RuleNumber = value(4);
    c.RuleFlag1 = value(5);
    c.RuleFlag2 = value(6);
    c.MonitorOn = value(7);
    c.SimpleView = value(8);
    c.SoundOn = value(9);
    c.Score.UserName = marrowby::padUserName(u"");
    // The return value of remove is ignored, so a file that does not exist yet is fine.
    std::remove(argv[1]); // a fresh file of exactly one record
    try {
        marrowby::writeConfigFile(argv[1], c);
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
