/*
 * Decodes JPEG through turbojpeg, and Windows bitmaps and icons by hand from their little-endian
 * fields. Bitmap and icon bytes are read only through Bytes, and every offset or length taken from
 * the file is checked with has before rows are copied. readBmp and the bitmap entries of readIco
 * share readDib for palette and pixels. readIco then applies the one-bit mask as transparency.
 * Failure gives a null image or an empty list.
 */
#include "picture_formats.h"

#include <turbojpeg.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace forms::qt {

namespace {

// Little-endian reads that fail softly past the end of the bytes.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}

    qsizetype size() const { return data_.size(); }
    bool has(qsizetype offset, qsizetype length) const
    {
        // Compares length with what is left after offset rather than adding the two, so huge
        // values from the file cannot overflow.
        return offset >= 0 && length >= 0 && offset <= data_.size() && length <= data_.size() - offset;
    }
    const uchar* at(qsizetype offset) const { return reinterpret_cast<const uchar*>(data_.constData()) + offset; }
    std::uint32_t u8(qsizetype offset) const { return has(offset, 1) ? *at(offset) : 0; }
    // Built from single bytes, so a field that runs off the end reads its missing bytes as zero
    // instead of touching memory beyond the array.
    std::uint32_t u16(qsizetype offset) const { return u8(offset) | u8(offset + 1) << 8; }
    std::uint32_t u32(qsizetype offset) const { return u16(offset) | u16(offset + 2) << 16; }
    std::int32_t s32(qsizetype offset) const { return static_cast<std::int32_t>(u32(offset)); }

private:
    const QByteArray& data_;
};

constexpr int largestSide = 16384;

// The pixels of a device-independent bitmap whose header starts at `header`
// and whose rows start at `pixels`; `rows` is the height the image has (an
// icon's header counts its mask's rows too).
QImage readDib(const Bytes& bytes, qsizetype header, qsizetype pixels, int rows)
{
    const int width = bytes.s32(header + 4);
    const int storedHeight = bytes.s32(header + 8);
    const int bits = int(bytes.u16(header + 14));
    const std::uint32_t compression = bytes.u32(header + 16);
    // A positive height in the file means the last row is stored first.
    const bool bottomUp = storedHeight > 0;
    // Field 12 is the plane count, which must be 1; only compression 0, plain rows, is read.
    if (width <= 0 || width > largestSide || rows <= 0 || rows > largestSide || bytes.u16(header + 12) != 1
        || compression != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};

    std::array<QRgb, 256> palette;
    palette.fill(qRgb(0, 0, 0)); // colours past the bitmap's table are black
    if (bits <= 8) {
        std::uint32_t colours = bytes.u32(header + 32);
        // A count of zero, or more than the bit depth allows, means the full table: 4 bits gives
        // 16 entries.
        if (colours == 0 || colours > (1u << bits))
            colours = 1u << bits;
        // The colour table follows the header, whose first field is its own size.
        const qsizetype table = header + qsizetype(bytes.u32(header));
        if (!bytes.has(table, qsizetype(colours) * 4))
            return {};
        for (std::uint32_t i = 0; i < colours; ++i)
            palette[i] = qRgb(int(bytes.u8(table + i * 4 + 2)), int(bytes.u8(table + i * 4 + 1)),
                              int(bytes.u8(table + i * 4)));
    }

    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits is 240 bits, rounded up to 256,
    // so 32 bytes.
    const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
    if (!bytes.has(pixels, stride * rows))
        return {};

    // Only an 8-bit table that is exactly the ramp of greys 0 to 255 keeps one byte a pixel; since
    // unlisted entries are black, a shorter table fails the test.
    bool greys = bits == 8;
    for (int i = 0; greys && i < 256; ++i)
        greys = palette[std::size_t(i)] == qRgb(i, i, i);
    QImage image(width, rows, greys ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < rows; ++y) {
        const uchar* row = bytes.at(pixels + stride * (bottomUp ? rows - 1 - y : y));
        uchar* out = image.scanLine(y);
        if (greys) {
            std::memcpy(out, row, std::size_t(width));
            continue;
        }
        auto* rgb = reinterpret_cast<QRgb*>(out);
        switch (bits) {
        case 1:
            for (int x = 0; x < width; ++x)
                rgb[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1];
            break;
        case 4:
            for (int x = 0; x < width; ++x)
                rgb[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF];
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                rgb[x] = palette[row[x]];
            break;
        case 24:
            for (int x = 0; x < width; ++x)
                rgb[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            break;
        case 32:
            for (int x = 0; x < width; ++x)
                rgb[x] = qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
            break;
        }
    }
    return image;
}

struct JpegDecoder {
    // A failed init leaves a null handle, which readJpeg checks before use.
    JpegDecoder() : handle(tjInitDecompress()) {}
    ~JpegDecoder() { tjDestroy(handle); }
    tjhandle handle;
};

} // namespace

