// The controls as a form's handlers see them. The engine owns the real
// controls; a form holds handles to them, named as in its description.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace forms {

// An image view: a windowless control that shows its picture at its rectangle.
class ImageView {
public:
    virtual void setVisible(bool visible) = 0;
    virtual void setLeft(float twips) = 0;

protected:
    ~ImageView() = default;
};

// A timer ticks once per interval while it is enabled. The enabled state and
// the guard on delivery live here, shared by every engine; an engine only
// supplies the clock.
class TimerControl {
public:
    explicit TimerControl(bool enabled) : enabled_(enabled) {}
    virtual ~TimerControl() = default;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    // The engine calls this when its clock fires. A tick that was already due
    // when the timer was disabled finds it disabled and is dropped.
    void deliverTick();

    virtual void startClock() = 0; // first tick one interval from now
    virtual void stopClock() = 0;

private:
    bool enabled_;
    std::function<void()> handler_;
};

// A form's handle on one of its timers.
class Timer {
public:
    bool enabled() const { return control().enabled(); }
    void setEnabled(bool enabled) { control().setEnabled(enabled); }

    void bind(TimerControl& control) { control_ = &control; }
    bool isBound() const { return control_ != nullptr; }

private:
    TimerControl& control() const;
    TimerControl* control_ = nullptr;
};

// A form's handle on a control array of image views, indexed from 0.
class ImageArray {
public:
    ImageView& operator()(std::int16_t index) const;

    std::int16_t count() const { return static_cast<std::int16_t>(views_.size()); }

    void bind(std::string_view name, std::vector<ImageView*> views);

private:
    std::string_view name_;
    std::vector<ImageView*> views_;
};

// Stops the program with a message: for faults in a form or its description
// that no user could cause and nothing could mend at run time.
[[noreturn]] void fatal(std::string_view what, std::string_view name = {});

} // namespace forms
