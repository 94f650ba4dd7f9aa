/*
 * Keeps pictures known to be on a surface, each with name, top-left point and covered region;
 * drawn records one, forget cuts regions away, toDraw subtracts what is already there.
 */
#include "shown_pictures.h"

#include <algorithm>

namespace forms::qt {

QRegion ShownPictures::toDraw(const PictureLikeness& picture, QPoint topLeft, const QRegion& region) const
{
    QRegion left = region;
    if (picture.name.empty())
        return left;
    for (const Shown& shown : shown_) {
        if (shown.topLeft != topLeft)
            continue;
        if (shown.name == picture.name)
            left -= shown.region;
        else if (!picture.like.empty() && shown.name == picture.like)
            left -= shown.region - picture.differences.translated(topLeft);
    }
    return left;
}

void ShownPictures::drawn(const PictureLikeness& picture, QPoint topLeft, const QRegion& region)
{
    // Forgetting first keeps the stored regions disjoint before the new one is added.
    forget(region);
    if (picture.name.empty() || region.isEmpty())
        return;
    const auto same = std::ranges::find_if(
        shown_, [&](const Shown& shown) { return shown.name == picture.name && shown.topLeft == topLeft; });
    if (same != shown_.end())
        same->region += region;
    else
        shown_.push_back({picture.name, topLeft, region});
}

void ShownPictures::forget(const QRegion& region)
{
    for (Shown& shown : shown_)
        shown.region -= region;
    std::erase_if(shown_, [](const Shown& shown) { return shown.region.isEmpty(); });
}

} // namespace forms::qt
