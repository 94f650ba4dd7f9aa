// Which frames a window holds decoded, ahead of need: the stored pictures stay
// compressed in the program file, and a view's picture is decoded only while
// the view is on screen or about to be. Every engine holds its frames by it.
#pragma once

#include "windowless_image.h"

#include <map>
#include <string_view>

namespace forms {

class FramesAhead {
public:
    // Ready to draw, or, while it may wait long, compact.
    enum class Holding { Nothing, Compact, ReadyToDraw };

    // Views are added as they are created; a view reports each time it is
    // shown.
    void add(const WindowlessImage& view);
    void shown(const WindowlessImage& view);

    // How a view's picture is to be held now. A first frame that waits for
    // its step to start is held as the engine asks.
    Holding wanted(const WindowlessImage& view, Holding firstFrameWaiting) const;

private:
    std::map<std::string_view, std::map<int, const WindowlessImage*>> arrays_;
    std::map<std::string_view, int> lastShown_; // by control array, the index shown last
};

} // namespace forms
