// A form engine without a window system, for driving a form's handlers
// deterministically: the test delivers clicks and ticks in the engine's place.
#pragma once

#include "forms/form.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing {

class HeadlessEngine final : public forms::Engine {
public:
    struct View final : forms::ImageView {
        const forms::ControlDescription* description = nullptr;
        bool visible = false;
        float left = 0;
        void setVisible(bool value) override { visible = value; }
        void setLeft(float twips) override { left = twips; }
        std::string label() const;
    };

    struct Clock final : forms::TimerControl {
        explicit Clock(const forms::ControlDescription& d) : TimerControl(d.enabled), description(&d) {}
        const forms::ControlDescription* description;
        bool running = false;
        void startClock() override { running = true; }
        void stopClock() override { running = false; }
        // A tick that falls due now, whether or not the timer is enabled.
        void fire() { deliverTick(); }
    };

    void createWindow(const forms::FormDescription& description) override;
    forms::ImageView& createImage(const forms::ControlDescription& description) override;
    void createButton(const forms::ControlDescription& description, std::function<void()> onClick) override;
    forms::TimerControl& createTimer(const forms::ControlDescription& description) override;
    void showWindow() override;

    void click(std::string_view button);
    Clock& timer(std::string_view name);
    View& view(std::string_view name, int index);

    // The visible views, in stored order, as "Image5(77)".
    std::vector<std::string> visibleViews() const;

    const forms::FormDescription* window = nullptr;
    bool shown = false;
    std::vector<std::string> createdInOrder; // control names as created, "Image5(77)" for views
    std::vector<std::unique_ptr<View>> views;
    std::vector<std::unique_ptr<Clock>> clocks;
    std::map<std::string_view, std::function<void()>> buttons;
    std::vector<float> step2LeftsWhenShown;
};

} // namespace testing
