#include "outline.h"

#include "shading.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Line { None, Crease, Outline };

constexpr double kCreaseCosine = 0.906;   // faces meeting at more than 25 degrees show a crease
constexpr double kDepthStep = 0.35;       // mm between neighbours not on one plane: one surface hides another

struct Pair {
    Line line;
    size_t at;  // the sample that carries it: the nearer one, on the surface in front
};

Pair classify(const SampleBuffer &b, const std::vector<ScreenTriangle> &triangles,
              const std::vector<Surface> &surfaces, size_t s, size_t t, Vec2 ps, Vec2 pt)
{
    const int32_t ts = b.triangle[s], tt = b.triangle[t];
    if (ts == tt)
        return {Line::None, s};
    if (ts < 0 || tt < 0)
        return {Line::Outline, ts < 0 ? t : s};
    const size_t nearer = b.inverseDepth[s] >= b.inverseDepth[t] ? s : t;
    const Surface &a = surfaces[ts], &c = surfaces[tt];
    if (a.part != c.part)
        return {Line::Outline, nearer};
    // Extend each sample's plane to the other sample: on one continuous surface
    // the depths agree, across a hidden step they do not.
    const double zs = 1 / double(b.inverseDepth[s]), zt = 1 / double(b.inverseDepth[t]);
    const double fromS = std::abs(1 / triangles[ts].inverseDepthAt(pt.x, pt.y) - zt);
    const double fromT = std::abs(1 / triangles[tt].inverseDepthAt(ps.x, ps.y) - zs);
    if (std::min(fromS, fromT) > kDepthStep)
        return {Line::Outline, nearer};
    if (dot(a.normal, c.normal) < kCreaseCosine || a.feature != c.feature)
        return {Line::Crease, nearer};
    return {Line::None, s};
}

// Sample offsets within `radius` samples of a centre: the round pen a line is drawn with.
std::vector<std::pair<int, int>> pen(double radius)
{
    std::vector<std::pair<int, int>> offsets;
    const int r = int(radius);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                offsets.push_back({dx, dy});
    return offsets;
}

} // namespace

void drawLines(const SampleBuffer &buffer, const std::vector<ScreenTriangle> &triangles,
               const std::vector<Surface> &surfaces, int samplesPerPixel, LineWidths widths,
               std::vector<float> &sampleGrey)
{
    const int w = buffer.width, h = buffer.height;
    const auto outlinePen = pen(widths.outline * samplesPerPixel / 2);
    const auto creasePen = pen(widths.crease * samplesPerPixel / 2);
    std::vector<float> lineGrey(sampleGrey.size(), 255.0f);

    auto stamp = [&](const Pair &p) {
        if (p.line == Line::None)
            return;
        const int x = int(p.at % w), y = int(p.at / w);
        const bool outline = p.line == Line::Outline;
        const float grey = outline ? float(shading::kOutlineGrey)
                                   : float(sampleGrey[p.at] * shading::kCreaseFactor);
        for (auto [dx, dy] : outline ? outlinePen : creasePen) {
            const int u = x + dx, v = y + dy;
            if (u < 0 || v < 0 || u >= w || v >= h)
                continue;
            float &g = lineGrey[size_t(v) * w + u];
            g = std::min(g, grey); // the darkest line wins wherever two meet, whatever the order
        }
    };

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t s = size_t(y) * w + x;
            const Vec2 ps{x + 0.5, y + 0.5};
            if (x + 1 < w)
                stamp(classify(buffer, triangles, surfaces, s, s + 1, ps, {x + 1.5, y + 0.5}));
            if (y + 1 < h)
                stamp(classify(buffer, triangles, surfaces, s, s + w, ps, {x + 0.5, y + 1.5}));
        }
    for (size_t k = 0; k < sampleGrey.size(); ++k)
        sampleGrey[k] = std::min(sampleGrey[k], lineGrey[k]);
}
