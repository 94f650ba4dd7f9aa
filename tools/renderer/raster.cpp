#include "raster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubBits = 8;                 // vertices snap to 1/256 of a sample
constexpr int64_t kOne = int64_t(1) << kSubBits;
constexpr int64_t kHalf = kOne / 2;

struct FixedPoint {
    int64_t x, y;
};

FixedPoint snap(Vec2 p)
{
    return {int64_t(std::llround(p.x * kOne)), int64_t(std::llround(p.y * kOne))};
}

// Twice the signed area of (a, b, p); positive when p lies to the inner side
// of the edge a -> b of a triangle wound clockwise on screen (y down).
int64_t edge(FixedPoint a, FixedPoint b, FixedPoint p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Top-left rule: a sample exactly on an edge belongs to the triangle only if
// the edge is a top edge (flat, interior below) or a left edge (going up).
bool isTopLeft(FixedPoint a, FixedPoint b)
{
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    return dy < 0 || (dy == 0 && dx > 0);
}

} // namespace

ScreenTriangle makeScreenTriangle(Vec2 p0, Vec2 p1, Vec2 p2, double z0, double z1, double z2)
{
    ScreenTriangle t{{p0, p1, p2}, 0, 0, 0};
    const double q0 = 1 / z0, q1 = 1 / z1, q2 = 1 / z2;
    const double area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (area == 0)
        return t;
    t.a = ((q1 - q0) * (p2.y - p0.y) - (q2 - q0) * (p1.y - p0.y)) / area; // Cramer's rule on the two edge vectors
    t.b = ((p1.x - p0.x) * (q2 - q0) - (p2.x - p0.x) * (q1 - q0)) / area;
    t.c = q0 - t.a * p0.x - t.b * p0.y;
    return t;
}

void rasterise(const ScreenTriangle &t, int32_t index, SampleBuffer &buffer)
{
    FixedPoint v0 = snap(t.p[0]), v1 = snap(t.p[1]), v2 = snap(t.p[2]);
    int64_t area = edge(v0, v1, v2);
    if (area == 0)
        return;
    if (area < 0) { // either winding: the caller has culled what faces away
        std::swap(v1, v2);
        area = -area;
    }
    const int64_t minX = std::min({v0.x, v1.x, v2.x}), maxX = std::max({v0.x, v1.x, v2.x});
    const int64_t minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    // Samples whose centres (i + 1/2) can lie inside the bounding box.
    const int i0 = int(std::max<int64_t>(0, (minX - kHalf + kOne - 1) >> kSubBits));
    const int i1 = int(std::min<int64_t>(buffer.width - 1, (maxX - kHalf) >> kSubBits));
    const int j0 = int(std::max<int64_t>(0, (minY - kHalf + kOne - 1) >> kSubBits));
    const int j1 = int(std::min<int64_t>(buffer.height - 1, (maxY - kHalf) >> kSubBits));
    if (i0 > i1 || j0 > j1)
        return;

    // A sample on an edge that is not top-left must count as outside: bias it by one unit.
    const int64_t bias0 = isTopLeft(v1, v2) ? 0 : -1;
    const int64_t bias1 = isTopLeft(v2, v0) ? 0 : -1;
    const int64_t bias2 = isTopLeft(v0, v1) ? 0 : -1;
    const FixedPoint start{int64_t(i0) * kOne + kHalf, int64_t(j0) * kOne + kHalf};
    int64_t row0 = edge(v1, v2, start) + bias0;
    int64_t row1 = edge(v2, v0, start) + bias1;
    int64_t row2 = edge(v0, v1, start) + bias2;
    // Moving one sample right or down changes an edge function by a constant.
    const int64_t stepX0 = -(v2.y - v1.y) * kOne, stepY0 = (v2.x - v1.x) * kOne;
    const int64_t stepX1 = -(v0.y - v2.y) * kOne, stepY1 = (v0.x - v2.x) * kOne;
    const int64_t stepX2 = -(v1.y - v0.y) * kOne, stepY2 = (v1.x - v0.x) * kOne;

    for (int j = j0; j <= j1; ++j) {
        int64_t e0 = row0, e1 = row1, e2 = row2;
        const double y = j + 0.5;
        for (int i = i0; i <= i1; ++i) {
            if ((e0 | e1 | e2) >= 0) { // all three non-negative: the sign bits are clear
                const float q = float(t.inverseDepthAt(i + 0.5, y));
                const size_t k = size_t(j) * buffer.width + i;
                if (q > buffer.inverseDepth[k]) {
                    buffer.inverseDepth[k] = q;
                    buffer.triangle[k] = index;
                }
            }
            e0 += stepX0;
            e1 += stepX1;
            e2 += stepX2;
        }
        row0 += stepY0;
        row1 += stepY1;
        row2 += stepY2;
    }
}
