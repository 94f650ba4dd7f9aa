/*
 * Draws a stage of mesh instances into a grey image. Each triangle is moved into world and then
 * view space, skipped if it faces away, projected into a sample grid s times finer on each axis,
 * and rasterised so every sample keeps the index of its nearest triangle. Covered samples then
 * take their triangle's grey, cued by depth, drawLines darkens outlines and creases from the same
 * buffer, and each pixel averages its s by s samples. triangles, surfaces and greys are indexed by
 * that stored triangle number, so all three grow together.
 */
#include "render.h"

#include "raster.h"
#include "shading.h"

#include <cmath>
#include <stdexcept>

namespace {

// Also keeps 1/z finite and positive for the inverse-depth planes.
constexpr double kNearest = 10; // mm: every part stays well in front of the eye

} // namespace

GreyImage render(const std::vector<Instance> &stage, const Camera &camera, const RenderOptions &options)
{
    const int s = options.samplesPerPixel;
    const View view(camera, options.width, options.height);
    // With 4 samples per pixel, a 640 by 480 picture is rasterised on 2560 by 1920 samples.
    SampleBuffer buffer(options.width * s, options.height * s);
    std::vector<ScreenTriangle> triangles;
    std::vector<Surface> surfaces;
    std::vector<double> greys;

    for (const Instance &instance : stage)
        for (const Triangle &tri : instance.mesh->triangles) {
            Vec3 world[3], v[3];
            for (int k = 0; k < 3; ++k) {
                world[k] = instance.rotation * tri.v[k] + instance.offset;
                v[k] = view.toView(world[k]);
            }
            // The counter-clockwise winding makes this cross product point out of the solid.
            const Vec3 face = normalized(cross(world[1] - world[0], world[2] - world[0]));
            const Vec3 normal = view.directionToView(face);
            if (dot(normal, v[0]) >= 0) // faces away from the eye: the solid's front hides it
                continue;
            // Checked only after culling, so a face turned away may come closer without stopping
            // the render.
            if (v[0].z < kNearest || v[1].z < kNearest || v[2].z < kNearest)
                throw std::runtime_error("a part came too close to the camera");
            Vec2 p[3];
            for (int k = 0; k < 3; ++k) {
                const Vec2 q = view.toScreen(v[k]);
                p[k] = {q.x * s, q.y * s};
            }
            // Taken before the pushes, so it is the new triangle's position in all three vectors.
            const auto index = int32_t(triangles.size());
            triangles.push_back(makeScreenTriangle(p[0], p[1], p[2], v[0].z, v[1].z, v[2].z));
            surfaces.push_back({instance.part, tri.feature, normal});
            greys.push_back(shading::faceGrey(normal, tri.albedo));
            rasterise(triangles.back(), index, buffer);
        }

    std::vector<float> sampleGrey(buffer.triangle.size(), 255.0f);
    for (size_t k = 0; k < sampleGrey.size(); ++k)
        if (const int32_t t = buffer.triangle[k]; t >= 0) {
            const double depth = 1 / double(buffer.inverseDepth[k]);
            sampleGrey[k] = float(shading::depthCued(greys[t], depth, camera.distance));
        }
    drawLines(buffer, triangles, surfaces, s, options.lines, sampleGrey);

    GreyImage image(options.width, options.height);
    for (int y = 0; y < options.height; ++y)
        for (int x = 0; x < options.width; ++x) {
            // With s = 3 each pixel averages 9 samples, rounded, so a pixel half covered by a 0
            // line and half by 255 ground comes out near 128.
            double sum = 0; // box filter over the pixel's samples
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i)
                    sum += sampleGrey[size_t(y * s + j) * buffer.width + (x * s + i)];
            image.at(x, y) = uint8_t(std::lround(sum / (s * s)));
        }
    return image;
}
