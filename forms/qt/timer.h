// A timer on Qt: a precise QTimer, which keeps its cadence from one tick to
// the next instead of drifting by a few milliseconds each time.
#pragma once

#include "forms/controls.h"
#include "forms/description.h"

#include <QTimer>

namespace forms::qt {

class TimerItem final : public TimerControl {
public:
    explicit TimerItem(const ControlDescription& description);

    std::string_view name() const { return name_; }
    bool clockRunning() const { return clock_.isActive(); }
    int intervalMs() const { return clock_.interval(); }

protected:
    void startClock() override { clock_.start(); }
    void stopClock() override { clock_.stop(); }

private:
    std::string_view name_;
    QTimer clock_;
};

} // namespace forms::qt
