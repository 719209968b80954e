// The program's life cycle, the same over every toolkit: the loaded windows,
// their handlers bound by name, and the end. What a toolkit does with a
// window is its adapter's (toolkit.h).

#include "forms/program.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "forms/events.h"
#include "forms/toolkit.h"

namespace forms {

namespace {

bool hasTimers(const Form& form)
{
    return std::any_of(form.description.controls.begin(), form.description.controls.end(),
                       [](const Control& c) { return std::holds_alternative<Timer>(c); });
}

// Runs the handler a window binds under this name, if it binds one; a
// failure inside it is fatal.
void fireHandler(Program& program, const Form& form, const std::string& name)
{
    const Handler handler = handlerNamed(form, name);
    if (!handler)
        return;
    try {
        handler(program);
    } catch (const std::exception& e) {
        fatal(form.description.name + "." + name + ": " + e.what());
    }
}

// What a screen reader is told of a window beside its title, and reads
// with it as the window opens: the captions of the labels that describe it,
// as they are now, and the names of its pictures that do, in the order the
// window's description gives them. Set as the window is built, and again
// after one of those captions changed.
void describeForScreenReaders(const LoadedForm& form)
{
    const FormDescription& d = formOf(form).description;
    std::string description;
    for (const auto& name : d.describedBy)
        for (const auto& control : d.controls) {
            std::string told;
            if (const auto* label = std::get_if<Label>(&control); label && label->name == name)
                told = labelCaption(form, name);
            else if (const auto* image = std::get_if<Image>(&control); image && image->name == name)
                told = image->accessibleName;
            if (!told.empty())
                description += (description.empty() ? "" : " ") + told;
        }
    setScreenReaderDescription(form, description);
}

} // namespace

struct Program::Impl {
    Program& program;
    std::unique_ptr<Toolkit> toolkit = makeToolkit();
    // A window loaded with no timers is built when it is first shown or a
    // handler first reaches into it, until then an empty entry: a window
    // loaded at start-up beside the first one then costs nothing before
    // that one is on screen, nor anything if it is never shown.
    std::map<const Form*, LoadedFormPtr> loaded;
    // The window the user was in when each window was last shown.
    std::map<const Form*, SystemWindow> cameFrom;
    bool ended = false;

    LoadedForm& find(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            throw ToolkitError(form.description.name + " is not loaded");
        if (!it->second)
            it->second = build(form);
        return *it->second;
    }

    // Nothing of a window the user closed runs, whatever the toolkit still
    // delivers of it, nor anything after the end.
    void fire(const Form& form, const std::string& handlerName)
    {
        if (!ended && loaded.count(&form))
            fireHandler(program, form, handlerName);
    }

    // Described to screen readers as it is built, and again whenever a
    // caption that describes it changes (WindowLabel::setCaption).
    LoadedFormPtr build(const Form& form)
    {
        LoadedFormPtr built = toolkit->build(form, FormEvents{
                                                       .fire = [this, &form](const std::string& name) { fire(form, name); },
                                                       .closedByUser =
                                                           [this, &form] {
                                                               if (!ended)
                                                                   unloadClosed(form);
                                                           },
                                                   });
        describeForScreenReaders(*built);
        return built;
    }

    // Closed by the user: gone with its controls and timers at once, so that
    // no handler runs for it and the next show loads it afresh.
    void unloadClosed(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end() || !it->second)
            return;
        toolkit->stopTimers(*it->second);
        LoadedFormPtr closed = std::move(it->second);
        loaded.erase(it);
        hideReturningActivation(form, *closed);
        cameFrom.erase(&form);
        toolkit->unload(std::move(closed));
    }

    void show(const Form& form)
    {
        LoadedForm& f = find(form);
        const SystemWindow from = toolkit->activeWindow();
        if (from && from != toolkit->systemWindow(f))
            cameFrom[&form] = from;
        toolkit->show(f);
    }

    // Window managers differ in what they activate when the active window
    // goes, and Windows may pick another program's: the user goes back to
    // the window they came from, as in any desktop dialog, unless it has
    // gone meanwhile.
    void hideReturningActivation(const Form& form, LoadedForm& f)
    {
        const bool wasActive = toolkit->activeWindow() == toolkit->systemWindow(f);
        toolkit->hide(f);
        const auto from = cameFrom.find(&form);
        if (wasActive && from != cameFrom.end() && toolkit->isShown(from->second))
            toolkit->activate(from->second);
    }
};

Program::Program() : impl_(std::make_unique<Impl>(Impl{.program = *this})) {}

Program::~Program() = default;

void Program::load(const Form& form)
{
    if (isLoaded(form))
        return;
    if (const auto unbound = unboundHandler(form); !unbound.empty())
        throw ToolkitError(form.description.name + ": no control and event for handler " + unbound);
    LoadedFormPtr built = hasTimers(form) ? impl_->build(form) : nullptr;
    if (built)
        impl_->toolkit->startTimers(*built);
    impl_->loaded.emplace(&form, std::move(built));
    impl_->fire(form, handlerName(form.description, "Load"));
}

void Program::show(const Form& form)
{
    load(form);
    if (!impl_->ended)
        impl_->show(form);
}

void Program::hide(const Form& form)
{
    impl_->hideReturningActivation(form, impl_->find(form));
}

void Program::end()
{
    if (impl_->ended)
        return;
    impl_->ended = true;
    for (auto& [form, f] : impl_->loaded) {
        if (!f)
            continue;
        impl_->toolkit->stopTimers(*f);
        impl_->toolkit->hide(*f);
    }
    impl_->toolkit->quit();
}

bool Program::ended() const
{
    return impl_->ended;
}

bool Program::isLoaded(const Form& form) const
{
    return impl_->loaded.count(&form) > 0;
}

Window Program::window(const Form& form)
{
    return Window(impl_->find(form));
}

std::vector<std::string> tabOrder(const FormDescription& form)
{
    std::vector<std::pair<int, std::string>> indexed;
    for (const auto& control : form.controls)
        std::visit(
            [&](const auto& c) {
                if constexpr (requires { c.tabIndex; })
                    if (c.tabIndex)
                        indexed.emplace_back(*c.tabIndex, c.name);
            },
            control);
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(indexed.size());
    for (auto& [index, name] : indexed)
        names.push_back(std::move(name));
    return names;
}

int nearestPixel(double pixels)
{
    return int(std::floor(pixels + 0.5 + 1e-6));
}

double exactPixels(double twips, double dotsPerInch)
{
    return twips * dotsPerInch / 1440.0;
}

int pixels(double twips, double dotsPerInch)
{
    return nearestPixel(exactPixels(twips, dotsPerInch));
}

float twips(double pixels, double dotsPerInch)
{
    return float(pixels * 1440.0 / dotsPerInch);
}

int fontPixels(int size, double dotsPerInch)
{
    return nearestPixel(size / 10000.0 * dotsPerInch / 72.0);
}

void WindowLabel::setCaption(std::string_view caption)
{
    setLabelCaption(label_, caption);
    describeForScreenReaders(windowOf(label_));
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
