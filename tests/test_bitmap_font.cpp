// The reader of Windows bitmap fonts, on the window system's own MS Sans
// Serif and on files that are cut short or corrupt.
#include "forms/qt/bitmap_font.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

using forms::qt::BitmapFont;

namespace {

const char* const centralEuropean = "/usr/share/wine/fonts/sserifee.fon";

QByteArray fontFile()
{
    QFile file(QString::fromLatin1(centralEuropean));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage drawn(const BitmapFont& font, std::string_view text)
{
    QImage image(font.width(text) + 4, font.cellHeight() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    font.draw(painter, QPoint(2, 2), text);
    return image;
}

int blackPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(0, 0, 0);
    return count;
}

} // namespace

class BitmapFontTest : public QObject {
    Q_OBJECT

private slots:
    void strikes_data();
    void strikes();
    void centralEuropeanLetters();
    void damagedFiles_data();
    void damagedFiles();
};

void BitmapFontTest::strikes_data()
{
    QTest::addColumn<int>("emPixels");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("cellHeight"); // 0: no such strike
    QTest::newRow("9.75 pt at 96 dpi: the 10 pt strike") << 13 << 238 << 16;
    QTest::newRow("8.25 pt at 96 dpi: the 8 pt strike") << 11 << 238 << 13;
    QTest::newRow("no strike of 12 pixels") << 12 << 238 << 0;
    QTest::newRow("not a Western font") << 13 << 0 << 0;
}

void BitmapFontTest::strikes()
{
    const QByteArray file = fontFile();
    if (file.isEmpty())
        QSKIP("the Wine fonts are not installed");
    QFETCH(int, emPixels);
    QFETCH(int, charset);
    QFETCH(int, cellHeight);
    const auto font = BitmapFont::fromFontFile(file, emPixels, charset);
    QCOMPARE(font.has_value(), cellHeight > 0);
    if (font)
        QCOMPARE(font->cellHeight(), cellHeight);
}

// The captions' letters, drawn from their code page 1250 bytes: each is its
// own glyph, not a box and not its plain Latin base letter.
void BitmapFontTest::centralEuropeanLetters()
{
    const QByteArray file = fontFile();
    if (file.isEmpty())
        QSKIP("the Wine fonts are not installed");
    const auto font = BitmapFont::fromFontFile(file, 13, 238);
    QVERIFY(font);
    const std::pair<const char*, const char*> letters[] = {
        {"\xEC", "e"}, {"\xE8", "c"}, {"\xF8", "r"}, {"\xF9", "u"}, {"\x9A", "s"}, {"\xED", "i"}, {"\xE1", "a"}};
    const QImage box = drawn(*font, "\x81"); // a byte the code page leaves unassigned
    for (const auto& [letter, base] : letters) {
        const QImage accented = drawn(*font, letter);
        QVERIFY2(blackPixels(accented) > blackPixels(drawn(*font, base)), letter);
        QVERIFY2(accented != box, letter);
    }
    QVERIFY(font->width("Um\xEDst\xECn\xED") > font->width("Um"));
}

void BitmapFontTest::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray whole = fontFile();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only the first header") << QByteArray("MZ");
    QTest::newRow("garbage") << QByteArray(4096, '\xA5');
    if (whole.isEmpty())
        return;
    for (qsizetype length : {qsizetype(64), qsizetype(0x200), whole.size() / 2, whole.size() - 1})
        QTest::newRow(qPrintable(QString("cut at %1 bytes").arg(length))) << whole.left(length);
    QByteArray farOffset = whole;
    farOffset[0x3C] = '\xFF', farOffset[0x3D] = '\xFF', farOffset[0x3E] = '\xFF', farOffset[0x3F] = '\x7F';
    QTest::newRow("header offset past the end") << farOffset;
    QByteArray hugeShift = whole;
    const qsizetype ne = qsizetype(quint8(whole[0x3C])) | qsizetype(quint8(whole[0x3D])) << 8;
    const qsizetype table = ne + (qsizetype(quint8(whole[ne + 0x24])) | qsizetype(quint8(whole[ne + 0x25])) << 8);
    hugeShift[table] = '\xC8', hugeShift[table + 1] = 0;
    QTest::newRow("resource offsets shifted beyond any file") << hugeShift;
}

// A damaged font file gives no font, never a crash or a read past its end.
void BitmapFontTest::damagedFiles()
{
    QFETCH(QByteArray, file);
    const auto font = BitmapFont::fromFontFile(file, 13, 238);
    if (font) // a cut that leaves the 10 pt strike whole may still read it
        QVERIFY(font->cellHeight() == 16);
}

QTEST_MAIN(BitmapFontTest)
#include "test_bitmap_font.moc"
