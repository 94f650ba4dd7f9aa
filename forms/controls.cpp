/*
 * Implements the handles' checks and the timer's shared state; misuse that only a faulty form can
 * cause goes to fatal, which prints the message and aborts.
 */
#include "controls.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

void fatal(std::string_view what, std::string_view name)
{
    std::fprintf(stderr, "form engine: %.*s%s%.*s\n", int(what.size()), what.data(),
                 name.empty() ? "" : ": ", int(name.size()), name.data());
    std::abort();
}

void TimerControl::setEnabled(bool enabled)
{
    // Repeating the current state returns early, leaving the clock untouched rather than
    // restarting it.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled)
        startClock();
    else
        stopClock();
}

void TimerControl::deliverTick()
{
    if (enabled_ && handler_)
        handler_();
}

TimerControl& Timer::control() const
{
    if (!control_)
        fatal("timer used before the form was loaded");
    return *control_;
}

ImageView& ImageArray::operator()(std::int16_t index) const
{
    // Valid indices run from 0 to count() - 1: in a three-view array, index 3 or -1 is fatal.
    if (index < 0 || index >= count())
        fatal("control array element does not exist", name_);
    return *views_[static_cast<std::size_t>(index)];
}

void ImageArray::bind(std::string_view name, std::vector<ImageView*> views)
{
    name_ = name;
    views_ = std::move(views);
}

} // namespace forms
