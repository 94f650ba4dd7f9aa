// Each owner in the running window shows the picture of its own file, 1:1:
// frame views, step buttons and the window's icon.
#include "support/qt_window.h"

#include <QIcon>
#include <QTest>

using testing::QtWindow;

namespace {

QImage fromFile(const QString& path)
{
    return QImage(QStringLiteral(TULVICKA_ASSETS "/") + path).convertToFormat(QImage::Format_RGB32);
}

// The window as it paints itself, in client pixels.
QImage paintedWindow(QtWindow& w)
{
    return w.engine.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool samePixels(const QImage& painted, QPoint at, const QImage& picture, QRect part)
{
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (painted.pixel(at + QPoint(x, y)) != picture.pixel(x, y))
                return false;
    return true;
}

} // namespace

class PicturesInWindow : public QObject {
    Q_OBJECT

private slots:
    void frameViews_data();
    void frameViews();
    void lowerStepInFrontWhereFramesOverlap();
    void buttonPictures();
    void windowIcon();
    void decodedOnlyOnScreenOrNext();
};

void PicturesInWindow::frameViews_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::newRow("Image1(0)") << "Image1" << 0 << "frames/Image1/0.jpg";
    QTest::newRow("Image1(39)") << "Image1" << 39 << "frames/Image1/39.jpg";
    QTest::newRow("Image2(3)") << "Image2" << 3 << "frames/Image2/3.jpg";
    QTest::newRow("Image2(4), a bitmap") << "Image2" << 4 << "frames/Image2/4.bmp";
    QTest::newRow("Image2(10), a bitmap") << "Image2" << 10 << "frames/Image2/10.bmp";
    QTest::newRow("Image3(7)") << "Image3" << 7 << "frames/Image3/7.jpg";
    QTest::newRow("Image4(14)") << "Image4" << 14 << "frames/Image4/14.jpg";
    QTest::newRow("Image5(77), the opening picture") << "Image5" << 77 << "frames/Image5/77.jpg";
}

// Alone on the picture area, a view shows its file's pixels with its top-left
// corner on the view's, as far as the window reaches; step 2's views stand
// at 67 pixels and show their left 424 columns.
void PicturesInWindow::frameViews()
{
    QFETCH(QString, sequence);
    QFETCH(int, index);
    QFETCH(QString, file);
    QtWindow w;
    w.form.Image5(77).setVisible(false);
    forms::qt::ImageViewItem* view = w.engine.image(sequence.toStdString(), index);
    QVERIFY(view);
    view->setVisible(true);

    const QImage painted = paintedWindow(w);
    const QImage picture = fromFile(file);
    QCOMPARE(picture.size(), QSize(483, 296));
    const QRect shown = view->rect().intersected(painted.rect());
    QCOMPARE(shown.width(), sequence == "Image2" ? 424 : 483);
    QVERIFY(samePixels(painted, view->rect().topLeft(), picture, QRect(QPoint(0, 0), shown.size())));
    // Left of step 2's views, the picture area shows the background.
    if (sequence == "Image2")
        QCOMPARE(painted.pixel(30, 150), qRgb(255, 255, 255));
}

void PicturesInWindow::lowerStepInFrontWhereFramesOverlap()
{
    QtWindow w;
    w.form.Image2(5).setVisible(true);
    w.form.Image1(20).setVisible(true);
    const QImage painted = paintedWindow(w);
    QVERIFY(samePixels(painted, QPoint(0, 40), fromFile("frames/Image1/20.jpg"), QRect(0, 0, 483, 296)));
}

void PicturesInWindow::buttonPictures()
{
    QtWindow w;
    w.engine.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.engine.window()));
    QVERIFY(w.engine.button("Command1")->hasFocus()); // drawn with its focus frame
    for (const forms::qt::PictureButton* button : w.engine.buttons()) {
        const QString file = "buttons/" + button->objectName() + ".bmp";
        const QImage picture = fromFile(file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        QCOMPARE(button->picture().size(), picture.size());
        const QImage painted = const_cast<forms::qt::PictureButton*>(button)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Unscaled, within the bevel, and all of it shown that the focus
        // frame leaves uncovered.
        const QRect at = button->pictureRect();
        QVERIFY2(button->rect().adjusted(2, 2, -2, -2).contains(at), qPrintable(file));
        const QRect shown = at.intersected(button->faceRect());
        QVERIFY2(samePixels(painted, at.topLeft(), picture, shown.translated(-at.topLeft())), qPrintable(file));
        // The picture's white ground meets the white face with no edge.
        const QRect around = at.adjusted(-1, -1, 1, 1);
        for (QPoint corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()})
            if (button->faceRect().contains(corner))
                QCOMPARE(painted.pixel(corner), qRgb(255, 255, 255));
    }
}

void PicturesInWindow::windowIcon()
{
    QtWindow w;
    const QIcon icon = w.engine.window()->windowIcon();
    QVERIFY(!icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    QImage file(QStringLiteral(TULVICKA_ASSETS "/icon/frmTulvicka.ico"));
    QCOMPARE(icon.pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32),
             file.convertToFormat(QImage::Format_ARGB32));
}

// The frames stay compressed but for those on screen, the frame that each
// step shows next, which is decoded before its tick comes, and the first
// frame that each step not on screen would show.
void PicturesInWindow::decodedOnlyOnScreenOrNext()
{
    QtWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.engine.window()));
    const auto decoded = [&w] {
        return testing::viewsWhere(w.engine, [](const forms::qt::ImageViewItem& view) { return view.holdsPicture(); });
    };
    const QStringList firstFrames = {"Image4(1)", "Image3(1)", "Image2(1)", "Image1(1)"};
    QTRY_COMPARE(decoded(), QStringList{"Image5(77)"} + firstFrames);

    // A step's frames as its ticks and a click on another button change them.
    w.form.Image5(77).setVisible(false);
    w.form.Image3(1).setVisible(true);
    QTRY_COMPARE(decoded(), (QStringList{"Image5(1)", "Image4(1)", "Image3(2)", "Image3(1)", "Image2(1)", "Image1(1)"}));
    w.form.Image3(1).setVisible(false);
    w.form.Image3(2).setVisible(true);
    QTRY_COMPARE(decoded(), (QStringList{"Image5(1)", "Image4(1)", "Image3(3)", "Image3(2)", "Image2(1)", "Image1(1)"}));
    // Hidden by another step's button while its timer runs on, the step
    // next shows the frame after the one it showed last.
    w.form.Image3(2).setVisible(false);
    QTRY_COMPARE(decoded(), (QStringList{"Image5(1)", "Image4(1)", "Image3(3)", "Image3(1)", "Image2(1)", "Image1(1)"}));
    // A step hidden at its last frame has no frame to show next.
    w.form.Image3(14).setVisible(true);
    w.form.Image3(14).setVisible(false);
    QTRY_COMPARE(decoded(), (QStringList{"Image5(1)"} + firstFrames));
}

QTEST_MAIN(PicturesInWindow)
#include "test_pictures_in_window.moc"
