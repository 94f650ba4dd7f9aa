// The renderer, built afresh, draws exactly the committed pictures.
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every file below the picture folders of `root`, by its path relative to `root`.
QStringList pictureFiles(const QString &root)
{
    QStringList files;
    for (const char *folder : {"frames", "buttons", "icon"}) {
        QDirIterator it(root + "/" + folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(root.size() + 1);
    }
    // The iterator's order is not defined, so both lists are sorted before they are compared.
    files.sort();
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReproducible : public QObject {
    Q_OBJECT

private slots:
    void rendersTheCommittedPictures();
};

void TestReproducible::rendersTheCommittedPictures()
{
    const QString committed = QStringLiteral(TULVICKA_ASSETS_DIR);
    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());

    QProcess renderer;
    renderer.setProcessChannelMode(QProcess::ForwardedChannels);
    renderer.start(QStringLiteral(TULVICKA_RENDERER), {fresh.path()});
    // Four minutes at most; on a timeout the wait returns false and the test fails instead of
    // hanging.
    QVERIFY(renderer.waitForFinished(240000));
    QCOMPARE(renderer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(renderer.exitCode(), 0);

    const QStringList files = pictureFiles(fresh.path());
    // 174 is the count tst_pictures also checks: 168 frames, five buttons and one icon.
    QCOMPARE(files.size(), 174);
    // Identical names on both sides, so the byte comparison below covers every committed file and
    // no extra one.
    QCOMPARE(pictureFiles(committed), files);
    QStringList differing;
    // Compared byte for byte, not by decoded pixels, so an encoder change that keeps the look
    // still counts as differing.
    for (const QString &file : files)
        if (readAll(fresh.path() + "/" + file) != readAll(committed + "/" + file))
            differing << file;
    QVERIFY2(differing.isEmpty(),
             qPrintable("differ from the committed pictures (regenerate with the artwork target): " +
                        differing.join(", ")));
}

QTEST_MAIN(TestReproducible)
#include "tst_reproducible.moc"
