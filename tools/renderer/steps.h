// The five assembly steps as keyframe tables: which parts are on the stage,
// how each moves, and how the view moves, frame range by frame range.
#pragma once

#include "render.h"
#include "timeline.h"

#include <string>
#include <vector>

struct PartTrack {
    const Mesh *mesh = nullptr;
    int firstFrame = 0;          // the part is on the stage from this frame on
    std::vector<Key<Pose>> pose; // empty: it stays where it was modelled
};

struct Step {
    std::string folder;  // Image1 .. Image5
    int frames = 0;
    std::vector<Key<Camera>> camera;
    std::vector<PartTrack> parts;
    int drawingColumns = 483;     // the drawing keeps left of this column
    std::vector<int> bitmapFrames; // stored as BMP rather than JPEG
};

const std::vector<Step> &steps();

// The stage of one frame: every part that is on it, in its pose.
std::vector<Instance> stageAt(const Step &step, int frame);
