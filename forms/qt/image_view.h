// An image view: a windowless control that the window paints itself, like the
// other views on the picture area. Showing, hiding or moving a view only marks
// its rectangle for repainting.
#pragma once

#include "forms/controls.h"
#include "forms/description.h"

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace forms::qt {

class ImageViewItem final : public ImageView {
public:
    ImageViewItem(QWidget& window, const ControlDescription& description);

    void setVisible(bool visible) override;
    void setLeft(float twips) override;

    bool isVisible() const { return visible_; }
    QRect rect() const { return rect_; }
    std::string_view name() const { return name_; }
    int index() const { return index_; }
    std::string_view picturePath() const { return picturePath_; }

    // Draws the picture 1:1, its top-left corner on the view's.
    void paint(QPainter& painter);

private:
    QWidget& window_;
    std::string_view name_;
    int index_;
    std::string_view picturePath_;
    QRect rect_;
    bool visible_;
    QImage picture_;
    bool pictureLoaded_ = false;
};

} // namespace forms::qt
