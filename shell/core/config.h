// The settings-and-record file: one 78-byte record, 16-bit little-endian fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace marrowby {

constexpr int RecordLength = 78;
constexpr int UserNameLength = 20;

struct ScoreRecord {
    // 20 UTF-16 code units, blank padded.
    std::array<char16_t, UserNameLength> UserName{};
    int16_t PlayCount = 0;
    int16_t FirstCount = 0;
    int16_t SecondCount = 0;
    int16_t ThirdCount = 0;
    int16_t LowerCount = 0;
};

struct ConfigRecord {
    std::array<uint8_t, 4> Reserved0{};
    int16_t GameVariant = 0;
    int16_t PlayerCount = 0;
    int16_t RuleNumber = 0;
    std::array<uint8_t, 2> Reserved10{};
    int16_t RuleFlag1 = 0;
    int16_t RuleFlag2 = 0;
    int16_t MonitorOn = 0;
    int16_t SimpleView = 0;
    int16_t SoundOn = 0;
    std::array<uint8_t, 6> Reserved22{};
    ScoreRecord Score;

    // Only -1 counts as on for these two; SimpleView is on for any non-zero value.
    bool monitorOn() const { return MonitorOn == -1; }
    bool soundOn() const { return SoundOn == -1; }
    bool simpleView() const { return SimpleView != 0; }
};

using RecordBytes = std::array<uint8_t, RecordLength>;

ConfigRecord decodeConfig(const RecordBytes& bytes);
RecordBytes encodeConfig(const ConfigRecord& config);

// Reads record 1; a file shorter than 78 bytes reads its missing bytes as zero.
// Throws std::system_error on any failure of the file system.
ConfigRecord readConfigFile(const std::string& path);

// Writes record 1 without truncating the file (a missing file is created), so every
// byte behind the record survives. Throws std::system_error on failure.
void writeConfigFile(const std::string& path, const ConfigRecord& config);

// The name as stored: padded with blanks to 20 units, cut after 20.
std::array<char16_t, UserNameLength> padUserName(const std::u16string& name);
// The stored name without leading and trailing blanks (and NULs of a short file).
std::u16string trimmedUserName(const std::array<char16_t, UserNameLength>& name);

// A counter that stops at the largest 16-bit value instead of wrapping.
inline void countUp(int16_t& counter)
{
    if (counter < INT16_MAX) ++counter;
}

} // namespace marrowby
