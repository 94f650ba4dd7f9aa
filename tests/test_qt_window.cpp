// The window as the Qt engine builds it, on Qt's offscreen platform.
#include "support/qt_window.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using testing::QtWindow;
using testing::visibleViews;

class QtWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowSettings();
    void frameViewsInPixels();
    void buttonsInPixels_data();
    void buttonsInPixels();
    void leftButtonInFrontAlongOverlap();
    void captionsWrapInsideTheFace();
    void bevelReachesTheButtonsEdges();
    void focusAndTabOrder();
    void mouseAndSpaceClick();
    void stepOfLowerNumberInFront();
    void backgroundWhereNothingCovers();
    void timersStartDisabled();
    void disabledTimerDropsDueTick();
    void stepPlaysWithRealTimers();
};

void QtWindowTest::windowSettings()
{
    QtWindow w;
    const forms::qt::FormWindow* window = w.engine.window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Skládání tulvičky"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), QSize(491, 491));
    QCOMPARE(window->minimumSize(), QSize(491, 491));
    QCOMPARE(window->maximumSize(), QSize(491, 491));
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->showsInTaskbar());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(window->testAttribute(Qt::WA_QuitOnClose), true);
}

// Step 2's 1000 twips go to the nearest pixel, 67.
void QtWindowTest::frameViewsInPixels()
{
    QtWindow w;
    const auto& views = w.engine.window()->images();
    QCOMPARE(views.size(), std::size_t(168));
    for (const auto& view : views) {
        const int left = view->name() == "Image2" ? 67 : 0;
        QCOMPARE(view->rect(), QRect(left, 40, 483, 296));
    }
    QCOMPARE(visibleViews(w.engine), QStringList{"Image5(77)"});
}

void QtWindowTest::buttonsInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Command1") << "Command1" << QRect(8, 344, 97, 129) << "Umístění svorkovnice";
    QTest::newRow("Command2") << "Command2" << QRect(104, 344, 89, 129) << "Umístění upínací lišty";
    QTest::newRow("Command3") << "Command3" << QRect(192, 344, 89, 129) << "Spojení půltulviček";
    QTest::newRow("Command4") << "Command4" << QRect(280, 344, 97, 129) << "Umístění čelního panelu";
    QTest::newRow("Command5") << "Command5" << QRect(376, 344, 105, 129) << "Celá tulvička";
}

void QtWindowTest::buttonsInPixels()
{
    QFETCH(QString, name);
    QtWindow w;
    const forms::qt::PictureButton* button = w.engine.button(name.toStdString());
    QVERIFY(button);
    QTEST(button->geometry(), "geometry");
    QTEST(button->text(), "caption");
    QVERIFY(button->isVisible() && button->isEnabled());
}

// Buttons created later lie in front: along each one-pixel overlap the left
// button, created after its right neighbour, is the one that shows.
void QtWindowTest::leftButtonInFrontAlongOverlap()
{
    QtWindow w;
    const std::pair<int, const char*> overlaps[] = {{104, "Command1"}, {192, "Command2"}, {280, "Command3"},
                                                    {376, "Command4"}};
    for (const auto& [x, name] : overlaps)
        QCOMPARE(w.engine.window()->childAt(x, 400), w.engine.button(name));
}

void QtWindowTest::captionsWrapInsideTheFace()
{
    QtWindow w;
    for (const forms::qt::PictureButton* button : w.engine.buttons()) {
        const QRect content = button->contentRect();
        const QRect caption = button->captionRect();
        QVERIFY2(content.contains(caption), button->objectName().toLatin1());
        QVERIFY2(!button->captionLines().empty(), button->objectName().toLatin1());
        // Every character of the caption is on a line; only the spaces at the
        // breaks are dropped.
        QString joined;
        for (std::string_view line : button->captionLines())
            joined += (joined.isEmpty() ? "" : " ")
                      + QString::fromStdU16String(forms::decodeCp1250(line));
        QCOMPARE(joined, button->text());
    }
    // A face 89 pixels wide cannot hold "Umístění upínací lišty" on one line.
    QVERIFY(w.engine.button("Command2")->captionLines().size() >= 2);
}

// Lit on the top and left edges, darkest on the right and bottom ones, out to
// the last pixel, so that neighbouring buttons meet with no gap.
void QtWindowTest::bevelReachesTheButtonsEdges()
{
    QtWindow w;
    forms::qt::PictureButton* button = w.engine.button("Command3"); // not focused
    const QImage face = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int right = face.width() - 1, bottom = face.height() - 1;
    for (QPoint p : {QPoint(right, 10), QPoint(right, bottom - 1), QPoint(10, bottom), QPoint(right - 1, bottom)})
        QCOMPARE(face.pixel(p), qRgb(0, 0, 0));
    QCOMPARE(face.pixel(right - 1, 10), qRgb(128, 128, 128));
    QCOMPARE(face.pixel(1, 10), qRgb(223, 223, 223));
    QCOMPARE(face.pixel(0, 10), qRgb(255, 255, 255));
}

