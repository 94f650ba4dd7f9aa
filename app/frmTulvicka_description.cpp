// The stored description of the window: its settings and its 178 controls in
// stored order. All positions and sizes are in twips.
#include "frmTulvicka.h"

#include <array>
#include <cstddef>

namespace {

using forms::ControlDescription;
using forms::ControlKind;
using forms::Text;
using forms::TwipsRect;

// The caption font shared by every step button.
constexpr forms::Font captionFont{
    .name = "MS Sans Serif",
    .points = 9.75,
    .weight = 400,
    .charset = forms::centralEuropeanCharset,
};

// Each timer starts disabled at 100 ms; only a step button's click enables it, so nothing plays at
// start-up.
constexpr ControlDescription timer(std::string_view name)
{
    ControlDescription c;
    c.kind = ControlKind::Timer;
    c.name = name;
    c.enabled = false;
    c.intervalMs = 100;
    return c;
}

constexpr ControlDescription stepButton(std::string_view name, std::string_view caption,
                                        TwipsRect rect, int tabIndex, std::string_view picture)
{
    ControlDescription c;
    c.kind = ControlKind::CommandButton;
    c.name = name;
    c.caption = forms::cp1250(caption);
    c.rect = rect;
    c.tabIndex = tabIndex;
    c.style = forms::ButtonStyle::Graphical;
    c.backColour = forms::rgb(255, 255, 255);
    c.font = captionFont;
    c.picture = forms::ascii(picture);
    return c;
}

// Every frame view lies on the picture area; each holds the frame picture of
// its own index. Two frames of step 2 are stored as bitmaps.
constexpr ControlDescription frameView(std::string_view sequence, std::int16_t index)
{
    ControlDescription c;
    c.kind = ControlKind::Image;
    c.name = sequence;
    c.index = index;
    // Every frame view has the same rectangle, so which frame is seen depends only on visibility.
    c.rect = {0, 600, 7245, 4440};
    // Only frame 77 of step 5 starts visible; every other view stays hidden until a tick shows it.
    c.visible = sequence == "Image5" && index == 77; // the opening picture
    c.picture = forms::ascii("frames/");
    c.picture.append(sequence);
    c.picture.append('/');
    // The index becomes decimal text with no leading zero, one or two digits, since the highest
    // index is 77: index 7 gives "frames/Image5/7.jpg", index 23 appends '2' then '3' for
    // "23.jpg".
    if (index >= 10)
        c.picture.append(static_cast<char>('0' + index / 10));
    c.picture.append(static_cast<char>('0' + index % 10));
    // Only frames 4 and 10 of Image2 take the ".bmp" ending; every other frame takes ".jpg".
    const bool bitmap = sequence == "Image2" && (index == 4 || index == 10);
    c.picture.append(bitmap ? ".bmp" : ".jpg");
    return c;
}

// One frame sequence: its control name and how many frames it has, indexes 0 to frameCount - 1.
struct FrameSequence {
    std::string_view name;
    std::int16_t frameCount;
};

// The frame sequences follow the single controls, from step 5 down to step 1,
// each from its highest index down to 0.
constexpr std::array<FrameSequence, 5> storedSequences{{
    {"Image5", 78},
    {"Image4", 15},
    {"Image3", 15},
    {"Image2", 20},
    {"Image1", 40},
}};

// Ten single controls plus 78 + 15 + 15 + 20 + 40 = 168 frame views gives 178.
constexpr std::size_t controlCount = 178;

constexpr std::array<ControlDescription, controlCount> storedControls()
{
    std::array<ControlDescription, controlCount> controls{{
        timer("Timer5"),
        stepButton("Command5", "Celá tulvička", {5640, 5160, 1575, 1935}, 4, "buttons/Command5.bmp"),
        stepButton("Command4", "Umístění čelního panelu", {4200, 5160, 1455, 1935}, 3, "buttons/Command4.bmp"),
        stepButton("Command3", "Spojení půltulviček", {2880, 5160, 1335, 1935}, 2, "buttons/Command3.bmp"),
        stepButton("Command2", "Umístění upínací lišty", {1560, 5160, 1335, 1935}, 1, "buttons/Command2.bmp"),
        timer("Timer4"),
        timer("Timer3"),
        timer("Timer2"),
        stepButton("Command1", "Umístění svorkovnice", {120, 5160, 1455, 1935}, 0, "buttons/Command1.bmp"),
        timer("Timer1"),
    }};
    // Frame views are filled in from slot 10, just after the five timers and five buttons.
    std::size_t next = 10;
    for (const FrameSequence& sequence : storedSequences)
        for (int index = sequence.frameCount - 1; index >= 0; --index)
            controls[next++] = frameView(sequence.name, static_cast<std::int16_t>(index));
    // Reaching a throw while the compiler evaluates the constant at file scope is not allowed, so
    // a miscount stops the build.
    if (next != controlCount)
        throw "stored controls miscounted";
    return controls;
}

constexpr std::array<ControlDescription, controlCount> controls = storedControls();

} // namespace

// constinit makes the description constant-initialized, so it is complete before any code runs,
// including main and check_pictures.
constinit const forms::FormDescription frmTulvicka::description{
    .name = "frmTulvicka",
    .caption = forms::cp1250("Skládání tulvičky"),
    .borderStyle = forms::BorderStyle::FixedDialog,
    .controlBox = true,
    .minButton = false,
    .maxButton = false,
    .showInTaskbar = false,
    .startUpPosition = forms::StartUpPosition::CenterScreen,
    .clientWidth = 7365,
    .clientHeight = 7365,
    .backColour = forms::systemColour(9),
    .icon = forms::ascii("icon/frmTulvicka.ico"),
    .controls = controls,
};
