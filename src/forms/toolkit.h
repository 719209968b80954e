#pragma once

// What each adapter gives the program's core (program.cpp): the core keeps
// the loaded windows, fires their handlers and ends the program, the same
// for every toolkit; an adapter only builds, shows and hides a window and
// runs its timers, in its toolkit's types.
//
// How a click travels, in each adapter: the system's event reaches the
// adapter's widget or window procedure (Qt: the widget's mouse events,
// src/forms/qt/controls.cpp; Win32: the window procedures and control
// subclasses, src/forms/win32/procedures.cpp), which calls the window's
// FormEvents::fire with the handler's name from the events table
// (events.h), "lblDaysLeft_Click"; the core then runs the handler bound by
// that name, unless the program has ended.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/description.h"
#include "forms/program.h"

namespace forms {

// Each adapter's own: a window as its toolkit's widgets or handles.
struct LoadedForm;
struct LoadedLabel;

// Lets a loaded window go as its toolkit does.
struct LoadedFormDeleter {
    void operator()(LoadedForm* form) const;
};
using LoadedFormPtr = std::unique_ptr<LoadedForm, LoadedFormDeleter>;

// How a window's events reach the program, given to it as it is built,
// before any event can come: fire passes each event by its handler's name;
// closedByUser follows Form_Unload when the user closes the window.
struct FormEvents {
    std::function<void(const std::string& handlerName)> fire;
    std::function<void()> closedByUser;
};

// A top-level window as the system names it: one of the program's own or,
// where the toolkit can reach it, another program's. Only compared and
// handed back to the adapter; 0 is none.
using SystemWindow = std::uintptr_t;

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // The window and its controls, hidden, as the description says.
    virtual LoadedFormPtr build(const Form& form, FormEvents events) = 0;
    virtual void startTimers(LoadedForm& form) = 0;
    virtual void stopTimers(LoadedForm& form) = 0;
    // In front and activated, whatever state it was left in.
    virtual void show(LoadedForm& form) = 0;
    // Hidden; nothing else is activated or raised by the program.
    virtual void hide(LoadedForm& form) = 0;
    // Closed by the user, and already hidden: let go once the toolkit is
    // done with the close, whose handling may still be running.
    virtual void unload(LoadedFormPtr form) = 0;
    // The window the user is in, where the toolkit knows it, and a loaded
    // window's own name.
    virtual SystemWindow activeWindow() = 0;
    virtual SystemWindow systemWindow(const LoadedForm& form) = 0;
    // Whether a window is still there and shown; such a window brought in
    // front and activated.
    virtual bool isShown(SystemWindow window) = 0;
    virtual void activate(SystemWindow window) = 0;
    // The event loop left, once the program's windows are hidden.
    virtual void quit() = 0;
};

// The adapter's toolkit, one for each program.
std::unique_ptr<Toolkit> makeToolkit();

// A loaded window's and label's parts that the core reads and sets through
// the adapter: the window a label is in; the window's description; a
// label's caption as it is; a new caption set, the label fitted to it where
// it is sized to its text; and the window's description for screen readers
// set, and screen readers told it changed.
LoadedForm& windowOf(const LoadedLabel& label);
const Form& formOf(const LoadedForm& form);
std::string labelCaption(const LoadedForm& form, std::string_view label);
void setLabelCaption(LoadedLabel& label, std::string_view caption);
void setScreenReaderDescription(const LoadedForm& form, const std::string& description);

// The program's only start-up action, for an adapter's run() once its
// toolkit is up: the start-up window loaded, then shown. A window that
// cannot be loaded is fatal.
void loadAndShow(Program& program, const Form& startup);

// A loaded window's control by the name a handler asks for it by, from a
// map of its controls of one kind ("label", "control that takes the focus").
template <typename Controls>
auto& named(Controls& controls, std::string_view name, const Form& form, std::string_view kind)
{
    const auto it = controls.find(name);
    if (it == controls.end())
        throw ToolkitError(form.description.name + " has no " + std::string(kind) + " called " + std::string(name));
    return it->second;
}

// The names of a window's controls that have a tab index, in tab order;
// of two at the same index, the one stored first.
std::vector<std::string> tabOrder(const FormDescription& form);

// The controls that take the focus, from a map of them by name, in the
// window's tab order.
template <typename Focusable>
auto inTabOrder(const FormDescription& form, const Focusable& focusable)
{
    std::vector<typename Focusable::mapped_type> ordered;
    for (const auto& name : tabOrder(form))
        if (const auto it = focusable.find(name); it != focusable.end())
            ordered.push_back(it->second);
    return ordered;
}

// The one rule between the description's units and pixels, at this many
// dots per inch: 1440 twips and 72 points an inch, so 15 twips a pixel at 96.
// Rounded to the nearest pixel, a half up, whichever arithmetic led to it.
int nearestPixel(double pixels);
int pixels(double twips, double dotsPerInch = 96);
// Unrounded, for a toolkit that rounds later, under a fractional scale.
double exactPixels(double twips, double dotsPerInch = 96);
float twips(double pixels, double dotsPerInch = 96);
// A font's size (in 1/10000 point) as its height in pixels.
int fontPixels(int size, double dotsPerInch = 96);

} // namespace forms
