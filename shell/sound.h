// Sound effects: event01.wav .. event03.wav, played asynchronously when SoundOn is -1.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace marrowby {

struct ConfigRecord;

// "event", n + 1 with at least two digits, ".wav".
QString effectFileName(int16_t n);

// Plays effect n when the configuration's SoundOn is -1; returns at once.
void PlayEffect(const int16_t& n, const ConfigRecord& config);

// The sound layer: finds a bare file name in the current directory, then in the
// program's directory; a missing or unplayable file plays nothing.
void playSoundFile(const QString& bareName);

namespace sound {
// Tests hear which files the program asks for instead of the speaker.
void setSink(std::function<void(const QString&)> sink);
} // namespace sound

} // namespace marrowby
