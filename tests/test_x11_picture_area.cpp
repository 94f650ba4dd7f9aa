// The picture area on a real X server, where the window draws its views in a
// window of their own from frames held by the server: what the screen shows
// there, after changes, after exposure and while a step plays, read back from
// the server itself; and that no request of it fails. Run under Xvfb by
// tests/x11/on_xvfb.sh.
#include "support/qt_window.h"

#include "forms/qt/pictures.h"
#include "forms/qt/x11_connection.h"

#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using forms::qt::x11Connection;

// A failed request comes back from the server as an error, which Qt reports
// among its debug messages.
QStringList serverErrors;
QtMessageHandler otherMessages = nullptr;

void noteServerErrors(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("XCB error"))
        serverErrors << message;
    else if (type != QtDebugMsg)
        otherMessages(type, context, message);
}

// Waits until the server has carried out every request sent so far.
void serverDone()
{
    std::free(xcb_get_input_focus_reply(x11Connection(), xcb_get_input_focus(x11Connection()), nullptr));
}

// What the server shows in a rectangle of a window's client area, child
// windows included.
QImage onScreen(const QWidget& window, const QRect& rect)
{
    serverDone();
    const auto cookie = xcb_get_image(x11Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window.winId()),
                                      std::int16_t(rect.x()), std::int16_t(rect.y()), std::uint16_t(rect.width()),
                                      std::uint16_t(rect.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x11Connection(), cookie, nullptr);
    if (!reply)
        return {};
    const QImage image = QImage(xcb_get_image_data(reply), rect.width(), rect.height(), QImage::Format_RGB32).copy();
    std::free(reply);
    return image;
}

// What the picture area should show: the background, then each view on
// screen from its stored picture, those stored later in front.
QImage expected(const forms::qt::QtEngine& engine, const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const auto& view : engine.window()->images())
        if (view->isVisible())
            painter.drawImage(view->rect().topLeft() - area.topLeft(),
                              forms::qt::loadPicture(view->picturePath()).convertToFormat(QImage::Format_RGB32));
    return image;
}

// The first pixel where two images differ, or nothing.
QString firstDifference(const QImage& shown, const QImage& wanted)
{
    if (shown.size() != wanted.size())
        return QString("size %1x%2, wanted %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(wanted.width())
            .arg(wanted.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) != (wanted.pixel(x, y) & 0xffffff))
                return QString("at %1,%2: %3, wanted %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                    .arg(wanted.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

// Once what is marked has been drawn, the first pixel where the screen
// differs from what a rectangle of the client area should show.
QString differenceOnScreen(const forms::qt::QtEngine& engine, const QRect& area)
{
    QCoreApplication::processEvents();
    return firstDifference(onScreen(*engine.window(), area), expected(engine, area));
}

// Runs a check each time Qt has repainted a rectangle of a window and sent
// the result to the server: the window handles its repaint request here,
// ahead of the check.
class AfterRepaint : public QObject {
public:
    AfterRepaint(QWidget& window, const QRect& rect, std::function<void()> check)
        : window_(window)
        , rect_(rect)
        , check_(std::move(check))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Paint)
            painted_ = painted_ || static_cast<QPaintEvent*>(event)->region().intersects(rect_);
        if (event->type() != QEvent::UpdateRequest)
            return false;
        static_cast<QObject&>(window_).event(event);
        if (std::exchange(painted_, false))
            check_();
        return true;
    }

private:
    QWidget& window_;
    QRect rect_;
    std::function<void()> check_;
    bool painted_ = false;
};

// The window's description with every timer ticking each millisecond.
struct FastTimers {
    FastTimers()
        : controls(frmTulvicka::description.controls.begin(), frmTulvicka::description.controls.end())
    {
        for (auto& control : controls)
            if (control.kind == forms::ControlKind::Timer)
                control.intervalMs = 1;
        description.controls = controls;
    }
    std::vector<forms::ControlDescription> controls;
    forms::FormDescription description = frmTulvicka::description;
};

struct ShownWindow {
    explicit ShownWindow(const forms::FormDescription& description = frmTulvicka::description)
    {
        forms::load(engine, description, form);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(window()->drawsPicturesOnServer());
    }
    forms::qt::QtEngine engine;
    frmTulvicka form;
    forms::qt::FormWindow* window() const { return engine.window(); }
    QString differenceOnScreen() const { return ::differenceOnScreen(engine, window()->serverPictureArea()); }
};

} // namespace

class X11PictureArea : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void area();
    void viewsOnScreen_data();
    void viewsOnScreen();
    void redrawnWhenUncovered();
    void differencesBetweenPictures_data();
    void differencesBetweenPictures();
    void stepsPlayedOnScreen_data();
    void stepsPlayedOnScreen();
    void framesHeldOnServerStayBounded();
    void scaledWindowDrawnByQt();
    void serverWithoutSharedMemory();
    void windowLetGoUnshown();
    void twoViewsShowOnePictureFromTheStart();
};

