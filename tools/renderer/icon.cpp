// The window icon: an eye, drawn from curves and strokes on a 32-unit grid
// and snapped to the standard 16-colour palette, at 32 and 16 pixels.
#include "artwork.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kCx = 16, kCy = 18.5, kHalfWidth = 13; // the eye's middle and the reach of its corners

struct Eye {
    double unit; // grid units a pixel: strokes never get thinner than one pixel

    double width(double grid, double minPixels) const { return std::max(grid, minPixels * unit); }

    static double bulge(double x) // 1 in the middle of the eye, 0 at its corners
    {
        const double u = (x - kCx) / kHalfWidth;
        return std::max(0.0, 1 - u * u);
    }
    static double upperLid(double x) { return kCy - 8.5 * bulge(x); }
    static double lowerLid(double x) { return kCy + 6 * bulge(x); }
    static double brow(double x) { return 3.2 + 3.2 * std::pow((x - kCx) / 12, 2); }

    // Distance from (x, y) to the curve y = f(x), to first order: the vertical gap over the slope's secant.
    template <typename F>
    static double distanceTo(F f, double x, double y)
    {
        const double slope = (f(x + 0.01) - f(x - 0.01)) / 0.02;
        return std::abs(y - f(x)) / std::sqrt(1 + slope * slope);
    }

    static double distanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
    {
        const double dx = x1 - x0, dy = y1 - y0;
        const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    }

    // The colour at a point, the topmost shape first.
    int colourAt(double x, double y) const
    {
        const bool across = std::abs(x - kCx) < kHalfWidth;
        const bool inEye = across && y > upperLid(x) && y < lowerLid(x);
        const double iris = std::hypot(x - 16.5, y - 17.8);
        if (inEye && std::hypot(x - 18.7, y - 15.6) < width(1.3, 1.0))
            return kWhite; // highlight
        if (inEye && iris < 2.3)
            return kBlack; // pupil
        for (int k = -2; k <= 2; ++k) { // lashes, leaning outwards from the middle
            const double lx = kCx + 3.8 * k;
            const double ly = upperLid(lx);
            if (distanceToSegment(x, y, lx, ly, lx + 1.2 * k, ly - 2.6) < width(0.5, 0.5))
                return kBlack;
        }
        if (std::abs(x - kCx) < 12.5 && distanceTo(brow, x, y) < width(0.9, 0.5))
            return kBlack;
        if (std::abs(x - kCx) < kHalfWidth + 0.6 &&
            (distanceTo(upperLid, x, y) < width(0.8, 0.5) || distanceTo(lowerLid, x, y) < width(0.55, 0.5)))
            return kBlack; // outline of the eye
        if (inEye && iris < 6.4)
            return iris < 4.6 ? kBlue : kNavy;
        if (inEye)
            return kWhite;
        const double fold = upperLid(x) - 4.2 * bulge(x);
        if (across && y < upperLid(x) && y > fold)
            return y < fold + width(1.3, 1.0) ? kGrey : kSilver; // upper lid, its fold in shadow
        if (across && y > lowerLid(x) && y < lowerLid(x) + 2.4 * bulge(x))
            return kSilver; // lower lid
        return IconImage::kTransparent;
    }
};

} // namespace

IconImage drawEye(int size)
{
    const Eye eye{32.0 / size};
    constexpr int kSub = 8; // samples along each axis of a pixel
    IconImage icon;
    icon.size = size;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            std::array<int, 16> votes{};
            int opaque = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const double x = (px + (i + 0.5) / kSub) * eye.unit, y = (py + (j + 0.5) / kSub) * eye.unit;
                    const int c = eye.colourAt(x, y);
                    if (c != IconImage::kTransparent) {
                        ++votes[size_t(c)];
                        ++opaque;
                    }
                }
            // A pixel takes the colour most of it shows, or lets the background through.
            const int best = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
            icon.pixels.push_back(2 * opaque >= kSub * kSub ? best : IconImage::kTransparent);
        }
    return icon;
}
