// A stored rectangle in the window's pixels.
#pragma once

#include "forms/description.h"

#include <QRect>

namespace forms::qt {

inline QRect toPixels(const TwipsRect& rect)
{
    return {forms::toPixels(rect.left), forms::toPixels(rect.top), forms::toPixels(rect.width), forms::toPixels(rect.height)};
}

} // namespace forms::qt
