/*
 * Finds stored pictures among the program's Qt resources, picks a reader by file suffix, and
 * converts between one-byte greys and 32-bit pixels for keeping and drawing. replaceGreys updates
 * a caller's grey copy and reports the changed bands of 16-pixel squares, so the caller can redraw
 * only those. checkPictureFiles runs the same readers over a source folder and lists faults.
 */
#include "pictures.h"

#include "picture_formats.h"
#include "units.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSet>

#include <algorithm>
#include <vector>

namespace forms::qt {

namespace {

QString fromView(std::string_view text)
{
    // Path bytes are taken as Latin-1, one character each.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The format is the one that the file's name gives.
QList<QImage> readPictureFile(const QString& name, const QByteArray& bytes)
{
    // The suffix is lowered, so PHOTO.JPG reads as JPEG; any other suffix gives an empty list.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg")
        return {readJpeg(bytes)};
    if (suffix == u"bmp")
        return {readBmp(bytes)};
    if (suffix == u"ico")
        return readIco(bytes);
    return {};
}

// The stored bytes of a picture; those that the build left uncompressed are
// read where the program file holds them, without a copy.
QByteArray storedBytes(std::string_view path)
{
    const QResource resource(pictureResource(path));
    // A path with no resource gives empty bytes, which each of the three readers rejects.
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

} // namespace

QString pictureResource(std::string_view path)
{
    return QStringLiteral(":/assets/") + fromView(path);
}

QImage loadPicture(std::string_view path)
{
    if (path.empty())
        return {};
    const QList<QImage> images = readPictureFile(fromView(path), storedBytes(path));
    // From an icon file only its first image is taken.
    return images.isEmpty() ? QImage() : images.first();
}

QImage compactPicture(QImage picture)
{
    // Only opaque pictures that are all grey shrink, to one byte a pixel.
    if (picture.format() != QImage::Format_Grayscale8 && !picture.hasAlphaChannel() && picture.allGray())
        picture.convertTo(QImage::Format_Grayscale8);
    return picture;
}

QImage readyToDraw(QImage picture)
{
    if (picture.format() == QImage::Format_Grayscale8)
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

// Squares that differ and stand close in a row are drawn as one rectangle,
// with the few like pixels between them: each rectangle is a request of its
// own to the X server. The picture is read once, compared and copied pixel
// by pixel, so that nothing is taken anew from frame to frame.
std::optional<QRegion> replaceGreys(QImage& greys, const QImage& picture)
{
    constexpr int side = 16;
    // With squares of 16 pixels, changed squares at x = 0 and x = 80 join in one rectangle, since
    // 80 - 16 = 64 is not more than 4 x 16; a changed square at x = 96 would start a new one.
    constexpr int likeSquaresBridged = 4;
    const bool colour = picture.format() == QImage::Format_RGB32;
    if (picture.isNull() || (!colour && picture.format() != QImage::Format_Grayscale8)) {
        greys = QImage();
        return std::nullopt;
    }
    const bool comparable = greys.size() == picture.size() && greys.format() == QImage::Format_Grayscale8;
    // A greys image of another size or format is replaced by a fresh one, filled below but
    // reported as nothing, so the caller draws the whole picture.
    if (!comparable)
        greys = QImage(picture.size(), QImage::Format_Grayscale8);
    const int width = picture.width();
    std::vector<bool> squareDiffers(std::size_t((width + side - 1) / side));
    QRegion differences;
    for (int top = 0; top < picture.height(); top += side) {
        const int bottom = std::min(top + side, picture.height());
        // Each band of up to 16 rows gets its own record of changed squares.
        std::fill(squareDiffers.begin(), squareDiffers.end(), false);
        for (int y = top; y < bottom; ++y) {
            uchar* kept = greys.scanLine(y);
            const auto* rgb = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const uchar* grey = picture.constScanLine(y);
            for (int x = 0; x < width; ++x) {
                // An RGB32 pixel is grey only when its red and green equal its blue; the first
                // that is not drops the greys and returns nothing.
                const uchar value = colour ? uchar(qBlue(rgb[x])) : grey[x];
                if (colour && (qRed(rgb[x]) != value || qGreen(rgb[x]) != value)) {
                    greys = QImage();
                    return std::nullopt;
                }
                // The kept copy is updated as it is compared, so the next call compares against
                // this picture.
                if (kept[x] != value) {
                    kept[x] = value;
                    squareDiffers[std::size_t(x / side)] = true;
                }
            }
        }
        int spanLeft = -1, spanRight = -1; // pixels
        for (int left = 0; left < width; left += side) {
            if (!squareDiffers[std::size_t(left / side)])
                continue;
            if (spanLeft >= 0 && left - spanRight > likeSquaresBridged * side) {
                differences += QRect(spanLeft, top, spanRight - spanLeft, bottom - top);
                spanLeft = -1;
            }
            if (spanLeft < 0)
                spanLeft = left;
            // The last square of a row is clipped to the picture's width.
            spanRight = std::min(left + side, width);
        }
        if (spanLeft >= 0)
            differences += QRect(spanLeft, top, spanRight - spanLeft, bottom - top);
    }
    if (!comparable)
        return std::nullopt;
    return differences;
}

QIcon loadIcon(std::string_view path)
{
    QIcon icon;
    // Null images are skipped; a file with none gives an empty icon.
    for (const QImage& image : readPictureFile(fromView(path), storedBytes(path)))
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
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

    // Each file is read as the running program reads it.
    const auto check = [&](const QString& path, auto&& sizeFault) {
        // A path named a second time is reported, not read again.
        if (named.contains(path)) {
            faults << path + ": named by two owners";
            return;
        }
        named.insert(path);
        const QString file = root.filePath(path);
        QFile bytes(file);
        if (!bytes.open(QIODevice::ReadOnly)) {
            faults << file + ": missing";
            return;
        }
        const QList<QImage> images = readPictureFile(path, bytes.readAll());
        // A file counts as undecodable if its reader gives no image or any null image.
        if (images.isEmpty() || std::ranges::any_of(images, &QImage::isNull)) {
            faults << file + ": does not decode";
            return;
        }
        // The size check sees a non-empty list with no null image.
        if (const QString fault = sizeFault(images); !fault.isEmpty())
            faults << file + ": " + fault;
    };

    for (const ControlDescription& control : description.controls) {
        if (control.picture.empty())
            continue;
        const QSize owner = toPixels(control.rect).size();
        check(fromView(control.picture.view()), [&](const QList<QImage>& images) -> QString {
            // A view shows its picture 1:1 and whole; a button's picture must
            // fit on its face.
            const QSize size = images.first().size();
            if (images.size() != 1)
                return QStringLiteral("holds more than one picture");
            // An Image control's picture must match its size exactly, a CommandButton's need only
            // fit within it; other kinds get no size check.
            if (control.kind == ControlKind::Image && size != owner)
                return "is " + sizeText(size) + ", its view " + sizeText(owner);
            if (control.kind == ControlKind::CommandButton
                && (size.width() > owner.width() || size.height() > owner.height()))
                return "is " + sizeText(size) + ", larger than its button of " + sizeText(owner);
            return {};
        });
    }
    if (!description.icon.empty()) {
        check(fromView(description.icon.view()), [](const QList<QImage>& images) -> QString {
            // The window's icon holds an image for the title bar (16 x 16) and
            // one for task switching (32 x 32).
            QList<QSize> sizes;
            for (const QImage& image : images)
                sizes << image.size();
            if (!sizes.contains(QSize(16, 16)) || !sizes.contains(QSize(32, 32)))
                return QStringLiteral("lacks a 16 x 16 or a 32 x 32 image");
            return {};
        });
    }

    // Every file under the folder, subfolders included, is compared by relative path with those
    // the description names.
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        if (!named.contains(path))
            faults << root.filePath(path) + ": named by no owner";
    }
    // Sorted, so the list does not depend on the order of checks or of the folder walk.
    faults.sort();
    return faults;
}

} // namespace forms::qt
