// Lines as a CAD viewer draws them: outlines where a surface ends against the
// ground, another part or something farther away, and creases where two faces
// of a part meet at a sharp angle or an opening sits on a face.
#pragma once

#include "raster.h"

#include <vector>

// What the line finder needs to know of each triangle of the frame.
struct Surface {
    int part = 0;     // each part on the stage has its own number
    int feature = 0;  // see Triangle::feature
    Vec3 normal;      // unit, in view space
};

struct LineWidths {
    double outline = 1.2, crease = 0.8;  // pixels
};

// Darkens `sampleGrey` (one value per sample) along the lines of the picture.
void drawLines(const SampleBuffer &buffer, const std::vector<ScreenTriangle> &triangles,
               const std::vector<Surface> &surfaces, int samplesPerPixel, LineWidths widths,
               std::vector<float> &sampleGrey);
