#include "form_window.h"

#include "gdi.h"

#include "forms/controls.h"

#include <algorithm>

namespace forms::win32 {

namespace {

constexpr wchar_t windowClass[] = L"FormsWindow";
constexpr UINT_PTR modalLoopTimer = 1;
constexpr UINT decodeAheadMessage = WM_APP + 1;
constexpr int firstButtonId = 1000; // clear of IDOK and IDCANCEL, which Enter and Escape send

struct Styles {
    DWORD style;
    DWORD exStyle;
};

Styles stylesFor(const FormDescription& description)
{
    Styles styles{WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    switch (description.borderStyle) {
    case BorderStyle::None:
        styles.style |= WS_POPUP;
        break;
    case BorderStyle::FixedSingle:
        styles.style |= WS_CAPTION;
        break;
    case BorderStyle::Sizable:
        styles.style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case BorderStyle::FixedDialog:
        styles.style |= WS_CAPTION;
        styles.exStyle |= WS_EX_DLGMODALFRAME;
        break;
    }
    if (description.controlBox && description.borderStyle != BorderStyle::None) {
        styles.style |= WS_SYSMENU;
        if (description.minButton)
            styles.style |= WS_MINIMIZEBOX;
        if (description.maxButton)
            styles.style |= WS_MAXIMIZEBOX;
    }
    return styles;
}

void registerClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = procedure;
        form.hInstance = GetModuleHandleW(nullptr);
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.lpszClassName = windowClass;
        return RegisterClassExW(&form) != 0;
    }();
    if (!registered)
        fatal("cannot register the window class");
}

} // namespace

FormWindow::FormWindow(const FormDescription& description, const Pictures& pictures, std::string_view programName,
                       std::function<void()> whileModal)
    : pictures_(pictures)
    , background_(description.backColour)
    , whileModal_(std::move(whileModal))
{
    registerClass(&FormWindow::procedure);
    const HINSTANCE program = GetModuleHandleW(nullptr);
    // A window without a taskbar button is owned by a hidden window of the
    // program: owned windows get none.
    if (!description.showInTaskbar)
        owner_ = CreateWindowExW(0, windowClass, fromUtf8(programName).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, program, nullptr);

    // The client area has the stored size; the frame is added around it, and
    // the window is centred by its outer edges.
    const Styles styles = stylesFor(description);
    RECT outer{0, 0, forms::toPixels(description.clientWidth), forms::toPixels(description.clientHeight)};
    AdjustWindowRectEx(&outer, styles.style, FALSE, styles.exStyle);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    int left = CW_USEDEFAULT, top = CW_USEDEFAULT;
    switch (description.startUpPosition) {
    case StartUpPosition::Manual:
        left = top = 0;
        break;
    case StartUpPosition::CenterOwner: // the owner is never shown: the screen stands in for it
    case StartUpPosition::CenterScreen:
        left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        break;
    case StartUpPosition::WindowsDefault:
        break;
    }

    handle_ = CreateWindowExW(styles.exStyle, windowClass, wide(description.caption.view()).c_str(), styles.style,
                              left, top, width, height, owner_, nullptr, program, this);
    if (!handle_)
        fatal("cannot create the window", description.name);

    icons_[0] = pictures.loadIcon(description.icon.view(), GetSystemMetrics(SM_CXICON));
    icons_[1] = pictures.loadIcon(description.icon.view(), GetSystemMetrics(SM_CXSMICON));
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons_[0]));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons_[1]));
}

