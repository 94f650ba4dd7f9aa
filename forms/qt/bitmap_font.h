// A Windows bitmap font, read from a font resource file (.fon) as the window
// system ships it. Its glyphs are indexed by the bytes of its code page, so a
// caption stored in code page 1250 is drawn byte by byte from a font whose
// character set is Central European, just as Windows draws it.
#pragma once

#include <QBitmap>
#include <QByteArray>

#include <array>
#include <optional>
#include <string_view>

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
    // A glyph's bitmap is made the first time the glyph is drawn, from the
    // font file's bits: a caption uses few of the font's letters.
    struct Glyph {
        int width = 0;
        qsizetype bits = 0; // where its columns start in the file
        mutable std::optional<QBitmap> bitmap;
    };
    const Glyph& glyph(char byte) const;
    const QBitmap& bitmap(const Glyph& glyph) const;

    QByteArray file_;
    int cellHeight_ = 0;
    int firstChar_ = 0;
    int lastChar_ = 0;
    int defaultChar_ = 0;
    std::array<Glyph, 256> glyphs_;
};

} // namespace forms::qt
