// The committed pictures against the catalogue: names, formats and headers,
// sizes, colours, framing, and that every picture is its own.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// Root of the committed pictures, given as a compile-time macro; every path below is built from
// it.
const QString kAssets = QStringLiteral(TULVICKA_ASSETS_DIR);

// Every frame, JPEG or BMP, must be exactly 483 × 296 pixels.
constexpr int kFrameWidth = 483, kFrameHeight = 296;
constexpr int kStepTwoColumns = 296;   // the rest lies beyond the window once step 2 stands at 1000 twips
// Inclusive bounds, in bytes, on the file size of any JPEG frame.
constexpr qint64 kSmallestJpeg = 7685, kLargestJpeg = 22546;
// An uncompressed 24-bit 483 × 296 bitmap: rows of 1449 bytes pad to 1452, and 54 header bytes
// plus 296 × 1452 make 429846.
constexpr qint64 kBitmapFrameBytes = 429846;

// A step's frames are numbered from 0 to frames − 1.
struct Sequence {
    int step, frames;
};
// 40 + 20 + 15 + 15 + 78 = 168 frames; with five buttons and one icon that is the 174 pictures
// noTwoPicturesEqual counts.
constexpr Sequence kSequences[] = {{1, 40}, {2, 20}, {3, 15}, {4, 15}, {5, 78}};

// Only frames 4 and 10 of step 2 are stored as BMP; every other frame is JPEG.
bool isBitmapFrame(int step, int frame) { return step == 2 && (frame == 4 || frame == 10); }

QString frameName(int step, int frame)
{
    // Step 2 frame 4 gives 4.bmp; step 1 frame 0 gives 0.jpg.
    return QString::number(frame) + (isBitmapFrame(step, frame) ? ".bmp" : ".jpg");
}

QString framePath(int step, int frame)
{
    return kAssets + QString("/frames/Image%1/").arg(step) + frameName(step, frame);
}

// Every picture in catalogue order: all frames step by step, then the five buttons, then the icon.
QStringList allPicturePaths()
{
    QStringList paths;
    for (const Sequence &s : kSequences)
        for (int f = 0; f < s.frames; ++f)
            paths << framePath(s.step, f);
    for (int b = 1; b <= 5; ++b)
        paths << kAssets + QString("/buttons/Command%1.bmp").arg(b);
    paths << kAssets + "/icon/frmTulvicka.ico";
    return paths;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian reads, as BMP and ICO headers store their fields; be16 is big-endian, as JPEG
// stores its segment lengths and sizes.
quint32 le16(const QByteArray &d, int at) { return quint8(d[at]) | quint8(d[at + 1]) << 8; }
quint32 le32(const QByteArray &d, int at) { return le16(d, at) | le16(d, at + 2) << 16; }
quint32 be16(const QByteArray &d, int at) { return quint8(d[at]) << 8 | quint8(d[at + 1]); }

// Decodes to 32-bit RGB whatever the file's depth, so 8-bit, 24-bit and JPEG pictures are all read
// through the same QRgb rows.
QImage greyImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Grey of each pixel, or -1 where red, green and blue differ.
QVector<int> greys(const QImage &image)
{
    QVector<int> out;
    out.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 holds one QRgb per pixel, so each scan line can be read as an array of
        // them.
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << (qRed(row[x]) == qGreen(row[x]) && qGreen(row[x]) == qBlue(row[x]) ? qRed(row[x]) : -1);
    }
    return out;
}

// What a frame looks like at a glance: brightness, how much is drawn, and
// where: how much ink each row and each column holds.
struct Glance {
    // mean is the average grey over all pixels; drawn counts pixels darker than 250.
    double mean = 0, drawn = 0;
    // Sums of darkness, 255 minus grey, for each row and each column.
    QVector<double> rows, columns;
};

Glance glance(const QImage &image)
{
    Glance g;
    g.rows.fill(0, image.height());
    g.columns.fill(0, image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Red stands for the grey, which holds only for grey images; framePixels checks that
            // every frame is grey.
            const int v = qRed(image.pixel(x, y));
            g.mean += v;
            g.drawn += v < 250;
            g.rows[y] += 255 - v;
            g.columns[x] += 255 - v;
        }
    // Only the mean is normalised; drawn stays a count and the profiles stay sums, comparable
    // because every frame has the same size.
    g.mean /= image.width() * image.height();
    return g;
}

