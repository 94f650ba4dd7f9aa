// The window loaded on the headless engine, with a small script language for
// clicks and ticks: "c3" clicks Command3, "t3" delivers a tick of Timer3 (a
// tick of a disabled timer is one that fell due before it was disabled),
// "t3*14" fourteen of them.
#pragma once

#include "headless_engine.h"

#include "app/frmTulvicka.h"

#include <string>
#include <string_view>

namespace testing {

struct LoadedWindow {
    LoadedWindow();

    void run(std::string_view script);
    void click(int step);
    void tick(int step);

    StepCounter& counter(int step);
    forms::Timer& timerOf(int step);

    // "_" for an empty counter: "40 _ 0 _ 78".
    std::string counters();
    // "1" for an enabled timer: "10000".
    std::string timers();
    // Visible views, stored order, space separated: "Image5(77)".
    std::string visible() const;

    HeadlessEngine engine;
    frmTulvicka form;
};

} // namespace testing
