/*
 * Builds a form through the Engine interface and runs its message loop on one thread. createWindow
 * must come first, because the image, button and show calls all go through window_, which is null
 * until then. The loop handles every queued message, then sleeps until a message arrives or a
 * timer's clock is signalled. fireDueTimers makes the same check from the window's modal-loop
 * callback, so ticks keep coming while the system runs its own loop. Each lookup by name returns
 * null when nothing matches.
 */
#include "engine.h"

#include <algorithm>

namespace forms::win32 {

Win32Engine::Win32Engine(std::string_view programName)
    : programName_(programName)
{
}

// Timers go first, so that none can tick into a window that is being torn
// down.
Win32Engine::~Win32Engine()
{
    timers_.clear();
    window_.reset();
}

void Win32Engine::createWindow(const FormDescription& description)
{
    // The callback captures this, so the destructor drops the window before the engine itself
    // goes.
    window_ = std::make_unique<FormWindow>(description, pictures_, programName_, [this] { fireDueTimers(); });
}

ImageView& Win32Engine::createImage(const ControlDescription& description)
{
    return window_->addImage(description);
}

void Win32Engine::createButton(const ControlDescription& description, std::function<void()> onClick)
{
    window_->addButton(description, std::move(onClick));
}

TimerControl& Win32Engine::createTimer(const ControlDescription& description)
{
    // One wait covers the window's messages and every clock.
    if (timers_.size() + 1 >= MAXIMUM_WAIT_OBJECTS)
        fatal("more timers than one wait can watch", description.name);
    // The reference stays valid as the vector grows, because each timer lives in its own heap
    // allocation.
    return *timers_.emplace_back(std::make_unique<TimerItem>(description));
}

void Win32Engine::showWindow()
{
    window_->show();
}

int Win32Engine::exec()
{
    // The handles are collected once, before the loop, so clock i belongs to timers_[i], and the
    // wait's result indexes the timer through that.
    std::vector<HANDLE> clocks;
    for (const auto& timer : timers_)
        clocks.push_back(timer->clock());
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            // Tab and the arrow keys move the focus between the buttons.
            if (window_ && window_->handle() && IsDialogMessageW(window_->handle(), &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // MWMO_INPUTAVAILABLE makes the wait return at once if input is already queued. With no
        // timers the count is zero, and only messages wake it.
        const DWORD woken = MsgWaitForMultipleObjectsEx(DWORD(clocks.size()), clocks.data(), INFINITE, QS_ALLINPUT,
                                                        MWMO_INPUTAVAILABLE);
        // With three clocks, WAIT_OBJECT_0 + 1 fires timers_[1], while WAIT_OBJECT_0 + 3 means a
        // message arrived.
        if (woken < WAIT_OBJECT_0 + clocks.size())
            timers_[woken - WAIT_OBJECT_0]->fired();
        // Other clocks may be signalled too, since the wait names only the lowest signalled index.
        fireDueTimers();
    }
}

// Every clock that is signalled now, in stored order.
void Win32Engine::fireDueTimers()
{
    // A zero timeout tests each clock without blocking.
    for (const auto& timer : timers_)
        if (WaitForSingleObject(timer->clock(), 0) == WAIT_OBJECT_0)
            timer->fired();
}

PictureButton* Win32Engine::button(std::string_view name) const
{
    const auto& buttons = window_->buttons();
    // The projection compares name with each button's name(); where names repeat, the first match
    // wins.
    auto found = std::ranges::find(buttons, name, &PictureButton::name);
    return found == buttons.end() ? nullptr : found->get();
}

TimerItem* Win32Engine::timer(std::string_view name) const
{
    auto found = std::ranges::find(timers_, name, &TimerItem::name);
    return found == timers_.end() ? nullptr : found->get();
}

ImageViewItem* Win32Engine::image(std::string_view name, int index) const
{
    // Views are matched on name and index together, and the first match is returned.
    for (const auto& image : window_->images())
        if (image->name() == name && image->index() == index)
            return image.get();
    return nullptr;
}

} // namespace forms::win32
