// The program's own readers of its picture formats, against Qt's readers of
// the same bytes, and on files that are cut short or corrupt.
#include "forms/qt/picture_formats.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

using namespace forms::qt;

namespace {

// Writes the image with Qt's own encoder into memory; a quality of -1 leaves Qt's default, and a
// failed save leaves the bytes empty.
QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A picture with something in every corner, so that a row or column out of
// place shows.
QImage sample(QImage::Format format)
{
    // An odd width makes bitmap rows need padding: at 24 bits a row of 37 pixels is 111 bytes,
    // stored as 112.
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
    if (format == QImage::Format_Grayscale8)
        return image.convertToFormat(QImage::Format_Grayscale8);
    // Threshold dithering keeps the palette conversion deterministic, so every encoding of the
    // sample gives the same bytes.
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono)
        return image.convertToFormat(format, Qt::ThresholdDither);
    return image;
}

// Comparing in one format lets readers that return different formats still be compared pixel for
// pixel.
QImage asRgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// A bitmap with its rows stored top-down: the height negated, the rows in
// reverse order.
QByteArray topDown(const QByteArray& bottomUp)
{
    QByteArray bytes = bottomUp;
    const auto read32 = [&](int at) {
        return qint32(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16
                      | quint32(quint8(bytes[at + 3])) << 24);
    };
    // The standard bitmap header fields: pixel data offset at 10, width at 18, height at 22, bits
    // per pixel at 28.
    const qint32 offset = read32(10), width = read32(18), height = read32(22);
    const int bits = quint8(bytes[28]) | quint8(bytes[29]) << 8;
    // Rows are padded to whole 4-byte words: 37 pixels at 24 bits gives ((888 + 31) / 32) * 4 =
    // 112 bytes, at 8 bits 40.
    const qint32 stride = ((width * bits + 31) / 32) * 4;
    const qint32 negated = -height;
    std::memcpy(bytes.data() + 22, &negated, 4);
    // Rows are copied from the untouched input, so no row is overwritten before it is read; with a
    // height of 23, row 0 takes input row 22.
    for (int y = 0; y < height; ++y)
        std::memcpy(bytes.data() + offset + y * stride, bottomUp.constData() + offset + (height - 1 - y) * stride,
                    std::size_t(stride));
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows its namesake
// then runs once per row.
class PictureFormats : public QObject {
    Q_OBJECT

private slots:
    void bitmapsReadAsQtReadsThem_data();
    void bitmapsReadAsQtReadsThem();
    void greyPaletteGivesOneBytePerPixel();
    void jpegsReadAsQtReadsThem_data();
    void jpegsReadAsQtReadsThem();
    void iconImagesAndMasks();
    void damagedFiles_data();
    void damagedFiles();
};

void PictureFormats::bitmapsReadAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray rgb = encoded(sample(QImage::Format_RGB32), "BMP");
    const QByteArray indexed = encoded(sample(QImage::Format_Indexed8), "BMP");
    const QByteArray mono = encoded(sample(QImage::Format_Mono), "BMP");
    QTest::newRow("24 bits") << rgb;
    QTest::newRow("24 bits, top-down") << topDown(rgb);
    QTest::newRow("8 bits with a colour palette") << indexed;
    QTest::newRow("8 bits, top-down") << topDown(indexed);
    QTest::newRow("1 bit") << mono;
}

void PictureFormats::bitmapsReadAsQtReadsThem()
{
    QFETCH(QByteArray, file);
    // Our reader must decode every row and match the pixels Qt's BMP reader gets from the same
    // bytes.
    const QImage ours = readBmp(file);
    QVERIFY(!ours.isNull());
    QCOMPARE(asRgb(ours), asRgb(QImage::fromData(file, "BMP")));
}

// The button pictures' palettes of greys in order keep one byte a pixel.
void PictureFormats::greyPaletteGivesOneBytePerPixel()
{
    const QImage grey = sample(QImage::Format_Grayscale8);
    QImage indexed = grey.convertToFormat(QImage::Format_Indexed8);
    QList<QRgb> greys;
    // Palette index i holds grey i, the ordered grey palette the reader is expected to turn into a
    // Grayscale8 image.
    for (int i = 0; i < 256; ++i)
        greys << qRgb(i, i, i);
    indexed = grey.convertToFormat(QImage::Format_Indexed8, greys);
    const QByteArray file = encoded(indexed, "BMP");
    const QImage ours = readBmp(file);
    QCOMPARE(ours.format(), QImage::Format_Grayscale8);
    QCOMPARE(asRgb(ours), asRgb(QImage::fromData(file, "BMP")));
}