// How far a profile lies from the mean of two others, as a share of their ink.
double profileDistance(const QVector<double> &p, const QVector<double> &a, const QVector<double> &b)
{
    // With p = {10, 30}, a = {10, 10}, b = {30, 30}: the mean profile is {20, 20}, apart is 10 +
    // 10 = 20, ink is 40, distance 0.5.
    double apart = 0, ink = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        apart += std::abs(p[i] - (a[i] + b[i]) / 2);
        ink += (a[i] + b[i]) / 2;
    }
    return apart / ink;
}

// Walks a JPEG file's markers; returns an empty string when it is the
// catalogue's format: baseline JFIF, one interleaved scan of three full-size
// components, no restart markers.
QString jpegFault(const QByteArray &d)
{
    // SOI is FF D8 at offset 0.
    if (d.size() < 4 || be16(d, 0) != 0xFFD8)
        return "no SOI";
    // APP0 must be the first segment, with JFIF and its terminating zero at offset 6, after the
    // marker and the two-byte length.
    if (be16(d, 2) != 0xFFE0 || d.mid(6, 5) != QByteArray("JFIF", 5))
        return "APP0 JFIF does not follow SOI";
    // The walk starts at APP0; each segment is FF, a marker byte, and a big-endian length that
    // counts itself but not the marker.
    int at = 2, frames = 0, scans = 0;
    while (at + 4 <= d.size()) {
        if (quint8(d[at]) != 0xFF)
            return QString("no marker at %1").arg(at);
        const int marker = quint8(d[at + 1]);
        const int length = int(be16(d, at + 2));
        // A declared length reaching past the file would send the next read out of bounds.
        if (at + 2 + length > d.size())
            return QString("segment at %1 runs past the end of the file").arg(at);
        if (marker == 0xDD)
            return "DRI: restart interval";
        // SOF1 to SOF15 start frames of other kinds; C4, C8 and CC share the range but do not
        // start a frame, so they pass.
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QString("SOF%1: not baseline").arg(marker - 0xC0);
        if (marker == 0xC0) {
            ++frames;
            // SOF0 body: precision byte, then height before width, both big-endian.
            if (quint8(d[at + 4]) != 8 || be16(d, at + 5) != kFrameHeight || be16(d, at + 7) != kFrameWidth)
                return "SOF0: not 8-bit 483 x 296";
            // Then each component takes three bytes (id, sampling factors, table), so a sampling
            // byte of 0x11 means 1 × 1, no subsampling.
            if (quint8(d[at + 9]) != 3)
                return "SOF0: not three components";
            for (int c = 0; c < 3; ++c)
                if (quint8(d[at + 11 + 3 * c]) != 0x11)
                    return "SOF0: a component is subsampled";
        }
        if (marker == 0xDA) {
            ++scans;
            // The first byte after the length is the number of components in the scan; three means
            // all of them interleaved in one scan.
            if (quint8(d[at + 4]) != 3)
                return "SOS: not one interleaved scan";
            // Entropy-coded data: 0xFF is followed by a stuffed 0x00, or by the marker that ends it.
            int p = at + 2 + length;
            while (p + 1 < d.size() && !(quint8(d[p]) == 0xFF && quint8(d[p + 1]) != 0x00)) {
                ++p;
            }
            // Reaching the end without a marker means the file has no EOI.
            if (p + 1 >= d.size())
                return "scan runs to the end of the file";
            const int next = quint8(d[p + 1]);
            if (next >= 0xD0 && next <= 0xD7)
                return "RST marker in the scan";
            // EOI must be the file's last two bytes, so nothing trails it; the break ends the walk
            // after this one scan.
            if (next != 0xD9 || p + 2 != d.size())
                return "the scan is not followed by EOI at the end of the file";
            break;
        }
        // Skips the two marker bytes and the segment that the length covers.
        at += 2 + length;
    }
    // Reached after the one scan or when segments run out; a file with no SOS, say, ends the walk
    // with 0 scans.
    if (frames != 1 || scans != 1)
        return QString("%1 frame headers and %2 scans").arg(frames).arg(scans);
    return {};
}

