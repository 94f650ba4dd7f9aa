#include "frames_ahead.h"

#include <algorithm>

namespace forms {

void FramesAhead::add(const WindowlessImage& view)
{
    arrays_[view.name()][view.index()] = &view;
}

void FramesAhead::shown(const WindowlessImage& view)
{
    lastShown_[view.name()] = view.index();
}

// Held ready to draw: a view on screen, and the frame after the one that its
// sequence showed last, which a playing step shows next, even while another
// step's button has hidden the sequence and its timer runs on. In a sequence
// with nothing on screen, frame 1, the first that a step shows when it
// starts, waits too.
FramesAhead::Holding FramesAhead::wanted(const WindowlessImage& view, Holding firstFrameWaiting) const
{
    const auto& array = arrays_.at(view.name());
    const auto previous = array.find(view.index() - 1);
    const auto last = lastShown_.find(view.name());
    if (view.isVisible()
        || (previous != array.end()
            && (previous->second->isVisible() || (last != lastShown_.end() && last->second == previous->first))))
        return Holding::ReadyToDraw;
    if (view.index() != 1)
        return Holding::Nothing;
    const bool sequenceOnScreen = std::ranges::any_of(array, [](const auto& entry) { return entry.second->isVisible(); });
    return sequenceOnScreen ? Holding::Nothing : firstFrameWaiting;
}

} // namespace forms
