#pragma once
#include "NumberText.h"

#include <cmath>
#include <cstdint>

// roundToPixel(v): one product or quotient rounded on its own to whole pixels. Every
// coordinate is a sum of such terms and whole coordinates. A value beyond any
// surface (an infinite quotient) is held at a far-off pixel instead of
// overflowing the conversion.
inline std::int64_t roundToPixel(double v)
{
    constexpr double farAway = 1e15;
    if (std::isnan(v))
        return 0;
    return static_cast<std::int64_t>(Round(std::fmax(-farAway, std::fmin(farAway, v))));
}
