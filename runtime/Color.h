#pragma once
#include <cstdint>

// A colour as the program thinks of it: 8-bit red, green and blue plus an
// alpha byte in which 0 means opaque (the reverse of Qt's alpha).
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int red, int green, int blue, int alpha = 0)
{
    return Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                 static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(alpha)};
}
