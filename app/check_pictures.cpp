// A step of the build: checks the picture files in the folder it is given
// against the window's description before they are embedded, and fails the
// build with a line per fault.
#include "frmTulvicka.h"

#include "forms/qt/pictures.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: check_pictures <assets folder>\n";
        return 2;
    }
    const QStringList faults = forms::qt::checkPictureFiles(frmTulvicka::description, QString::fromLocal8Bit(argv[1]));
    for (const QString& fault : faults)
        QTextStream(stderr) << fault << '\n';
    return faults.isEmpty() ? 0 : 1;
}
