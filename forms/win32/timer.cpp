#include "timer.h"

#include <algorithm>

namespace forms::win32 {

namespace {

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif

std::int64_t countsPerSecond()
{
    static const std::int64_t frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return frequency;
}

std::int64_t now()
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

HANDLE createClock()
{
    // An auto-reset timer: a wait on it consumes its signal.
    if (HANDLE clock = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS))
        return clock;
    return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

} // namespace

TimerItem::TimerItem(const ControlDescription& description)
    : TimerControl(description.enabled)
    , name_(description.name)
    , intervalMs_(description.intervalMs)
    , interval_(countsPerSecond() * description.intervalMs / 1000)
    , clock_(createClock())
{
    if (!clock_)
        fatal("cannot create a timer", name_);
    if (description.enabled)
        startClock();
}

TimerItem::~TimerItem()
{
    CloseHandle(clock_);
}

// A timer of interval 0 never ticks.
void TimerItem::startClock()
{
    if (interval_ <= 0)
        return;
    running_ = true;
    due_ = now() + interval_;
    setClock();
}

// A signal already set stays set through a cancel, so it is taken as well.
void TimerItem::stopClock()
{
    running_ = false;
    CancelWaitableTimer(clock_);
    WaitForSingleObject(clock_, 0);
}

void TimerItem::fired()
{
    if (!running_)
        return;
    // A loop held up for a whole interval or more (a long handler, a machine
    // that slept) picks up the cadence from now instead of catching up in a
    // burst of ticks.
    due_ += interval_;
    if (const std::int64_t current = now(); due_ <= current)
        due_ = current + interval_;
    setClock();
    deliverTick();
}

// Waitable timers take their due time in units of 100 ns; a negative one is
// relative to now, which keeps the timer off the wall clock.
void TimerItem::setClock()
{
    const std::int64_t remaining = due_ - now();
    LARGE_INTEGER due;
    due.QuadPart = -std::max<std::int64_t>(1, remaining * 10'000'000 / countsPerSecond());
    SetWaitableTimer(clock_, &due, 0, nullptr, nullptr, FALSE);
}

} // namespace forms::win32
