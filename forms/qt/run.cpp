#include "engine.h"

#include "forms/run.h"

#include <QApplication>

namespace forms {

int run(const Program& program, const FormDescription& description, Form& form)
{
    // Qt sees only the program's name: the program takes no arguments.
    QByteArray name(program.name.data(), qsizetype(program.name.size()));
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(name));
    QApplication::setApplicationVersion(QString::fromUtf8(program.version.data(), qsizetype(program.version.size())));

    qt::QtEngine engine;
    load(engine, description, form);
    return QApplication::exec();
}

} // namespace forms
