#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace toolkit {

// A truth value in 16 bits. Test it against kTrue.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// The unit of every place and size: 1440 to the inch. Compute in double and hand over the result,
// which is then rounded to single precision once.
using Twip = float;
static_assert(FLT_EVAL_METHOD == 0, "x87 excess precision would change the flights' paths");

// The program is not DPI-aware: it counts 96 pixels to the inch, whether or not Windows scales it.
inline constexpr int kTwipsPerPixel = 15;

inline Twip ToTwips(int pixels) { return static_cast<Twip>(pixels * kTwipsPerPixel); }

inline int NearestPixel(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A place and size in twips.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    platform::Rect InPixels() const {
        return platform::RectAt({NearestPixel(left), NearestPixel(top)},
                                {NearestPixel(width), NearestPixel(height)});
    }
};

}  // namespace toolkit
