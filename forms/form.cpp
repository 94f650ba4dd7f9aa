/*
 * Builds a form's window in one pass. The form first lists its handlers and handles by name. Each
 * stored control is then created in stored order and matched to them, and afterwards every name
 * the form gave is checked against the description, with any mismatch ending in fatal. Image views
 * are gathered per control array by index, so an array's order follows the indices, not the stored
 * order. The load handler runs after all binding, and the window is shown last.
 */
#include "form.h"

#include <set>
#include <vector>

namespace forms {

void Connections::onClick(std::string_view button, std::function<void()> handler)
{
    // A second handler for the same button replaces the first.
    clicks_[button] = std::move(handler);
}

void Connections::timer(std::string_view name, Timer& handle, std::function<void()> onTick)
{
    timers_[name] = {&handle, std::move(onTick)};
}

void Connections::images(std::string_view name, ImageArray& handle)
{
    images_[name] = &handle;
}

class Loader {
public:
    static void load(Engine& engine, const FormDescription& description, Form& form)
    {
        Connections connections;
        form.connect(connections);

        std::set<std::string_view> clicksFound, timersFound;
        std::map<std::string_view, std::vector<ImageView*>> arrays;

        engine.createWindow(description);
        for (const ControlDescription& control : description.controls) {
            switch (control.kind) {
            case ControlKind::Image: {
                auto& views = arrays[control.name];
                if (control.index < 0)
                    fatal("image view stored without an index", control.name);
                const auto index = static_cast<std::size_t>(control.index);
                // Elements may arrive in any order: storing index 2 first leaves slots 0 and 1
                // null until their views come, and gaps are checked only after all controls exist.
                if (views.size() <= index)
                    views.resize(index + 1, nullptr);
                if (views[index])
                    fatal("control array element stored twice", control.name);
                views[index] = &engine.createImage(control);
                break;
            }
            case ControlKind::CommandButton: {
                std::function<void()> onClick;
                if (auto found = connections.clicks_.find(control.name); found != connections.clicks_.end()) {
                    onClick = found->second;
                    clicksFound.insert(control.name);
                }
                // A button the form gave no handler is still created, with an empty handler.
                engine.createButton(control, std::move(onClick));
                break;
            }
            case ControlKind::Timer: {
                TimerControl& timer = engine.createTimer(control);
                if (auto found = connections.timers_.find(control.name); found != connections.timers_.end()) {
                    // Only timers the form named get a tick handler and a bound handle; the others
                    // are created but never reach the form.
                    timer.onTick(found->second.onTick);
                    found->second.handle->bind(timer);
                    timersFound.insert(control.name);
                }
                break;
            }
            }
        }

        // A handler or handle named for a control the description lacks is a
        // fault of the program itself: stop before the window is shown.
        for (const auto& [name, handler] : connections.clicks_)
            if (!clicksFound.contains(name))
                fatal("click handler for a button that is not in the description", name);
        for (const auto& [name, connection] : connections.timers_)
            if (!timersFound.contains(name))
                fatal("timer handler for a timer that is not in the description", name);
        // Stored arrays that the form never named are left unbound and unchecked.
        for (const auto& [name, handle] : connections.images_) {
            auto found = arrays.find(name);
            if (found == arrays.end())
                fatal("image array that is not in the description", name);
            for (ImageView* view : found->second)
                if (!view)
                    fatal("control array with a gap in its indices", name);
            handle->bind(name, std::move(found->second));
        }

        if (connections.load_)
            connections.load_();
        engine.showWindow();
    }
};

void load(Engine& engine, const FormDescription& description, Form& form)
{
    Loader::load(engine, description, form);
}

} // namespace forms
