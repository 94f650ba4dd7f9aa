/*
 * Stands in for a window system while a form is loaded: each create call records the control
 * instead of drawing it, and the test later drives the form through what was recorded. Image views
 * are owned in views, timers in clocks, and buttons keep only their click handler under the
 * button's name. The test then reaches these through click, timer and view, each of which throws
 * std::invalid_argument when nothing matches. Every control's name goes into createdInOrder as it
 * is made, so tests can check the order in which the loader creates controls.
 */
#include "headless_engine.h"

#include <stdexcept>

namespace testing {

std::string HeadlessEngine::View::label() const
{
    return std::string(description->name) + "(" + std::to_string(description->index) + ")";
}

void HeadlessEngine::createWindow(const forms::FormDescription& description)
{
    // Only the address is kept, so the description must outlive the engine.
    window = &description;
}

forms::ImageView& HeadlessEngine::createImage(const forms::ControlDescription& description)
{
    // Each view sits behind a unique_ptr, so the reference returned to the loader stays valid as
    // later views grow the vector.
    auto& view = *views.emplace_back(std::make_unique<View>());
    view.description = &description;
    // The starting visibility and position are copied from the description, so a test sees the
    // state the loader began with until the form's handlers change it.
    view.visible = description.visible;
    view.left = float(description.rect.left);
    createdInOrder.push_back(view.label());
    return view;
}

void HeadlessEngine::createButton(const forms::ControlDescription& description, std::function<void()> onClick)
{
    // A second button with the same name replaces the earlier handler in the map.
    buttons[description.name] = std::move(onClick);
    createdInOrder.emplace_back(description.name);
}

forms::TimerControl& HeadlessEngine::createTimer(const forms::ControlDescription& description)
{
    createdInOrder.emplace_back(description.name);
    return *clocks.emplace_back(std::make_unique<Clock>(description));
}

void HeadlessEngine::showWindow()
{
    shown = true;
    // Records the left of every Image2 view at the moment of showing, in creation order, so a test
    // can check positions set before the window appeared.
    for (const auto& v : views)
        if (v->description->name == "Image2")
            step2LeftsWhenShown.push_back(v->left);
}

void HeadlessEngine::click(std::string_view button)
{
    auto found = buttons.find(button);
    // An empty std::function counts as missing too, so calling it can never throw
    // std::bad_function_call.
    if (found == buttons.end() || !found->second)
        throw std::invalid_argument("no such button: " + std::string(button));
    found->second();
}

HeadlessEngine::Clock& HeadlessEngine::timer(std::string_view name)
{
    // Linear search in creation order; the first clock whose name matches wins.
    for (auto& clock : clocks)
        if (clock->description->name == name)
            return *clock;
    throw std::invalid_argument("no such timer: " + std::string(name));
}

HeadlessEngine::View& HeadlessEngine::view(std::string_view name, int index)
{
    for (auto& v : views)
        if (v->description->name == name && v->description->index == index)
            return *v;
    throw std::invalid_argument("no such view: " + std::string(name) + "(" + std::to_string(index) + ")");
}

std::vector<std::string> HeadlessEngine::visibleViews() const
{
    std::vector<std::string> visible;
    for (const auto& v : views)
        if (v->visible)
            visible.push_back(v->label());
    return visible;
}

} // namespace testing
