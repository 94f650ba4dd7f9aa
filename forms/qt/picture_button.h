// A push button in graphical style: its face shows its picture above its
// caption, which wraps onto as many lines as the button's width needs.
#pragma once

#include "caption.h"

#include "forms/description.h"

#include <QAbstractButton>
#include <QImage>

#include <memory>
#include <string_view>
#include <vector>

namespace forms::qt {

class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const ControlDescription& description, QWidget* parent);

    std::string_view name() const { return name_; }
    int tabIndex() const { return tabIndex_; }
    const QImage& picture() const { return picture_; }
    const std::vector<std::string_view>& captionLines() const { return lines_; }

    // Where the face's parts lie, in the button's own coordinates, while the
    // button is up: the face inside its bevel and focus frame as they stand,
    // the room for its caption, its picture, its caption.
    QRect faceRect() const;
    QRect contentRect() const;
    QRect pictureRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string_view name_;
    int tabIndex_;
    QImage picture_;
    QColor face_;
    std::string_view caption_; // in code page 1250, as stored
    std::shared_ptr<const CaptionFont> font_;
    std::vector<std::string_view> lines_;
};

} // namespace forms::qt