// The standard 16-colour palette of Windows icons and the six the eye is drawn in.
constexpr QRgb kStandardPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// The icon test requires its opaque pixels to use exactly these six colours, no more and no fewer.
const QSet<QRgb> kEyeColours = {0x000000, 0x000080, 0x808080, 0xC0C0C0, 0x0000FF, 0xFFFFFF};

} // namespace

// Qt Test runs each slot in turn; a slot with a _data twin runs once per row that the twin adds.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void folders_data();
    void folders();
    void jpegFrames_data();
    void jpegFrames();
    void framePixels_data();
    void framePixels();
    void bitmapFrames_data();
    void bitmapFrames();
    void buttons_data();
    void buttons();
    void icon_data();
    void icon();
    void neighboursDiffer_data();
    void neighboursDiffer();
    void noTwoPicturesEqual();
};

void TestPictures::folders_data()
{
    // One row per folder: each step's frame names, the frames folder's five step folders, the
    // buttons and the icon.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");
    for (const Sequence &s : kSequences) {
        QStringList names;
        for (int f = 0; f < s.frames; ++f)
            names << frameName(s.step, f);
        QTest::addRow("Image%d", s.step) << QString("frames/Image%1").arg(s.step) << names;
    }
    QTest::addRow("frames") << "frames" << QStringList{"Image1", "Image2", "Image3", "Image4", "Image5"};
    QTest::addRow("buttons") << "buttons"
                             << QStringList{"Command1.bmp", "Command2.bmp", "Command3.bmp", "Command4.bmp",
                                            "Command5.bmp"};
    QTest::addRow("icon") << "icon" << QStringList{"frmTulvicka.ico"};
}

void TestPictures::folders()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    // Hidden and system entries are listed too, so any stray file or folder fails the comparison.
    QStringList found = QDir(kAssets + "/" + folder)
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Both sides are sorted as strings, because expected lists frames numerically while names sort
    // 10 before 2.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestPictures::jpegFrames_data()
{
    // Rows only for the JPEG frames; the two BMP frames have bitmapFrames.
    QTest::addColumn<QString>("path");
    for (const Sequence &s : kSequences)
        for (int f = 0; f < s.frames; ++f)
            if (!isBitmapFrame(s.step, f))
                QTest::addRow("Image%d(%d)", s.step, f) << framePath(s.step, f);
}

