// The process entry hands its form to the engine, which opens the window and
// runs until the user closes it.
#pragma once

#include "form.h"

#include <string_view>

namespace forms {

struct Program {
    std::string_view name;    // as the window system shows it
    std::string_view version;
};

// Runs the form as the program's only window; returns the exit status once the
// window has been closed. Each engine provides this.
int run(const Program& program, const FormDescription& description, Form& form);

} // namespace forms
