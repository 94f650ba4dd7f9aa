// Keyframe tracks: a value given at some frames and eased in between, so
// that parts start and stop smoothly and pass through in-between keys
// without a jolt.
#pragma once

#include "camera.h"

#include <array>
#include <vector>

// How a part or the view moves at a key: at rest there, or passing through.
enum class Pace { Stop, Pass };

template <typename T>
struct Key {
    int frame;
    T value;
    Pace pace = Pace::Stop;
};

// Where a part is, relative to where it was modelled: moved by `offset`, then
// turned by yaw (about the upright axis), pitch and roll about its own centre.
struct Pose {
    Vec3 offset;
    double yaw = 0, pitch = 0, roll = 0;
};

// One number along the frames: monotone cubic Hermite between keys, so a
// value never overshoots the keys it runs between.
struct ScalarKey {
    double frame, value;
    Pace pace;
};
double interpolate(const std::vector<ScalarKey> &keys, double frame);

// A camera or pose as the list of numbers that are eased one by one.
std::array<double, 9> channels(const Camera &c);
void fromChannels(const std::array<double, 9> &v, Camera &c);
std::array<double, 6> channels(const Pose &p);
void fromChannels(const std::array<double, 6> &v, Pose &p);

template <typename T>
T at(const std::vector<Key<T>> &keys, double frame)
{
    auto values = channels(keys.front().value);
    for (size_t n = 0; n < values.size(); ++n) {
        std::vector<ScalarKey> track;
        for (const Key<T> &k : keys)
            track.push_back({double(k.frame), channels(k.value)[n], k.pace});
        values[n] = interpolate(track, frame);
    }
    T result = keys.front().value;
    fromChannels(values, result);
    return result;
}
