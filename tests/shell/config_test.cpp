/*
 * Checks the fixed-layout settings record. decodeConfig and encodeConfig map signed little-endian
 * 16-bit fields at fixed byte offsets and keep the bytes that no field claims. readConfigFile and
 * writeConfigFile touch only the record at the start of a file and report failures as
 * std::system_error. The flag accessors, the 20-unit user name helpers and the saturating counter
 * are checked on their own. goldenBytes supplies a record with a distinct value in every field and
 * reserved byte, and TempDir gives each file test a private directory.
 */
#include "shell/core/config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace marrowby;

namespace {

// A record written field by field, in the byte order of the file.
RecordBytes goldenBytes()
{
    // Starts all zero, so any byte not set below stays zero.
    RecordBytes b{};
    const std::vector<std::pair<int, uint16_t>> words = {
        {4, 0xffff},  // GameVariant -1
        {6, 5},       // PlayerCount
        {8, 7},       // RuleNumber
        {12, 0xffff}, // RuleFlag1
        {14, 0},      // RuleFlag2
        {16, 0xffff}, // MonitorOn
        {18, 1},      // SimpleView
        {20, 0xffff}, // SoundOn
        {68, 300},    // PlayCount
        {70, 100},    // FirstCount
        {72, 0x7fff}, // SecondCount
        {74, 2},      // ThirdCount
        {76, 0x8000}, // LowerCount -32768
    };
    for (auto [at, v] : words) {
        // Low byte first: PlayCount 300 (0x012c) becomes 0x2c at byte 68 and 0x01 at byte 69.
        b[at] = uint8_t(v & 0xff);
        b[at + 1] = uint8_t(v >> 8);
    }
    // Bytes 0-3, 10-11 and 22-27 belong to no listed field; nonzero values there let the
    // round-trip test see whether encoding keeps them.
    b[0] = 0xde; b[1] = 0xad; b[2] = 0xbe; b[3] = 0xef;
    b[10] = 0x12; b[11] = 0x34;
    // Gives bytes 22 to 27 the values 0xb6 to 0xbb, each different, so a shifted copy would not
    // match.
    for (int i = 22; i < 28; ++i) b[i] = uint8_t(0xa0 + i);
    const std::u16string name = u"山田 Taro";
    // The name fills bytes 28 to 67 as 20 UTF-16 units, low byte first; its 7 units are followed
    // by 13 spaces.
    for (int i = 0; i < 20; ++i) {
        const char16_t c = i < int(name.size()) ? name[i] : u' ';
        b[28 + 2 * i] = uint8_t(c & 0xff);
        b[29 + 2 * i] = uint8_t(c >> 8);
    }
    return b;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Named by process id and test name, so concurrent runs and different tests never share a
// directory; removing it first clears leftovers from an earlier run with the same name.
struct TempDir {
    TempDir()
    {
        path = std::filesystem::temp_directory_path() /
               ("marrowby-config-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

} // namespace

TEST(ConfigRecord, DecodesEveryFieldAtItsOffset)
{
    const ConfigRecord c = decodeConfig(goldenBytes());
    // 0xffff and 0x8000 read back as -1 and -32768, so every field is decoded as signed 16-bit.
    EXPECT_EQ(c.GameVariant, -1);
    EXPECT_EQ(c.PlayerCount, 5);
    EXPECT_EQ(c.RuleNumber, 7);
    EXPECT_EQ(c.RuleFlag1, -1);
    EXPECT_EQ(c.RuleFlag2, 0);
    EXPECT_EQ(c.MonitorOn, -1);
    EXPECT_EQ(c.SimpleView, 1);
    EXPECT_EQ(c.SoundOn, -1);
    // Trimming drops the 13 padding spaces.
    EXPECT_EQ(trimmedUserName(c.Score.UserName), u"山田 Taro");
    EXPECT_EQ(c.Score.PlayCount, 300);
    EXPECT_EQ(c.Score.FirstCount, 100);
    EXPECT_EQ(c.Score.SecondCount, 32767);
    EXPECT_EQ(c.Score.ThirdCount, 2);
    EXPECT_EQ(c.Score.LowerCount, -32768);
}

TEST(ConfigRecord, EncodeIsTheExactInverseIncludingReservedBytes)
{
    const RecordBytes golden = goldenBytes();
    EXPECT_EQ(encodeConfig(decodeConfig(golden)), golden);
}

// monitorOn and soundOn are true only for -1, while simpleView is true for any nonzero value,
// including 1 and -2.
TEST(ConfigRecord, FlagsFollowTheirOwnRules)
{
    struct Case {
        int16_t value;
        bool monitorAndSound;
        bool simpleView;
    };
    for (const Case& c : {Case{-1, true, true}, Case{0, false, false}, Case{1, false, true},
                          Case{-2, false, true}, Case{32767, false, true}}) {
        ConfigRecord r;
        r.MonitorOn = r.SoundOn = r.SimpleView = c.value;
        EXPECT_EQ(r.monitorOn(), c.monitorAndSound) << c.value;
        EXPECT_EQ(r.soundOn(), c.monitorAndSound) << c.value;
        EXPECT_EQ(r.simpleView(), c.simpleView) << c.value;
    }
}

TEST(ConfigFile, BytesBehindTheRecordAndReservedFieldsSurviveManyRuns)
{
    TempDir dir;
    const auto path = dir.path / "TARNWICK.CFG";
    const RecordBytes golden = goldenBytes();
    std::vector<uint8_t> original(golden.begin(), golden.end());
    // Bytes after the record must come through every write unchanged.
    for (int i = 0; i < 50; ++i) original.push_back(uint8_t(i * 7 + 3)); // a second record, odd bytes
    writeFile(path, original);

    std::vector<uint8_t> expected = original;
    // Each run adds one to PlayCount, so the count goes 301, 302, 303; only bytes 68 and 69 may
    // change, e.g. 301 (0x012d) gives 0x2d then 0x01.
    for (int run = 0; run < 3; ++run) {
        ConfigRecord c = readConfigFile(path.string());
        c.Score.PlayCount = int16_t(c.Score.PlayCount + 1);
        writeConfigFile(path.string(), c);
        const uint16_t count = uint16_t(301 + run);
        expected[68] = uint8_t(count & 0xff);
        expected[69] = uint8_t(count >> 8);
        EXPECT_EQ(fileBytes(path), expected) << "run " << run;
    }
}

TEST(ConfigFile, ShortFileReadsMissingBytesAsZero)
{
    TempDir dir;
    const auto path = dir.path / "short.cfg";
    // Seven bytes: 0xffff at 4-5 gives GameVariant -1, and byte 6 with the absent byte 7 read as
    // zero gives PlayerCount 3; every later field is zero.
    writeFile(path, {0, 0, 0, 0, 0xff, 0xff, 3}); // PlayerCount's high byte is missing
    const ConfigRecord c = readConfigFile(path.string());
    EXPECT_EQ(c.GameVariant, -1);
    EXPECT_EQ(c.PlayerCount, 3);
    EXPECT_EQ(c.RuleNumber, 0);
    EXPECT_EQ(c.Score.LowerCount, 0);
}

TEST(ConfigFile, WriteCreatesAMissingFileOfOneRecord)
{
    TempDir dir;
    const auto path = dir.path / "new.cfg";
    writeConfigFile(path.string(), decodeConfig(goldenBytes()));
    const auto bytes = fileBytes(path);
    // A new file holds exactly one record, with no trailing bytes.
    ASSERT_EQ(bytes.size(), size_t(RecordLength));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), goldenBytes().begin()));
}

TEST(ConfigFile, FailuresCarryTheSystemError)
{
    TempDir dir;
    try {
        readConfigFile((dir.path / "missing.cfg").string());
        FAIL() << "no error";
    } catch (const std::system_error& e) {
        // Reading a missing file puts ENOENT in the exception's code; writing under a directory
        // that does not exist throws as well.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_THROW(writeConfigFile((dir.path / "no/such/dir.cfg").string(), ConfigRecord{}),
                 std::system_error);
}

TEST(UserName, PaddedAndCutToTwentyUnitsAndShownTrimmed)
{
    // Leading spaces are kept and the rest is padded with spaces to 20 units; trimming then
    // removes spaces at both ends.
    const auto padded = padUserName(u"  花子  ");
    EXPECT_EQ(padded[0], u' ');
    EXPECT_EQ(padded[2], u'花');
    EXPECT_EQ(padded[19], u' ');
    EXPECT_EQ(trimmedUserName(padded), u"花子");

    // Longer names are cut to their first 20 units.
    const auto cut = padUserName(u"abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(std::u16string(cut.begin(), cut.end()), u"abcdefghijklmnopqrst");
    EXPECT_EQ(trimmedUserName(padUserName(u"")), u"");
}

TEST(Counter, StopsAtTheLargestValue)
{
    // countUp adds one but stops at 32767 instead of wrapping to -32768.
    int16_t c = 32766;
    countUp(c);
    EXPECT_EQ(c, 32767);
    countUp(c);
    EXPECT_EQ(c, 32767);
}
