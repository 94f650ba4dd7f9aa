// Triangle meshes and the few solids the parts are built from.
#pragma once

#include "geometry.h"

#include <vector>

// Albedo of the two plastics the enclosure is made of.
constexpr double kLightGrey = 0.88;
constexpr double kDarkGrey = 0.40;
// Openings are drawn as dark insets lying on the face they pierce.
constexpr double kOpening = 0.10;

struct Triangle {
    Vec3 v[3];            // counter-clockwise seen from outside the solid
    double albedo = kLightGrey;
    int feature = 0;      // 0 for the body; each inset has its own number, so the line rule outlines it
};

struct Mesh {
    std::vector<Triangle> triangles;
    int features = 0;

    void addTriangle(Vec3 a, Vec3 b, Vec3 c, double albedo, int feature = 0);
    void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, double albedo, int feature = 0);
    // Axis-aligned box from its lowest to its highest corner.
    void addBox(Vec3 lo, Vec3 hi, double albedo);
    // Cylinder along the axis 0 (x), 1 (y) or 2 (z), from `base` for `length` (negative: downwards).
    void addCylinder(Vec3 base, int axis, double radius, double length, double albedo, int segments = 28);
    // Flat inset on a face: a disc or rectangle facing along +axis (sign 1) or -axis (sign -1),
    // lifted a hair off the face so that it wins the depth test against it.
    // A rectangle's half sizes go along the two axes that follow `axis`: y and z
    // for x, z and x for y, x and y for z. `layer` stacks insets: a screw head
    // (2) on the opening (1) it sits in.
    void addInsetDisc(Vec3 centre, int axis, int sign, double radius, double albedo, int layer = 1);
    void addInsetRect(Vec3 centre, int axis, int sign, double halfU, double halfV, double albedo, int layer = 1);
    void append(const Mesh &other);

    // The same solid reflected in the plane z = `plane`, still facing outwards.
    Mesh mirroredZ(double plane) const;
    // The same solid turned by `rotation` and then moved by `offset`.
    Mesh transformed(const Mat3 &rotation, Vec3 offset) const;
    Vec3 centre() const;  // middle of the bounding box, the pivot the part turns about
};