void PictureFormats::jpegsReadAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("colour") << encoded(sample(QImage::Format_RGB32), "JPG", 90) << QImage::Format_RGB32;
    QTest::newRow("one grey component") << encoded(sample(QImage::Format_Grayscale8), "JPG", 90)
                                        << QImage::Format_Grayscale8;
}

void PictureFormats::jpegsReadAsQtReadsThem()
{
    QFETCH(QByteArray, file);
    const QImage ours = readJpeg(file);
    // QTEST compares against the row's format column, so a JPEG with one grey component must come
    // back as Grayscale8.
    QTEST(ours.format(), "format");
    QCOMPARE(asRgb(ours), asRgb(QImage::fromData(file, "JPG")));
}

// An icon of two sizes, each a 4-bit bitmap with its mask: the mask's set
// bits let the background through.
void PictureFormats::iconImagesAndMasks()
{
    QFile file(QStringLiteral(TULVICKA_ASSETS "/icon/frmTulvicka.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QList<QImage> ours = readIco(bytes);
    QCOMPARE(ours.size(), 2);
    // QBuffer takes a non-const pointer, but the reader only reads through it.
    QBuffer buffer(const_cast<QByteArray*>(&bytes));
    QImageReader qt(&buffer, "ICO");
    for (int i = 0; i < 2; ++i) {
        QVERIFY(qt.jumpToImage(i));
        const QImage theirs = qt.read().convertToFormat(QImage::Format_ARGB32);
        // The comparison is direct, with no conversion of ours, so readIco must already return
        // ARGB32 images.
        QCOMPARE(ours[i], theirs);
        // The icon's top-left pixel has its mask bit set, so it must come out fully transparent.
        QCOMPARE(qAlpha(ours[i].pixel(0, 0)), 0);
    }
}

void PictureFormats::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("format");
    QFile icon(QStringLiteral(TULVICKA_ASSETS "/icon/frmTulvicka.ico"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    const std::pair<QString, QByteArray> whole[] = {
        {"bmp", encoded(sample(QImage::Format_RGB32), "BMP")},
        {"bmp", encoded(sample(QImage::Format_Indexed8), "BMP")},
        {"jpg", encoded(sample(QImage::Format_RGB32), "JPG", 90)},
        {"ico", icon.readAll()},
    };
    for (const auto& [format, bytes] : whole) {
        // Cuts from empty through 2 and 13 bytes, which end inside a bitmap's 14-byte file header,
        // to one byte short of the whole file.
        for (qsizetype length : {qsizetype(0), qsizetype(2), qsizetype(13), qsizetype(40), bytes.size() / 2,
                                 bytes.size() - 1})
            QTest::addRow("%s cut at %lld of %lld bytes", qPrintable(format), qlonglong(length),
                          qlonglong(bytes.size()))
                << bytes.left(length) << format;
        // Sizes, offsets and counts in the headers made huge.
        for (qsizetype at : {qsizetype(4), qsizetype(10), qsizetype(18), qsizetype(22), qsizetype(28),
                             qsizetype(46)}) {
            // Each field is four bytes wide, so an offset whose field would not fit inside the
            // file is skipped.
            if (at + 4 > bytes.size())
                continue;
            QByteArray corrupt = bytes;
            // Stores FF FF FF 7F, the largest positive 32-bit value when read little-endian; every
            // format gets the same offsets, so in the JPEG and the icon they hit whatever lies
            // there.
            corrupt[at] = '\xFF', corrupt[at + 1] = '\xFF', corrupt[at + 2] = '\xFF', corrupt[at + 3] = '\x7F';
            QTest::addRow("%s with a huge field at %lld", qPrintable(format), qlonglong(at)) << corrupt << format;
        }
    }
}

// A damaged file gives no picture, or one of sane size; never a crash or a
// read past the end of its bytes.
void PictureFormats::damagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, format);
    QList<QImage> images;
    // The bitmap and JPEG readers give one image each, the icon reader a list, so all three are
    // checked by the same loop.
    if (format == "bmp")
        images = {readBmp(file)};
    else if (format == "jpg")
        images = {readJpeg(file)};
    else
        images = readIco(file);
    for (const QImage& image : images)
        QVERIFY(image.isNull() || (image.width() <= 16384 && image.height() <= 16384));
}

QTEST_MAIN(PictureFormats)
#include "test_picture_formats.moc"