void QtWindowTest::focusAndTabOrder()
{
    QtWindow w;
    w.engine.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.engine.window()));
    QCOMPARE(QApplication::focusWidget(), w.engine.button("Command1"));
    for (const char* next : {"Command2", "Command3", "Command4", "Command5", "Command1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.engine.button(next));
    }
}

void QtWindowTest::mouseAndSpaceClick()
{
    QtWindow w;
    QTest::mouseClick(w.engine.button("Command3"), Qt::LeftButton);
    QVERIFY(w.form.Timer3.enabled());
    QCOMPARE(visibleViews(w.engine), QStringList());
    QTest::mouseClick(w.engine.button("Command3"), Qt::LeftButton);
    QVERIFY(!w.form.Timer3.enabled());

    w.engine.button("Command2")->setFocus();
    QTest::keyClick(w.engine.button("Command2"), Qt::Key_Space);
    QVERIFY(w.form.Timer2.enabled());
    QVERIFY(!w.form.Timer1.enabled() && !w.form.Timer3.enabled());
}

// Where frames of two steps stand together, the lower step is in front.
void QtWindowTest::stepOfLowerNumberInFront()
{
    QtWindow w;
    w.form.Image2(4).setVisible(true);
    QCOMPARE(w.engine.window()->imageAt(QPoint(100, 100)), w.engine.image("Image2", 4));
    QCOMPARE(w.engine.window()->imageAt(QPoint(30, 100)), w.engine.image("Image5", 77)); // step 2 leaves 0..66 px
    w.form.Image1(1).setVisible(true);
    QCOMPARE(w.engine.window()->imageAt(QPoint(100, 100)), w.engine.image("Image1", 1));
    w.form.Image5(77).setVisible(false);
    w.form.Image1(1).setVisible(false);
    QCOMPARE(w.engine.window()->imageAt(QPoint(30, 100)), nullptr);
    QCOMPARE(w.engine.window()->imageAt(QPoint(100, 30)), nullptr); // the top strip
}

// Wherever no visible control covers it, the client area shows the white
// background: the top strip, the margins, the picture area with no frame.
void QtWindowTest::backgroundWhereNothingCovers()
{
    QtWindow w;
    w.form.Image5(77).setVisible(false);
    const QImage painted = w.engine.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QPoint p : {QPoint(100, 20), QPoint(487, 100), QPoint(100, 340), QPoint(100, 480), QPoint(4, 400),
                     QPoint(485, 400), QPoint(240, 180), QPoint(0, 40), QPoint(482, 335)})
        QVERIFY2(painted.pixel(p) == qRgb(255, 255, 255), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
}

void QtWindowTest::timersStartDisabled()
{
    QtWindow w;
    QCOMPARE(w.engine.timers().size(), std::size_t(5));
    for (const auto& timer : w.engine.timers()) {
        QVERIFY(!timer->enabled());
        QVERIFY(!timer->clockRunning());
        QCOMPARE(timer->intervalMs(), 100);
    }
}

// A tick that fell due while the window was busy, and whose timer a click
// disabled before it could be delivered, must not reach its handler.
void QtWindowTest::disabledTimerDropsDueTick()
{
    QtWindow w;
    QTest::mouseClick(w.engine.button("Command4"), Qt::LeftButton);
    QThread::msleep(250); // two ticks fall due, undelivered
    QTest::mouseClick(w.engine.button("Command4"), Qt::LeftButton);
    QTest::qWait(150);
    QVERIFY(w.form.Counter4.isEmpty());
    QCOMPARE(visibleViews(w.engine), QStringList());
}

// One full step on the real clock: its first frame no sooner than one
// interval after the click, its end no sooner than fifteen.
void QtWindowTest::stepPlaysWithRealTimers()
{
    QtWindow w;
    QElapsedTimer clock;
    QTest::mouseClick(w.engine.button("Command3"), Qt::LeftButton);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(int(w.form.Counter3) >= 1, 5000);
    QVERIFY2(clock.elapsed() >= 99, QByteArray::number(clock.elapsed()));
    QTRY_VERIFY_WITH_TIMEOUT(w.form.Counter3 == 15, 10000);
    QVERIFY2(clock.elapsed() >= 1499, QByteArray::number(clock.elapsed()));
    QCOMPARE(visibleViews(w.engine), QStringList{"Image3(14)"});
    QVERIFY(!w.form.Timer3.enabled());
    QVERIFY(!w.engine.timer("Timer3")->clockRunning());
}

QTEST_MAIN(QtWindowTest)
#include "test_qt_window.moc"
