#include "parts.h"

#include <algorithm>

namespace enclosure {

namespace {

// Box by its extent on each axis, in either order.
void box(Mesh &m, double x0, double x1, double y0, double y1, double z0, double z1, double albedo)
{
    m.addBox({std::min(x0, x1), std::min(y0, y1), std::min(z0, z1)},
             {std::max(x0, x1), std::max(y0, y1), std::max(z0, z1)}, albedo);
}

// A block's own frame: its face with the wire entries at x = kBlockDepth, its
// top with the screws at y = kBlockHeight, its three poles along z.
constexpr double kBlockDepth = 11, kBlockHeight = 13, kBlockHalfLength = 14.6; // clear of the guides
constexpr double kPolePitch = 10.5;
constexpr double kEdgeBreak = 0.6; // mm taken off the outer edges of the side walls

Mesh terminalBlockAtOrigin()
{
    const double g = kDarkGrey, d = kBlockDepth, h = kBlockHeight, l = kBlockHalfLength;
    Mesh m;
    box(m, 0, d, 0, h - 2.2, -l, l, g);            // body
    box(m, 1.2, d - 1.6, h - 2.2, h, -l, l, g);    // screw row, set back from the face
    box(m, d - 1.6, d, h - 2.2, h - 1.4, -l, l, g);// lip between screw row and face
    for (int pole = -1; pole <= 1; ++pole) {
        const double z = pole * kPolePitch;
        const Vec3 screw{(1.2 + d - 1.6) / 2, h, z};
        m.addInsetDisc(screw, 1, 1, 2.9, kOpening);            // circular opening on the top
        m.addInsetDisc(screw, 1, 1, 2.0, 0.30, 2);             // screw head down in it
        m.addInsetRect(screw, 1, 1, 1.5, 0.35, kOpening, 3);   // its slot
        m.addInsetRect({d, 3.5, z}, 0, 1, 2.0, 2.0, kOpening); // square wire entry on the face
        for (double y : {6.9, 8.2, 9.5})                       // ridges above the entry
            box(m, d, d + 0.7, y, y + 0.55, z - 3.6, z + 3.6, g);
    }
    for (double z : {-kPolePitch / 2, kPolePitch / 2})         // fins between the poles
        box(m, d, d + 1.1, 0, h - 2.2, z - 0.45, z + 0.45, g);
    for (double z : {-l, l - 1.0})                             // end walls
        box(m, d, d + 1.1, 0, h - 2.2, z, z + 1.0, g);
    return m;
}

// Where a block sits: its outer corner at the shoulder of its tier.
struct SlotPlace {
    double outerX, topY;
    int side; // +1 right, -1 left: a left block is a right one turned half round
};

SlotPlace place(BlockSlot slot)
{
    switch (slot) {
    case BlockSlot::TopRight: return {kMiddleHalfWidth, kMiddleTop, +1};
    case BlockSlot::UpperLeft: return {kMiddleHalfWidth, kMiddleTop, -1};
    case BlockSlot::MiddleRight: return {kFootHalfWidth, kFootTop, +1};
    case BlockSlot::LowerLeft: return {kFootHalfWidth, kFootTop, -1};
    }
    return {};
}

} // namespace

Mesh halfShell()
{
    const double g = kLightGrey, w = kWall, zi = kShellDepth;
    const double footWallTop = kFootTop - kBlockHeight, middleWallTop = kMiddleTop - kBlockHeight;
    Mesh m;
    // Side wall: the stepped profile, the only face the outer side shows, its
    // outer face a little smaller than the wall so that the edge is broken.
    for (double e : {0.0, kEdgeBreak}) {
        const double z0 = e > 0 ? 0 : kEdgeBreak;
        box(m, -kFootHalfWidth + e, kFootHalfWidth - e, e, kFootTop - e, z0, w, g);
        box(m, -kMiddleHalfWidth + e, kMiddleHalfWidth - e, kFootTop - e, kMiddleTop - e, z0, w, g);
        box(m, -kTopHalfWidth + e, kTopHalfWidth - e, kMiddleTop - e, kTopTop - e, z0, w, g);
    }
    box(m, -24, 24, kFootTop + 3.5, kMiddleTop - 3.5, -0.6, 0, g); // raised field on the outer side
    for (int i = -2; i <= 2; ++i) {                                 // vent slots through the top tier
        m.addInsetRect({i * 3.6, 49, 0}, 2, -1, 0.9, 4.2, kOpening);
        m.addInsetRect({i * 3.6, 49, w}, 2, 1, 0.9, 4.2, kOpening);
    }
    box(m, -kFootHalfWidth, kFootHalfWidth, 0, w, 0, zi, g);        // bottom of the foot
    box(m, -kFootHalfWidth, kFootHalfWidth, 0.6, 1.4, zi, zi + 1.2, g); // its tongue, see below
    box(m, -30, 30, 13.4, 14.6, w, w + 4, g);                       // cross rib in the foot
    box(m, -8, 8, w, 6, w, zi - 1, g);                              // seat of the clamping rail's spring

    for (int s : {-1, 1}) {
        // Walls of each tier stop under the corner a terminal block fills.
        box(m, s * (kFootHalfWidth - w), s * kFootHalfWidth, w, footWallTop, 0, zi, g);
        box(m, s * (kMiddleHalfWidth - w), s * kMiddleHalfWidth, footWallTop, middleWallTop, 0, zi, g);
        box(m, s * (kTopHalfWidth - w), s * kTopHalfWidth, middleWallTop, kTopTop, 0, zi, g);
        // Tongues along the edges that meet the other half, which has the same:
        // each runs into the other's wall; and snap hooks that catch in it.
        const double tongue = zi + 1.2;
        box(m, s * (kFootHalfWidth - 1.4), s * (kFootHalfWidth - 0.6), w, footWallTop, zi, tongue, g);
        box(m, s * (kMiddleHalfWidth - 1.4), s * (kMiddleHalfWidth - 0.6), footWallTop, middleWallTop, zi, tongue, g);
        box(m, s * (kTopHalfWidth - 1.4), s * (kTopHalfWidth - 0.6), middleWallTop, kTopTop, zi, tongue, g);
        for (Vec2 hook : {Vec2{kFootHalfWidth, 2.5}, Vec2{kMiddleHalfWidth, 12}, Vec2{kTopHalfWidth, 46}})
            box(m, s * (hook.x - 1.4), s * (hook.x - 0.6), hook.y, hook.y + 4, zi, zi + 2.6, g);
        // Ledges the blocks rest on, and guides at the end of each block.
        box(m, s * kMiddleHalfWidth, s * (kFootHalfWidth - w), footWallTop - 1.6, footWallTop, w, zi, g);
        box(m, s * kTopHalfWidth, s * (kMiddleHalfWidth - w), middleWallTop - 1.6, middleWallTop, w, zi, g);
        box(m, s * kMiddleHalfWidth, s * (kFootHalfWidth - w), kFootTop - 2.2, kFootTop, w, w + 1.4, g);
        box(m, s * kTopHalfWidth, s * (kMiddleHalfWidth - w), kMiddleTop - 2.2, kMiddleTop, w, w + 1.4, g);
        // Latch windows and vents in the tier walls, for the snaps of the other half and for air.
        m.addInsetRect({s * kMiddleHalfWidth, kFootTop + 3.5, 9}, 0, s, 2.3, 2.2, kOpening);
        m.addInsetRect({s * kTopHalfWidth, kMiddleTop + 6, 9}, 0, s, 4.0, 2.2, kOpening);
        for (int k = 0; k < 3; ++k)
            m.addInsetRect({s * kFootHalfWidth, 4.5, 4.5 + 4.5 * k}, 0, s, 1.0, 1.6, kOpening);
        // Ribs that stiffen the side wall, across the floor and along the top tier,
        // and guides that hold a circuit board upright there.
        box(m, s * 11.4, s * 12.6, w, kMiddleTop + 6, w, w + 5, g);
        box(m, s * 14.2, s * 15.4, kMiddleTop - 8, kTopTop - 3, w, w + 8, g);
        box(m, s * 16.6, s * 17.8, kMiddleTop - 8, kTopTop - 3, w, w + 8, g);
        box(m, s * 21.4, s * 22.6, w, w + 2.5, w, zi - 2, g);
        for (double z : {7.6, 10.4})
            box(m, s * (kTopHalfWidth - w), s * (kTopHalfWidth - w - 1.2), middleWallTop + 2, kTopTop - 2, z, z + 1,
                g);
        // Bosses with holes for the pins of the other half.
        for (Vec2 c : {Vec2{28.0, 6.0}, Vec2{27.0, 21.5}}) {
            m.addCylinder({s * c.x, c.y, w}, 2, 2.8, zi - w, g);
            m.addInsetDisc({s * c.x, c.y, zi}, 2, 1, 1.3, kOpening);
            m.addInsetDisc({s * c.x, c.y, 0}, 2, -1, 2.2, 0.62); // pin seat seen from outside
        }
        for (int i = 0; i < 6; ++i) // grip ribs on the foot, where a thumb presses the housing onto its rail
            box(m, s * (40.5 - 1.6 * i), s * (39.7 - 1.6 * i), 2.5, 14, -0.5, kEdgeBreak, g);
    }
    return m;
}

Mesh secondHalfShell()
{
    return halfShell().mirroredZ(kShellDepth);
}

Mesh terminalBlock(BlockSlot slot)
{
    const SlotPlace p = place(slot);
    const Vec3 corner{p.side * (p.outerX - kBlockDepth), p.topY - kBlockHeight, kShellDepth};
    return terminalBlockAtOrigin().transformed(rotationY(p.side > 0 ? 0 : 180), corner);
}

Mesh clampingRail()
{
    const double g = kDarkGrey;
    const double z0 = kShellDepth - 5, z1 = kShellDepth + 5;
    Mesh m;
    box(m, -56, 52, -3, 0, z0, z1, g);                      // the bar
    for (double x : {-32.0, 0.0, 32.0})                     // catches on its underside
        box(m, x - 4, x + 4, -6.5, -3, z0 + 1, z1 - 1, g);
    box(m, 52, 61, -2.4, -0.9, z0 - 2, z1 + 2, g);          // flat end piece to pull it by
    m.addInsetRect({57.5, -0.9, kShellDepth}, 1, 1, 4.5, 1.3, kOpening);
    for (int i = 0; i < 4; ++i)                             // grip ribs at the other end, clear of the foot
        box(m, -55.8 + 3.0 * i, -54.4 + 3.0 * i, 0, 1.8, z0 + 0.5, z1 - 0.5, g);
    return m;
}

Mesh frontPanel()
{
    const double g = kDarkGrey;
    Mesh m;
    box(m, -kTopHalfWidth, kTopHalfWidth, kTopTop, kTopTop + 2, 0, kDepth, g);
    box(m, -kTopHalfWidth + 2.5, kTopHalfWidth - 2.5, kTopTop + 2, kTopTop + 2.7, 2.5, kDepth - 2.5, g);
    box(m, -8, 8, kTopTop - 6, kTopTop, kShellDepth - 1, kShellDepth + 1, g); // tab between the halves
    for (int i = -1; i <= 1; ++i)
        m.addInsetDisc({i * 10.0, kTopTop + 2.7, kShellDepth}, 1, 1, 2.1, kOpening);
    return m;
}

} // namespace enclosure
