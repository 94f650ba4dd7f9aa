// Picture files, written byte by byte as the program's form engine reads them.
#pragma once

#include "image.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Baseline JFIF, three components at full resolution, no restart markers.
Bytes encodeJpeg(const GreyImage &image, int quality);

// Windows bitmaps with the 40-byte information header, rows bottom-up.
Bytes encodeBmp24(const GreyImage &image);
Bytes encodeBmp8Grey(const GreyImage &image); // palette entry n is grey n

// The standard 16-colour palette of Windows icons, by index.
enum StandardColour {
    kBlack = 0, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
    kGrey, kRed, kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite
};
struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kStandardPalette[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// One image of an icon: an index into the standard 16-colour palette per
// pixel, rows top to bottom, or kTransparent.
struct IconImage {
    static constexpr int kTransparent = -1;
    int size = 0;
    std::vector<int> pixels;
};
Bytes encodeIco(const std::vector<IconImage> &images);

void writeFile(const std::string &path, const Bytes &bytes);

// Little-endian fields of the Windows picture headers.
struct LittleEndian {
    Bytes &out;
    void u8(uint32_t v) { out.push_back(uint8_t(v)); }
    void u16(uint32_t v) { u8(v & 0xff); u8(v >> 8); }
    void u32(uint32_t v) { u16(v & 0xffff); u16(v >> 16); }
};

// BITMAPINFOHEADER; an icon's image gives twice its height, its mask being the second half.
void bitmapInfoHeader(LittleEndian &le, int width, int height, int bitsPerPixel, uint32_t imageBytes,
                      int paletteEntries);

// Bytes in one stored row of a bitmap: rows are padded to whole 32-bit words.
inline int bitmapStride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }
