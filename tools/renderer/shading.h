// Shading in greys: a key and a fill light that travel with the viewer, as in
// a CAD viewer, so every view of a part is lit the same way.
#pragma once

#include "geometry.h"

#include <algorithm>

namespace shading {

// Directions towards the lights in view space (x right, y up, z away from the eye).
const Vec3 kKey = normalized({-0.45, 0.70, -0.55});  // upper left, in front
const Vec3 kFill = normalized({0.75, -0.05, -0.65}); // right, nearly level
constexpr double kAmbient = 0.42, kKeyStrength = 0.55, kFillStrength = 0.22;

// Brightest a surface gets, so that no face of a part is mistaken for the white ground.
constexpr double kBrightest = 238;

// Grey of a face, 0..255, from its normal in view space and its albedo.
inline double faceGrey(Vec3 normal, double albedo)
{
    const double light = kAmbient + kKeyStrength * std::max(0.0, dot(normal, kKey)) +
                         kFillStrength * std::max(0.0, dot(normal, kFill));
    return std::min(kBrightest, 255 * albedo * light);
}

// Nearer surfaces a little brighter: depth reads at a glance, as in a viewer's depth cue.
constexpr double kDepthCue = 0.07, kDepthCueSpan = 70; // fraction of grey, mm around the target

inline double depthCued(double grey, double depth, double targetDepth)
{
    const double t = std::clamp((targetDepth - depth) / kDepthCueSpan, -1.0, 1.0);
    return std::min(kBrightest, grey * (1 + kDepthCue * t));
}

// Lines: outlines in one dark grey, creases as a darker shade of their face.
constexpr double kOutlineGrey = 34;
constexpr double kCreaseFactor = 0.45;

} // namespace shading
