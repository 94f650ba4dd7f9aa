#include "picture_button.h"

#include "colours.h"
#include "pictures.h"
#include "units.h"

#include <QPainter>

#include <algorithm>

namespace forms::qt {

namespace {

// A focused button has a black frame of one pixel around its bevel of two;
// the face's content keeps two more pixels clear of the bevel.
constexpr int focusFrame = 1;
constexpr int bevel = 2;
constexpr int padding = 2;

} // namespace

PictureButton::PictureButton(const ControlDescription& description, QWidget* parent)
    : QAbstractButton(parent)
    , name_(description.name)
    , tabIndex_(description.tabIndex)
    , picture_(loadPicture(description.picture.view()))
    , face_(toQColor(description.backColour))
    , caption_(description.caption.view())
    , font_(captionFont(description.font))
{
    setObjectName(QString::fromLatin1(name_.data(), qsizetype(name_.size())));
    // The caption as Qt's text too, which screen readers announce.
    setText(QString::fromStdU16String(decodeCp1250(caption_)));
    setGeometry(toPixels(description.rect));
    setFocusPolicy(Qt::StrongFocus);
    setVisible(description.visible);
    setEnabled(description.enabled);
    lines_ = wrapCaption(caption_, contentRect().width(), *font_);
}

QRect PictureButton::contentRect() const
{
    const int inset = focusFrame + bevel + padding;
    return rect().adjusted(inset, inset, -inset, -inset);
}

// The caption stands centred at the foot of the face.
QRect PictureButton::captionRect() const
{
    const QRect content = contentRect();
    int width = 0;
    for (std::string_view line : lines_)
        width = std::max(width, font_->width(line));
    const int height = int(lines_.size()) * font_->lineHeight();
    return {content.left() + (content.width() - width) / 2, content.bottom() + 1 - height, width, height};
}

// The picture is centred across the face inside the bevel, which a picture
// as wide as the face fills, and in the room above the caption. A focused
// button's frame covers the outermost column of such a picture's white edge.
QRect PictureButton::pictureRect() const
{
    const QRect face = rect().adjusted(bevel, bevel, -bevel, -bevel);
    const QRect room(face.left(), face.top(), face.width(), captionRect().top() - face.top());
    QRect picture(QPoint(0, 0), picture_.size());
    picture.moveCenter(room.center());
    return picture;
}

QRect PictureButton::faceRect() const
{
    const int inset = bevel + (hasFocus() ? focusFrame : 0);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), face_);

    const bool down = isDown();
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture_.isNull())
        painter.drawImage(pictureRect().topLeft() + shift, picture_);

    painter.setPen(toQColor(systemColour(18)));
    const QRect caption = captionRect().translated(shift);
    const QRect content = contentRect().translated(shift);
    int y = caption.top();
    for (std::string_view line : lines_) {
        const int x = content.left() + (content.width() - font_->width(line)) / 2;
        font_->draw(painter, QPoint(x, y), line);
        y += font_->lineHeight();
    }

    // The frame goes on top of the face's content.
    QRect frame = rect();
    if (hasFocus()) {
        painter.setPen(Qt::black);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        frame.adjust(focusFrame, focusFrame, -focusFrame, -focusFrame);
    }
    const QRect outer = frame;
    if (down) {
        // Pressed: one shadow line all round, the content one pixel down and
        // to the right.
        painter.setPen(toQColor(systemColour(16)));
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        painter.setPen(face_);
        painter.drawRect(outer.adjusted(1, 1, -2, -2));
    } else {
        const auto bevelLines = [&painter](QRect r, QColor lit, QColor shaded) {
            painter.setPen(lit);
            painter.drawLine(r.bottomLeft(), r.topLeft());
            painter.drawLine(r.topLeft(), r.topRight());
            painter.setPen(shaded);
            painter.drawLine(r.topRight(), r.bottomRight());
            painter.drawLine(r.bottomRight(), r.bottomLeft());
        };
        bevelLines(outer, toQColor(systemColour(20)), toQColor(systemColour(21)));
        bevelLines(outer.adjusted(1, 1, -1, -1), toQColor(systemColour(22)), toQColor(systemColour(16)));
    }

    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(caption.adjusted(-2, -1, 1, 0));
    }
}

} // namespace forms::qt
