// A step of the install: writes each image of the window's icon file as a PNG
// of its size, for the desktop's icon theme.
#include <QCoreApplication>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        QTextStream(stderr) << "usage: icon_images <icon file> <output prefix>\n";
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        const QString file = QStringLiteral("%1-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(image.width());
        if (image.isNull() || !image.save(file)) {
            QTextStream(stderr) << argv[1] << ": image " << i << " not written to " << file << '\n';
            return 1;
        }
        ++written;
    }
    return written > 0 ? 0 : 1;
}
