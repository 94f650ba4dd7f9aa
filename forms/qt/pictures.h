// The stored pictures, which the build puts into the program file as Qt
// resources under :/assets/. The running program reads no picture file.
#pragma once

#include "forms/description.h"

#include <QIcon>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace forms::qt {

QString pictureResource(std::string_view path);

// The decoded picture, or a null image when the program holds none by that
// path or cannot read it.
QImage loadPicture(std::string_view path);

// A picture kept while it waits to be shown: one in greys, as every frame is,
// at one byte a pixel.
QImage compactPicture(QImage picture);

// A picture about to be drawn, in the format that draws fastest.
QImage readyToDraw(QImage picture);

// Where a picture differs from the greys of another, in squares of a few
// pixels: what must be drawn over the other to show it. The greys, one byte a
// pixel, then become the picture's, in their own memory where it fits.
// Nothing where the two cannot be compared so: a picture of another size, or
// either not all in greys; the greys are left null where the picture is not.
std::optional<QRegion> replaceGreys(QImage& greys, const QImage& picture);

// The images of a stored icon file, each size of it.
QIcon loadIcon(std::string_view path);

// What is wrong with the picture files in a folder for a window's description,
// one line per fault, each naming its file: a picture that is missing, does
// not decode or has a size its owner cannot show 1:1, and a file that no
// owner names. Run by the build before it embeds the pictures.
QStringList checkPictureFiles(const FormDescription& description, const QString& folder);

} // namespace forms::qt
