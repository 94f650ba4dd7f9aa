// The window's stored description: its settings and its 178 controls.
#include "app/frmTulvicka.h"

#include <QTest>

using forms::ControlDescription;
using forms::ControlKind;

namespace {

// Stored captions are CP1250 bytes, decoded here to UTF-16 so that they compare with QString
// literals.
QString text(const forms::Text& stored)
{
    return QString::fromStdU16String(forms::decodeCp1250(stored.view()));
}

// Linear search by name and index, where index -1 matches controls outside an array. It returns
// null when nothing matches, so callers check before dereferencing.
const ControlDescription* find(std::string_view name, int index = -1)
{
    for (const ControlDescription& c : frmTulvicka::description.controls)
        if (c.name == name && c.index == index)
            return &c;
    return nullptr;
}

// Builds "Name" or "Name(index)", the form used in failure messages and in the expected control
// list.
QString label(const ControlDescription& c)
{
    QString name = QString::fromLatin1(c.name.data(), qsizetype(c.name.size()));
    return c.index < 0 ? name : name + "(" + QString::number(c.index) + ")";
}

} // namespace

class WindowDescription : public QObject {
    Q_OBJECT

private slots:
    void windowSettings();
    void controlsInStoredOrder();
    void timers();
    void stepButtons_data();
    void stepButtons();
    void buttonRow();
    void frameViews();
};

void WindowDescription::windowSettings()
{
    const forms::FormDescription& d = frmTulvicka::description;
    QCOMPARE(QString::fromLatin1(d.name.data(), qsizetype(d.name.size())), QStringLiteral("frmTulvicka"));
    QCOMPARE(text(d.caption), QStringLiteral("Skládání tulvičky"));
    // Comparing the raw bytes as well as the decoded text pins both the stored encoding and its
    // decoding.
    QCOMPARE(d.caption.view(), std::string_view("Skl\xE1\x64\xE1n\xED tulvi\xE8ky"));
    QCOMPARE(d.borderStyle, forms::BorderStyle::FixedDialog);
    QVERIFY(d.controlBox);
    QVERIFY(!d.minButton);
    QVERIFY(!d.maxButton);
    QVERIFY(!d.showInTaskbar);
    QCOMPARE(d.startUpPosition, forms::StartUpPosition::CenterScreen);
    QCOMPARE(d.clientWidth, 7365);
    QCOMPARE(d.clientHeight, 7365);
    QVERIFY(d.backColour == forms::systemColour(9));
    QCOMPARE(d.icon.view(), std::string_view("icon/frmTulvicka.ico"));
}

// Timers and buttons come first in this mixed order, then the image arrays from Image5 down to
// Image1, each in descending index: 10 + 78 + 15 + 15 + 20 + 40 = 178.
void WindowDescription::controlsInStoredOrder()
{
    QStringList expected = {"Timer5", "Command5", "Command4", "Command3", "Command2",
                            "Timer4", "Timer3", "Timer2", "Command1", "Timer1"};
    const std::pair<const char*, int> sequences[] = {{"Image5", 78}, {"Image4", 15}, {"Image3", 15},
                                                     {"Image2", 20}, {"Image1", 40}};
    for (const auto& [name, count] : sequences)
        for (int index = count - 1; index >= 0; --index)
            expected << QString("%1(%2)").arg(name).arg(index);

    QStringList stored;
    for (const ControlDescription& c : frmTulvicka::description.controls)
        stored << label(c);
    // The size is checked first, so a wrong count fails with a plain number before the long list
    // comparison.
    QCOMPARE(stored.size(), 178);
    QCOMPARE(stored, expected);
}

void WindowDescription::timers()
{
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"}) {
        const ControlDescription* timer = find(name);
        // Checking for null here guards the dereferences on the next two lines.
        QVERIFY2(timer && timer->kind == ControlKind::Timer, name);
        QVERIFY(!timer->enabled);
        QCOMPARE(timer->intervalMs, 100);
    }
}