void TestPictures::jpegFrames()
{
    QFETCH(QString, path);
    const QByteArray data = readAll(path);
    // The size check runs first, so an unreadable file fails here as 0 bytes.
    QVERIFY2(data.size() >= kSmallestJpeg && data.size() <= kLargestJpeg,
             qPrintable(QString("%1 bytes").arg(data.size())));
    const QString fault = jpegFault(data);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestPictures::framePixels_data()
{
    QTest::addColumn<QString>("path");
    // Columns from 0 up to this one may hold drawing; all further columns must be white.
    QTest::addColumn<int>("drawingColumns");
    for (const Sequence &s : kSequences)
        for (int f = 0; f < s.frames; ++f)
            QTest::addRow("Image%d(%d)", s.step, f)
                << framePath(s.step, f) << (s.step == 2 ? kStepTwoColumns : kFrameWidth);
}

void TestPictures::framePixels()
{
    QFETCH(QString, path);
    QFETCH(int, drawingColumns);
    const QImage image = greyImage(path);
    QCOMPARE(image.size(), QSize(kFrameWidth, kFrameHeight));
    const QVector<int> g = greys(image);
    QVERIFY2(!g.contains(-1), "a pixel is not grey");
    const int w = kFrameWidth, h = kFrameHeight;
    // Row-major indices of the four corners: top-left, top-right, bottom-left, bottom-right.
    for (int corner : {0, w - 1, (h - 1) * w, h * w - 1})
        QCOMPARE(g[corner], 255);
    const qsizetype white = g.count(255);
    // At least 70 % white, kept in integers: 483 × 296 = 142968 pixels need 100078 white ones.
    QVERIFY2(white * 10 >= qsizetype(w) * h * 7,
             qPrintable(QString("white share %1").arg(double(white) / (w * h))));
    // For step 2 this requires columns 296 to 482 to be white in every row.
    for (int y = 0; y < h; ++y)
        for (int x = drawingColumns; x < w; ++x)
            QVERIFY2(g[y * w + x] == 255, qPrintable(QString("drawing at column %1, row %2").arg(x).arg(y)));
}

void TestPictures::bitmapFrames_data()
{
    QTest::addColumn<int>("frame");
    QTest::newRow("Image2(4)") << 4;
    QTest::newRow("Image2(10)") << 10;
}

void TestPictures::bitmapFrames()
{
    QFETCH(int, frame);
    const QByteArray d = readAll(framePath(2, frame));
    QCOMPARE(d.size(), kBitmapFrameBytes);
    QCOMPARE(d.left(2), QByteArray("BM"));
    // The file-size field at offset 2 must match the real size.
    QCOMPARE(le32(d, 2), quint32(d.size()));
    QCOMPARE(le32(d, 10), 54u);             // no palette
    QCOMPARE(le32(d, 14), 40u);             // BITMAPINFOHEADER
    // Width at offset 18, height at offset 22.
    QCOMPARE(qint32(le32(d, 18)), kFrameWidth);
    QCOMPARE(qint32(le32(d, 22)), kFrameHeight); // positive: bottom-up
    // Planes must be 1; offset 28 holds bits per pixel.
    QCOMPARE(le16(d, 26), 1u);
    QCOMPARE(le16(d, 28), 24u);
    QCOMPARE(le32(d, 30), 0u);              // uncompressed

    // On screen it must not stand out from its JPEG neighbours: no jump in
    // brightness, in how much is drawn, or in where the drawing lies.
    const Glance self = glance(greyImage(framePath(2, frame)));
    // Both neighbours exist, since frames 4 and 10 lie inside step 2's frames 0 to 19.
    const Glance before = glance(greyImage(framePath(2, frame - 1)));
    const Glance after = glance(greyImage(framePath(2, frame + 1)));
    const double lowMean = std::min(before.mean, after.mean), highMean = std::max(before.mean, after.mean);
    // Mean brightness must lie within the neighbours' range, with two grey levels of slack either
    // way.
    QVERIFY2(self.mean >= lowMean - 2 && self.mean <= highMean + 2, qPrintable(QString("mean %1").arg(self.mean)));
    const double lowDrawn = std::min(before.drawn, after.drawn), highDrawn = std::max(before.drawn, after.drawn);
    // The drawn-pixel count may fall 15 % below the lower neighbour or rise 15 % above the higher
    // one.
    QVERIFY2(self.drawn >= lowDrawn * 0.85 && self.drawn <= highDrawn * 1.15,
             qPrintable(QString("drawn %1").arg(self.drawn)));
    const double rows = profileDistance(self.rows, before.rows, after.rows);
    const double columns = profileDistance(self.columns, before.columns, after.columns);
    // Ink by rows and by columns must each lie within 25 % of the neighbours' average profile.
    QVERIFY2(rows < 0.25 && columns < 0.25,
             qPrintable(QString("ink by rows %1, by columns %2 off").arg(rows).arg(columns)));
}

void TestPictures::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("Command1") << 1 << QSize(93, 87) << 24;
    QTest::newRow("Command2") << 2 << QSize(69, 83) << 8;
    QTest::newRow("Command3") << 3 << QSize(75, 77) << 8;
    QTest::newRow("Command4") << 4 << QSize(77, 33) << 8;
    QTest::newRow("Command5") << 5 << QSize(66, 76) << 8;
}

