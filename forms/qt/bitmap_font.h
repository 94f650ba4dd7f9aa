// A Windows bitmap font, read from a font resource file (.fon) as the window
// system ships it. Its glyphs are indexed by the bytes of its code page, so a
// caption stored in code page 1250 is drawn byte by byte from a font whose
// character set is Central European, just as Windows draws it.
#pragma once

#include <QBitmap>
#include <QImage>

#include <array>
#include <optional>
#include <string_view>

class QByteArray;
class QPainter;

namespace forms::qt {

class BitmapFont {
public:
    // The strike whose character height (cell height less internal leading)
    // is emPixels, from the font file's bytes; nothing if the file holds no
    // such strike or is not a font file this reader understands.
    static std::optional<BitmapFont> fromFontFile(const QByteArray& file, int emPixels, int charset);

    int cellHeight() const { return cellHeight_; }
    int width(std::string_view text) const;
    // Draws with the painter's pen colour, the cell's top-left corner at topLeft.
    void draw(QPainter& painter, QPoint topLeft, std::string_view text) const;

private:
    // A glyph's bitmap is made the first time the glyph is drawn: a caption
    // uses few of the font's letters.
    struct Glyph {
        int width = 0;
        QImage image;
        mutable QBitmap bits;
    };
    const Glyph& glyph(char byte) const;

    int cellHeight_ = 0;
    int firstChar_ = 0;
    int lastChar_ = 0;
    int defaultChar_ = 0;
    std::array<Glyph, 256> glyphs_;
};

} // namespace forms::qt
