#include "ButtonColors.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

constexpr int ChannelMax = 255;
// Blue moves by the step scaled by its own value over this.
constexpr int BlueScaleDivisor = 192;

int Capped(double channel)
{
    return static_cast<int>(std::clamp(std::nearbyint(channel), 0.0, double(ChannelMax)));
}

// Wide, so that no step, however large, overflows before capping.
int Capped(std::int64_t channel)
{
    return static_cast<int>(std::clamp<std::int64_t>(channel, 0, ChannelMax));
}

} // namespace

RgbColor RgbCapped(double red, double green, double blue)
{
    return Rgb(Capped(red), Capped(green), Capped(blue));
}

RgbColor TranslateColor(ColorValue value, const QPalette &palette)
{
    if (!IsSystemColor(value))
        return value;
    const int index = static_cast<int>(static_cast<std::uint32_t>(value) & MaxRgb);
    const auto entry = std::find_if(SystemColorTable.begin(), SystemColorTable.end(),
                                    [index](const SystemColorRole &e) { return e.index == index; });
    if (entry == SystemColorTable.end())
        return 0;
    return FromQColor(palette.color(entry->group, entry->role));
}

ColorChannels SplitColor(RgbColor col)
{
    // Peels the channels off from the top: 0x030201 is 197121, giving blue 3, remainder 513, then
    // green 2 and red 1.
    const int blue = col / 65536;
    const int green = (col - blue * 65536) / 256;
    const int red = col - blue * 65536 - green * 256;
    return {double(red), double(green), double(blue)};
}

RgbColor ShiftColor(RgbColor col, std::int32_t d)
{
    const std::int64_t b0 = (col / 65536) % 256;
    const std::int64_t g0 = (col / 256) % 256;
    const std::int64_t r0 = col & ChannelMax;
    // With d = 32, a blue of 96 gains 96 * 32 / 192 = 16 and becomes 112, while red and green gain
    // 32; a blue of 0 stays 0.
    return Rgb(Capped(r0 + d), Capped(g0 + d), Capped(b0 + (b0 * d) / BlueScaleDivisor));
}

QColor ToQColor(RgbColor col)
{
    return QColor(col & ChannelMax, (col >> 8) & ChannelMax, (col >> 16) & ChannelMax);
}

RgbColor FromQColor(const QColor &color)
{
    return Rgb(color.red(), color.green(), color.blue());
}

} // namespace quillmoor