void TestPictures::buttons()
{
    QFETCH(int, button);
    QFETCH(QSize, size);
    QFETCH(int, bitsPerPixel);
    const QString path = kAssets + QString("/buttons/Command%1.bmp").arg(button);
    const QByteArray d = readAll(path);
    // 8-bit buttons carry a 256-entry palette of 4 bytes each after the 54 header bytes; 24-bit
    // ones carry none.
    const int paletteEntries = bitsPerPixel == 8 ? 256 : 0;
    const quint32 offset = 54 + 4 * paletteEntries;
    // Rows pad to whole 32-bit words: Command1 at 93 × 24 = 2232 bits gives (2232 + 31) / 32 × 4 =
    // 280 bytes.
    const quint32 stride = (size.width() * bitsPerPixel + 31) / 32 * 4;
    QCOMPARE(d.left(2), QByteArray("BM"));
    // Headers, palette and pixels with nothing after them: Command1 must be 54 + 280 × 87 = 24414
    // bytes.
    QCOMPARE(quint32(d.size()), offset + stride * size.height());
    QCOMPARE(le32(d, 2), quint32(d.size()));
    QCOMPARE(le32(d, 10), offset);
    QCOMPARE(le32(d, 14), 40u);
    QCOMPARE(qint32(le32(d, 18)), size.width());
    QCOMPARE(qint32(le32(d, 22)), size.height());
    QCOMPARE(le16(d, 28), quint32(bitsPerPixel));
    QCOMPARE(le32(d, 30), 0u);
    for (int n = 0; n < paletteEntries; ++n)
        QCOMPARE(le32(d, 54 + 4 * n), quint32(n) * 0x010101u); // entry n is grey n

    const QImage image = greyImage(path);
    QCOMPARE(image.size(), size);
    const QVector<int> g = greys(image);
    QVERIFY2(!g.contains(-1), "a pixel is not grey");
    const int w = size.width(), h = size.height();
    // A one-pixel white border: top and bottom rows here, left and right columns below.
    for (int x = 0; x < w; ++x)
        QVERIFY(g[x] == 255 && g[(h - 1) * w + x] == 255);
    for (int y = 0; y < h; ++y)
        QVERIFY(g[y * w] == 255 && g[y * w + w - 1] == 255);
    // At least one pixel darker than 100 must be drawn.
    QVERIFY2(*std::min_element(g.begin(), g.end()) < 100, "nothing dark drawn");
}

void TestPictures::icon_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 0 << 32;
    QTest::newRow("16 x 16") << 1 << 16;
}

