// Loads the window through the Win32 engine, as the program file does, and
// reports on standard output what Windows says of it, a fact a line:
//
//   tulvicka_probe window  the window as shown: title, client size, styles,
//                          owner, place, focus, tab order, icon, colours, the
//                          place of step 2's frames, the opening picture as
//                          drawn and the buttons
//   tulvicka_probe play    clicks Command5, plays step 5 to its end and
//                          reports its ticks and their cadence, the frames
//                          that a paint had to decode and those held decoded
//                          at the end
//   tulvicka_probe play-beside
//                          the same, with Command1 clicked after step 5's
//                          tick 20: the click hides step 5's frame, which its
//                          next tick shows again, and step 1 plays beside it
//   tulvicka_probe play-in-menu
//                          the same as play, with the window menu open, in
//                          the loop that Windows runs for it, till step 5 ends
//
// Then it closes the window and exits with the engine's exit status.
#include "app/frmTulvicka.h"
#include "forms/win32/engine.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using forms::win32::Win32Engine;

namespace {

Win32Engine* engine = nullptr;

HWND window()
{
    return engine->window()->handle();
}

std::string utf8(const wchar_t* text)
{
    std::string converted(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), int(converted.size()), nullptr, nullptr);
    converted.pop_back(); // the terminating zero
    return converted;
}

struct Flag {
    DWORD bits;
    const char* name;
};

// The named flags that a style holds, then any bits left over.
std::string flagNames(DWORD style, std::initializer_list<Flag> flags)
{
    std::string names;
    for (const Flag& flag : flags)
        if ((style & flag.bits) == flag.bits) {
            names += names.empty() ? "" : " ";
            names += flag.name;
            style &= ~flag.bits;
        }
    if (style) {
        char rest[16];
        std::snprintf(rest, sizeof(rest), "%s0x%lx", names.empty() ? "" : " ", static_cast<unsigned long>(style));
        names += rest;
    }
    return names;
}

std::string name(HWND control)
{
    for (const auto& button : engine->window()->buttons())
        if (button->handle() == control)
            return std::string(button->name());
    return control ? "another window" : "none";
}

SIZE iconSize(HICON icon)
{
    ICONINFO info{};
    BITMAP mask{};
    if (!icon || !GetIconInfo(icon, &info))
        return {0, 0};
    GetObjectW(info.hbmMask, sizeof(mask), &mask);
    const bool colour = info.hbmColor != nullptr;
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    // A monochrome icon's mask holds the image below the mask.
    return {mask.bmWidth, colour ? mask.bmHeight : mask.bmHeight / 2};
}

