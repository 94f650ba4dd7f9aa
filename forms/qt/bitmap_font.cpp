#include "bitmap_font.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace forms::qt {

namespace {

// Little-endian reads that fail softly past the end of the file.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}

    bool has(qsizetype offset, qsizetype length) const
    {
        return offset >= 0 && length >= 0 && offset + length <= data_.size();
    }
    std::uint32_t u8(qsizetype offset) const { return has(offset, 1) ? std::uint8_t(data_[offset]) : 0; }
    std::uint32_t u16(qsizetype offset) const { return u8(offset) | u8(offset + 1) << 8; }
    std::uint32_t u32(qsizetype offset) const { return u16(offset) | u16(offset + 2) << 16; }

private:
    const QByteArray& data_;
};

constexpr std::uint32_t fontResourceType = 0x8008; // RT_FONT, an integer type

// Offsets within a font resource (the FNT format, versions 2 and 3).
constexpr qsizetype fntVersion = 0x00, fntPixHeight = 0x58, fntInternalLeading = 0x4C, fntCharSet = 0x55,
                    fntFirstChar = 0x5F, fntLastChar = 0x60, fntDefaultChar = 0x61;
constexpr qsizetype fntCharTableV2 = 118, fntCharTableV3 = 148;

} // namespace

std::optional<BitmapFont> BitmapFont::fromFontFile(const QByteArray& file, int emPixels, int charset)
{
    const Bytes bytes(file);
    // A .fon file is a 16-bit Windows executable whose resources are the fonts.
    if (bytes.u16(0) != 0x5A4D) // "MZ"
        return std::nullopt;
    const qsizetype ne = bytes.u32(0x3C);
    if (bytes.u16(ne) != 0x454E) // "NE"
        return std::nullopt;
    qsizetype entry = ne + bytes.u16(ne + 0x24);
    const std::uint32_t alignShift = bytes.u16(entry);
    if (alignShift > 24) // resource offsets beyond any font file
        return std::nullopt;
    entry += 2;

    for (std::uint32_t type = bytes.u16(entry); type != 0 && bytes.has(entry, 8); type = bytes.u16(entry)) {
        const std::uint32_t count = bytes.u16(entry + 2);
        entry += 8;
        for (std::uint32_t i = 0; i < count; ++i, entry += 12) {
            if (type != fontResourceType)
                continue;
            const qsizetype fnt = qsizetype(bytes.u16(entry)) << alignShift;
            const std::uint32_t version = bytes.u16(fnt + fntVersion);
            if (version != 0x200 && version != 0x300)
                continue;
            const int cellHeight = int(bytes.u16(fnt + fntPixHeight));
            if (cellHeight - int(bytes.u16(fnt + fntInternalLeading)) != emPixels
                || int(bytes.u8(fnt + fntCharSet)) != charset)
                continue;

            BitmapFont font;
            font.file_ = file;
            font.cellHeight_ = cellHeight;
            font.firstChar_ = int(bytes.u8(fnt + fntFirstChar));
            font.lastChar_ = int(bytes.u8(fnt + fntLastChar));
            font.defaultChar_ = font.firstChar_ + int(bytes.u8(fnt + fntDefaultChar));
            const bool v3 = version == 0x300;
            const qsizetype table = fnt + (v3 ? fntCharTableV3 : fntCharTableV2);
            const qsizetype entrySize = v3 ? 6 : 4;
            for (int c = font.firstChar_; c <= font.lastChar_; ++c) {
                const qsizetype at = table + (c - font.firstChar_) * entrySize;
                const int width = int(bytes.u16(at));
                const qsizetype bits = fnt + qsizetype(v3 ? bytes.u32(at + 2) : bytes.u16(at + 2));
                if (!bytes.has(bits, qsizetype((width + 7) / 8) * cellHeight))
                    return std::nullopt;
                font.glyphs_[std::size_t(c)] = {width, bits, {}};
            }
            return font;
        }
    }
    return std::nullopt;
}

const BitmapFont::Glyph& BitmapFont::glyph(char byte) const
{
    const int c = std::uint8_t(byte);
    return glyphs_[std::size_t(c >= firstChar_ && c <= lastChar_ ? c : defaultChar_)];
}

int BitmapFont::width(std::string_view text) const
{
    int total = 0;
    for (char c : text)
        total += glyph(c).width;
    return total;
}

// Glyph bits stand in columns of 8 pixels, each column a byte per row, top
// to bottom, the leftmost pixel in the high bit: a monochrome image's rows,
// cut into columns.
const QBitmap& BitmapFont::bitmap(const Glyph& glyph) const
{
    if (!glyph.bitmap) {
        QImage image(glyph.width, cellHeight_, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // a bitmap's set bits are black
        const int columns = (glyph.width + 7) / 8;
        // The bits past the glyph's width in its last column are not its own.
        const auto lastMask = std::uint8_t(0xFF00 >> (glyph.width - (columns - 1) * 8));
        const auto* bits = reinterpret_cast<const std::uint8_t*>(file_.constData() + glyph.bits);
        for (int y = 0; y < cellHeight_; ++y) {
            std::uint8_t* row = image.scanLine(y);
            for (int x = 0; x < columns; ++x)
                row[x] = bits[x * cellHeight_ + y] & (x == columns - 1 ? lastMask : 0xFF);
        }
        glyph.bitmap = QBitmap::fromImage(image);
    }
    return *glyph.bitmap;
}

void BitmapFont::draw(QPainter& painter, QPoint topLeft, std::string_view text) const
{
    const Qt::BGMode mode = painter.backgroundMode();
    painter.setBackgroundMode(Qt::TransparentMode); // a bitmap's clear bits stay unpainted
    for (char c : text) {
        const Glyph& g = glyph(c);
        if (g.width > 0)
            painter.drawPixmap(topLeft, bitmap(g));
        topLeft.rx() += g.width;
    }
    painter.setBackgroundMode(mode);
}

} // namespace forms::qt