void X11PictureArea::initTestCase()
{
    QLoggingCategory::setFilterRules("qt.qpa.xcb.debug=true");
    otherMessages = qInstallMessageHandler(noteServerErrors);
}

void X11PictureArea::init()
{
    serverErrors.clear();
}

void X11PictureArea::cleanup()
{
    serverDone();
    QCoreApplication::processEvents();
    QVERIFY2(serverErrors.isEmpty(), qPrintable(serverErrors.join('\n')));
}

// The views' places in the client area, step 2's frames moved right and cut
// off at the window's edge; the buttons below stay outside it.
void X11PictureArea::area()
{
    ShownWindow w;
    QCOMPARE(w.window()->serverPictureArea(), QRect(0, 40, 491, 296));
    for (const forms::qt::PictureButton* button : w.engine.buttons())
        QVERIFY(!button->geometry().intersects(w.window()->serverPictureArea()));
}

void X11PictureArea::viewsOnScreen_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("the opening picture") << QStringList{} << QStringList{};
    QTest::newRow("nothing") << QStringList{} << QStringList{"Image5(77)"};
    QTest::newRow("a frame of step 3") << QStringList{"Image3(5)"} << QStringList{"Image5(77)"};
    QTest::newRow("step 2, moved right") << QStringList{"Image2(4)"} << QStringList{"Image5(77)"};
    QTest::newRow("step 1 in front of step 4") << QStringList{"Image4(7)", "Image1(2)"} << QStringList{"Image5(77)"};
    QTest::newRow("step 2 in front of step 5") << QStringList{"Image2(12)"} << QStringList{};
}

void X11PictureArea::viewsOnScreen()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    ShownWindow w;
    const auto view = [&w](const QString& name) -> forms::ImageView& {
        const int open = int(name.indexOf('('));
        const QByteArray array = name.left(open).toLatin1();
        return *w.engine.image(std::string_view(array.constData(), std::size_t(array.size())),
                               name.mid(open + 1).chopped(1).toInt());
    };
    for (const QString& name : hidden)
        view(name).setVisible(false);
    for (const QString& name : shown)
        view(name).setVisible(true);
    const QString difference = w.differenceOnScreen();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Another window over the picture area and gone again: the server asks the
