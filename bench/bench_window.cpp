// Figures for the window: start-up and memory against a bare Qt window of the
// same size, frame timing, the cost of a tick, and what happens while idle.
// Runs the real window on the real window system (start it under Xvfb with a
// window manager: bench/run does). Prints figures; asserts nothing.
#include "app/frmTulvicka.h"
#include "forms/qt/engine.h"
#include "forms/qt/x11_connection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

long statusKb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// When the X server has carried out the requests that the window sent
// before each mark. A mark is a change to a property of a window of the
// clock's own, sent on the window's connection after its drawing; the server
// tells the change, as it carries it out, to the clock's own connection,
// where a thread of the clock's waits for nothing else. So the window's
// thread goes on as it would unwatched, and the time is the server's, later
// only by one wake-up.
class ServerClock {
public:
    ServerClock()
        : window_(forms::qt::x11Connection())
        , own_(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(own_)).data;
        marked_ = xcb_generate_id(own_);
        const std::uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(own_, XCB_COPY_FROM_PARENT, marked_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, events);
        std::free(xcb_get_input_focus_reply(own_, xcb_get_input_focus(own_), nullptr));
        thread_ = std::thread([this] { run(); });
    }
    ~ServerClock()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        mark();
        thread_.join();
        xcb_disconnect(own_);
    }
    std::size_t mark()
    {
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            index = times_.size();
            times_.push_back(-1);
        }
        xcb_change_property(window_, XCB_PROP_MODE_REPLACE, marked_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(window_);
        return index;
    }
    // The time of each mark, once all have been told.
    std::vector<double> times()
    {
        std::unique_lock lock(mutex_);
        told_.wait(lock, [this] { return answered_ == times_.size(); });
        return times_;
    }

private:
    void run()
    {
        while (xcb_generic_event_t* event = xcb_wait_for_event(own_)) {
            const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            std::free(event);
            if (!property)
                continue;
            const double now = monotonicMs();
            std::lock_guard lock(mutex_);
            if (answered_ < times_.size())
                times_[answered_++] = now;
            told_.notify_all();
            if (done_ && answered_ == times_.size())
                return;
        }
    }

    xcb_connection_t* window_;
    xcb_connection_t* own_;
    xcb_window_t marked_ = 0;
    std::mutex mutex_;
    std::condition_variable told_;
    std::vector<double> times_;
    std::size_t answered_ = 0;
    bool done_ = false;
    std::thread thread_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return 0;
    return values[std::min(values.size() - 1, std::size_t(std::ceil(p * double(values.size()))) - 1)];
}

// Runs a callback right after each paint of one widget has been drawn, and
// notes timer events and paints while it watches.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void(const QRegion&)> painted)
        : widget_(widget), painted_(std::move(painted))
    {
        qApp->installEventFilter(this);
    }
    int wakeUps = 0;
    int paints = 0;
    double lastTickMs = 0;
    double paintStartMs = 0;
    std::map<QObject*, std::vector<double>> ticks; // delivery times, by timer
    std::function<void()> onTick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's timers tick through socket notifiers on timer
        // descriptors; any other timer of Qt's counts as a wake-up too.
        const bool tick = event->type() == QEvent::SockAct && qobject_cast<QSocketNotifier*>(watched);
        if (event->type() == QEvent::Timer || tick)
            ++wakeUps;
        if (tick) {
            lastTickMs = monotonicMs();
            ticks[watched].push_back(lastTickMs);
            if (onTick)
                onTick();
        }
        if (watched == widget_ && event->type() == QEvent::Paint && !inside_) {
            ++paints;
            paintStartMs = monotonicMs();
            inside_ = true;
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            QCoreApplication::sendEvent(watched, event);
            inside_ = false;
            painted_(region);
            return true;
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void(const QRegion&)> painted_;
    bool inside_ = false;
};

