// The window of a form: a fixed top-level widget that paints its windowless
// image views itself and holds the buttons as child widgets.
#pragma once

#include "image_view.h"

#include "forms/description.h"

#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace forms::qt {

class FormWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(const FormDescription& description);
    ~FormWindow() override;

    ImageViewItem& addImage(const ControlDescription& description);
    const std::vector<std::unique_ptr<ImageViewItem>>& images() const { return images_; }

    // Decodes the pictures of the views on screen; called as the window is
    // mapped, while the window manager frames it.
    void decodeVisible();

    // The image view that shows at a point of the client area, or null.
    const ImageViewItem* imageAt(QPoint point) const;

    bool showsInTaskbar() const { return showInTaskbar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen(const QMargins& frame);
    ImageViewItem::Holding wantedHolding(const ImageViewItem& image) const;
    bool picturesToDecodeOrRelease() const;
    void decodeAhead();

    std::vector<std::unique_ptr<ImageViewItem>> images_;
    std::map<std::string_view, std::map<int, ImageViewItem*>> arrays_;
    bool decodeAheadPending_ = false;
    bool showInTaskbar_;
    bool centre_;
};

} // namespace forms::qt
