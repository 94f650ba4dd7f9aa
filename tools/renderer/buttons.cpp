// The button pictures: each step's part on its own, small, at a slant.
#include "artwork.h"
#include "parts.h"

#include <algorithm>

namespace {

struct ButtonShot {
    int width, height;
    std::vector<Mesh> parts;
    Pose pose;        // of the whole group
    double azimuth, elevation;
};

// Moves the camera in or out and sideways until the parts fill the picture
// but for `margin` pixels of white on every side.
Camera framed(const std::vector<Instance> &stage, Camera camera, int width, int height, double margin)
{
    for (int pass = 0; pass < 6; ++pass) {
        const View view(camera, width, height);
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Instance &instance : stage)
            for (const Triangle &t : instance.mesh->triangles)
                for (const Vec3 &p : t.v) {
                    const Vec2 q = view.toScreen(view.toView(instance.rotation * p + instance.offset));
                    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
                    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
                }
        const double grow = std::max((x1 - x0) / (width - 2 * margin), (y1 - y0) / (height - 2 * margin));
        camera.distance *= grow;  // apparent size goes as one over the distance
        camera.shift.x += 0.5 * width - (x0 + x1) / 2;
        camera.shift.y += 0.5 * height - (y0 + y1) / 2;
    }
    return camera;
}

ButtonShot shot(int button)
{
    using namespace enclosure;
    switch (button) {
    case 1: // the terminal block, its rows and openings towards the viewer
        return {93, 87, {terminalBlock(BlockSlot::TopRight)}, {}, 58, 30};
    case 2: // the clamping rail lengthwise, its flat end piece down, its grip ribs up
        return {69, 83, {clampingRail()}, {{}, -8, 0, 0}, 62, 50};
    case 3: // a half-shell from its open side
        return {75, 77, {halfShell()}, {}, -32, 20};
    case 4: // the front panel, its tab below it
        return {77, 33, {frontPanel()}, {}, 32, 9};
    default: // the finished enclosure: the stepped side and the tiers of blocks
        return {66, 76,
                {halfShell(), secondHalfShell(), terminalBlock(BlockSlot::TopRight),
                 terminalBlock(BlockSlot::UpperLeft), terminalBlock(BlockSlot::MiddleRight),
                 terminalBlock(BlockSlot::LowerLeft), clampingRail(), frontPanel()},
                {}, 34, 24};
    }
}

} // namespace

GreyImage renderButton(int button)
{
    const ButtonShot s = shot(button);
    Mesh group;
    std::vector<Instance> stage;
    for (const Mesh &m : s.parts)
        group.append(m);
    const Vec3 pivot = group.centre();
    const Mat3 turn = rotationY(s.pose.yaw) * rotationX(s.pose.pitch) * rotationZ(s.pose.roll);
    int part = 0;
    for (const Mesh &m : s.parts)
        stage.push_back({&m, turn, pivot - turn * pivot, ++part});

    Camera camera;
    camera.fieldOfView = 12; // a longer lens than the frames': a small part seen from close keeps its shape
    camera.azimuth = s.azimuth;
    camera.elevation = s.elevation;
    camera.target = pivot;
    RenderOptions options;
    options.width = s.width;
    options.height = s.height;
    options.samplesPerPixel = 6;
    options.lines = {0.8, 0.45};
    return render(stage, framed(stage, camera, s.width, s.height, 3), options);
}
