/*
 * Builds triangle meshes from boxes, cylinders and flat insets, and makes moved or mirrored copies
 * of them. Every add call lists each face's corners counter-clockwise seen from outside, which the
 * renderer's face normal and back-face test rely on. Insets draw fresh numbers from the mesh's
 * features counter, and append shifts the other mesh's numbers past this one's, keeping them
 * distinct after joining. mirroredZ and transformed copy the mesh and change only vertex
 * positions, leaving albedo and feature as they were.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>

namespace {

// Axis 0 gives x, 1 gives y; any other value gives z.
Vec3 unit(int axis)
{
    Vec3 v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = 1;
    return v;
}

// Multiplied by the layer: layer 1 lifts 0.04 mm, layer 3 lifts 0.12 mm.
constexpr double kInsetLift = 0.04;  // mm: clears the depth test, far below anything a pixel shows

} // namespace

void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, double albedo, int feature)
{
    triangles.push_back({{a, b, c}, albedo, feature});
}

// Splits a, b, c, d into triangles abc and acd, which keeps the quad's winding when its corners
// are given in order around a plane.
void Mesh::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, double albedo, int feature)
{
    addTriangle(a, b, c, albedo, feature);
    addTriangle(a, c, d, albedo, feature);
}

// For a unit cube the -z face p000, p010, p110, p100 has cross((0,1,0),(1,1,0)) = (0,0,-1),
// pointing outwards as required.
void Mesh::addBox(Vec3 lo, Vec3 hi, double albedo)
{
    const Vec3 p000 = lo, p111 = hi;
    const Vec3 p100{hi.x, lo.y, lo.z}, p010{lo.x, hi.y, lo.z}, p001{lo.x, lo.y, hi.z};
    const Vec3 p110{hi.x, hi.y, lo.z}, p101{hi.x, lo.y, hi.z}, p011{lo.x, hi.y, hi.z};
    addQuad(p000, p010, p110, p100, albedo); // -z
    addQuad(p001, p101, p111, p011, albedo); // +z
    addQuad(p000, p001, p011, p010, albedo); // -x
    addQuad(p100, p110, p111, p101, albedo); // +x
    addQuad(p000, p100, p101, p001, albedo); // -y
    addQuad(p010, p011, p111, p110, albedo); // +y
}

void Mesh::addCylinder(Vec3 base, int axis, double radius, double length, double albedo, int segments)
{
    // Taking the two following axes in cyclic order (y,z for x; z,x for y; x,y for z) makes u, v,
    // a right-handed.
    const Vec3 a = unit(axis), u = unit((axis + 1) % 3), v = unit((axis + 2) % 3); // u x v = a
    // Moves base to the lower end so length is positive: base z 5 with length -3 becomes base z 2
    // with length 3.
    if (length < 0) {
        base = base + a * length;
        length = -length;
    }
    const Vec3 top = base + a * length;
    for (int i = 0; i < segments; ++i) {
        const double t0 = 2 * kPi * i / segments, t1 = 2 * kPi * (i + 1) / segments;
        const Vec3 r0 = (u * std::cos(t0) + v * std::sin(t0)) * radius;
        const Vec3 r1 = (u * std::cos(t1) + v * std::sin(t1)) * radius;
        addQuad(base + r0, base + r1, top + r1, top + r0, albedo); // counter-clockwise about a: outward
        // The top fan, counter-clockwise about a, faces +a; the base fan lists r1 before r0 so it
        // faces -a.
        addTriangle(top, top + r0, top + r1, albedo);
        addTriangle(base, base + r1, base + r0, albedo);
    }
}

void Mesh::addInsetDisc(Vec3 centre, int axis, int sign, double radius, double albedo, int layer)
{
    // Pre-increment: the first inset gets 1, leaving 0 for the body.
    const int feature = ++features;
    const Vec3 a = unit(axis), u = unit((axis + 1) % 3), v = unit((axis + 2) % 3);
    // The lift follows sign: sign -1 at layer 2 moves the centre 0.08 mm towards -axis.
    const Vec3 c = centre + a * (sign * kInsetLift * layer);
    const int segments = 24;
    for (int i = 0; i < segments; ++i) {
        const double t0 = 2 * kPi * i / segments, t1 = 2 * kPi * (i + 1) / segments;
        const Vec3 p0 = c + (u * std::cos(t0) + v * std::sin(t0)) * radius;
        const Vec3 p1 = c + (u * std::cos(t1) + v * std::sin(t1)) * radius;
        // The winding flips with sign so the disc faces along sign times axis.
        if (sign > 0)
            addTriangle(c, p0, p1, albedo, feature);
        else
            addTriangle(c, p1, p0, albedo, feature);
    }
}

void Mesh::addInsetRect(Vec3 centre, int axis, int sign, double halfU, double halfV, double albedo, int layer)
{
    const int feature = ++features;
    // u and v are already scaled by the half sizes, so the corners are simply c ± u ± v.
    const Vec3 a = unit(axis), u = unit((axis + 1) % 3) * halfU, v = unit((axis + 2) % 3) * halfV;
    const Vec3 c = centre + a * (sign * kInsetLift * layer);
    if (sign > 0)
        addQuad(c - u - v, c + u - v, c + u + v, c - u + v, albedo, feature);
    else
        addQuad(c - u - v, c - u + v, c + u + v, c + u - v, albedo, feature);
}

void Mesh::append(const Mesh &other)
{
    // The triangle is a copy, so other is left unchanged; body triangles keep 0, and if this mesh
    // has 3 features, the other's inset 1 becomes 4.
    for (Triangle t : other.triangles) {
        if (t.feature != 0)
            t.feature += features;
        triangles.push_back(t);
    }
    features += other.features;
}

Mesh Mesh::mirroredZ(double plane) const
{
    Mesh m = *this;
    for (Triangle &t : m.triangles) {
        for (Vec3 &p : t.v)
            p.z = 2 * plane - p.z;
        std::swap(t.v[1], t.v[2]); // a reflection turns the winding inside out
    }
    return m;
}

Mesh Mesh::transformed(const Mat3 &rotation, Vec3 offset) const
{
    Mesh m = *this;
    for (Triangle &t : m.triangles)
        for (Vec3 &p : t.v)
            p = rotation * p + offset;
    return m;
}

Vec3 Mesh::centre() const
{
    // Any vertex replaces both sentinels; an empty mesh returns (0, 0, 0), since 1e9 and -1e9
    // average to zero.
    Vec3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (const Triangle &t : triangles)
        for (const Vec3 &p : t.v) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    return (lo + hi) * 0.5;
}
