/*
 * Decodes pictures stored as RCDATA resources of the program through WIC into 32-bit BGR rows, and
 * draws them 1:1 to a device context. Pictures owns the COM apartment and the imaging factory for
 * its lifetime. load and loadIcon find resources by the path in upper case. A failure gives a null
 * Picture or a null icon, not an error.
 */
#include "pictures.h"

#include <cwctype>

namespace forms::win32 {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
class Com {
public:
    Com() = default;
    ~Com()
    {
        if (pointer_)
            pointer_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    // Called on an empty holder, for a call that writes the interface out.
    Interface** put() { return &pointer_; }

private:
    Interface* pointer_ = nullptr;
};

} // namespace

COLORREF Picture::pixel(int x, int y) const
{
    // Four bytes a pixel, B, G, R and one unused, with rows packed. For width 10, pixel (3, 2)
    // starts at byte (2*10+3)*4 = 92. x and y must lie inside the picture.
    const BYTE* bgr = &rows_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return RGB(bgr[2], bgr[1], bgr[0]);
}

void Picture::draw(HDC dc, int left, int top) const
{
    if (isNull())
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Copies every row from the buffer's start, with its top-left corner at left, top.
    SetDIBitsToDevice(dc, left, top, DWORD(width_), DWORD(height_), 0, 0, 0, UINT(height_), rows_.data(), &info,
                      DIB_RGB_COLORS);
}

Pictures::Pictures()
    : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
{
    // If this fails, factory_ stays unset and load returns a null Picture.
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&factory_));
}

Pictures::~Pictures()
{
    if (factory_)
        factory_->Release();
    if (comStarted_)
        CoUninitialize();
}

std::wstring Pictures::resourceName(std::string_view path)
{
    std::wstring name;
    // Each byte is taken as one code unit and upper-cased, so "a.bmp" becomes L"A.BMP".
    for (char c : path)
        name.push_back(wchar_t(std::towupper(wchar_t(static_cast<unsigned char>(c)))));
    return name;
}

Picture Pictures::load(std::string_view path) const
{
    Picture picture;
    if (path.empty() || !factory_)
        return picture;
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, resourceName(path).c_str(), RT_RCDATA);
    if (!found)
        return picture;
    // The resource's memory lives as long as the module, so the stream reads it in place.
    auto* data = static_cast<BYTE*>(LockResource(LoadResource(program, found)));
    const DWORD size = SizeofResource(program, found);

    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // Only the first frame is decoded, converted to 32-bit BGR. Any failed step, or a zero size,
    // returns a null Picture, and the Com holders release whatever was made.
    if (!data || FAILED(factory_->CreateStream(stream.put())) || FAILED(stream->InitializeFromMemory(data, size))
        || FAILED(factory_->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put()))
        || FAILED(decoder->GetFrame(0, frame.put())) || FAILED(factory_->CreateFormatConverter(converter.put()))
        || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))
        || FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0)
        return picture;

    // For a 100×50 picture the stride is 400 and the buffer holds 20000 bytes.
    const UINT stride = width * 4;
    std::vector<BYTE> rows(std::size_t(stride) * height);
    if (FAILED(converter->CopyPixels(nullptr, stride, UINT(rows.size()), rows.data())))
        return picture;
    // The fields are set only after a full copy, so a failed copy leaves the picture null.
    picture.width_ = int(width);
    picture.height_ = int(height);
    picture.rows_ = std::move(rows);
    return picture;
}

HICON Pictures::loadIcon(std::string_view path, int size) const
{
    if (path.empty())
        return nullptr;
    // For the sizes given, the big and small icons come from the same resource, each at the
    // requested square size, and the result is null when none is found.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), resourceName(path).c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

} // namespace forms::win32
