// An image view that its window paints itself, as every engine draws them: its
// state in the window's pixels, and the repaints that its changes need.
#pragma once

#include "controls.h"
#include "description.h"

#include <string_view>

namespace forms {

class WindowlessImage : public ImageView {
public:
    struct PixelRect {
        int left = 0, top = 0, width = 0, height = 0;
    };

    explicit WindowlessImage(const ControlDescription& description);
    virtual ~WindowlessImage() = default;

    // Showing, hiding or moving a view only marks its rectangle for repainting.
    void setVisible(bool visible) final;
    void setLeft(float twips) final;

    bool isVisible() const { return visible_; }
    const PixelRect& pixelRect() const { return rect_; }
    std::string_view name() const { return name_; }
    int index() const { return index_; }
    std::string_view picturePath() const { return picturePath_; }

protected:
    virtual void invalidate(const PixelRect& rect) = 0;
    virtual void wasShown() {}

private:
    std::string_view name_;
    int index_;
    std::string_view picturePath_;
    PixelRect rect_;
    bool visible_;
};

} // namespace forms
