// A timer on Qt, driven by a Linux timer descriptor: the kernel keeps the
// ticks on a fixed grid from the moment the timer is enabled, so they neither
// drift nor wait for the event loop's millisecond rounding.
#pragma once

#include "forms/controls.h"
#include "forms/description.h"

#include <QSocketNotifier>

#include <memory>

namespace forms::qt {

class TimerItem final : public TimerControl {
public:
    explicit TimerItem(const ControlDescription& description);
    ~TimerItem() override;

    std::string_view name() const { return name_; }
    bool clockRunning() const { return running_; }
    int intervalMs() const { return intervalMs_; }

protected:
    void startClock() override;
    void stopClock() override;

private:
    void expired();

    std::string_view name_;
    int intervalMs_;
    int fd_;
    bool running_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace forms::qt
