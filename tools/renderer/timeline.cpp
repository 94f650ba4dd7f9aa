/*
 * Eases keyframed values: interpolate turns a list of scalar keys into one number at any frame,
 * and the channels and fromChannels pairs flatten a camera or pose into plain numbers and rebuild
 * it. The template at() in the header eases each channel on its own through interpolate.
 */
#include "timeline.h"

#include <cmath>

// Keys must be non-empty, ascending and distinct in frame, since the slopes divide by frame gaps.
double interpolate(const std::vector<ScalarKey> &keys, double frame)
{
    if (frame <= keys.front().frame)
        return keys.front().value;
    if (frame >= keys.back().frame)
        return keys.back().value;

    const size_t n = keys.size();
    auto slope = [&](size_t i) { // secant from key i to key i + 1
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].frame - keys[i].frame);
    };
    auto tangent = [&](size_t i) {
        if (keys[i].pace == Pace::Stop)
            return 0.0;
        if (i == 0)
            return slope(0);
        if (i == n - 1)
            return slope(n - 2);  // arrives at the speed of its last stretch
        const double d0 = slope(i - 1), d1 = slope(i);
        // A flat neighbouring slope also lands here, which keeps the division below away from
        // zero.
        if (d0 * d1 <= 0)
            return 0.0;           // turns back here: stop, so as not to overshoot
        const double h0 = keys[i].frame - keys[i - 1].frame, h1 = keys[i + 1].frame - keys[i].frame;
        const double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
        return (w0 + w1) / (w0 / d0 + w1 / d1); // weighted harmonic mean (Fritsch-Butland): stays monotone
    };

    size_t i = 0;
    // Keys at 0, 10 and 20 with frame 10 stop at i = 0, so t = 1 and the second key's value comes
    // back exactly.
    while (keys[i + 1].frame < frame)
        ++i;
    const double h = keys[i + 1].frame - keys[i].frame, t = (frame - keys[i].frame) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * keys[i].value + (t3 - 2 * t2 + t) * h * tangent(i) +
           (-2 * t3 + 3 * t2) * keys[i + 1].value + (t3 - t2) * h * tangent(i + 1); // cubic Hermite basis
}

// The order here must match the indices fromChannels reads back.
std::array<double, 9> channels(const Camera &c)
{
    return {c.azimuth, c.elevation, c.distance, c.target.x, c.target.y, c.target.z,
            c.shift.x, c.shift.y, c.fieldOfView};
}

void fromChannels(const std::array<double, 9> &v, Camera &c)
{
    c = {v[0], v[1], v[2], {v[3], v[4], v[5]}, {v[6], v[7]}, v[8]};
}

std::array<double, 6> channels(const Pose &p)
{
    return {p.offset.x, p.offset.y, p.offset.z, p.yaw, p.pitch, p.roll};
}

void fromChannels(const std::array<double, 6> &v, Pose &p)
{
    p = {{v[0], v[1], v[2]}, v[3], v[4], v[5]};
}
