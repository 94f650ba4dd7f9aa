// The form engine over Qt Widgets.
#pragma once

#include "form_window.h"
#include "picture_button.h"
#include "timer.h"

#include "forms/form.h"

#include <memory>
#include <vector>

namespace forms::qt {

class QtEngine final : public Engine {
public:
    // Where the views are drawn: on an X11 display, on the server where it
    // can hold their pictures; or always by Qt's backing store.
    enum class PictureDrawing { OnServerWherePossible, BackingStore };
    explicit QtEngine(PictureDrawing drawing = PictureDrawing::OnServerWherePossible);
    ~QtEngine() override;

    void createWindow(const FormDescription& description) override;
    ImageView& createImage(const ControlDescription& description) override;
    void createButton(const ControlDescription& description, std::function<void()> onClick) override;
    TimerControl& createTimer(const ControlDescription& description) override;
    void showWindow() override;

    FormWindow* window() const { return window_.get(); }
    const std::vector<PictureButton*>& buttons() const { return buttons_; }
    const std::vector<std::unique_ptr<TimerItem>>& timers() const { return timers_; }
    PictureButton* button(std::string_view name) const;
    TimerItem* timer(std::string_view name) const;
    ImageViewItem* image(std::string_view name, int index) const;

private:
    PictureDrawing drawing_;
    std::unique_ptr<FormWindow> window_;
    std::vector<PictureButton*> buttons_; // children of the window
    std::vector<std::unique_ptr<TimerItem>> timers_;
};

} // namespace forms::qt
