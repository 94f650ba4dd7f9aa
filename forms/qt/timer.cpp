#include "timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace forms::qt {

TimerItem::TimerItem(const ControlDescription& description)
    : TimerControl(description.enabled)
    , name_(description.name)
    , intervalMs_(description.intervalMs)
    , fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (fd_ < 0)
        fatal("no timer descriptor for a timer", name_);
    // Delivered on the window's thread, when the event loop finds the
    // descriptor readable.
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { expired(); });
    if (description.enabled)
        startClock();
}

TimerItem::~TimerItem()
{
    notifier_.reset();
    ::close(fd_);
}

void TimerItem::startClock()
{
    if (intervalMs_ <= 0)
        return;
    const timespec interval{intervalMs_ / 1000, (intervalMs_ % 1000) * 1000000L};
    const itimerspec setting{interval, interval}; // first tick one interval from now, then every interval
    timerfd_settime(fd_, 0, &setting, nullptr);
    running_ = true;
}

// Setting the descriptor anew also forgets expirations not yet read, so a
// tick that fell due before the timer was disabled never comes.
void TimerItem::stopClock()
{
    const itimerspec disarmed{};
    timerfd_settime(fd_, 0, &disarmed, nullptr);
    running_ = false;
}

// Intervals that passed while the window was busy come as one tick.
void TimerItem::expired()
{
    std::uint64_t expirations = 0;
    while (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
    if (expirations > 0)
        deliverTick();
}

} // namespace forms::qt