// One start of a window in this process: prints the time from the process's
// start to the first paint of the window, then the peak of resident memory.
int startOnce(bool bare, double launchedMs)
{
    static char name[] = "tulvicka";
    int argc = 1;
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const double appMs = monotonicMs() - launchedMs;
    std::unique_ptr<QWidget> plain;
    forms::qt::QtEngine engine;
    frmTulvicka form;
    QWidget* window;
    if (bare) {
        plain = std::make_unique<QWidget>();
        plain->setFixedSize(491, 491);
        plain->show();
        window = plain.get();
    } else {
        forms::load(engine, frmTulvicka::description, form);
        window = engine.window();
    }
    // The window is first painted once its client area and, where the views
    // are drawn on the server, its picture area are.
    bool first = true, painted = false;
    bool picturesDrawn = bare || !engine.window()->drawsPicturesOnServer();
    const auto firstPaint = [&] {
        if (!first || !painted || !picturesDrawn)
            return;
        first = false;
        std::printf("%.3f %.3f\n", monotonicMs() - launchedMs, appMs);
        QTimer::singleShot(200, qApp, &QApplication::quit);
    };
    PaintWatch watch(window, [&](const QRegion&) {
        painted = true;
        firstPaint();
    });
    if (!bare)
        QObject::connect(engine.window(), &forms::qt::FormWindow::picturesDrawn, [&] {
            picturesDrawn = true;
            firstPaint();
        });
    QApplication::exec();
    std::printf("%ld\n", statusKb("VmHWM:"));
    return 0;
}

struct StartFigures {
    double ms;       // from the process's start to the first paint
    double afterApp; // from the application object to the first paint
    long peakKb;
};

StartFigures startChild(const QString& self, bool bare)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double launched = monotonicMs();
    child.start(self, {bare ? "start-bare" : "start-window", QString::number(launched, 'f', 3)});
    child.waitForFinished(30000);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    const QList<QByteArray> times = lines.value(0).split(' ');
    if (lines.size() < 2 || times.size() < 2)
        return {-1, -1, -1};
    return {times[0].toDouble(), times[0].toDouble() - times[1].toDouble(), lines[1].toLong()};
}

// Returns the bare window's median peak of resident memory, in MB.
double startUp(const QString& self, int runs)
{
    std::vector<double> bareMs, windowMs, bareKb, windowKb, bareAfterApp, windowAfterApp;
    for (int i = 0; i < runs; ++i) {
        const StartFigures b = startChild(self, true);
        const StartFigures w = startChild(self, false);
        bareMs.push_back(b.ms), bareKb.push_back(double(b.peakKb)), bareAfterApp.push_back(b.afterApp);
        windowMs.push_back(w.ms), windowKb.push_back(double(w.peakKb)), windowAfterApp.push_back(w.afterApp);
    }
    const double bare = median(bareMs), window = median(windowMs);
    std::printf("start-up to first paint (median of %d, alternating): bare window %.1f ms, Tulvička %.1f ms, "
                "ratio %.3f\n",
                runs, bare, window, window / bare);
    std::printf("  of which from the application object to the first paint: bare window %.1f ms, Tulvička %.1f ms\n",
                median(bareAfterApp), median(windowAfterApp));
    // Each launch of the window against the bare launch just before it: how
    // much of the gap is the window's own, and how much the machine's noise.
    std::vector<double> gaps;
    for (std::size_t i = 0; i < bareMs.size(); ++i)
        gaps.push_back(windowMs[i] - bareMs[i]);
    std::printf("  each launch against the bare one before it: median %+.1f ms, middle half %+.1f to %+.1f ms\n",
                median(gaps), percentile(gaps, 0.25), percentile(gaps, 0.75));
    std::printf("  range: bare window %.1f to %.1f ms, Tulvička %.1f to %.1f ms\n",
                *std::min_element(bareMs.begin(), bareMs.end()), *std::max_element(bareMs.begin(), bareMs.end()),
                *std::min_element(windowMs.begin(), windowMs.end()),
                *std::max_element(windowMs.begin(), windowMs.end()));
    std::printf("peak resident memory at start: bare window %.1f MB, Tulvička %.1f MB\n", median(bareKb) / 1024,
                median(windowKb) / 1024);
    return median(bareKb) / 1024;
}

// In a process of its own, the window with its timers made fast, to play all
// five steps one after another many times: every tick still changes the views
// and is painted as on screen. Prints resident memory: the peak after the
// first play, then the resident size after play 10 and after the last; then
// what its pixmaps take on the X server: the most during the first play,
// after play 10 and after the last.
long serverPictureKb(const forms::qt::QtEngine& engine)
{
    return long(engine.window()->serverPictureBytes() / 1024);
}