QImage readJpeg(const QByteArray& file)
{
    // One decoder for each thread that decodes pictures.
    thread_local JpegDecoder decoder;
    if (!decoder.handle || file.isEmpty())
        return {};
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(file.constData()));
    const auto size = static_cast<unsigned long>(file.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decoder.handle, data, size, &width, &height, &subsampling, &colourspace) != 0
        || width <= 0 || height <= 0 || width > largestSide || height > largestSide)
        return {};

    const bool grey = colourspace == TJCS_GRAY;
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // RGB32 is 0xffRRGGBB in a 32-bit word; the alpha byte comes out 0xff.
    const int pixelFormat = grey ? TJPF_GRAY : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB);
    if (tjDecompress2(decoder.handle, data, size, image.bits(), width, int(image.bytesPerLine()), height,
                      pixelFormat, 0)
        != 0)
        return {};
    return image;
}

QImage readBmp(const QByteArray& file)
{
    const Bytes bytes(file);
    if (bytes.u16(0) != 0x4D42) // "BM"
        return {};
    const qsizetype header = 14;
    // The info header right after the 14-byte file header must be at least the 40-byte form that
    // readDib reads.
    if (bytes.u32(header) < 40)
        return {};
    const std::int32_t height = bytes.s32(header + 8);
    if (height == INT32_MIN)
        return {};
    // Field 10 of the file header is the offset of the pixels; the row count goes in positive,
    // while readDib takes the direction from the stored sign.
    return readDib(bytes, header, qsizetype(bytes.u32(10)), height < 0 ? -height : height);
}

QList<QImage> readIco(const QByteArray& file)
{
    const Bytes bytes(file);
    if (bytes.u16(0) != 0 || bytes.u16(2) != 1)
        return {};
    const int count = int(bytes.u16(4));
    if (!bytes.has(6, qsizetype(count) * 16))
        return {};

    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + qsizetype(i) * 16;
        const qsizetype length = bytes.u32(entry + 8), offset = bytes.u32(entry + 12);
        // Any entry that cannot be read empties the whole result, not just that image.
        if (!bytes.has(offset, length))
            return {};
        // An image that begins with the PNG signature is handed to Qt's decoder.
        if (bytes.has(offset, 8) && std::memcmp(bytes.at(offset), "\x89PNG\r\n\x1A\n", 8) == 0) {
            QImage png = QImage::fromData(file.mid(offset, length), "PNG");
            if (png.isNull())
                return {};
            images << png.convertToFormat(QImage::Format_ARGB32);
            continue;
        }

        // A bitmap whose header counts the rows of its colours and of its
        // mask, which follows the colours at one bit a pixel.
        const qsizetype header = offset;
        const int width = bytes.s32(header + 4);
        // The stored height counts colour rows and mask rows together, so it is halved; a negative
        // stored height is refused by rows <= 0 below.
        const int rows = bytes.s32(header + 8) / 2;
        const int bits = int(bytes.u16(header + 14));
        if (bytes.u32(header) < 40 || rows <= 0 || width <= 0 || width > largestSide || bits > 24)
            return {};
        // Locates the pixels after the header and its colour table.
        const qsizetype colours = bits <= 8 ? qsizetype(bytes.u32(header + 32) ? bytes.u32(header + 32) : 1u << bits) : 0;
        const qsizetype pixels = header + bytes.u32(header) + colours * 4;
        QImage image = readDib(bytes, header, pixels, rows);
        if (image.isNull())
            return {};
        image.convertTo(QImage::Format_ARGB32);

        const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
        const qsizetype mask = pixels + stride * rows;
        // Mask rows are padded like any 1-bit row: width 48 needs 6 bytes, rounded up to 8.
        const qsizetype maskStride = ((qsizetype(width) + 31) / 32) * 4;
        if (!bytes.has(mask, maskStride * rows))
            return {};
        for (int y = 0; y < rows; ++y) {
            const uchar* row = bytes.at(mask + maskStride * (rows - 1 - y));
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                if ((row[x / 8] >> (7 - x % 8)) & 1)
                    out[x] = qRgba(0, 0, 0, 0); // a set mask bit lets the background through
        }
        images << image;
    }
    return images;
}

} // namespace forms::qt
