// Many thousands of clicks and ticks in random order, with the window's
// invariants checked after every one of them.
#include "support/loaded_window.h"

#include <QTest>

#include <array>
#include <random>
#include <set>

using testing::LoadedWindow;

namespace {

constexpr std::array<int, 6> frameCount = {0, 40, 20, 15, 15, 78};

struct Snapshot {
    std::set<std::string> visible;
    std::string counters;
    std::string timers;
};

Snapshot snapshot(LoadedWindow& window)
{
    const auto views = window.engine.visibleViews();
    return {{views.begin(), views.end()}, window.counters(), window.timers()};
}

// The characters of a space-separated state string that belong to one step.
std::string stepPart(const std::string& counters, int step)
{
    std::size_t start = 0;
    for (int i = 1; i < step; ++i)
        start = counters.find(' ', start) + 1;
    return counters.substr(start, counters.find(' ', start) - start);
}

} // namespace

class RandomEvents : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldAfterEveryEvent();
};

void RandomEvents::invariantsHoldAfterEveryEvent()
{
    LoadedWindow window;
    std::mt19937 random(20261212);
    // Ticks come far more often than clicks, as they do on screen, and go to
    // disabled timers too: those stand for ticks that fell due just before.
    std::discrete_distribution<int> kind({1, 6});
    std::uniform_int_distribution<int> anyStep(1, 5);
    std::array<int, 6> replays{};

    for (int event = 0; event < 50000; ++event) {
        const Snapshot before = snapshot(window);
        const int step = anyStep(random);
        const bool click = kind(random) == 0;
        const bool wasEnabled = window.timerOf(step).enabled();
        const bool ended = window.counter(step) == frameCount[std::size_t(step)];
        click ? window.click(step) : window.tick(step);
        if (click && ended)
            ++replays[std::size_t(step)];
        const Snapshot after = snapshot(window);
        const auto where = [&] {
            return QByteArray("event ") + QByteArray::number(event) + (click ? " click " : " tick ")
                   + QByteArray::number(step);
        };

        if (click) {
            // A click shows no frame and leaves the other steps' counters and timers.
            for (const std::string& view : after.visible)
                QVERIFY2(before.visible.contains(view), where());
            for (int other = 1; other <= 5; ++other) {
                if (other == step)
                    continue;
                QVERIFY2(stepPart(after.counters, other) == stepPart(before.counters, other), where());
                QVERIFY2(after.timers[other - 1] == before.timers[other - 1], where());
            }
            QVERIFY2(after.timers[step - 1] != before.timers[step - 1], where());
        } else if (!wasEnabled) {
            // A tick of a disabled timer reaches no handler.
            QVERIFY2(after.visible == before.visible && after.counters == before.counters
                         && after.timers == before.timers,
                     where());
        }

        for (int s = 1; s <= 5; ++s) {
            const StepCounter& counter = window.counter(s);
            const int n = frameCount[std::size_t(s)];
            const int value = counter;
            QVERIFY2(value >= 0 && value <= n, where());
            if (counter == n)
                QVERIFY2(!window.timerOf(s).enabled(), where());

            // At most one frame of a step stands on screen, and it is the
            // frame its counter names; frame 0 never shows.
            const std::string prefix = "Image" + std::to_string(s) + "(";
            int shown = 0;
            for (const std::string& view : after.visible) {
                if (!view.starts_with(prefix))
                    continue;
                ++shown;
                const int frame = std::stoi(view.substr(prefix.size()));
                const bool opening = s == 5 && frame == 77 && counter.isEmpty();
                QVERIFY2(opening || frame == std::min(value, n - 1), where());
                QVERIFY2(frame != 0, where());
            }
            QVERIFY2(shown <= 1, where());
        }
    }
    // The walk is long enough to end and replay every step, step 5 included.
    for (int s = 1; s <= 5; ++s)
        QVERIFY2(replays[std::size_t(s)] > 0, QByteArray::number(s));
}

QTEST_APPLESS_MAIN(RandomEvents)
#include "test_random_events.moc"