// area to draw what it uncovers.
void X11PictureArea::redrawnWhenUncovered()
{
    ShownWindow w;
    QWidget cover;
    cover.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    cover.setPalette(QPalette(Qt::red));
    cover.setAutoFillBackground(true);
    cover.setGeometry(QRect(w.window()->mapToGlobal(QPoint(20, 60)), QSize(300, 200)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    serverDone();
    QVERIFY(!w.differenceOnScreen().isEmpty());

    QSignalSpy drawn(w.window(), &forms::qt::FormWindow::picturesDrawn);
    cover.hide();
    QVERIFY(drawn.wait(2000));
    const QString difference = w.differenceOnScreen();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void X11PictureArea::differencesBetweenPictures_data()
{
    QTest::addColumn<QImage>("from");
    QTest::addColumn<QImage>("to");
    QTest::addColumn<bool>("comparable");
    QTest::addColumn<int>("mostPixels"); // that the region may hold
    QImage grey(37, 23, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    const auto changed = [](QImage image, std::initializer_list<QPoint> points, QRgb change = 0x010101) {
        for (const QPoint& point : points)
            image.setPixel(point, image.pixel(point) ^ change);
        return image;
    };
    const QImage rgb = grey.convertToFormat(QImage::Format_RGB32);
    QTest::newRow("the same pixels") << grey << QImage(grey) << true << 0;
    QTest::newRow("one pixel in greys") << grey << changed(grey, {{20, 5}}) << true << 16 * 16;
    QTest::newRow("one pixel, the picture in colour format") << grey << changed(rgb, {{20, 5}}) << true << 16 * 16;
    QTest::newRow("the last pixel, in a cut square") << grey << changed(grey, {{36, 22}}) << true << 5 * 7;
    QTest::newRow("pixels in every corner")
        << rgb << changed(rgb, {{0, 0}, {36, 0}, {0, 22}, {36, 22}}) << true << 37 * 23;
    QTest::newRow("another size") << grey << grey.copy(0, 0, 36, 23) << false << 0;
    QTest::newRow("nothing before") << QImage() << grey << false << 0;
    QTest::newRow("a picture not all in greys") << grey << changed(rgb, {{20, 5}}, 0x000100) << false << 0;
    QTest::newRow("two frames of step 5") << forms::qt::loadPicture("frames/Image5/10.jpg")
                                          << forms::qt::loadPicture("frames/Image5/11.jpg") << true << 483 * 296 / 2;
}

// Drawn over one picture, the region where another differs from it shows
// the other: the region holds every pixel that differs, and lies within the
// picture. The greys kept are then the other picture's.
void X11PictureArea::differencesBetweenPictures()
{
    QFETCH(QImage, from);
    QFETCH(QImage, to);
    QFETCH(bool, comparable);
    QFETCH(int, mostPixels);
    QImage greys;
    forms::qt::replaceGreys(greys, from);
    const std::optional<QRegion> differences = forms::qt::replaceGreys(greys, to);
    QCOMPARE(differences.has_value(), comparable);
    const bool allGrey = to.convertToFormat(QImage::Format_RGB32).allGray();
    QCOMPARE(greys.isNull(), !allGrey);
    if (allGrey) {
        QCOMPARE(greys.size(), to.size());
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                QCOMPARE(greys.pixel(x, y), to.pixel(x, y));
    }
    if (!differences)
        return;
    QVERIFY((*differences - from.rect()).isEmpty());
    int pixels = 0;
    for (const QRect& r : *differences)
        pixels += r.width() * r.height();
    QVERIFY2(pixels <= mostPixels, qPrintable(QString::number(pixels)));
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            if (from.pixel(x, y) != to.pixel(x, y))
                QVERIFY2(differences->contains(QPoint(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void X11PictureArea::stepsPlayedOnScreen_data()
{
    // Buttons clicked, each so many milliseconds after the first: "350
    // Command2" is clicked at 350 ms, between two ticks of a step started at 0.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shownAtEnd");
    QTest::newRow("step 3 alone") << QStringList{"0 Command3"} << QStringList{"Image3(14)"};
    QTest::newRow("step 2 started while step 3 plays, moved right and in front of it")
        << QStringList{"0 Command3", "350 Command2"} << QStringList{"Image3(14)", "Image2(19)"};
    QTest::newRow("step 3 started, paused and resumed while step 4 plays behind it")
        << QStringList{"0 Command4", "350 Command3", "650 Command3", "850 Command3"}
        << QStringList{"Image4(14)", "Image3(14)"};
}

// Steps played on their timers: the screen shows each drawing's frames pixel
// for pixel, whatever stood there before, although a drawing sends only
// where a frame differs from the one it follows. Each drawing is read back
// as soon as it has been sent, before a tick can change the views again.
// Run on a server with MIT-SHM, where the views are drawn on the server,
// and by its own ctest entry on one without, where Qt paints them.
void X11PictureArea::stepsPlayedOnScreen()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shownAtEnd);
    testing::QtWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.engine.window()));
    forms::qt::FormWindow& window = *w.engine.window();
    const bool onServer = window.drawsPicturesOnServer();
    const QRect area = onServer ? window.serverPictureArea() : QRect(0, 40, 491, 296);
    const forms::Timer* timers[] = {&w.form.Timer1, &w.form.Timer2, &w.form.Timer3, &w.form.Timer4, &w.form.Timer5};
    int clicksWaiting = 0;
    const auto playing = [&] { return clicksWaiting > 0 || std::ranges::any_of(timers, &forms::Timer::enabled); };
    int draws = 0;
    QStringList faults;
    const auto check = [&] {
        ++draws;
        const QString difference = firstDifference(onScreen(window, area), expected(w.engine, area));
        if (!difference.isEmpty())
            faults << QString("drawing %1, %2: %3")
                          .arg(draws)
                          .arg(testing::visibleViews(w.engine).join(' '))
                          .arg(difference);
    };
    QObject::connect(&window, &forms::qt::FormWindow::picturesDrawn, check);
    const AfterRepaint afterRepaint(window, area, check);
    const std::uint64_t copiedBefore = window.serverPixelsCopied();
    for (const QString& click : clicks) {
        ++clicksWaiting;
        QTimer::singleShot(click.section(' ', 0, 0).toInt(), [&, button = click.section(' ', 1).toLatin1()] {
            w.engine.button(button.constData())->click();
            --clicksWaiting;
        });
    }
    while (playing())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY2(draws >= 14, qPrintable(QString::number(draws))); // at least each frame of the step played longest
    QCOMPARE(testing::visibleViews(w.engine), shownAtEnd);
    // Less than a whole frame a drawing.
    if (onServer)
        QVERIFY(window.serverPixelsCopied() - copiedBefore < std::uint64_t(draws) * 483 * 296);
}

// Frames go to the server as they come on screen or are about to, and are
// freed as they go off it: what the server holds stays the same however
// often the steps play.
void X11PictureArea::framesHeldOnServerStayBounded()
{
    const FastTimers fast;
    ShownWindow w(fast.description);
    const auto playAllSteps = [&w] {
        const forms::Timer* timers[] = {&w.form.Timer1, &w.form.Timer2, &w.form.Timer3, &w.form.Timer4, &w.form.Timer5};
        for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            w.engine.button(button)->click();
            while (timers[button[7] - '1']->enabled())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    // Step 5's last frame on screen, and frame 1 of each other step.
    const std::size_t held = 5 * std::size_t(483 * 296 * 4);
    playAllSteps();
    QTRY_COMPARE(w.window()->serverPictureBytes(), held);
    for (int play = 0; play < 3; ++play)
        playAllSteps();
    QTRY_COMPARE(w.window()->serverPictureBytes(), held);
    const QString difference = w.differenceOnScreen();
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Where Qt scales the window (its own scale factor, a screen of more dots
// per inch), the window's pixels are not the server's: Qt draws the views.
// Run with QT_SCALE_FACTOR=2 by its own ctest entry.
void X11PictureArea::scaledWindowDrawnByQt()
{
    testing::QtWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.engine.window()));
    if (w.engine.window()->devicePixelRatio() == 1.0)
        QSKIP("the window is not scaled");
    QVERIFY(!w.engine.window()->drawsPicturesOnServer());
    // The opening picture, each of its pixels drawn as a square of the
    // scale's side.
    const QImage painted = w.engine.window()->grab().toImage();
    const QImage opening = forms::qt::loadPicture("frames/Image5/77.jpg");
    const int scale = int(w.engine.window()->devicePixelRatio());
    QCOMPARE(painted.size(), QSize(491, 491) * scale);
    int differing = 0;
    for (int y = 0; y < opening.height(); y += 4)
        for (int x = 0; x < opening.width(); x += 4)
            differing += qGray(painted.pixel(x * scale, (40 + y) * scale)) != qGray(opening.pixel(x, y));
    QCOMPARE(differing, 0);
}

// A server that cannot take the program's memory (one on another machine,
// or without the extension): Qt paints the views, the opening picture and a
// played step alike, and no request fails. Run on a server without MIT-SHM
// by its own ctest entry.
void X11PictureArea::serverWithoutSharedMemory()
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x11Connection(), &xcb_shm_id);
    if (extension && extension->present)
        QSKIP("the server has MIT-SHM");
    testing::QtWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.engine.window()));
    QVERIFY(!w.engine.window()->drawsPicturesOnServer());
    const QRect area(0, 40, 491, 296);
    QTRY_VERIFY2(differenceOnScreen(w.engine, area).isEmpty(), qPrintable(differenceOnScreen(w.engine, area)));
    w.engine.button("Command3")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w.form.Timer3.enabled(), 5000);
    QTRY_VERIFY2(differenceOnScreen(w.engine, area).isEmpty(), qPrintable(differenceOnScreen(w.engine, area)));
    QCOMPARE(testing::visibleViews(w.engine), QStringList{"Image3(14)"});
}

