// Readers for the formats that the program stores its pictures in: JPEG,
// Windows bitmaps and Windows icons. They read straight from the bytes that
// the program file holds, without Qt's image plugins, whose loading would cost
// the window's start more than the decoding itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace forms::qt {

// Each gives a null image (or no images) for bytes it cannot read.

// Baseline or progressive JPEG: a picture in greys comes as Grayscale8 where
// the file stores one component, else as RGB32.
QImage readJpeg(const QByteArray& file);

// An uncompressed Windows bitmap of 1, 4, 8, 24 or 32 bits a pixel, either
// way up; one with a palette of greys in order comes as Grayscale8, every
// other as RGB32.
QImage readBmp(const QByteArray& file);

// The images of a Windows icon file, in its order, as ARGB32: each a bitmap
// of up to 24 bits a pixel with its transparency mask, or a PNG.
QList<QImage> readIco(const QByteArray& file);

} // namespace forms::qt
