// A picture in greys, one byte a pixel, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct GreyImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    GreyImage() = default;
    GreyImage(int w, int h, uint8_t fill = 255) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    uint8_t &at(int x, int y) { return pixels[size_t(y) * width + x]; }
};
