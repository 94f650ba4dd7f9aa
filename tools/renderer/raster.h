// Triangle rasteriser with a z-buffer, working on a grid of samples
// (several per pixel, for anti-aliasing).
#pragma once

#include "geometry.h"

#include <cstdint>
#include <vector>

// A triangle as the rasteriser sees it: sample coordinates and its plane of
// inverse depth, which is affine in screen space under perspective.
struct ScreenTriangle {
    Vec2 p[3];           // in samples, y down
    double a, b, c;      // 1/z = a * x + b * y + c at a sample position (x, y)

    double inverseDepthAt(double x, double y) const { return a * x + b * y + c; }
};

struct SampleBuffer {
    int width = 0, height = 0;
    std::vector<float> inverseDepth;  // 0 where nothing is drawn: infinitely far
    std::vector<int32_t> triangle;    // index into the frame's triangles, -1 for the white ground

    SampleBuffer(int w, int h)
        : width(w), height(h), inverseDepth(size_t(w) * h, 0.0f), triangle(size_t(w) * h, -1)
    {
    }
};

// Plane of inverse depth through three projected points with their view depths.
ScreenTriangle makeScreenTriangle(Vec2 p0, Vec2 p1, Vec2 p2, double z0, double z1, double z2);

// Draws one triangle: covers the sample centres inside it, by the top-left
// rule on its edges so that triangles sharing an edge never both cover a
// sample, keeping the nearest surface at each sample.
void rasterise(const ScreenTriangle &t, int32_t index, SampleBuffer &buffer);
