// The stored pictures, which the build puts into the program file as Qt
// resources under :/assets/. The running program reads no picture file.
#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace forms::qt {

QString pictureResource(std::string_view path);

// The decoded picture, or a null image when the program holds none by that path.
QImage loadPicture(std::string_view path);

} // namespace forms::qt
