/*
 * Formats counters and percentages for the windows, and reads number box text leniently into the
 * 16-bit range.
 */
#include "shell/formats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace marrowby {

QString countText(int value) { return qNumberText(value) + QLatin1Char(' '); }

QString percentText(float value)
{
    // Round half away from zero on the decimal value, as the format pattern does.
    const double rounded = std::round(double(value) * 100.0) / 100.0;
    return QString::number(rounded, 'f', 2) + QLatin1Char(' ');
}

int readNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Stopping once the value passes 32768 keeps long from overflowing on long runs of digits;
        // the clamp then makes "-40000" read -32768 and " 12ab" read 12.
        if (value > INT16_MAX + 1L) break;
    }
    value = negative ? -value : value;
    return int(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

} // namespace marrowby