int playMany(int plays)
{
    static char name[] = "tulvicka";
    int argc = 1;
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    std::vector<forms::ControlDescription> controls(frmTulvicka::description.controls.begin(),
                                                    frmTulvicka::description.controls.end());
    for (auto& control : controls)
        if (control.kind == forms::ControlKind::Timer)
            control.intervalMs = 1;
    forms::FormDescription fast = frmTulvicka::description;
    fast.controls = controls;

    forms::qt::QtEngine engine;
    frmTulvicka form;
    forms::load(engine, fast, form);
    const char* buttons[] = {"Command1", "Command2", "Command3", "Command4", "Command5"};
    const forms::Timer* timers[] = {&form.Timer1, &form.Timer2, &form.Timer3, &form.Timer4, &form.Timer5};
    long serverPeakKb = 0, serverAfter10Kb = 0;
    for (int play = 1; play <= plays; ++play) {
        for (int step = 0; step < 5; ++step) {
            engine.button(buttons[step])->click();
            while (timers[step]->enabled()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                if (play == 1)
                    serverPeakKb = std::max(serverPeakKb, serverPictureKb(engine));
            }
            QCoreApplication::processEvents();
        }
        if (play == 1)
            std::printf("%ld\n", statusKb("VmHWM:"));
        if (play == 10) {
            std::printf("%ld\n", statusKb("VmRSS:"));
            serverAfter10Kb = serverPictureKb(engine);
        }
    }
    std::printf("%ld\n%ld\n", statusKb("VmRSS:"), statusKb("VmHWM:"));
    std::printf("%ld\n%ld\n%ld\n", serverPeakKb, serverAfter10Kb, serverPictureKb(engine));
    return 0;
}

void memory(const QString& self, int plays, double bareMb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {"play-many", QString::number(plays)});
    child.waitForFinished(-1);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    if (lines.size() < 7)
        return;
    const double firstPeak = lines[0].toDouble() / 1024, after10 = lines[1].toDouble() / 1024,
                 afterAll = lines[2].toDouble() / 1024, peak = lines[3].toDouble() / 1024;
    const double serverPeak = lines[4].toDouble() / 1024, serverAfter10 = lines[5].toDouble() / 1024,
                 serverAfterAll = lines[6].toDouble() / 1024;
    std::printf("peak resident memory while all five steps play once, one after another: %.1f MB "
                "(bare window %.1f MB, +%.1f MB)\n",
                firstPeak, bareMb, firstPeak - bareMb);
    std::printf("%d plays of all five steps (%.0f s): peak %.1f MB (+%.1f MB); resident %.1f MB after play 10, "
                "%.1f MB after play %d\n",
                plays, double(clock.elapsed()) / 1000, peak, peak - bareMb, after10, afterAll, plays);
    std::printf("frames held in shared memory as pixmaps of the X server: at most %.1f MB during the first play; %.1f MB after "
                "play 10, %.1f MB after play %d\n",
                serverPeak, serverAfter10, serverAfterAll, plays);
}

// Frame k of step 5 on screen against k x 100 ms after the click, over
// several plays: the median and worst deviation, and the drift, as the slope
// of the deviation over k.
struct FrameTimes {
    std::vector<double> deviations;
    double worst = 0, sumK = 0, sumD = 0, sumKK = 0, sumKD = 0;
    int samples = 0;

    void add(const std::vector<double>& shownAt)
    {
        for (int k = 1; k <= 77; ++k) {
            const double deviation = shownAt[std::size_t(k)] - 100.0 * k;
            deviations.push_back(std::abs(deviation));
            worst = std::max(worst, std::abs(deviation));
            sumK += k, sumD += deviation, sumKK += double(k) * k, sumKD += k * deviation;
            ++samples;
        }
    }
    void print(const char* when) const
    {
        const double slope = (samples * sumKD - sumK * sumD) / (samples * sumKK - sumK * sumK);
        std::printf("  frame k of step 5 %s, against k x 100 ms after the click: median |deviation| %.2f ms, worst "
                    "%.2f ms, drift %.4f ms per frame\n",
                    when, median(deviations), worst, slope);
    }
};

void printSpread(const char* what, const std::vector<double>& values)
{
    std::printf("  %s: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms (%zu ticks)\n", what, median(values),
                percentile(values, 0.99), values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()),
                values.size());
}