// A window made and let go without ever being shown leaves no question to
// the server or the window manager waiting: the next window is shown and
// drawn on the server as ever, and no request fails.
void X11PictureArea::windowLetGoUnshown()
{
    std::make_unique<forms::qt::FormWindow>(frmTulvicka::description, true).reset();
    serverDone();
    testing::QtWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(w.engine.window()));
    QVERIFY(w.engine.window()->drawsPicturesOnServer());
    const QRect area(0, 40, 491, 296);
    QTRY_VERIFY2(differenceOnScreen(w.engine, area).isEmpty(), qPrintable(differenceOnScreen(w.engine, area)));
}

// Two views that show the same picture from the start each get it on the
// server: the second stands in front of the first, moved right, so that
// where it shows nothing the first shows through, shifted. Once the second
// is hidden, the first shows whole: the area tells the picture's two places
// apart.
void X11PictureArea::twoViewsShowOnePictureFromTheStart()
{
    std::vector<forms::ControlDescription> controls(frmTulvicka::description.controls.begin(),
                                                    frmTulvicka::description.controls.end());
    forms::ControlDescription* opening = nullptr;
    for (auto& control : controls)
        if (control.kind == forms::ControlKind::Image && control.visible)
            opening = &control;
    QVERIFY(opening);
    forms::ControlDescription second = *opening;
    second.index = std::int16_t(opening->index + 1);
    second.rect.left += 1500;
    controls.insert(controls.begin() + (opening - controls.data()) + 1, second);
    forms::FormDescription description = frmTulvicka::description;
    description.controls = controls;
    ShownWindow w(description);
    QTRY_VERIFY2(w.differenceOnScreen().isEmpty(), qPrintable(w.differenceOnScreen()));
    w.engine.image(second.name, second.index)->setVisible(false);
    QTRY_VERIFY2(w.differenceOnScreen().isEmpty(), qPrintable(w.differenceOnScreen()));
}

QTEST_MAIN(X11PictureArea)
#include "test_x11_picture_area.moc"
