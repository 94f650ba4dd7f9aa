// A timer on Win32: a waitable timer that the message loop waits on beside
// the window's messages. Each tick is due a whole number of intervals after
// the timer was enabled, on the performance counter, and the waitable timer
// is set afresh for each one, so the cadence neither drifts nor rounds to the
// system tick of about 15.6 ms as SetTimer's does. Where Windows offers it
// (Windows 10 1803 on), the waitable timer is a high-resolution one; without
// it each tick may come up to one system tick late, but never drifts.
#pragma once

#include "forms/controls.h"
#include "forms/description.h"

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace forms::win32 {

class TimerItem final : public TimerControl {
public:
    explicit TimerItem(const ControlDescription& description);
    ~TimerItem() override;
    TimerItem(const TimerItem&) = delete;
    TimerItem& operator=(const TimerItem&) = delete;

    std::string_view name() const { return name_; }
    int intervalMs() const { return intervalMs_; }
    HANDLE clock() const { return clock_; }
    bool clockRunning() const { return running_; }

    // The message loop calls this when the clock is signalled.
    void fired();

protected:
    void startClock() override;
    void stopClock() override;

private:
    void setClock();

    std::string_view name_;
    int intervalMs_;
    std::int64_t interval_; // in performance counter counts
    std::int64_t due_ = 0;
    bool running_ = false;
    HANDLE clock_;
};

} // namespace forms::win32
