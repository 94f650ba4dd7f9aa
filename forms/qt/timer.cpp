#include "timer.h"

namespace forms::qt {

TimerItem::TimerItem(const ControlDescription& description)
    : TimerControl(description.enabled)
    , name_(description.name)
{
    clock_.setTimerType(Qt::PreciseTimer);
    clock_.setInterval(description.intervalMs);
    // Delivered directly from the timer's own event, on the window's thread.
    QObject::connect(&clock_, &QTimer::timeout, &clock_, [this] { deliverTick(); });
    if (description.enabled && description.intervalMs > 0)
        clock_.start();
}

} // namespace forms::qt