void reportWindow()
{
    const HWND form = window();
    wchar_t title[256];
    GetWindowTextW(form, title, 256);
    std::printf("title: %s\n", utf8(title).c_str());

    RECT client, outer;
    GetClientRect(form, &client);
    GetWindowRect(form, &outer);
    std::printf("client area: %ld x %ld\n", client.right, client.bottom);

    const auto style = DWORD(GetWindowLongW(form, GWL_STYLE));
    const auto exStyle = DWORD(GetWindowLongW(form, GWL_EXSTYLE));
    std::printf("style: %s\n", flagNames(style, {{WS_POPUP, "WS_POPUP"},
                                                {WS_CHILD, "WS_CHILD"},
                                                {WS_VISIBLE, "WS_VISIBLE"},
                                                {WS_DISABLED, "WS_DISABLED"},
                                                {WS_CLIPSIBLINGS, "WS_CLIPSIBLINGS"},
                                                {WS_CLIPCHILDREN, "WS_CLIPCHILDREN"},
                                                {WS_CAPTION, "WS_CAPTION"},
                                                {WS_BORDER, "WS_BORDER"},
                                                {WS_DLGFRAME, "WS_DLGFRAME"},
                                                {WS_SYSMENU, "WS_SYSMENU"},
                                                {WS_THICKFRAME, "WS_THICKFRAME"},
                                                {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"},
                                                {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"}})
                                   .c_str());
    std::printf("extended style: %s\n", flagNames(exStyle, {{WS_EX_DLGMODALFRAME, "WS_EX_DLGMODALFRAME"},
                                                            {WS_EX_TOPMOST, "WS_EX_TOPMOST"},
                                                            {WS_EX_TOOLWINDOW, "WS_EX_TOOLWINDOW"},
                                                            {WS_EX_WINDOWEDGE, "WS_EX_WINDOWEDGE"},
                                                            {WS_EX_CLIENTEDGE, "WS_EX_CLIENTEDGE"},
                                                            {WS_EX_CONTROLPARENT, "WS_EX_CONTROLPARENT"},
                                                            {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"}})
                                            .c_str());

    // A top-level window gets a taskbar button unless it is owned (and not
    // marked as an application window) or a tool window.
    const HWND owner = GetWindow(form, GW_OWNER);
    std::printf("owner: %s\n", !owner ? "none" : IsWindowVisible(owner) ? "visible" : "hidden");
    const bool taskbarButton =
        (exStyle & WS_EX_APPWINDOW) || (!owner && !(exStyle & WS_EX_TOOLWINDOW));
    std::printf("taskbar button: %s\n", taskbarButton ? "yes" : "no");

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const long width = outer.right - outer.left, height = outer.bottom - outer.top;
    const bool centred = std::abs(outer.left - (screenWidth - width) / 2) <= 1
                         && std::abs(outer.top - (screenHeight - height) / 2) <= 1;
    std::printf("centred on the screen: %s\n", centred ? "yes" : "no");
    if (!centred)
        std::printf("  outer frame %ld,%ld %ld x %ld on a screen of %d x %d\n", outer.left, outer.top, width, height,
                    screenWidth, screenHeight);

    std::printf("active: %s\n", GetActiveWindow() == form ? "yes" : "no");
    const HWND focus = GetFocus();
    std::printf("focus: %s\n", name(focus).c_str());
    std::string order = name(focus);
    for (HWND next = focus; next;) {
        next = GetNextDlgTabItem(form, next, FALSE);
        order += " " + name(next);
        if (next == focus || order.size() > 200)
            break;
    }
    std::printf("tab order: %s\n", order.c_str());

    const auto big = reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, ICON_BIG, 0));
    const auto small = reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, ICON_SMALL, 0));
    const SIZE bigSize = iconSize(big), smallSize = iconSize(small);
    std::printf("icon: %ld x %ld and %ld x %ld\n", bigSize.cx, bigSize.cy, smallSize.cx, smallSize.cy);

    // What the window shows: its background where no control is, and the
    // opening picture pixel for pixel.
    const HDC dc = GetDC(form);
    const COLORREF background = GetPixel(dc, client.right - 2, 2);
    std::printf("background: %s\n", background == GetSysColor(9) ? "system colour 9" : "another colour");

    const forms::win32::ImageViewItem& opening = *engine->image("Image5", 77);
    const forms::win32::Picture picture = forms::win32::Pictures().load("frames/Image5/77.jpg");
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); x += 3)
            if (GetPixel(dc, opening.rect().left + x, opening.rect().top + y) != picture.pixel(x, y))
                ++differing;
    // Left edges of 1000 twips, from the load handler, at the nearest pixel.
    const RECT step2 = engine->image("Image2", 0)->rect();
    std::printf("frames of step 2: at %ld,%ld\n", step2.left, step2.top);
    std::printf("opening picture: %d x %d at %ld,%ld, %s\n", picture.width(), picture.height(), opening.rect().left,
                opening.rect().top, differing == 0 ? "drawn 1:1" : "drawn otherwise");

    // The buttons, in stored order, with their captions' font as realised.
    for (const auto& button : engine->window()->buttons()) {
        RECT rect;
        GetWindowRect(button->handle(), &rect);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
        const HDC buttonDc = GetDC(button->handle());
        const HGDIOBJ previous =
            SelectObject(buttonDc, reinterpret_cast<HFONT>(SendMessageW(button->handle(), WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE];
        GetTextFaceW(buttonDc, LF_FACESIZE, face);
        TEXTMETRICW metrics;
        GetTextMetricsW(buttonDc, &metrics);
        const auto layout = button->face(buttonDc);
        SelectObject(buttonDc, previous);
        ReleaseDC(button->handle(), buttonDc);
        const long lines = (layout.caption.bottom - layout.caption.top) / metrics.tmHeight;
        std::printf("%s: %ld,%ld %ld x %ld, picture %d x %d, caption in %s charset %d, %ld line%s\n",
                    std::string(button->name()).c_str(), rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, button->picture().width(), button->picture().height(), utf8(face).c_str(),
                    metrics.tmCharSet, lines, lines == 1 ? "" : "s");
    }
    ReleaseDC(form, dc);
}

void CALLBACK reportAndClose(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    reportWindow();
    PostMessageW(window(), WM_CLOSE, 0, 0);
}

void CALLBACK giveUp(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    PostMessageW(window(), WM_CLOSE, 0, 0);
}

// Step 5 with its ticks timed on the performance counter.
class TimedWindow final : public forms::Form {
public:
    void connect(forms::Connections& connections) override
    {
        window.connect(connections);
        connections.timer("Timer5", window.Timer5, [this] { tick(); });
    }

    frmTulvicka window;
    std::vector<LONGLONG> ticks;
    LONGLONG clicked = 0;
    std::vector<LONGLONG> paints; // from each tick to its frame painted
    int decodedBeforeTicks = 0;
    std::size_t command1After = 0; // the tick after which Command1 is clicked, if any
    std::size_t ticksInMenu = 0;

private:
    // The paint that a tick asks for is done at once, so that it can be
    // timed: the frame that the tick shows should be decoded already.
    void tick()
    {
        LARGE_INTEGER now, painted;
        QueryPerformanceCounter(&now);
        if (ticks.empty())
            decodedBeforeTicks = engine->window()->framesDecodedWhilePainting();
        ticks.push_back(now.QuadPart);
        window.Timer5_Timer();
        UpdateWindow(::window());
        QueryPerformanceCounter(&painted);
        paints.push_back(painted.QuadPart - now.QuadPart);
        if (ticks.size() == command1After)
            PostMessageW(engine->button("Command1")->handle(), BM_CLICK, 0, 0);
        GUITHREADINFO thread{};
        thread.cbSize = sizeof(thread);
        if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE))
            ++ticksInMenu;
        if (!window.Timer5.enabled()) {
            EndMenu(); // where one is open
            PostMessageW(::window(), WM_CLOSE, 0, 0);
        }
    }
};

void reportPlay(const TimedWindow& form)
{
    std::printf("ticks: %zu\n", form.ticks.size());
    std::string visible;
    for (std::int16_t i = 0; i < form.window.Image5.count(); ++i)
        if (engine->image("Image5", i)->isVisible())
            visible += (visible.empty() ? "" : " ") + std::to_string(i);
    std::printf("step 5: counter %d, timer %s, frames shown: %s\n", int(std::int16_t(form.window.Counter5)),
                form.window.Timer5.enabled() ? "enabled" : "disabled", visible.c_str());
    std::printf("frames decoded while painting, from the first tick on: %d\n",
                engine->window()->framesDecodedWhilePainting() - form.decodedBeforeTicks);
    std::string held;
    for (const auto& image : engine->window()->images())
        if (image->holding() != forms::win32::ImageViewItem::Holding::Nothing)
            held += (held.empty() ? "" : " ") + std::string(image->name()) + "(" + std::to_string(image->index()) + ")";
    std::printf("frames held decoded: %s\n", held.c_str());
    std::printf("ticks with the window menu open: %zu\n", form.ticksInMenu);
    if (form.ticks.empty())
        return;

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const auto ms = [&](LONGLONG counts) { return 1000.0 * double(counts) / double(frequency.QuadPart); };
    // The first tick is due one interval after the click, every other one an
    // interval after the tick before it.
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 1; i < form.ticks.size(); ++i) {
        shortest = std::min(shortest, ms(form.ticks[i] - form.ticks[i - 1]));
        longest = std::max(longest, ms(form.ticks[i] - form.ticks[i - 1]));
    }
    std::printf("cadence: first tick %.1f ms after the click, then %.1f to %.1f ms apart; tick %zu at %.1f ms\n",
                ms(form.ticks.front() - form.clicked), shortest, longest, form.ticks.size(),
                ms(form.ticks.back() - form.clicked));
    std::vector<LONGLONG> paints = form.paints;
    std::ranges::sort(paints);
    std::printf("from a tick to its frame painted: %.1f ms as a rule, %.1f ms at the longest\n",
                ms(paints[paints.size() / 2]), ms(paints.back()));
}

} // namespace

