#pragma once

// What the handlers use: the program, its windows and their labels. Program
// is the core's (program.cpp), the same for every toolkit; Window and
// WindowLabel reach a loaded window's widgets, and each adapter
// (src/forms/qt, src/forms/win32) implements them. Nothing outside an
// adapter sees a widget.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/description.h"

namespace forms {

// A toolkit operation that failed. Fatal when raised inside a handler.
class ToolkitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LoadedForm;
struct LoadedLabel;

// A label of a loaded window.
class WindowLabel {
public:
    explicit WindowLabel(LoadedLabel& label) : label_(label) {}
    void setCaption(std::string_view caption);
    bool visible() const;
    void setVisible(bool visible);

private:
    LoadedLabel& label_;
};

// A loaded window. Geometry is in twips, of the outer frame.
class Window {
public:
    explicit Window(LoadedForm& form) : form_(form) {}
    float width() const;
    float height() const;
    void setLeft(float left);
    void setTop(float top);
    WindowLabel label(std::string_view name);
    void setFocus(std::string_view controlName);

private:
    LoadedForm& form_;
};

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads the window, starts its timers and fires Form_Load. The toolkit
    // builds it hidden: now if it has timers to run, else when first needed.
    // Throws ToolkitError if a handler's name matches no control and event.
    void load(const Form& form);
    // Modeless: loads if needed, then shows, raises and activates.
    void show(const Form& form);
    // Where it was the active window, the window the user was in when it
    // was shown is active again, if it is still shown.
    void hide(const Form& form);
    // Every window disappears and no further handler runs.
    void end();
    bool ended() const;

    bool isLoaded(const Form& form) const;
    Window window(const Form& form);
    float screenWidth() const;
    float screenHeight() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The one way the program ends on a failure: one line naming the program and
// the cause, and exit status 1, at once; no further handler runs. Each
// adapter says the line where its platform has a place for it.
[[noreturn]] void fatal(const std::string& cause);

// Starts the toolkit, loads the start-up window and shows it, and runs until
// the program ends; returns its exit status. Without a display, or when the
// window cannot be loaded, it ends the program with one line on stderr.
int run(const Form& startup);

} // namespace forms
