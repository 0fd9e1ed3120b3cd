// Writes the three sound effects: a chime for a chosen face, a card's snap, a fanfare.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Sample rate in Hz; every sample count below is seconds times this, so 0.32 s gives 7056 samples.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

// start and length are in seconds, freq in Hz, and volume scales the note's tone.
struct Note {
    double start, length, freq, volume;
};

// Mixes the notes into a buffer total seconds long; overlapping notes add, and samples past the
// buffer's end are dropped. Each note rises linearly over its first 4 ms, then decays to exp(-6),
// about 0.25 % of its level, by its end. It also carries a second harmonic at 0.3 of its strength.
std::vector<double> render(const std::vector<Note>& notes, double total, double noise = 0)
{
    std::vector<double> out(static_cast<size_t>(total * Rate), 0.0);
    for (const Note& n : notes) {
        const size_t from = static_cast<size_t>(n.start * Rate);
        const size_t count = static_cast<size_t>(n.length * Rate);
        for (size_t i = 0; i < count && from + i < out.size(); ++i) {
            const double t = double(i) / Rate;
            const double attack = std::min(1.0, t / 0.004);
            const double decay = std::exp(-t * 6.0 / n.length);
            const double tone = std::sin(2 * Pi * n.freq * t) + 0.3 * std::sin(4 * Pi * n.freq * t);
            out[from + i] += n.volume * attack * decay * tone;
        }
    }
    if (noise > 0) {
        // A short burst of filtered noise: the snap of a card on the table.
        uint32_t seed = 12345;
        double low = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double white = (double(seed >> 8) / double(1u << 24)) * 2 - 1;
            low += 0.35 * (white - low);
            const double t = double(i) / Rate;
            out[i] += noise * low * std::exp(-t * 90.0);
        }
    }
    return out;
}

void put32(std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); }

bool writeWav(const std::string& path, const std::vector<double>& samples)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    // Two bytes per mono 16-bit sample. The RIFF size counts the 36 header bytes after it plus the
    // data: 1.0 s is 22050 samples, 44100 data bytes and a RIFF size of 44136.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);        // PCM
    put16(f, 1);        // mono
    put32(f, Rate);
    // Byte rate is the rate times 2 bytes per frame, followed by a block align of 2 and 16 bits
    // per sample.
    put32(f, Rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (double s : samples) {
        // Mixed notes can sum past 1, so each sample is clipped to -1..1 and then scaled by 26000,
        // which stays under the int16 limit of 32767.
        const double clipped = std::max(-1.0, std::min(1.0, s));
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(clipped * 26000)));
    }
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // The && chain stops at the first file that fails, leaving later files unwritten; event03.wav
    // is the sound the result tests expect when results open.
    const bool ok =
        writeWav(dir + "/event01.wav",
                 render({{0, 0.18, 1318.5, 0.35}, {0.07, 0.25, 1760.0, 0.3}}, 0.32)) &&
        writeWav(dir + "/event02.wav", render({{0, 0.05, 420.0, 0.15}}, 0.07, 0.8)) &&
        writeWav(dir + "/event03.wav", render({{0.00, 0.16, 523.3, 0.3},
                                               {0.13, 0.16, 659.3, 0.3},
                                               {0.26, 0.16, 784.0, 0.3},
                                               {0.39, 0.55, 1046.5, 0.35},
                                               {0.39, 0.55, 784.0, 0.2}},
                                              1.0));
    if (!ok) {
        // Prints the folder name with the system's error text and exits with 1.
        std::perror(dir.c_str());
        return 1;
    }
    return 0;
}
