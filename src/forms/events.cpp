/*
 * Runs a window's handler by name, where any std::exception becomes fatal, and loads and shows the
 * start-up window, where a ToolkitError becomes fatal.
 */
#include "forms/events.h"

#include "forms/program.h"

namespace forms {

void fireHandler(Program& program, const Form& form, const std::string& name)
{
    const Handler handler = handlerNamed(form, name);
    // A name with no bound handler is skipped.
    if (!handler)
        return;
    try {
        handler(program);
    } catch (const std::exception& e) {
        fatal(form.description.name + "." + name + ": " + e.what());
    }
}

void loadAndShow(Program& program, const Form& startup)
{
    try {
        program.load(startup);
        program.show(startup);
    } catch (const ToolkitError& e) {
        fatal(e.what());
    }
}

} // namespace forms