// Step 5 played on the real clock, three times, alone or while steps 1 to 4
// play too: when each of its frames reaches the screen, and, for every tick, how long
// from its delivery until its frame does. Drawn by Qt's backing store, a
// frame counts as on screen when its paint ends; drawn on the X server, once
// the drawing has been sent, and again once the server has carried it out.
void frameTiming(int rounds, forms::qt::QtEngine::PictureDrawing drawing, bool othersToo)
{
    forms::qt::QtEngine engine(drawing);
    frmTulvicka form;
    forms::load(engine, frmTulvicka::description, form);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const bool onServer = engine.window()->drawsPicturesOnServer();
    std::unique_ptr<ServerClock> serverClock = onServer ? std::make_unique<ServerClock>() : nullptr;
    struct Drawing {
        std::size_t mark;
        double tickAt; // the tick's time, or below zero
        int image5;    // the frame of step 5 that it first showed, or below zero
    };
    std::vector<Drawing> drawings;
    std::vector<double> shownAt, carriedOutAt;
    std::vector<double> tickToDrawn, tickToCarriedOut, paintCost, dispatch;
    const auto& views = engine.window()->images();
    double clickedAt = 0;
    bool ticked = false;
    int serverDraws = 0;
    PaintWatch* watchPtr = nullptr;
    const auto frameDrawn = [&](double drawnAt) {
        const double tickAt = std::exchange(ticked, false) ? watchPtr->lastTickMs : -1;
        int image5 = -1;
        for (const auto& view : views)
            if (view->name() == "Image5" && view->isVisible() && shownAt[std::size_t(view->index())] < 0)
                shownAt[std::size_t(image5 = view->index())] = drawnAt - clickedAt;
        if (tickAt >= 0)
            tickToDrawn.push_back(drawnAt - tickAt);
        if (onServer) {
            drawings.push_back({serverClock->mark(), tickAt, image5});
        } else if (tickAt >= 0) {
            paintCost.push_back(drawnAt - watchPtr->paintStartMs);
            dispatch.push_back(watchPtr->paintStartMs - tickAt);
        }
    };
    // Once a play has ended, when the server carried out each drawing.
    const auto serverTimes = [&] {
        if (!serverClock)
            return;
        const std::vector<double> times = serverClock->times();
        for (const Drawing& drawing : std::exchange(drawings, {})) {
            if (drawing.tickAt >= 0)
                tickToCarriedOut.push_back(times[drawing.mark] - drawing.tickAt);
            if (drawing.image5 >= 0)
                carriedOutAt[std::size_t(drawing.image5)] = times[drawing.mark] - clickedAt;
        }
    };
    PaintWatch watch(engine.window(), [&](const QRegion&) {
        if (!onServer)
            frameDrawn(monotonicMs());
    });
    QObject::connect(engine.window(), &forms::qt::FormWindow::picturesDrawn, [&] {
        ++serverDraws;
        frameDrawn(monotonicMs());
    });
    watchPtr = &watch;
    watch.onTick = [&] { ticked = true; };

    std::vector<double> lateness;
    FrameTimes drawn, carriedOut;
    const int drawsBefore = serverDraws;
    const std::uint64_t pixelsBefore = engine.window()->serverPixelsCopied();
    for (int round = 0; round < rounds; ++round) {
        shownAt.assign(78, -1);
        carriedOutAt.assign(78, -1);
        watch.ticks.clear();
        if (othersToo)
            for (const char* other : {"Command1", "Command2", "Command3", "Command4"})
                engine.button(other)->click();
        clickedAt = monotonicMs();
        engine.button("Command5")->click();
        while (form.Timer5.enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        serverTimes();

        // Step 5's timer is the one that ticked 78 times.
        for (const auto& [timer, times] : watch.ticks)
            if (times.size() == 78)
                for (std::size_t k = 1; k <= times.size(); ++k)
                    lateness.push_back(times[k - 1] - clickedAt - 100.0 * double(k));
        drawn.add(shownAt);
        if (onServer)
            carriedOut.add(carriedOutAt);
    }
    std::printf("views drawn %s; step 5 played %d times%s:\n", onServer ? "on the X server" : "by Qt's backing store",
                rounds, othersToo ? " while steps 1 to 4 play too" : " alone");
    std::printf("  step 5's ticks after k x 100 ms: median %.2f ms, worst %.2f ms\n", median(lateness),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()));
    if (onServer) {
        drawn.print("sent to the server");
        carriedOut.print("carried out by the server");
        printSpread("tick to its frame sent to the server", tickToDrawn);
        printSpread("tick to its frame carried out by the server", tickToCarriedOut);
        const int draws = serverDraws - drawsBefore;
        std::printf("  pixels copied on the server per drawing: %.0f on average over %d drawings (the picture area "
                    "of one view: %d)\n",
                    double(engine.window()->serverPixelsCopied() - pixelsBefore) / std::max(draws, 1), draws,
                    483 * 296);
        // The mark's own way: a mark with nothing drawn before it, every
        // 10 ms while the window idles.
        std::vector<double> askedAt;
        std::vector<std::size_t> marks;
        for (int i = 0; i < 50; ++i) {
            askedAt.push_back(monotonicMs());
            marks.push_back(serverClock->mark());
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 10)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        const std::vector<double> times = serverClock->times();
        std::vector<double> roundTrips;
        for (std::size_t i = 0; i < marks.size(); ++i)
            roundTrips.push_back(times[marks[i]] - askedAt[i]);
        std::printf("  a mark alone, while idle, told after: median %.2f ms, 99th percentile %.2f ms\n",
                    median(roundTrips), percentile(roundTrips, 0.99));
    } else {
        drawn.print("painted");
        printSpread("tick to its frame painted", tickToDrawn);
        std::printf("  of which: from the tick to the paint's start, median %.2f ms; painting, median %.2f ms, "
                    "99th percentile %.2f ms\n",
                    median(dispatch), median(paintCost), percentile(paintCost, 0.99));
    }

    // Idle: all steps have ended.
    const int wakeUpsBefore = watch.wakeUps, paintsBefore = watch.paints + serverDraws;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    std::printf("  idle for 2 s after playing: %d timer wake-ups, %d paints\n", watch.wakeUps - wakeUpsBefore,
                watch.paints + serverDraws - paintsBefore);
}

