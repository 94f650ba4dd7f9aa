/*
 * Picks the font a caption is drawn in and breaks caption text into lines. For a plain regular
 * style, captionFont first looks for a Windows bitmap font file of the stored face and character
 * set; otherwise it builds a Qt font, with DejaVu Sans as fallback. Both kinds answer the same
 * CaptionFont interface, so callers measure and draw without knowing which one they got. Made
 * fonts are kept by weak pointer, so each lives only while some caller holds it. wrapCaption
 * measures through whichever font it is given and returns views into the caption.
 */
#include "caption.h"

#include "bitmap_font.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <map>
#include <utility>

namespace forms::qt {

namespace {

// Fonts sized for the window's 96 dots per inch, as all its twips are.
int emPixels(const Font& font)
{
    // For example, 8 points gives 8 × 96 / 72 = 10.67, rounded to 11 pixels.
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

class BitmapCaptionFont final : public CaptionFont {
public:
    explicit BitmapCaptionFont(BitmapFont font) : font_(std::move(font)) {}
    int lineHeight() const override { return font_.cellHeight(); }
    int width(std::string_view text) const override { return font_.width(text); }
    void draw(QPainter& painter, QPoint topLeft, std::string_view text) const override
    {
        font_.draw(painter, topLeft, text);
    }

private:
    BitmapFont font_;
};

class QtCaptionFont final : public CaptionFont {
public:
    // metrics_ is built from font_, so font_ must stay declared before metrics_.
    explicit QtCaptionFont(const Font& font) : font_(qtFont(font)), metrics_(font_) {}
    int lineHeight() const override { return metrics_.height(); }
    int width(std::string_view text) const override { return metrics_.horizontalAdvance(decoded(text)); }
    void draw(QPainter& painter, QPoint topLeft, std::string_view text) const override
    {
        painter.setFont(font_);
        // drawText places text by its baseline, so the ascent moves it down from the top-left
        // corner.
        painter.drawText(topLeft + QPoint(0, metrics_.ascent()), decoded(text));
    }

private:
    static QString decoded(std::string_view text) { return QString::fromStdU16String(decodeCp1250(text)); }
    static QFont qtFont(const Font& font)
    {
        QFont qfont;
        qfont.setFamilies({QString::fromLatin1(font.name.data(), qsizetype(font.name.size())),
                           QStringLiteral("DejaVu Sans")});
        qfont.setStyleHint(QFont::SansSerif);
        qfont.setPixelSize(emPixels(font));
        qfont.setWeight(QFont::Weight(font.weight));
        qfont.setItalic(font.italic);
        qfont.setUnderline(font.underline);
        qfont.setStrikeOut(font.strikeout);
        return qfont;
    }

    QFont font_;
    QFontMetrics metrics_;
};

// Where the window system keeps its Windows bitmap fonts (Debian's
// fonts-wine), by face and character set. Its font configuration hides them
// from programs, so they are read here.
std::optional<BitmapFont> systemBitmapFont(const Font& font)
{
    struct Face {
        std::string_view name;
        std::uint8_t charset;
        const char* file;
    };
    static constexpr Face faces[] = {
        {"MS Sans Serif", centralEuropeanCharset, "/usr/share/wine/fonts/sserifee.fon"},
        {"MS Sans Serif", 0, "/usr/share/wine/fonts/sserife.fon"},
    };
    // Any other weight or style falls back to a Qt font.
    if (font.weight != 400 || font.italic || font.underline || font.strikeout)
        return std::nullopt;
    for (const Face& face : faces) {
        if (face.name != font.name || face.charset != font.charset)
            continue;
        QFile file(QString::fromLatin1(face.file));
        // A file that cannot be opened is passed over, and the search goes on to the remaining
        // faces.
        if (file.open(QIODevice::ReadOnly))
            return BitmapFont::fromFontFile(file.readAll(), emPixels(font), font.charset);
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<const CaptionFont> captionFont(const Font& font)
{
    // Buttons that share a font share its glyphs, read once.
    static std::map<std::tuple<std::string_view, double, int, std::uint8_t>, std::weak_ptr<const CaptionFont>> loaded;
    const auto key = std::make_tuple(font.name, font.points, font.weight, font.charset);
    // operator[] adds an empty entry for a new key; locking an empty or expired entry gives null,
    // so the font is made anew and the entry is overwritten.
    if (auto shared = loaded[key].lock())
        return shared;

    std::shared_ptr<const CaptionFont> made;
    if (auto bitmap = systemBitmapFont(font))
        made = std::make_shared<BitmapCaptionFont>(std::move(*bitmap));
    else
        made = std::make_shared<QtCaptionFont>(font);
    loaded[key] = made;
    return made;
}

std::vector<std::string_view> wrapCaption(std::string_view text, int width, const CaptionFont& font)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Take whole words, each with the spaces before it, while they fit.
        std::size_t end = start;
        // Example: where "ab cd" fits but "ab cd ef" does not, "ab" ends at 2 and "cd" at 5. " ef"
        // is too wide, so the line is "ab cd" and the next starts at 6.
        for (std::size_t next = start; next < text.size();) {
            std::size_t wordEnd = text.find_first_not_of(' ', next);
            wordEnd = wordEnd == std::string_view::npos ? text.size() : text.find(' ', wordEnd);
            if (wordEnd == std::string_view::npos)
                wordEnd = text.size();
            if (font.width(text.substr(start, wordEnd - start)) > width)
                break;
            end = next = wordEnd;
        }
        // Not even one word fits: take as many characters as do, at least one.
        if (end == start) {
            // Taking at least one character makes every line advance start, so the loop ends even
            // when a single character is wider than width.
            end = start + 1;
            // A space ends the word, so the break inside a word never runs past it.
            while (end < text.size() && text[end] != ' ' && font.width(text.substr(start, end + 1 - start)) <= width)
                ++end;
        }
        lines.push_back(text.substr(start, end - start));
        // The spaces at a break belong to neither line.
        start = text.find_first_not_of(' ', end);
        // Trailing spaces add no empty line, and empty text gives no lines at all.
        if (start == std::string_view::npos)
            break;
    }
    return lines;
}

} // namespace forms::qt
