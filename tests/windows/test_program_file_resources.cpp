// Both Windows program files read back as the cross build made them: what
// kind of program each is, its version block, its icon group against the
// window's icon file, and every picture that the window's description names,
// byte for byte against its file.
#include "pe_file.h"

#include "app/frmTulvicka.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>

#include <stdexcept>

namespace {

constexpr quint16 iconType = 3;
constexpr quint16 rawDataType = 10;
constexpr quint16 iconGroupType = 14;
constexpr quint16 versionType = 16;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

PeFile readProgramFile(const QString& target)
{
    return PeFile(readFile(QStringLiteral(WINDOWS_BUILDS "/%1/app/Tulvička.exe").arg(target)));
}

QString assetPath(std::string_view picture)
{
    return QStringLiteral(ASSETS "/") + QString::fromLatin1(picture.data(), qsizetype(picture.size()));
}

// Resource names are kept in capitals.
QString resourceName(std::string_view picture)
{
    return QString::fromLatin1(picture.data(), qsizetype(picture.size())).toUpper();
}

} // namespace

class ProgramFileResources : public QObject {
    Q_OBJECT

private slots:
    void kindOfProgram_data() { targets(); }
    void kindOfProgram();
    void versionBlock_data() { targets(); }
    void versionBlock();
    void iconGroup_data() { targets(); }
    void iconGroup();
    void pictures_data() { targets(); }
    void pictures();

private:
    static void targets()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("machine");
        QTest::newRow("32-bit") << "i686" << 0x014C;
        QTest::newRow("64-bit") << "x86_64" << 0x8664;
    }
};

// A GUI program for its processor that needs no DLL beyond those that every
// Windows has: the compiler's runtime is linked in.
void ProgramFileResources::kindOfProgram()
{
    QFETCH(QString, target);
    QFETCH(int, machine);
    const PeFile file = readProgramFile(target);
    QCOMPARE(file.machine(), machine);
    QCOMPARE(file.subsystem(), 2); // Windows GUI

    static const QSet<QString> systemDlls{"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "oleaut32.dll",
                                          "advapi32.dll", "shell32.dll", "msvcrt.dll", "windowscodecs.dll"};
    QVERIFY(!file.imports().isEmpty());
    for (const QString& dll : file.imports())
        QVERIFY2(systemDlls.contains(dll.toLower()), qPrintable(dll + " is not part of Windows"));
}

void ProgramFileResources::versionBlock()
{
    QFETCH(QString, target);
    const QList<PeFile::Resource> blocks = readProgramFile(target).resources(versionType);
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks[0].language, 0x0409);
    const VersionNode root = parseVersionBlock(blocks[0].data);
    QCOMPARE(root.key, "VS_VERSION_INFO");

    // The fixed part: its signature, then the file and product versions as
    // two pairs of 16-bit numbers each, most significant first.
    const QByteArray& fixed = root.value;
    QCOMPARE(fixed.size(), 52);
    QCOMPARE(u32At(fixed, 0), 0xFEEF04BDu);
    QCOMPARE(u32At(fixed, 8), 0x00010000u);  // file version 1.0
    QCOMPARE(u32At(fixed, 12), 0x00000000u); // .0.0
    QCOMPARE(u32At(fixed, 16), 0x00010000u); // product version 1.0
    QCOMPARE(u32At(fixed, 20), 0x00000000u); // .0.0

    const VersionNode* strings = root.child("StringFileInfo");
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    const VersionNode& table = strings->children[0];
    QCOMPARE(table.key.toUpper(), "040904B0"); // US English, UTF-16
    QMap<QString, QString> values;
    for (const VersionNode& value : table.children) {
        QVERIFY(value.isText);
        values.insert(value.key, value.text());
    }
    const QMap<QString, QString> expected{
        {"CompanyName", "Tulvička"}, {"FileVersion", "1.00"},      {"InternalName", "Tulvička"},
        {"OriginalFilename", "Tulvička.exe"}, {"ProductName", "Tulvička"}, {"ProductVersion", "1.00"},
    };
    QCOMPARE(values, expected);

    const VersionNode* variables = root.child("VarFileInfo");
    QVERIFY(variables && variables->child("Translation"));
    QCOMPARE(variables->child("Translation")->value, QByteArray("\x09\x04\xB0\x04", 4));
}

// The program file's own icon is its first icon group; Explorer shows it.
// It holds the images of the window's icon file as they stand there.
void ProgramFileResources::iconGroup()
{
    QFETCH(QString, target);
    const PeFile file = readProgramFile(target);
    const QList<PeFile::Resource> groups = file.resources(iconGroupType);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].name, resourceName(frmTulvicka::description.icon.view()));

    const QByteArray icon = readFile(assetPath(frmTulvicka::description.icon.view()));
    const QByteArray& group = groups[0].data;
    QCOMPARE(u16At(group, 2), 1); // icons, not cursors
    const int count = u16At(icon, 4);
    QCOMPARE(u16At(group, 4), count);
    QCOMPARE(group.size(), 6 + 14 * count);

    QMap<QString, QByteArray> images;
    for (const PeFile::Resource& image : file.resources(iconType))
        images.insert(image.name, image.data);
    for (int i = 0; i < count; ++i) {
        // Both directories begin an entry with its size, colours, planes,
        // bits per pixel and length; the file then gives the image's offset,
        // the group the number of its image resource.
        const qsizetype inFile = 6 + 16 * i, inGroup = 6 + 14 * i;
        QCOMPARE(group.mid(inGroup, 12), icon.mid(inFile, 12));
        const QString image = QStringLiteral("#%1").arg(u16At(group, inGroup + 12));
        QVERIFY2(images.contains(image), qPrintable("no icon image " + image));
        QCOMPARE(images[image], icon.mid(u32At(icon, inFile + 12), u32At(icon, inFile + 8)));
    }
}

// Every picture of a control is stored under its path, exactly as its file
// holds it, and the program file holds no other.
void ProgramFileResources::pictures()
{
    QFETCH(QString, target);
    QMap<QString, QByteArray> stored;
    for (const PeFile::Resource& resource : readProgramFile(target).resources(rawDataType))
        stored.insert(resource.name, resource.data);

    QSet<QString> named;
    for (const forms::ControlDescription& control : frmTulvicka::description.controls) {
        if (control.picture.empty())
            continue;
        const QString name = resourceName(control.picture.view());
        named.insert(name);
        QVERIFY2(stored.contains(name), qPrintable("the program file lacks " + name));
        QVERIFY2(stored[name] == readFile(assetPath(control.picture.view())),
                 qPrintable(name + " differs from its file"));
    }
    for (const QString& name : stored.keys())
        QVERIFY2(named.contains(name), qPrintable("no control shows " + name));
}

QTEST_APPLESS_MAIN(ProgramFileResources)

#include "test_program_file_resources.moc"
