#include "engine.h"

#include "forms/run.h"

namespace forms {

// The program's version stands in its program file's version block, not here;
// its name goes to the hidden window that owns the form.
int run(const Program& program, const FormDescription& description, Form& form)
{
    win32::Win32Engine engine(program.name);
    load(engine, description, form);
    return engine.exec();
}

} // namespace forms
