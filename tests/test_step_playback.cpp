// The handlers' behaviour, driven click by click and tick by tick: each row is
// a script of events and the window's state after it.
#include "support/loaded_window.h"

#include <QTest>

using testing::LoadedWindow;

// Each slot drives a fresh LoadedWindow through clicks and ticks and reads back its state strings,
// with two slots checking load-time placement and StepCounter alone.
class StepPlayback : public QObject {
    Q_OBJECT

private slots:
    void scenarios_data();
    void scenarios();
    void everyStepPlaysEndsAndReplays_data();
    void everyStepPlaysEndsAndReplays();
    void loadPlacesStep2BeforeShowing();
    void stepCounterRules();
};

// A script is space-separated events: "cN" clicks CommandN, "tN" ticks TimerN, and "tN*k" ticks it
// k times. Counters hold one field per step, with "_" for an empty one, and timers hold one
// character per step, 1 for enabled.
void StepPlayback::scenarios_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<QString>("timers");

    // Start-up and step 5, whose last frame is also the opening picture.
    QTest::newRow("opening") << "" << "Image5(77)" << "_ _ _ _ _" << "00000";
    // On a step 5 that has not started, the click hides Image5(77) and enables Timer5 without
    // touching the counter, which stays empty.
    QTest::newRow("first click on Command5 blanks the picture area until the first tick")
        << "c5" << "" << "_ _ _ _ _" << "00001";
    QTest::newRow("the first tick shows frame 1, never frame 0") << "c5 t5" << "Image5(1)" << "_ _ _ _ 1" << "00001";
    QTest::newRow("step 5 on its last frame still plays") << "c5 t5*77" << "Image5(77)" << "_ _ _ _ 77" << "00001";
    // Step 5 has 78 frames, 0 to 77. The 78th tick makes the counter 78, equal to the frame count,
    // which disables Timer5 while frame 77 stays on screen.
    QTest::newRow("the tick after the last frame ends step 5 on it")
        << "c5 t5*78" << "Image5(77)" << "_ _ _ _ 78" << "00000";
    // The counter is 77, below 78, so the click pauses. Unlike the pause of step 1 below, step 5's
    // own frame disappears here.
    QTest::newRow("Command5 on frame 77 pauses with nothing of step 5 shown")
        << "c5 t5*77 c5" << "" << "_ _ _ _ 77" << "00000";
    QTest::newRow("resumed from frame 77, step 5 ends at its next tick with nothing shown")
        << "c5 t5*77 c5 c5 t5" << "" << "_ _ _ _ 78" << "00000";
    QTest::newRow("then the next click rewinds and plays from frame 1")
        << "c5 t5*77 c5 c5 t5 c5 t5" << "Image5(1)" << "_ _ _ _ 1" << "00001";
    // A click on an ended step rewinds it to a stored 0, shown as "0" rather than "_", and enables
    // its timer again.
    QTest::newRow("Command5 on an ended step 5 hides frame 77 and rewinds to 0")
        << "c5 t5*78 c5" << "" << "_ _ _ _ 0" << "00001";

    // Starting, pausing and resuming.
    QTest::newRow("Command1 hides the opening picture") << "c1" << "" << "_ _ _ _ _" << "10000";
    QTest::newRow("step 1's first tick") << "c1 t1" << "Image1(1)" << "1 _ _ _ _" << "10000";
    QTest::newRow("pause keeps the current frame") << "c1 t1*5 c1" << "Image1(5)" << "5 _ _ _ _" << "00000";
    QTest::newRow("resume shows the following frame at the next tick")
        << "c1 t1*5 c1 c1 t1" << "Image1(6)" << "6 _ _ _ _" << "10000";
    QTest::newRow("two clicks before the first tick: back to not started")
        << "c1 c1" << "" << "_ _ _ _ _" << "00000";
    // Forty ticks end step 1. The first click rewinds it to 0 and enables Timer1, and the second
    // disables it again before any tick, so the counter stays at 0.
    QTest::newRow("two clicks on an ended step before its first tick: rewound, not started")
        << "c1 t1*40 c1 c1" << "" << "0 _ _ _ _" << "00000";
    QTest::newRow("two clicks on a paused step before its next tick: paused on the same frame")
        << "c1 t1*3 c1 c1 c1" << "Image1(3)" << "3 _ _ _ _" << "00000";
    QTest::newRow("a pause on the last frame")
        << "c3 t3*14 c3" << "Image3(14)" << "_ _ 14 _ _" << "00000";
    // Step 3 has 15 frames: the counter goes from 14 to 15, equal to the count, so the timer stops
    // and frame 14 stays.
    QTest::newRow("resumed on its last frame, the step ends with nothing changed")
        << "c3 t3*14 c3 c3 t3" << "Image3(14)" << "_ _ 15 _ _" << "00000";
    QTest::newRow("a rewound step shows frame 1 at its first tick, like a new one")
        << "c4 t4*15 c4 t4" << "Image4(1)" << "_ _ _ 1 _" << "00010";

    // Other steps go on playing.
    QTest::newRow("another button hides a playing step's frame but not its timer")
        << "c2 t2*3 c1" << "" << "_ 3 _ _ _" << "11000";
    QTest::newRow("the hidden step shows its next frame at its next tick")
        << "c2 t2*3 c1 t2" << "Image2(4)" << "_ 4 _ _ _" << "11000";
    QTest::newRow("frames of two steps stand together")
        << "c2 t2*3 c1 t2 t1" << "Image2(4) Image1(1)" << "1 4 _ _ _" << "11000";
    // 3 ticks before Command1 and 17 after make 20, step 2's frame count, so Timer2 stops with
    // Image2(19) left beside Image1(1).
    QTest::newRow("the other step stops by itself at its end")
        << "c2 t2*3 c1 t2*17 t1" << "Image2(19) Image1(1)" << "1 20 _ _ _" << "10000";
    QTest::newRow("a paused step whose frame was hidden stays blank")
        << "c4 t4*5 c4 c1" << "" << "_ _ _ 5 _" << "10000";
    QTest::newRow("resumed, it shows nothing until its next tick")
        << "c4 t4*5 c4 c1 c1 c4" << "" << "_ _ _ 5 _" << "00010";
    QTest::newRow("and then the following frame")
        << "c4 t4*5 c4 c1 c1 c4 t4" << "Image4(6)" << "_ _ _ 6 _" << "00010";
    // Resumed at 14 of 15 frames, the next tick ends step 4, and its frame hidden by Command1
    // never comes back.
    QTest::newRow("paused on its last frame and hidden, it ends with nothing shown")
        << "c4 t4*14 c4 c1 c1 c4 t4" << "" << "_ _ _ 15 _" << "00000";
    QTest::newRow("a click on step 1 leaves step 5's state as it is")
        << "c5 t5*10 c1" << "" << "_ _ _ _ 10" << "10001";

    // Ticks that fell due before their timer was disabled.
    QTest::newRow("ticks of disabled timers at start change nothing")
        << "t1 t2 t3 t4 t5" << "Image5(77)" << "_ _ _ _ _" << "00000";
    QTest::newRow("a tick of a paused step changes nothing")
        << "c2 t2*2 c2 t2" << "Image2(2)" << "_ 2 _ _ _" << "00000";
    QTest::newRow("a tick of an ended step changes nothing")
        << "c3 t3*15 t3" << "Image3(14)" << "_ _ 15 _ _" << "00000";
}

