#include "engine.h"

#include "pictures.h"

#include <QIcon>

#include <algorithm>

namespace forms::qt {

QtEngine::QtEngine(PictureDrawing drawing)
    : drawing_(drawing)
{
}

// Timers go first, so that none can tick into a window that is being torn
// down.
QtEngine::~QtEngine()
{
    timers_.clear();
    window_.reset();
}

void QtEngine::createWindow(const FormDescription& description)
{
    window_ = std::make_unique<FormWindow>(description, drawing_ == PictureDrawing::OnServerWherePossible);
    if (!description.icon.empty()) {
        const QIcon icon = loadIcon(description.icon.view());
        if (!icon.isNull())
            window_->setWindowIcon(icon);
    }
}

ImageView& QtEngine::createImage(const ControlDescription& description)
{
    return window_->addImage(description);
}

// Buttons created later lie in front of those created before them: along the
// one-pixel overlap of two step buttons, the left one is in front.
void QtEngine::createButton(const ControlDescription& description, std::function<void()> onClick)
{
    auto* button = new PictureButton(description, window_.get());
    if (onClick)
        QObject::connect(button, &QAbstractButton::clicked, button, [handler = std::move(onClick)] { handler(); });
    buttons_.push_back(button);
}

TimerControl& QtEngine::createTimer(const ControlDescription& description)
{
    return *timers_.emplace_back(std::make_unique<TimerItem>(description));
}

// The keyboard focus moves through the buttons in order of their tab index,
// and starts on the first.
void QtEngine::showWindow()
{
    std::vector<PictureButton*> order = buttons_;
    std::ranges::stable_sort(order, {}, &PictureButton::tabIndex);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
    window_->show();
    window_->createPictureArea();
    window_->decodeVisible();
}

PictureButton* QtEngine::button(std::string_view name) const
{
    auto found = std::ranges::find(buttons_, name, &PictureButton::name);
    return found == buttons_.end() ? nullptr : *found;
}

TimerItem* QtEngine::timer(std::string_view name) const
{
    auto found = std::ranges::find_if(timers_, [name](const auto& timer) { return timer->name() == name; });
    return found == timers_.end() ? nullptr : found->get();
}

ImageViewItem* QtEngine::image(std::string_view name, int index) const
{
    for (const auto& image : window_->images())
        if (image->name() == name && image->index() == index)
            return image.get();
    return nullptr;
}

} // namespace forms::qt
