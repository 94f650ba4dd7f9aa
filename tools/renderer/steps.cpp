#include "steps.h"

#include "artwork.h"
#include "parts.h"

namespace {

using enclosure::BlockSlot;

struct PartMeshes {
    Mesh shell = enclosure::halfShell();
    Mesh secondShell = enclosure::secondHalfShell();
    Mesh topRight = enclosure::terminalBlock(BlockSlot::TopRight);
    Mesh upperLeft = enclosure::terminalBlock(BlockSlot::UpperLeft);
    Mesh middleRight = enclosure::terminalBlock(BlockSlot::MiddleRight);
    Mesh lowerLeft = enclosure::terminalBlock(BlockSlot::LowerLeft);
    Mesh rail = enclosure::clampingRail();
    Mesh panel = enclosure::frontPanel();
};

const PartMeshes &meshes()
{
    static const PartMeshes m;
    return m;
}

Camera view(double azimuth, double elevation, double distance, Vec3 target, Vec2 shift = {})
{
    Camera c;
    c.azimuth = azimuth;
    c.elevation = elevation;
    c.distance = distance;
    c.target = target;
    c.shift = shift;
    return c;
}

Pose moved(double x, double y, double z, double yaw = 0) { return {{x, y, z}, yaw, 0, 0}; }
Pose turned(double yaw) { return {{}, yaw, 0, 0}; }
const Pose kInPlace{};

constexpr Pace Stop = Pace::Stop, Pass = Pace::Pass;

// Centres the views turn about: one half-shell, and the closed housing.
constexpr Vec3 kShellCentre{0, 28, 9};
constexpr Vec3 kHousingCentre{0, 28, 18};

Step placingTheTerminalBlock()
{
    const PartMeshes &m = meshes();
    const Camera threeQuarter = view(-35, 16, 255, kShellCentre, {-34, 6});
    Step s;
    s.folder = "Image1";
    s.frames = 40;
    s.camera = {
        {0, threeQuarter},
        {31, threeQuarter},                                       // 15-31: the block comes in
        {35, view(0, 19, 250, {0, 28, 14}, {0, 6}), Pass},        // square-on to the inner face
        {39, view(42, 22, 250, {0, 28, 16}, {4, 6})},             // the block's rows face the viewer
    };
    s.parts = {
        {&m.shell, 0, {
            {0, turned(145)},       // outer side square-on to the viewer
            {7, turned(55), Pass},  // edge-on
            {14, kInPlace},         // inner face in three-quarter view
        }},
        {&m.topRight, 15, {
            {15, moved(100, 2, 18)},         // enters at the right, in front of the shell
            {25, moved(6, 0, 16), Pass},
            {31, kInPlace},                  // seated in the top right corner
        }},
    };
    return s;
}

Step placingTheClampingRail()
{
    const PartMeshes &m = meshes();
    // The view stands 1000 twips right in the window: the drawing keeps to its left 296 columns.
    const Vec2 left{-92, -22};
    const Camera threeQuarter = view(-35, 22, 360, {0, 22, 9}, left);
    Step s;
    s.folder = "Image2";
    s.frames = 20;
    s.drawingColumns = 296;
    s.bitmapFrames = {4, 10};
    s.camera = {
        {0, threeQuarter},
        {15, threeQuarter},
        {19, view(-28, -38, 360, {0, 24, 9}, {-92, 0})}, // from below, the rail along the foot
    };
    s.parts = {
        {&m.shell, 0, {
            {0, turned(42)},  // inner face seen at a steep angle
            {3, kInPlace},    // turned to three-quarter view
        }},
        {&m.rail, 4, {
            {4, moved(-12, -22, -4, -58)},  // lying below the shell at the lower left, askew
            {8, moved(-16, -24, 0)},        // turned lengthwise under the foot
            {15, kInPlace},                // risen and moved right along the foot
        }},
    };
    return s;
}

Step joiningTheHalfShells()
{
    const PartMeshes &m = meshes();
    const Camera apart = view(55, 22, 300, kHousingCentre, {0, -2});
    Step s;
    s.folder = "Image3";
    s.frames = 15;
    s.camera = {
        {0, apart},
        {10, apart},
        {14, view(82, 24, 240, {0, 26, 18}, {0, -10})}, // close up on the front openings
    };
    s.parts = {
        {&m.shell, 0, {
            {0, moved(0, 0, -24)},
            {4, moved(0, 0, -19.5), Pass}, // slowly at first
            {10, kInPlace, Pass},          // then faster, until they meet
        }},
        {&m.secondShell, 0, {
            {0, moved(0, 0, 24)},
            {4, moved(0, 0, 19.5), Pass},
            {10, kInPlace, Pass},
        }},
    };
    return s;
}

Step placingTheFrontPanel()
{
    const PartMeshes &m = meshes();
    const Camera threeQuarter = view(52, 28, 325, {0, 30, 18}, {0, 12});
    Step s;
    s.folder = "Image4";
    s.frames = 15;
    s.camera = {
        {0, view(0, 5, 290, {0, 30, 18}, {0, 4})}, // the housing's side square-on
        {4, threeQuarter},                         // open top and front openings in view
        {12, threeQuarter},
        {14, view(56, 52, 300, {0, 34, 18}, {0, -2})}, // looking down on the panel
    };
    s.parts = {
        {&m.shell, 0, {}},
        {&m.secondShell, 0, {}},
        {&m.panel, 5, {
            {5, moved(0, 31, 0)},  // above the housing
            {12, kInPlace},        // seated on the top face
        }},
    };
    return s;
}

Step theWholeEnclosure()
{
    const PartMeshes &m = meshes();
    const Camera innerFace = view(-35, 18, 265, {0, 28, 12}, {-36, 6});
    const Camera railSide = view(10, 20, 265, {0, 26, 14}, {-40, 0});
    const Camera closing = view(44, 24, 400, kHousingCentre, {-30, -18});
    const Camera fromAbove = view(58, 48, 320, {0, 30, 18}, {0, -24});
    Step s;
    s.folder = "Image5";
    s.frames = 78;
    s.camera = {
        {0, innerFace},
        {37, innerFace},                                           // 0-37: four terminal blocks
        {39, view(0, 19, 265, {0, 27, 14}, {-38, 3}), Pass},       // square-on to the inner face
        {40, railSide},
        {51, railSide},                                            // 41-51: the clamping rail
        {55, closing},
        {65, closing},                                             // 56-65: the second half-shell
        {67, fromAbove},
        {77, fromAbove},                                           // 68-77: the front panel
    };
    s.parts = {
        {&m.shell, 0, {}},
        {&m.topRight, 0, {
            {0, moved(86, 2, 18)},
            {7, moved(6, 0, 16), Pass},
            {10, kInPlace},
        }},
        {&m.upperLeft, 11, {  // passes in front of the first block, its rows to the viewer
            {11, moved(150, 3, 32)},
            {16, moved(-4, 0, 28), Pass},
            {19, kInPlace},
        }},
        {&m.middleRight, 20, {
            {20, moved(100, 0, 18)},
            {26, moved(5, 0, 15), Pass},
            {29, kInPlace},  // settles: even the last frame moves it a few pixels
        }},
        {&m.lowerLeft, 30, {
            {30, moved(150, 0, 32)},
            {35, moved(-4, 0, 28), Pass},
            {37, kInPlace},
        }},
        {&m.rail, 41, {
            {41, moved(130, -8, 0)},
            {48, moved(30, -1, 0), Pass},
            {51, kInPlace},
        }},
        {&m.secondShell, 56, {
            {56, moved(104, 14, 18)},  // in front of the blocks, clear of them
            {62, moved(4, 0, 16), Pass},
            {65, kInPlace},
        }},
        {&m.panel, 68, {
            {68, moved(0, 12, 0)},
            {77, kInPlace},
        }},
    };
    return s;
}

} // namespace

const std::vector<Step> &steps()
{
    static const std::vector<Step> all = {
        placingTheTerminalBlock(), placingTheClampingRail(), joiningTheHalfShells(),
        placingTheFrontPanel(), theWholeEnclosure(),
    };
    return all;
}

std::vector<Instance> stageAt(const Step &step, int frame)
{
    std::vector<Instance> stage;
    int part = 0;
    for (const PartTrack &track : step.parts) {
        ++part;
        if (frame < track.firstFrame)
            continue;
        const Pose pose = track.pose.empty() ? Pose{} : at(track.pose, frame);
        const Mat3 turn = rotationY(pose.yaw) * rotationX(pose.pitch) * rotationZ(pose.roll);
        const Vec3 pivot = track.mesh->centre();
        // Turned about the part's own centre, then moved.
        stage.push_back({track.mesh, turn, pivot + pose.offset - turn * pivot, part});
    }
    return stage;
}

GreyImage renderFrame(const Step &step, int frame)
{
    return render(stageAt(step, frame), at(step.camera, frame), RenderOptions{});
}
