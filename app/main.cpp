// The process entry: hands the window to the form engine, which opens it and
// runs until the user closes it. The program reads no command line, file,
// setting or environment.
#include "frmTulvicka.h"

#include "forms/run.h"

int main()
{
    frmTulvicka form;
    return forms::run({.name = "Tulvička", .version = "1.00"}, frmTulvicka::description, form);
}
