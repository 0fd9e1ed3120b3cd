/*
 * Converts the 78-byte settings record to and from ConfigRecord, and reads or writes it through
 * POSIX file calls. decodeConfig and encodeConfig walk the same fixed offsets, with every 16-bit
 * field little-endian and the reserved byte runs copied as they are, so a decode followed by an
 * encode gives back the same bytes. readConfigFile fills a zeroed buffer and decodes it.
 * writeConfigFile encodes the record and writes it at offset 0. Failures throw std::system_error
 * carrying errno and the path, and the Fd wrapper closes the descriptor when an exception leaves
 * early.
 */
#include "shell/core/config.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace marrowby {
namespace {

int16_t get16(const RecordBytes& b, int at)
{
    // The low byte comes first, so bytes 0x34, 0x12 give 0x1234; going through uint16_t turns
    // 0xFFFF into -1.
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

void put16(RecordBytes& b, int at, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    b[at] = static_cast<uint8_t>(u & 0xff);
    b[at + 1] = static_cast<uint8_t>(u >> 8);
}

template <size_t N>
void getBytes(const RecordBytes& b, int at, std::array<uint8_t, N>& out)
{
    for (size_t i = 0; i < N; ++i) out[i] = b[at + i];
}

template <size_t N>
void putBytes(RecordBytes& b, int at, const std::array<uint8_t, N>& in)
{
    for (size_t i = 0; i < N; ++i) b[at + i] = in[i];
}

constexpr int NameAt = 28;
// The name is 20 UTF-16 units of two bytes each from offset 28, so the five counters fill bytes
// 68..77, the last ten of the record.
constexpr int CountersAt = NameAt + 2 * UserNameLength; // 68

[[noreturn]] void fail(const std::string& what)
{
    // errno must still hold the failing call's code, so fail is called straight after that call.
    throw std::system_error(errno, std::generic_category(), what);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void close(const std::string& path)
    {
        // The member is cleared before ::close, so the destructor never closes the descriptor a
        // second time, even when fail throws.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(path);
    }

private:
    int fd_;
};

} // namespace

ConfigRecord decodeConfig(const RecordBytes& b)
{
    ConfigRecord c;
    getBytes(b, 0, c.Reserved0);
    c.GameVariant = get16(b, 4);
    c.PlayerCount = get16(b, 6);
    c.RuleNumber = get16(b, 8);
    getBytes(b, 10, c.Reserved10);
    c.RuleFlag1 = get16(b, 12);
    c.RuleFlag2 = get16(b, 14);
    c.MonitorOn = get16(b, 16);
    c.SimpleView = get16(b, 18);
    c.SoundOn = get16(b, 20);
    getBytes(b, 22, c.Reserved22);
    // Each unit keeps its raw 16-bit value, so the zero bytes of a short file stay NUL units.
    for (int i = 0; i < UserNameLength; ++i)
        c.Score.UserName[i] = static_cast<char16_t>(static_cast<uint16_t>(get16(b, NameAt + 2 * i)));
    c.Score.PlayCount = get16(b, CountersAt);
    c.Score.FirstCount = get16(b, CountersAt + 2);
    c.Score.SecondCount = get16(b, CountersAt + 4);
    c.Score.ThirdCount = get16(b, CountersAt + 6);
    c.Score.LowerCount = get16(b, CountersAt + 8);
    return c;
}

RecordBytes encodeConfig(const ConfigRecord& c)
{
    RecordBytes b{};
    putBytes(b, 0, c.Reserved0);
    put16(b, 4, c.GameVariant);
    put16(b, 6, c.PlayerCount);
    put16(b, 8, c.RuleNumber);
    putBytes(b, 10, c.Reserved10);
    put16(b, 12, c.RuleFlag1);
    put16(b, 14, c.RuleFlag2);
    put16(b, 16, c.MonitorOn);
    put16(b, 18, c.SimpleView);
    put16(b, 20, c.SoundOn);
    putBytes(b, 22, c.Reserved22);
    for (int i = 0; i < UserNameLength; ++i)
        put16(b, NameAt + 2 * i, static_cast<int16_t>(c.Score.UserName[i]));
    put16(b, CountersAt, c.Score.PlayCount);
    put16(b, CountersAt + 2, c.Score.FirstCount);
    put16(b, CountersAt + 4, c.Score.SecondCount);
    put16(b, CountersAt + 6, c.Score.ThirdCount);
    put16(b, CountersAt + 8, c.Score.LowerCount);
    return b;
}

ConfigRecord readConfigFile(const std::string& path)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail(path);
    RecordBytes bytes{};
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            // An interrupted read is retried without moving got forward.
            if (errno == EINTR) continue;
            fail(path);
        }
        if (n == 0) break; // short file: the rest stays zero
        got += static_cast<size_t>(n);
    }
    // The explicit close reports a failed close as an error, which the destructor would pass over
    // silently.
    fd.close(path);
    return decodeConfig(bytes);
}

void writeConfigFile(const std::string& path, const ConfigRecord& config)
{
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail(path);
    const RecordBytes bytes = encodeConfig(config);
    size_t done = 0;
    while (done < bytes.size()) {
        // Writing at offset done rather than at the file position puts the rest of a partial write
        // straight after the bytes already written.
        const ssize_t n = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(path);
        }
        done += static_cast<size_t>(n);
    }
    fd.close(path);
}

std::array<char16_t, UserNameLength> padUserName(const std::u16string& name)
{
    std::array<char16_t, UserNameLength> out;
    // Blanks go in first, so a name shorter than 20 units ends in blanks; units after the 20th are
    // dropped.
    out.fill(u' ');
    for (size_t i = 0; i < name.size() && i < out.size(); ++i) out[i] = name[i];
    return out;
}

std::u16string trimmedUserName(const std::array<char16_t, UserNameLength>& name)
{
    // NUL counts as a blank, so a zero-filled name trims to an empty string, and u"  Ann " gives
    // u"Ann".
    auto blank = [](char16_t c) { return c == u' ' || c == 0; };
    size_t first = 0, last = name.size();
    while (first < last && blank(name[first])) ++first;
    while (last > first && blank(name[last - 1])) --last;
    return std::u16string(name.begin() + first, name.begin() + last);
}

} // namespace marrowby
