// A form: the window's own object, holding its state, its handles on the
// controls and its event handlers. The engine builds the window from the
// stored description and binds it to the form by the names it connects.
#pragma once

#include "controls.h"
#include "description.h"

#include <functional>
#include <map>
#include <string_view>

namespace forms {

// What a form connects to its description: handlers by control name and event,
// and its handles on controls.
class Connections {
public:
    void onLoad(std::function<void()> handler) { load_ = std::move(handler); }
    void onClick(std::string_view button, std::function<void()> handler);
    void timer(std::string_view name, Timer& handle, std::function<void()> onTick);
    void images(std::string_view name, ImageArray& handle);

private:
    friend class Loader;
    struct TimerConnection {
        Timer* handle;
        std::function<void()> onTick;
    };
    std::function<void()> load_;
    std::map<std::string_view, std::function<void()>> clicks_;
    std::map<std::string_view, TimerConnection> timers_;
    std::map<std::string_view, ImageArray*> images_;
};

class Form {
public:
    virtual ~Form() = default;
    virtual void connect(Connections& connections) = 0;
};

// What a window system provides to build a form. Controls are created in the
// description's stored order and live as long as the engine.
class Engine {
public:
    virtual ~Engine() = default;
    virtual void createWindow(const FormDescription& description) = 0;
    virtual ImageView& createImage(const ControlDescription& description) = 0;
    virtual void createButton(const ControlDescription& description, std::function<void()> onClick) = 0;
    virtual TimerControl& createTimer(const ControlDescription& description) = 0;
    virtual void showWindow() = 0;
};

// Creates the window and its controls, binds them to the form, runs the load
// handler and shows the window: the start of every form, on every engine.
void load(Engine& engine, const FormDescription& description, Form& form);

} // namespace forms
