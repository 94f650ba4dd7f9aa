// The parts of the enclosure, each modelled once, in millimetres and in the
// place it takes in the finished enclosure: x across the stepped profile, y up
// from the foot to the front panel, z through the two half-shells.
#pragma once

#include "mesh.h"

namespace enclosure {

// The stepped profile: a wide foot, a middle tier and a narrow top tier.
constexpr double kFootHalfWidth = 45, kMiddleHalfWidth = 34, kTopHalfWidth = 23;
constexpr double kFootTop = 20, kMiddleTop = 40, kTopTop = 56;
constexpr double kWall = 2;
constexpr double kShellDepth = 18;          // one half-shell, from its outer side at z = 0
constexpr double kDepth = 2 * kShellDepth;  // the closed housing

// The four places for terminal blocks: two corners of each tier that the
// blocks fill, so that their tops are the shoulders of the profile.
enum class BlockSlot { TopRight, UpperLeft, MiddleRight, LowerLeft };

Mesh halfShell();        // the first half, open towards +z
Mesh secondHalfShell();  // its mirror image, open towards -z
Mesh terminalBlock(BlockSlot slot);
Mesh clampingRail();     // along the foot, under it
Mesh frontPanel();       // on the narrow top face

} // namespace enclosure