// What one tick repaints.
void tickRegion()
{
    forms::qt::QtEngine engine;
    frmTulvicka form;
    forms::load(engine, frmTulvicka::description, form);
    QRegion painted, drawn;
    PaintWatch watch(engine.window(), [&](const QRegion& region) { painted += region; });
    QObject::connect(engine.window(), &forms::qt::FormWindow::picturesDrawn,
                     [&](const QRegion& region) { drawn += region; });
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    engine.button("Command3")->click();
    QCoreApplication::processEvents();
    painted = drawn = QRegion();
    const int before = int(form.Counter3);
    while (int(form.Counter3) < before + 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const auto describe = [](const QRegion& region) {
        const QRect r = region.boundingRect();
        return region.isEmpty() ? QString("nothing")
                                : QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    std::printf("three ticks of step 3: the window repainted %s, the views were drawn on the X server at %s of the "
                "client area (step 3's frames 0,40 483x296)\n",
                qPrintable(describe(painted)), qPrintable(describe(drawn)));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && (qstrcmp(argv[1], "start-bare") == 0 || qstrcmp(argv[1], "start-window") == 0))
        return startOnce(qstrcmp(argv[1], "start-bare") == 0, QByteArray(argv[2]).toDouble());
    if (argc == 3 && qstrcmp(argv[1], "play-many") == 0)
        return playMany(atoi(argv[2]));

    const QString self = QString::fromLocal8Bit(argv[0]);
    int runs = 9, plays = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = std::max(1, atoi(argv[i + 1]));
        if (qstrcmp(argv[i], "--plays") == 0)
            plays = std::max(10, atoi(argv[i + 1]));
    }
    const double bareMb = startUp(self, runs);
    memory(self, plays, bareMb);

    QApplication application(argc, argv);
    // Qt's backing store first, for comparison.
    frameTiming(3, forms::qt::QtEngine::PictureDrawing::BackingStore, true);
    frameTiming(3, forms::qt::QtEngine::PictureDrawing::OnServerWherePossible, true);
    // Alone, every frame of step 5 is on screen: steps 1 to 4 stand in front
    // of it while they play, and their last frames stay there.
    frameTiming(3, forms::qt::QtEngine::PictureDrawing::OnServerWherePossible, false);
    tickRegion();
    return 0;
}
