/*
 * Turns grey images into uncompressed BMP files, either 24-bit with the grey repeated in blue,
 * green and red, or 8-bit indexing a palette of 256 greys. encodeBmp lays down the file header,
 * the info header it shares with the icon writer, the palette and the padded rows; writeFile puts
 * the bytes on disk.
 */
#include "writers.h"

#include <fstream>
#include <stdexcept>

namespace {

constexpr uint32_t kFileHeaderBytes = 14, kInfoHeaderBytes = 40;
constexpr uint32_t kPixelsPerMetre = 3780; // 96 dots per inch

Bytes encodeBmp(const GreyImage &image, int bitsPerPixel)
{
    const int stride = bitmapStride(image.width, bitsPerPixel);
    const int paletteEntries = bitsPerPixel == 8 ? 256 : 0;
    const uint32_t pixelBytes = uint32_t(stride) * image.height;
    // Pixels begin after both headers and the palette: at 24 bits 14 + 40 = 54, at 8 bits 54 + 4 *
    // 256 = 1078.
    const uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes + 4 * paletteEntries;

    Bytes out;
    LittleEndian le{out};
    le.u8('B');
    le.u8('M');
    le.u32(offset + pixelBytes);
    le.u32(0); // two reserved words
    le.u32(offset);
    bitmapInfoHeader(le, image.width, image.height, bitsPerPixel, pixelBytes, paletteEntries);
    for (int n = 0; n < paletteEntries; ++n)
        le.u32(uint32_t(n) * 0x010101); // blue, green, red all n, then the unused byte
    // Row height - 1 goes first, to match the bottom-up order the header declares.
    for (int y = image.height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < bitsPerPixel / 8; ++c)
                le.u8(image.at(x, y));
        // Zeros pad each row to the stride that pixelBytes already counted.
        out.resize(rowStart + stride, 0);
    }
    return out;
}

} // namespace

void bitmapInfoHeader(LittleEndian &le, int width, int height, int bitsPerPixel, uint32_t imageBytes,
                      int paletteEntries)
{
    le.u32(kInfoHeaderBytes);
    le.u32(uint32_t(width));
    le.u32(uint32_t(height)); // positive: rows stored bottom-up
    le.u16(1);                // planes
    le.u16(uint32_t(bitsPerPixel));
    le.u32(0);                // no compression
    le.u32(imageBytes);
    le.u32(kPixelsPerMetre);
    le.u32(kPixelsPerMetre);
    le.u32(uint32_t(paletteEntries));
    le.u32(0);                // all colours important
}

Bytes encodeBmp24(const GreyImage &image) { return encodeBmp(image, 24); }
Bytes encodeBmp8Grey(const GreyImage &image) { return encodeBmp(image, 8); }

void writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also leaves the stream failed, so this check covers both opening and writing.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
