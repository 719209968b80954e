// The one adapter between the window descriptions and Qt: the program's life
// cycle, its handlers bound by name, and where its windows stand.

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "forms/events.h"
#include "forms/program.h"
#include "forms/qt/form.h"
#include "forms/qt/managed_window.h"
#include "forms/qt/x11_window.h"

namespace forms {

// The screen is the primary monitor; positions on it are from its top-left.
// Asked for by handlers and by the window manager's events alike, so a
// display with no screen left ends the program here, not as an exception
// out of the event loop.
QRect screenGeometry()
{
    const auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        fatal("no screen");
    return screen->geometry();
}

namespace {

bool hasTimers(const Form& form)
{
    return std::any_of(form.description.controls.begin(), form.description.controls.end(),
                       [](const Control& c) { return std::holds_alternative<Timer>(c); });
}

} // namespace

struct Program::Impl {
    Program& program;
    // A window loaded with no timers is built when it is first shown or a
    // handler first reaches into it, until then an empty entry: a window
    // loaded at start-up beside the first one then costs nothing before
    // that one is on screen, nor any memory if it is never shown.
    std::map<const Form*, std::unique_ptr<LoadedForm>> loaded;
    bool ended = false;

    LoadedForm& find(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            throw ToolkitError(form.description.name + " is not loaded");
        if (!it->second)
            it->second = create(form);
        return *it->second;
    }

    void fire(const Form& form, const std::string& handlerName)
    {
        if (!ended)
            fireHandler(program, form, handlerName);
    }

    // Closed by the user: gone with its widgets and timers, so that the next
    // show loads it afresh.
    void unloadClosed(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end() || !it->second)
            return;
        stopTimers(*it->second);
        it->second->managed->hideReturningActivation();
        it->second->widget.release()->deleteLater();
        loaded.erase(it);
    }

    std::unique_ptr<LoadedForm> create(const Form& form)
    {
        const auto& d = form.description;
        auto f = buildForm(form, FormEvents{
                                     .fire = [this, &form](const std::string& name) { fire(form, name); },
                                     .closed =
                                         [this, &form] {
                                             if (!ended)
                                                 unloadClosed(form);
                                         },
                                 });
        auto& w = *f->widget;
        w.setGeometry(pixels(d.client).translated(screenGeometry().topLeft()));
        f->managed = new ManagedWindow(w, d.showInTaskbar);
        return f;
    }

    static void startTimers(const LoadedForm& f)
    {
        for (auto* timer : f.timers)
            timer->start();
    }

    static void stopTimers(const LoadedForm& f)
    {
        for (auto* timer : f.timers)
            timer->stop();
    }
};

Program::Program() : impl_(std::make_unique<Impl>(Impl{*this, {}, false})) {}

Program::~Program() = default;

void Program::load(const Form& form)
{
    if (isLoaded(form))
        return;
    if (const auto unbound = unboundHandler(form); !unbound.empty())
        throw ToolkitError(form.description.name + ": no control and event for handler " + unbound);
    auto built = hasTimers(form) ? impl_->create(form) : nullptr;
    if (built)
        impl_->startTimers(*built);
    impl_->loaded.emplace(&form, std::move(built));
    impl_->fire(form, handlerName(form.description, "Load"));
}

void Program::show(const Form& form)
{
    load(form);
    if (!impl_->ended)
        impl_->find(form).managed->show();
}

void Program::hide(const Form& form)
{
    impl_->find(form).managed->hideReturningActivation();
}

void Program::end()
{
    if (impl_->ended)
        return;
    impl_->ended = true;
    for (auto& [form, f] : impl_->loaded) {
        if (!f)
            continue;
        Impl::stopTimers(*f);
        f->managed->hideAtEnd();
    }
    QCoreApplication::exit(0);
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

namespace {

// In logical pixels, unrounded where the device size is known: under a
// fractional scale factor the toolkit rounds it, and the centre with it.
QSizeF screenSize()
{
    const QRect logical = screenGeometry();
    if (const auto device = x11::deviceScreenSize())
        return QSizeF(*device) / QGuiApplication::primaryScreen()->devicePixelRatio();
    return QSizeF(logical.size());
}

} // namespace

float Program::screenWidth() const
{
    return float(screenSize().width() * twipsPerPixel);
}

float Program::screenHeight() const
{
    return float(screenSize().height() * twipsPerPixel);
}

float Window::width() const
{
    return float(form_.managed->outerSize().width() * twipsPerPixel);
}

float Window::height() const
{
    return float(form_.managed->outerSize().height() * twipsPerPixel);
}

void Window::setLeft(float left)
{
    form_.managed->setLeft(left / twipsPerPixel);
}

void Window::setTop(float top)
{
    form_.managed->setTop(top / twipsPerPixel);
}

WindowLabel Window::label(std::string_view name)
{
    const auto it = form_.labels.find(name);
    if (it == form_.labels.end())
        throw ToolkitError(form_.form->description.name + " has no label " + std::string(name));
    return WindowLabel(it->second);
}

void Window::setFocus(std::string_view controlName)
{
    const auto it = form_.focusable.find(controlName);
    if (it == form_.focusable.end())
        throw ToolkitError(form_.form->description.name + " has no control " + std::string(controlName) +
                           " that takes the focus");
    it->second->setFocus(Qt::OtherFocusReason);
}

void WindowLabel::setCaption(std::string_view caption)
{
    label_.widget->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    if (label_.autoSize)
        label_.widget->resize(label_.widget->sizeHint());
}

bool WindowLabel::visible() const
{
    return label_.widget->isVisibleTo(label_.widget->parentWidget());
}

void WindowLabel::setVisible(bool visible)
{
    label_.widget->setVisible(visible);
}

} // namespace forms
