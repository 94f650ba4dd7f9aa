// The form engine over the Win32 API.
#pragma once

#include "form_window.h"
#include "pictures.h"
#include "timer.h"

#include "forms/form.h"

#include <memory>
#include <string_view>
#include <vector>

namespace forms::win32 {

class Win32Engine final : public Engine {
public:
    explicit Win32Engine(std::string_view programName);
    ~Win32Engine() override;

    void createWindow(const FormDescription& description) override;
    ImageView& createImage(const ControlDescription& description) override;
    void createButton(const ControlDescription& description, std::function<void()> onClick) override;
    TimerControl& createTimer(const ControlDescription& description) override;
    void showWindow() override;

    // Runs the message loop until the window has closed; returns the exit
    // status. Clicks and ticks reach their handlers one at a time, on this
    // thread.
    int exec();

    FormWindow* window() const { return window_.get(); }
    const std::vector<std::unique_ptr<TimerItem>>& timers() const { return timers_; }
    PictureButton* button(std::string_view name) const;
    TimerItem* timer(std::string_view name) const;
    ImageViewItem* image(std::string_view name, int index) const;

private:
    void fireDueTimers();

    std::string_view programName_;
    Pictures pictures_;
    std::unique_ptr<FormWindow> window_;
    std::vector<std::unique_ptr<TimerItem>> timers_;
};

} // namespace forms::win32
