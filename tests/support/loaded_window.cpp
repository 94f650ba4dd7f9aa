/*
 * Loads the form onto the headless engine when constructed, then gives tests step-numbered access:
 * step N means CommandN, TimerN and CounterN. run parses a small script of click and tick words
 * into calls of click and tick. counters, timers and visible render the form's state as short
 * strings, so one comparison checks all five steps at once.
 */
#include "loaded_window.h"

#include <sstream>
#include <stdexcept>

namespace testing {

LoadedWindow::LoadedWindow()
{
    // Both members are already built here; engine is declared before form, so it is constructed
    // first and destroyed last.
    forms::load(engine, frmTulvicka::description, form);
}

void LoadedWindow::click(int step)
{
    engine.click("Command" + std::to_string(step));
}

void LoadedWindow::tick(int step)
{
    // fire delivers a tick even when the timer is disabled, which is how a tick that fell due
    // before disabling is simulated.
    engine.timer("Timer" + std::to_string(step)).fire();
}

void LoadedWindow::run(std::string_view script)
{
    std::istringstream words{std::string(script)};
    for (std::string word; words >> word;) {
        // A word is a letter c or t, then a step digit 1 to 5; "c6", "x1" and "c" all throw.
        if (word.size() < 2 || (word[0] != 'c' && word[0] != 't') || word[1] < '1' || word[1] > '5')
            throw std::invalid_argument("bad script word: " + word);
        const int step = word[1] - '0';
        int times = 1;
        if (word.size() > 2) {
            if (word[2] != '*')
                throw std::invalid_argument("bad script word: " + word);
            // For "t3*14" the text after the star is "14", so Timer3 ticks fourteen times;
            // std::stoi throws if that text is missing or not a number, and a count of zero or
            // less runs nothing.
            times = std::stoi(word.substr(3));
        }
        for (int i = 0; i < times; ++i)
            word[0] == 'c' ? click(step) : tick(step);
    }
}

StepCounter& LoadedWindow::counter(int step)
{
    StepCounter* counters[] = {&form.Counter1, &form.Counter2, &form.Counter3, &form.Counter4, &form.Counter5};
    // Step 1 maps to index 0, Counter1, through step 5 to Counter5.
    return *counters[step - 1];
}

forms::Timer& LoadedWindow::timerOf(int step)
{
    forms::Timer* timers[] = {&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4, &form.Timer5};
    return *timers[step - 1];
}

std::string LoadedWindow::counters()
{
    std::string text;
    for (int step = 1; step <= 5; ++step) {
        if (step > 1)
            text += ' ';
        const StepCounter& c = counter(step);
        // An empty counter prints "_", so five counters read like "40 _ 0 _ 78".
        text += c.isEmpty() ? std::string("_") : std::to_string(std::int16_t(c));
    }
    return text;
}

std::string LoadedWindow::timers()
{
    std::string text;
    for (int step = 1; step <= 5; ++step)
        text += timerOf(step).enabled() ? '1' : '0';
    return text;
}

std::string LoadedWindow::visible() const
{
    std::string text;
    for (const std::string& label : engine.visibleViews())
        text += (text.empty() ? "" : " ") + label;
    return text;
}

} // namespace testing