int main(int argc, char** argv)
{
    // Lines end in \n alone, as on the system that reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode != "window" && mode != "play" && mode != "play-beside" && mode != "play-in-menu") {
        std::fprintf(stderr, "usage: tulvicka_probe window|play|play-beside|play-in-menu\n");
        return 2;
    }
    Win32Engine probed("Tulvička");
    engine = &probed;
    TimedWindow form;
    forms::load(probed, frmTulvicka::description, form);

    if (mode == "window") {
        // Reported from the message loop, once the window has been activated
        // and painted.
        SetTimer(nullptr, 0, 500, reportAndClose);
    } else {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        form.clicked = now.QuadPart;
        if (mode == "play-beside")
            form.command1After = 20;
        SendMessageW(probed.button("Command5")->handle(), BM_CLICK, 0, 0);
        if (mode == "play-in-menu")
            PostMessageW(window(), WM_SYSCOMMAND, SC_KEYMENU, ' '); // as Alt+Space opens it
        // Step 5 lasts 7.8 s; a probe whose step never ends stops after 30.
        SetTimer(nullptr, 0, 30'000, giveUp);
    }
    const int status = probed.exec();
    if (mode != "window")
        reportPlay(form);
    std::printf("exit status: %d\n", status);
    std::fflush(stdout);
    return status;
}
