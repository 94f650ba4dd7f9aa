// The viewer: an orbit about a target point, in perspective.
#pragma once

#include "geometry.h"

struct Camera {
    double azimuth = 0;     // degrees about the upright axis; 0 looks along -z, 90 along -x
    double elevation = 15;  // degrees above the horizon, negative from below
    double distance = 260;  // mm from the target
    Vec3 target;            // the point the view turns about
    Vec2 shift;             // where the target lands, in pixels from the picture's centre
    double fieldOfView = 24; // vertical, degrees: a long lens, as a product shot has it
};

// A camera made concrete for one picture size.
struct View {
    Vec3 eye, right, up, forward;
    double focal = 1;  // pixels per unit of x / z
    double cx = 0, cy = 0;

    View(const Camera &camera, int width, int height)
    {
        const double az = radians(camera.azimuth), el = radians(camera.elevation);
        const Vec3 towardsEye{std::cos(el) * std::sin(az), std::sin(el), std::cos(el) * std::cos(az)};
        eye = camera.target + towardsEye * camera.distance;
        forward = -towardsEye;
        right = normalized(cross(forward, {0, 1, 0}));
        up = cross(right, forward);
        focal = 0.5 * height / std::tan(radians(camera.fieldOfView) / 2);
        cx = 0.5 * width + camera.shift.x;
        cy = 0.5 * height + camera.shift.y;
    }

    Vec3 toView(Vec3 p) const  // x right, y up, z the depth in front of the eye
    {
        const Vec3 d = p - eye;
        return {dot(d, right), dot(d, up), dot(d, forward)};
    }
    Vec3 directionToView(Vec3 d) const { return {dot(d, right), dot(d, up), dot(d, forward)}; }
    Vec2 toScreen(Vec3 v) const  // view space to pixels, y down
    {
        return {cx + focal * v.x / v.z, cy - focal * v.y / v.z};
    }
};
