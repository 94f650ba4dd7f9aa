// What `cmake --install` puts on a Linux desktop: the program, its desktop
// entry, its icon in both sizes of the window's icon file, and its version.
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class Install : public QObject {
    Q_OBJECT

private slots:
    void installsProgramEntryIconAndVersion();
};

void Install::installsProgramEntryIconAndVersion()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError());

    const QDir root(prefix.path());
    QVERIFY(QFileInfo(root.filePath("bin/tulvicka")).isExecutable());

    QFile entry(root.filePath("share/applications/tulvicka.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QVERIFY(lines.contains("[Desktop Entry]"));
    QVERIFY(lines.contains("Name=Tulvička"));
    QVERIFY(lines.contains("Exec=tulvicka"));
    QVERIFY(lines.contains("Icon=tulvicka"));
    QVERIFY(lines.contains("StartupWMClass=Tulvička"));

    QFile metainfo(root.filePath("share/metainfo/tulvicka.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.readAll().contains("<release version=\"1.00\"/>"));

    // The theme's two icons are the two images of the window's icon file.
    QImageReader ico(QStringLiteral(TULVICKA_ASSETS "/icon/frmTulvicka.ico"));
    QCOMPARE(ico.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(ico.jumpToImage(i));
        const QImage image = ico.read().convertToFormat(QImage::Format_ARGB32);
        const QString size = QString::number(image.width());
        const QImage installed(root.filePath("share/icons/hicolor/" + size + "x" + size + "/apps/tulvicka.png"));
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), image);
    }
}

QTEST_GUILESS_MAIN(Install)
#include "test_install.moc"
