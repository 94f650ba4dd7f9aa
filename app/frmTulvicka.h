// The program's one window: five frame sequences that show how the enclosure
// is assembled, each played, paused, resumed and replayed by its step button.
#pragma once

#include "step_counter.h"

#include "forms/form.h"

#include <cstdint>

class frmTulvicka final : public forms::Form {
public:
    static const forms::FormDescription description;

    void connect(forms::Connections& connections) override;

    // Start-up.
    void Form_Load();

    // Step buttons.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Step playback, one tick every 100 ms while a step's timer is enabled.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

    // Controls, bound by the engine when it creates the window.
    forms::ImageArray Image1, Image2, Image3, Image4, Image5;
    forms::Timer Timer1, Timer2, Timer3, Timer4, Timer5;

    // The window's own state.
    StepCounter Counter1;
    StepCounter Counter2;
    StepCounter Counter3;
    StepCounter Counter4;
    StepCounter Counter5;
    std::int16_t LoopIndex = 0;

private:
    void HideSequence(const forms::ImageArray& sequence, std::int16_t lastIndex);
};