void TestPictures::icon()
{
    QFETCH(int, entry);
    QFETCH(int, size);
    const QString path = kAssets + "/icon/frmTulvicka.ico";
    const QByteArray d = readAll(path);
    // Room for the 6-byte header and two 16-byte directory entries.
    QVERIFY(d.size() > 6 + 2 * 16);
    // Reserved 0, type 1 for icon, then a count of 2 images.
    QCOMPARE(le16(d, 0), 0u);
    QCOMPARE(le16(d, 2), 1u); // icon
    QCOMPARE(le16(d, 4), 2u);
    // This image's directory entry: width, height, colour count 16, bit count 4 at +6, byte size
    // at +8, offset at +12.
    const int e = 6 + 16 * entry;
    QCOMPARE(int(quint8(d[e])), size);
    QCOMPARE(int(quint8(d[e + 1])), size);
    QCOMPARE(int(quint8(d[e + 2])), 16);
    QCOMPARE(le16(d, e + 6), 4u);
    const quint32 bytes = le32(d, e + 8), at = le32(d, e + 12);
    // Colour rows of 4 bits and mask rows of 1 bit, each padded to 32 bits: 16 and 4 bytes at 32
    // pixels, 8 and 4 at 16.
    const quint32 colourStride = (size * 4 + 31) / 32 * 4, maskStride = (size + 31) / 32 * 4;
    // A 40-byte header, a 64-byte palette, then pixels: 104 + 20 × 32 = 744 bytes at 32, 104 + 12
    // × 16 = 296 at 16.
    QCOMPARE(bytes, 40 + 16 * 4 + (colourStride + maskStride) * size);
    // The first image starts at 38, right after the two-entry directory; the second where the
    // first ends.
    QCOMPARE(at, entry == 0 ? 6u + 32 : le32(d, 6 + 12) + le32(d, 6 + 8)); // images follow the directory in order
    QVERIFY(at + bytes <= quint32(d.size()));
    QCOMPARE(le32(d, at), 40u);
    QCOMPARE(qint32(le32(d, at + 4)), size);
    QCOMPARE(qint32(le32(d, at + 8)), 2 * size); // colours and mask
    // Bits per pixel 4 at offset 14, compression 0 at offset 16.
    QCOMPARE(le16(d, at + 14), 4u);
    QCOMPARE(le32(d, at + 16), 0u);
    for (int n = 0; n < 16; ++n)
        QCOMPARE(le32(d, at + 40 + 4 * n) & 0xFFFFFF, kStandardPalette[n]);

    // Pixels, bottom row first: a 4-bit index, and a mask bit that lets the background through.
    const quint32 colours = at + 40 + 64, mask = colours + colourStride * size;
    QSet<QRgb> used;
    int transparent = 0;
    for (int row = 0; row < size; ++row) {
        // Rows are stored bottom-up, so stored row 0 is image row size − 1.
        const int y = size - 1 - row;
        for (int x = 0; x < size; ++x) {
            // Two pixels per byte, the even one in the high nibble.
            const int index = (quint8(d[colours + row * colourStride + x / 2]) >> (x % 2 ? 0 : 4)) & 0xF;
            // Eight pixels per mask byte, the leftmost in the top bit; a set bit lets the
            // background through.
            const bool through = quint8(d[mask + row * maskStride + x / 8]) & (0x80 >> (x % 8));
            const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            if (through) {
                ++transparent;
                QCOMPARE(index, 0); // black under the mask, so the background shows unchanged
            } else {
                used.insert(kStandardPalette[index]);
            }
            // Every border pixel must be transparent.
            QVERIFY2(!border || through, qPrintable(QString("opaque at %1, %2").arg(x).arg(y)));
        }
    }
    QCOMPARE(used, kEyeColours);
    // More than a fifth transparent: over 204 pixels at 32 × 32, over 51 at 16 × 16.
    QVERIFY(transparent > size * size / 5);

    // The platform's reader sees the same: the right size, see-through outside the eye.
    QImageReader reader(path);
    QVERIFY(reader.jumpToImage(entry));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(size, size));
    // Fully transparent at the corner and fully opaque at the centre, as the platform reads the
    // mask.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestPictures::neighboursDiffer_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("frames");
    for (const Sequence &s : kSequences)
        QTest::addRow("Image%d", s.step) << s.step << s.frames;
}

void TestPictures::neighboursDiffer()
{
    QFETCH(int, step);
    QFETCH(int, frames);
    // A part moving a few pixels changes a few hundred pixels clearly; JPEG noise changes none by this much.
    constexpr int kClearly = 32, kPixels = 100;
    // Each step is checked on its own, from its frame 0.
    QVector<int> previous = greys(greyImage(framePath(step, 0)));
    for (int f = 1; f < frames; ++f) {
        const QVector<int> current = greys(greyImage(framePath(step, f)));
        int changed = 0;
        for (qsizetype i = 0; i < current.size(); ++i)
            changed += std::abs(current[i] - previous[i]) > kClearly;
        QVERIFY2(changed >= kPixels,
                 qPrintable(QString("frames %1 and %2: %3 pixels").arg(f - 1).arg(f).arg(changed)));
        // Each frame is compared with the one just before it, not with frame 0.
        previous = current;
    }
}

void TestPictures::noTwoPicturesEqual()
{
    QHash<QByteArray, QString> seen;
    for (const QString &path : allPicturePaths()) {
        // One pixel layout for every picture, so pictures of different file formats compare by
        // their decoded pixels.
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The size goes into the hash as well, so equal pixel bytes in differently shaped images
        // do not match.
        hash.addData(QByteArray::number(image.width()) + "x" + QByteArray::number(image.height()));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        const QByteArray key = hash.result();
        QVERIFY2(!seen.contains(key), qPrintable(path + " equals " + seen.value(key)));
        seen.insert(key, path);
    }
    // Also guards the list itself: 168 frames, 5 buttons and 1 icon.
    QCOMPARE(seen.size(), 174);
}

// Builds the main function that runs every slot of TestPictures.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
