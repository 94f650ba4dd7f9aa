// A caption's font and its lines. Captions are stored in code page 1250; a
// font measures and draws them as stored.
#pragma once

#include "forms/description.h"

#include <QPoint>

#include <memory>
#include <string_view>
#include <vector>

class QPainter;

namespace forms::qt {

class CaptionFont {
public:
    virtual ~CaptionFont() = default;
    virtual int lineHeight() const = 0;
    virtual int width(std::string_view text) const = 0;
    virtual void draw(QPainter& painter, QPoint topLeft, std::string_view text) const = 0;
};

// The stored face where the window system has it as a bitmap font of the
// stored size and character set; else a sans serif of the same size that
// holds the Central European letters.
std::shared_ptr<const CaptionFont> captionFont(const Font& font);

// Breaks a caption into lines no wider than width, between words as Windows
// does; a word wider than a whole line is broken inside the word, so that no
// caption is ever cut off. The lines are views of text.
std::vector<std::string_view> wrapCaption(std::string_view text, int width, const CaptionFont& font);

} // namespace forms::qt