FormWindow::~FormWindow()
{
    buttons_.clear();
    if (handle_)
        DestroyWindow(handle_);
    if (owner_)
        DestroyWindow(owner_);
    for (HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
}

ImageViewItem& FormWindow::addImage(const ControlDescription& description)
{
    ImageViewItem& image =
        *images_.emplace_back(std::make_unique<ImageViewItem>(handle_, pictures_, framesAhead_, description));
    framesAhead_.add(image);
    return image;
}

PictureButton& FormWindow::addButton(const ControlDescription& description, std::function<void()> onClick)
{
    const int id = firstButtonId + int(buttons_.size());
    return *buttons_.emplace_back(
        std::make_unique<PictureButton>(handle_, id, pictures_, description, std::move(onClick)));
}

// The buttons stack in order of their tab index, the first on top, which is
// the order in which Tab moves the focus through them; along the one-pixel
// overlap of two step buttons the left one is in front.
void FormWindow::show()
{
    std::vector<PictureButton*> order;
    for (const auto& button : buttons_)
        order.push_back(button.get());
    std::ranges::stable_sort(order, {}, &PictureButton::tabIndex);
    HWND above = HWND_TOP;
    for (PictureButton* button : order) {
        SetWindowPos(button->handle(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = button->handle();
    }
    if (!order.empty())
        focus_ = order.front()->handle();
    ShowWindow(handle_, SW_SHOW);
    if (focus_ && GetFocus() != focus_)
        SetFocus(focus_);
    UpdateWindow(handle_);
}

PictureButton* FormWindow::button(HWND handle) const
{
    for (const auto& button : buttons_)
        if (handle && button->handle() == handle)
            return button.get();
    return nullptr;
}

// The owner shares the class but has no form behind it.
LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        if (auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)) {
            self->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    if (auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handle(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = handle_; // gone from handle_ once the window is destroyed
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    case WM_PAINT:
        paint();
        decodeAheadLater();
        return 0;
    case decodeAheadMessage:
        decodeAhead();
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (const PictureButton* drawn = button(item.hwndItem)) {
            drawn->draw(item);
            return TRUE;
        }
        break;
    }
    // A button wipes itself with this brush before it is drawn: its face's
    // colour, so that nothing flickers.
    case WM_CTLCOLORBTN:
        if (const PictureButton* wiped = button(reinterpret_cast<HWND>(lParam))) {
            SetDCBrushColor(reinterpret_cast<HDC>(wParam), wiped->faceColour());
            return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (const PictureButton* clicked = button(reinterpret_cast<HWND>(lParam))) {
                clicked->click();
                return 0;
            }
        break;
    // The focus leaves with the window and comes back to the same button.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (button(GetFocus()))
                focus_ = GetFocus();
        } else if (focus_) {
            SetFocus(focus_);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (focus_)
            SetFocus(focus_);
        return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        SetTimer(handle_, modalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(handle_, modalLoopTimer);
        break;
    case WM_TIMER:
        if (wParam == modalLoopTimer) {
            whileModal_();
            return 0;
        }
        break;
    // The form is the program's only window: with it closed, the program ends.
    case WM_DESTROY:
        PostQuitMessage(0);
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        handle_ = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Views stack in stored order, each in front of those stored before it.
void FormWindow::paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    if (!IsRectEmpty(&paint.rcPaint)) {
        OffscreenDc offscreen(dc, paint.rcPaint);
        SetDCBrushColor(offscreen.dc(), toColorRef(background_));
        FillRect(offscreen.dc(), &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        for (const auto& image : images_) {
            RECT overlap;
            const RECT area = image->rect();
            if (!image->isVisible() || !IntersectRect(&overlap, &area, &paint.rcPaint))
                continue;
            // Decoded as it is drawn, late: a frame that a tick shows should
            // have been decoded ahead.
            if (image->holding() == ImageViewItem::Holding::Nothing)
                ++framesDecodedWhilePainting_;
            image->paint(offscreen.dc());
        }
    }
    EndPaint(handle_, &paint);
}

// There is no compact form of a picture here: a first frame that waits for
// its step is held decoded, ready to draw, like the frames on screen.
ImageViewItem::Holding FormWindow::wantedHolding(const ImageViewItem& image) const
{
    return framesAhead_.wanted(image, ImageViewItem::Holding::ReadyToDraw);
}

// Once the frames on screen are drawn, the next frame of each is decoded and
// frames that went off screen give their pixels back, in a message of its
// own, so that a tick only shows a frame decoded before it. The loops that
// Windows runs while the user moves the window or opens its menu dispatch
// posted messages too.
void FormWindow::decodeAheadLater()
{
    if (decodeAheadPending_)
        return;
    if (std::ranges::any_of(images_, [this](const auto& image) { return wantedHolding(*image) != image->holding(); }))
        decodeAheadPending_ = PostMessageW(handle_, decodeAheadMessage, 0, 0) != 0;
}

void FormWindow::decodeAhead()
{
    decodeAheadPending_ = false;
    for (const auto& image : images_)
        image->hold(wantedHolding(*image));
}

} // namespace forms::win32
