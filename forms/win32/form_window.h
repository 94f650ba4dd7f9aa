// The window of a form: a fixed top-level window that paints its windowless
// image views itself, double-buffered, and holds the buttons as child windows.
#pragma once

#include "image_view.h"
#include "picture_button.h"
#include "pictures.h"

#include "forms/description.h"
#include "forms/frames_ahead.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace forms::win32 {

class FormWindow {
public:
    // whileModal is called often while the window system runs a loop of its
    // own (the user moves the window or opens its system menu), in which the
    // program's message loop does not run.
    FormWindow(const FormDescription& description, const Pictures& pictures, std::string_view programName,
               std::function<void()> whileModal);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return handle_; }
    HWND owner() const { return owner_; }

    ImageViewItem& addImage(const ControlDescription& description);
    PictureButton& addButton(const ControlDescription& description, std::function<void()> onClick);
    const std::vector<std::unique_ptr<ImageViewItem>>& images() const { return images_; }
    const std::vector<std::unique_ptr<PictureButton>>& buttons() const { return buttons_; }

    // Shows the window with the keyboard focus on the first button in tab
    // order.
    void show();

    // The frames that a paint had to decode itself, not found decoded ahead:
    // the window's first paint decodes the frames on screen, and after it
    // a step that plays should need none.
    int framesDecodedWhilePainting() const { return framesDecodedWhilePainting_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    ImageViewItem::Holding wantedHolding(const ImageViewItem& image) const;
    void decodeAheadLater();
    void decodeAhead();
    PictureButton* button(HWND handle) const;

    const Pictures& pictures_;
    Colour background_;
    std::function<void()> whileModal_;
    HWND owner_ = nullptr;
    HWND handle_ = nullptr;
    HICON icons_[2] = {};
    HWND focus_ = nullptr; // the button that holds the focus while the window is active
    FramesAhead framesAhead_;
    std::vector<std::unique_ptr<ImageViewItem>> images_;
    bool decodeAheadPending_ = false;
    int framesDecodedWhilePainting_ = 0;
    std::vector<std::unique_ptr<PictureButton>> buttons_;
};

} // namespace forms::win32
