#include "pictures.h"

#include "units.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QSet>
#include <QFileInfo>

namespace forms::qt {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The format is the one the file's name gives: guessing it from the content
// would load every image plugin Qt has, which costs more than decoding.
void openPicture(QImageReader& reader, const QString& file)
{
    reader.setFileName(file);
    reader.setFormat(QFileInfo(file).suffix().toLower().toLatin1());
    reader.setDecideFormatFromContent(false);
}

} // namespace

QString pictureResource(std::string_view path)
{
    return QStringLiteral(":/assets/") + fromView(path);
}

// A picture in greys, as every frame is, is kept at one byte a pixel.
QImage loadPicture(std::string_view path)
{
    if (path.empty())
        return {};
    QImageReader reader;
    openPicture(reader, pictureResource(path));
    QImage picture = reader.read();
    if (!picture.isNull() && !picture.hasAlphaChannel() && picture.allGray())
        picture.convertTo(QImage::Format_Grayscale8);
    return picture;
}

QIcon loadIcon(std::string_view path)
{
    QIcon icon;
    QImageReader reader;
    openPicture(reader, pictureResource(path));
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    return icon;
}

namespace {

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

QStringList checkPictureFiles(const FormDescription& description, const QString& folder)
{
    QStringList faults;
    QSet<QString> named;
    const QDir root(folder);

    const auto check = [&](const QString& path, auto&& sizeFault) {
        if (named.contains(path)) {
            faults << path + ": named by two owners";
            return;
        }
        named.insert(path);
        const QString file = root.filePath(path);
        if (!QFileInfo::exists(file)) {
            faults << file + ": missing";
            return;
        }
        QImageReader reader;
        openPicture(reader, file);
        const QImage image = reader.read();
        if (image.isNull()) {
            faults << file + ": does not decode: " + reader.errorString();
            return;
        }
        if (const QString fault = sizeFault(reader, image); !fault.isEmpty())
            faults << file + ": " + fault;
    };

    for (const ControlDescription& control : description.controls) {
        if (control.picture.empty())
            continue;
        const QSize owner = toPixels(control.rect).size();
        check(fromView(control.picture.view()), [&](QImageReader&, const QImage& image) -> QString {
            // A view shows its picture 1:1 and whole; a button's picture must
            // fit on its face.
            if (control.kind == ControlKind::Image && image.size() != owner)
                return "is " + sizeText(image.size()) + ", its view " + sizeText(owner);
            if (control.kind == ControlKind::CommandButton
                && (image.width() > owner.width() || image.height() > owner.height()))
                return "is " + sizeText(image.size()) + ", larger than its button of " + sizeText(owner);
            return {};
        });
    }
    if (!description.icon.empty()) {
        check(fromView(description.icon.view()), [](QImageReader& reader, const QImage&) -> QString {
            // The window's icon holds an image for the title bar (16 x 16) and
            // one for task switching (32 x 32).
            QList<QSize> sizes;
            for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
                sizes << reader.read().size();
            if (!sizes.contains(QSize(16, 16)) || !sizes.contains(QSize(32, 32)))
                return QStringLiteral("lacks a 16 x 16 or a 32 x 32 image");
            return {};
        });
    }

    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        if (!named.contains(path))
            faults << root.filePath(path) + ": named by no owner";
    }
    faults.sort();
    return faults;
}

} // namespace forms::qt