void WindowDescription::stepButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // QRect only carries four integers here; its own right and bottom are not used against the
    // stored rect.
    QTest::addColumn<QRect>("rect"); // left, top, width, height in twips
    QTest::addColumn<int>("tabIndex");
    QTest::newRow("Command1") << "Command1" << "Umístění svorkovnice" << QRect(120, 5160, 1455, 1935) << 0;
    QTest::newRow("Command2") << "Command2" << "Umístění upínací lišty" << QRect(1560, 5160, 1335, 1935) << 1;
    QTest::newRow("Command3") << "Command3" << "Spojení půltulviček" << QRect(2880, 5160, 1335, 1935) << 2;
    QTest::newRow("Command4") << "Command4" << "Umístění čelního panelu" << QRect(4200, 5160, 1455, 1935) << 3;
    QTest::newRow("Command5") << "Command5" << "Celá tulvička" << QRect(5640, 5160, 1575, 1935) << 4;
}

void WindowDescription::stepButtons()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    const ControlDescription* button = find(name.toStdString());
    QVERIFY(button && button->kind == ControlKind::CommandButton);
    QTEST(text(button->caption), "caption");
    QCOMPARE(QRect(button->rect.left, button->rect.top, button->rect.width, button->rect.height), rect);
    QTEST(button->tabIndex, "tabIndex");
    QCOMPARE(button->style, forms::ButtonStyle::Graphical);
    QVERIFY(button->backColour == forms::rgb(255, 255, 255));
    QCOMPARE(button->font.name, std::string_view("MS Sans Serif"));
    QCOMPARE(button->font.points, 9.75);
    QCOMPARE(button->font.weight, 400);
    QVERIFY(!button->font.italic && !button->font.underline && !button->font.strikeout);
    QCOMPARE(button->font.charset, std::uint8_t(238));
    QVERIFY(button->visible && button->enabled);
    // Each button's picture path follows from its name, for example buttons/Command3.bmp.
    QCOMPARE(QString::fromLatin1(button->picture.view().data(), qsizetype(button->picture.view().size())),
             "buttons/" + name + ".bmp");
}

// The row runs from 120 to 7215 twips, each button one pixel over its left
// neighbour, 120 twips below the picture area.
void WindowDescription::buttonRow()
{
    const ControlDescription* row[] = {find("Command1"), find("Command2"), find("Command3"), find("Command4"),
                                       find("Command5")};
    QCOMPARE(row[0]->rect.left, 120);
    QCOMPARE(row[4]->rect.right(), 7215);
    // Here right() is left + width: Command1 ends at 120 + 1455 = 1575 and Command2 starts at
    // 1560, an overlap of 15.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(row[i - 1]->rect.right() - row[i]->rect.left, 15);
    // 5040 is the picture area's bottom, 600 + 4440, taken from the rect that frameViews checks.
    QCOMPARE(row[0]->rect.top - 5040, 120);
    // The buttons end at 5160 + 1935 = 7095, which leaves 7365 - 7095 = 270 below them.
    QCOMPARE(frmTulvicka::description.clientHeight - row[0]->rect.bottom(), 270);
}

void WindowDescription::frameViews()
{
    int visible = 0;
    for (const ControlDescription& c : frmTulvicka::description.controls) {
        if (c.kind != ControlKind::Image)
            continue;
        QVERIFY2(c.rect == (forms::TwipsRect{0, 600, 7245, 4440}), qPrintable(label(c)));
        // The bool adds 1 for each visible view, and exactly one is expected, the opening frame
        // Image5(77).
        visible += c.visible;
        // Only Image2(4) and Image2(10) are stored as bitmaps, and every other frame is a jpg.
        const bool bitmap = c.name == "Image2" && (c.index == 4 || c.index == 10);
        const QString path = QString("frames/%1/%2.%3")
                                 .arg(QString::fromLatin1(c.name.data(), qsizetype(c.name.size())))
                                 .arg(c.index)
                                 .arg(bitmap ? "bmp" : "jpg");
        QCOMPARE(QString::fromLatin1(c.picture.view().data(), qsizetype(c.picture.view().size())), path);
    }
    QCOMPARE(visible, 1);
    QVERIFY(find("Image5", 77)->visible);
}

QTEST_APPLESS_MAIN(WindowDescription)
#include "test_window_description.moc"
