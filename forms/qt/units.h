// Twips to pixels at 96 dots per inch, 15 twips to the pixel.
#pragma once

#include "forms/description.h"

#include <QRect>

#include <cmath>

namespace forms::qt {

// A twip count that is not a whole number of pixels goes to the nearest pixel:
// step 2's left edge of 1000 twips (66⅔ px) stands at 67 px, so its views
// span columns 67 to 549 and the window shows their left 424 columns.
inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline QRect toPixels(const TwipsRect& rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

} // namespace forms::qt
