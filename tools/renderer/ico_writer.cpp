/*
 * Packs icon images into an icon file: a 6-byte directory, one 16-byte entry per image, then each
 * image as a 4-bit bitmap with the standard 16-colour palette, its colour rows and then its 1-bit
 * mask. Each image's length is worked out once for its entry and matched by what the second loop
 * writes.
 */
#include "writers.h"

namespace {

constexpr uint32_t kDirectoryBytes = 6, kEntryBytes = 16, kInfoHeaderBytes = 40;

uint32_t imageBytes(int size)
{
    // Colour and mask rows are both counted at their padded stride, as the loops below write them.
    return uint32_t(bitmapStride(size, 4) + bitmapStride(size, 1)) * size; // colours, then the mask
}

} // namespace

Bytes encodeIco(const std::vector<IconImage> &images)
{
    Bytes out;
    LittleEndian le{out};
    le.u16(0);
    le.u16(1); // an icon, not a cursor
    le.u16(uint32_t(images.size()));
    // Images begin after the directory and all entries: with two images, 6 + 16 * 2 = 38.
    uint32_t offset = kDirectoryBytes + kEntryBytes * uint32_t(images.size());
    for (const IconImage &image : images) {
        const uint32_t bytes = kInfoHeaderBytes + 16 * 4 + imageBytes(image.size);
        le.u8(uint32_t(image.size));
        le.u8(uint32_t(image.size));
        le.u8(16); // colours in the palette
        le.u8(0);
        le.u16(1); // planes
        le.u16(4); // bits a pixel
        le.u32(bytes);
        le.u32(offset);
        offset += bytes;
    }
    for (const IconImage &image : images) {
        const int n = image.size;
        // The height is doubled because the header counts the colour rows and the mask rows
        // together.
        bitmapInfoHeader(le, n, 2 * n, 4, imageBytes(n), 16);
        for (const Rgb &c : kStandardPalette) {
            le.u8(c.b);
            le.u8(c.g);
            le.u8(c.r);
            le.u8(0);
        }
        auto pixel = [&](int x, int y) { return image.pixels[size_t(y) * n + x]; };
        for (int y = n - 1; y >= 0; --y) { // colours, two pixels a byte, first in the high half
            const size_t rowStart = out.size();
            for (int x = 0; x < n; x += 2) {
                const int a = pixel(x, y), b = pixel(x + 1, y);
                // A transparent pixel stores colour 0; its mask bit hides it.
                le.u8(uint32_t((a < 0 ? 0 : a) << 4 | (b < 0 ? 0 : b)));
            }
            out.resize(rowStart + bitmapStride(n, 4), 0);
        }
        for (int y = n - 1; y >= 0; --y) { // mask: a set bit lets the background through
            const size_t rowStart = out.size();
            for (int x = 0; x < n; x += 8) {
                uint32_t bits = 0;
                for (int k = 0; k < 8; ++k)
                    if (pixel(x + k, y) == IconImage::kTransparent)
                        bits |= 0x80u >> k;
                le.u8(bits);
            }
            out.resize(rowStart + bitmapStride(n, 1), 0);
        }
    }
    return out;
}
