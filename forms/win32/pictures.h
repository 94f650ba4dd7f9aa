// The stored pictures, which the build puts into the program file as
// resources named by their paths: an icon as an icon group, every other
// picture as raw data in its stored format. The running program reads no
// picture file; the Windows Imaging Component decodes JPEG and BMP.
#pragma once

#include <windows.h>
#include <wincodec.h>

#include <string>
#include <string_view>
#include <vector>

namespace forms::win32 {

// A decoded picture: rows of 32-bit pixels (blue, green, red, unused), top
// row first, drawn one screen pixel per
// picture pixel whatever resolution its file records.
class Picture {
public:
    bool isNull() const { return width_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF pixel(int x, int y) const;

    void draw(HDC dc, int left, int top) const;

private:
    friend class Pictures;
    int width_ = 0, height_ = 0;
    std::vector<BYTE> rows_;
};

// Finds and decodes the program's stored pictures; one per engine.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // A null picture when the program holds none by that path or it cannot
    // be decoded.
    Picture load(std::string_view path) const;

    // The image of the stored icon nearest to size × size pixels, or null.
    HICON loadIcon(std::string_view path, int size) const;

    // The resource name of a stored path, as the build names it.
    static std::wstring resourceName(std::string_view path);

private:
    bool comStarted_;
    IWICImagingFactory* factory_ = nullptr;
};

} // namespace forms::win32
