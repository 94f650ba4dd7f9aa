#include "frmTulvicka.h"

void frmTulvicka::connect(forms::Connections& connections)
{
    connections.onLoad([this] { Form_Load(); });

    connections.onClick("Command1", [this] { Command1_Click(); });
    connections.onClick("Command2", [this] { Command2_Click(); });
    connections.onClick("Command3", [this] { Command3_Click(); });
    connections.onClick("Command4", [this] { Command4_Click(); });
    connections.onClick("Command5", [this] { Command5_Click(); });

    connections.timer("Timer1", Timer1, [this] { Timer1_Timer(); });
    connections.timer("Timer2", Timer2, [this] { Timer2_Timer(); });
    connections.timer("Timer3", Timer3, [this] { Timer3_Timer(); });
    connections.timer("Timer4", Timer4, [this] { Timer4_Timer(); });
    connections.timer("Timer5", Timer5, [this] { Timer5_Timer(); });

    connections.images("Image1", Image1);
    connections.images("Image2", Image2);
    connections.images("Image3", Image3);
    connections.images("Image4", Image4);
    connections.images("Image5", Image5);
}

// Step 2's drawing keeps to the left of its frames, so its views stand further
// right, nearer the middle of the picture area.
void frmTulvicka::Form_Load()
{
    for (LoopIndex = 0; LoopIndex <= 19; LoopIndex++)
        Image2(LoopIndex).setLeft(1000);
}

// Hides every frame of a step, shown or not, from frame 0 up to its last.
void frmTulvicka::HideSequence(const forms::ImageArray& sequence, std::int16_t lastIndex)
{
    for (LoopIndex = 0; LoopIndex <= lastIndex; LoopIndex++)
        sequence(LoopIndex).setVisible(false);
}

// A click clears the other steps' frames, rewinds its own step if it has
// ended, and starts or pauses the step by inverting its timer. It shows no
// frame: the step's ticks do.
void frmTulvicka::Command1_Click()
{
    HideSequence(Image2, 19);
    HideSequence(Image3, 14);
    HideSequence(Image4, 14);
    HideSequence(Image5, 77);
    if (Counter1 == 40) {
        Image1(39).setVisible(false);
        Counter1 = 0;
    }
    Timer1.setEnabled(!Timer1.enabled());
}

void frmTulvicka::Command2_Click()
{
    HideSequence(Image1, 39);
    HideSequence(Image3, 14);
    HideSequence(Image4, 14);
    HideSequence(Image5, 77);
    if (Counter2 == 20) {
        Image2(19).setVisible(false);
        Counter2 = 0;
    }
    Timer2.setEnabled(!Timer2.enabled());
}

void frmTulvicka::Command3_Click()
{
    HideSequence(Image1, 39);
    HideSequence(Image2, 19);
    HideSequence(Image4, 14);
    HideSequence(Image5, 77);
    if (Counter3 == 15) {
        Image3(14).setVisible(false);
        Counter3 = 0;
    }
    Timer3.setEnabled(!Timer3.enabled());
}

void frmTulvicka::Command4_Click()
{
    HideSequence(Image1, 39);
    HideSequence(Image2, 19);
    HideSequence(Image3, 14);
    HideSequence(Image5, 77);
    if (Counter4 == 15) {
        Image4(14).setVisible(false);
        Counter4 = 0;
    }
    Timer4.setEnabled(!Timer4.enabled());
}

// Frame 77 of step 5 is also the opening picture, which stands on screen
// before step 5 has ever played: the click clears it first, in every state.
void frmTulvicka::Command5_Click()
{
    Image5(77).setVisible(false);
    HideSequence(Image1, 39);
    HideSequence(Image2, 19);
    HideSequence(Image3, 14);
    HideSequence(Image4, 14);
    if (Counter5 == 78) {
        Image5(77).setVisible(false);
        Counter5 = 0;
    }
    Timer5.setEnabled(!Timer5.enabled());
}

// A tick moves its step on by one frame. The tick after the last frame only
// stops the timer, so the last frame stays on screen and the step has ended.
void frmTulvicka::Timer1_Timer()
{
    Counter1 = Counter1 + 1;
    if (Counter1 == 40) {
        Timer1.setEnabled(false);
        return;
    }
    Image1(Counter1 - 1).setVisible(false);
    Image1(Counter1).setVisible(true);
}

void frmTulvicka::Timer2_Timer()
{
    Counter2 = Counter2 + 1;
    if (Counter2 == 20) {
        Timer2.setEnabled(false);
        return;
    }
    Image2(Counter2 - 1).setVisible(false);
    Image2(Counter2).setVisible(true);
}

void frmTulvicka::Timer3_Timer()
{
    Counter3 = Counter3 + 1;
    if (Counter3 == 15) {
        Timer3.setEnabled(false);
        return;
    }
    Image3(Counter3 - 1).setVisible(false);
    Image3(Counter3).setVisible(true);
}

void frmTulvicka::Timer4_Timer()
{
    Counter4 = Counter4 + 1;
    if (Counter4 == 15) {
        Timer4.setEnabled(false);
        return;
    }
    Image4(Counter4 - 1).setVisible(false);
    Image4(Counter4).setVisible(true);
}

void frmTulvicka::Timer5_Timer()
{
    Counter5 = Counter5 + 1;
    if (Counter5 == 78) {
        Timer5.setEnabled(false);
        return;
    }
    Image5(Counter5 - 1).setVisible(false);
    Image5(Counter5).setVisible(true);
}
