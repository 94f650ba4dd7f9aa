// What a surface of the window shows, as far as the window knows: which
// picture stands where, and at which offset. A picture drawn again over
// itself, or over a picture that it differs from only in part, then needs
// drawing only where the pixels change.
#pragma once

#include <QPoint>
#include <QRegion>

#include <string_view>
#include <vector>

namespace forms::qt {

// What a picture shows: a name for its pixels, and, where known, another
// picture that differs from it only in a region of its own coordinates.
// A picture without a name is always drawn whole.
struct PictureLikeness {
    std::string_view name;
    std::string_view like;
    QRegion differences;
};

class ShownPictures {
public:
    // The part of a region, in the surface's coordinates, that a picture
    // whose top-left corner stands at a point must still draw there.
    QRegion toDraw(const PictureLikeness& picture, QPoint topLeft, const QRegion& region) const;
    // A picture has been drawn whole over a region.
    void drawn(const PictureLikeness& picture, QPoint topLeft, const QRegion& region);
    // A region now shows something else, or what it shows is unknown.
    void forget(const QRegion& region);
    void clear() { shown_.clear(); }

private:
    struct Shown {
        std::string_view name;
        QPoint topLeft;
        QRegion region;
    };
    std::vector<Shown> shown_; // their regions never meet
};

} // namespace forms::qt