// Each row gets a fresh LoadedWindow, and QTEST compares each state string against the column of
// the same name.
void StepPlayback::scenarios()
{
    QFETCH(QString, script);
    LoadedWindow window;
    window.run(script.toStdString());
    QTEST(QString::fromStdString(window.visible()), "visible");
    QTEST(QString::fromStdString(window.counters()), "counters");
    QTEST(QString::fromStdString(window.timers()), "timers");
}

// The frame counts are those of the Image1 to Image5 arrays in the stored description.
void StepPlayback::everyStepPlaysEndsAndReplays_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("frameCount");
    QTest::newRow("step 1") << 1 << 40;
    QTest::newRow("step 2") << 2 << 20;
    QTest::newRow("step 3") << 3 << 15;
    QTest::newRow("step 4") << 4 << 15;
    QTest::newRow("step 5") << 5 << 78;
}

// Frame k is on screen from tick k on, alone of its step, up to the last
// frame; the tick after it ends the step, and the next click replays it.
void StepPlayback::everyStepPlaysEndsAndReplays()
{
    QFETCH(int, step);
    QFETCH(int, frameCount);
    const std::string sequence = "Image" + std::to_string(step);
    LoadedWindow window;

    // The second round starts on an ended step, so its click has to rewind and replay the same
    // frames.
    for (int round = 0; round < 2; ++round) {
        window.click(step);
        // Right after the click the area is blank, because frame 0 is never shown.
        QCOMPARE(window.visible(), std::string());
        for (int frame = 1; frame < frameCount; ++frame) {
            window.tick(step);
            QCOMPARE(window.visible(), sequence + "(" + std::to_string(frame) + ")");
            QCOMPARE(std::int16_t(window.counter(step)), frame);
            QVERIFY(window.timerOf(step).enabled());
        }
        // This tick brings the counter to frameCount, which leaves frame frameCount - 1 on screen
        // and stops the step.
        window.tick(step);
        QCOMPARE(window.visible(), sequence + "(" + std::to_string(frameCount - 1) + ")");
        QVERIFY(window.counter(step) == frameCount);
        QVERIFY(!window.timerOf(step).enabled());
        // Both the form's timer flag and the engine's running timer must be off.
        QVERIFY(!window.engine.timer("Timer" + std::to_string(step)).running);
    }
}

// The engine records step 2's lefts at the moment it shows the window. All 20 must be 1000 by
// then, while every other view stays at 0, and LoopIndex ends equal to that view count.
void StepPlayback::loadPlacesStep2BeforeShowing()
{
    LoadedWindow window;
    QVERIFY(window.engine.shown);
    QCOMPARE(window.engine.step2LeftsWhenShown, std::vector<float>(20, 1000.0f));
    for (const auto& view : window.engine.views)
        if (view->description->name != "Image2")
            QCOMPARE(view->left, 0.0f);
    QCOMPARE(window.form.LoopIndex, std::int16_t(20));
}

// A counter is empty until its step's first tick; empty counts as 0 in sums
// and indices yet equals no frame count; a rewind stores an integer 0.
void StepPlayback::stepCounterRules()
{
    StepCounter counter;
    QVERIFY(counter.isEmpty());
    QCOMPARE(std::int16_t(counter), std::int16_t(0));
    QVERIFY(!(counter == 15));
    // Adding 1 to an empty counter gives 1, the value a step's first tick leaves.
    counter = counter + 1;
    QVERIFY(!counter.isEmpty());
    QCOMPARE(std::int16_t(counter), std::int16_t(1));
    counter = 0;
    QVERIFY(!counter.isEmpty());
    QVERIFY(!(counter == 15));
    counter = 15;
    QVERIFY(counter == 15);
}

QTEST_APPLESS_MAIN(StepPlayback)
#include "test_step_playback.moc"
