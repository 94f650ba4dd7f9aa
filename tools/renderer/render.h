// One picture of a stage of parts: projection, hidden surfaces, shading,
// lines, and the samples averaged down to pixels.
#pragma once

#include "camera.h"
#include "image.h"
#include "mesh.h"
#include "outline.h"

#include <vector>

// A part on the stage: its mesh, turned and moved from where it was modelled.
struct Instance {
    const Mesh *mesh = nullptr;
    Mat3 rotation;
    Vec3 offset;
    int part = 0;
};

struct RenderOptions {
    int width = 483, height = 296;
    int samplesPerPixel = 4;  // along each axis: 16 samples a pixel
    LineWidths lines;
};

GreyImage render(const std::vector<Instance> &stage, const Camera &camera, const RenderOptions &options);
