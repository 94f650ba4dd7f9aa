#include "pictures.h"

#include <QImageReader>

namespace forms::qt {

QString pictureResource(std::string_view path)
{
    return QStringLiteral(":/assets/") + QString::fromLatin1(path.data(), qsizetype(path.size()));
}

QImage loadPicture(std::string_view path)
{
    if (path.empty())
        return {};
    QImageReader reader(pictureResource(path));
    return reader.read();
}

} // namespace forms::qt
