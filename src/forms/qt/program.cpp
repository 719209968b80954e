// The one adapter between the window descriptions and Qt: the program's life
// cycle, its handlers bound by name, and where its windows stand.

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "forms/program.h"
#include "forms/qt/fatal.h"
#include "forms/qt/form.h"
#include "forms/qt/managed_window.h"

namespace forms {

// The screen is the primary monitor; positions on it are from its top-left.
QRect screenGeometry()
{
    const auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw ToolkitError("no screen");
    return screen->geometry();
}

namespace {

std::vector<std::string> eventsOf(const Control& control)
{
    return std::visit(
        [](const auto& c) -> std::vector<std::string> {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, forms::Label> || std::is_same_v<T, CommandButton>)
                return {"Click"};
            else if constexpr (std::is_same_v<T, forms::Timer>)
                return {"Timer"};
            else if constexpr (std::is_same_v<T, TextBox>)
                return {"GotFocus"};
            else
                return {};
        },
        control);
}

const std::string& nameOf(const Control& control)
{
    return std::visit([](const auto& c) -> const std::string& { return c.name; }, control);
}

bool isEvent(const FormDescription& form, const std::string& handlerName)
{
    const auto underscore = handlerName.find('_');
    if (underscore == std::string::npos)
        return false;
    const auto owner = handlerName.substr(0, underscore);
    const auto event = handlerName.substr(underscore + 1);
    if (owner == "Form")
        return event == "Load" || event == "Unload" || event == "Click";
    const auto control = std::find_if(form.controls.begin(), form.controls.end(),
                                      [&](const Control& c) { return nameOf(c) == owner; });
    if (control == form.controls.end())
        return false;
    const auto events = eventsOf(*control);
    return std::find(events.begin(), events.end(), event) != events.end();
}

} // namespace

struct Program::Impl {
    Program& program;
    std::map<const Form*, std::unique_ptr<LoadedForm>> loaded;
    bool ended = false;

    LoadedForm& find(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            throw ToolkitError(form.description.name + " is not loaded");
        return *it->second;
    }

    void fire(const Form& form, const std::string& handlerName)
    {
        if (ended)
            return;
        const auto it = std::find_if(form.handlers.begin(), form.handlers.end(),
                                     [&](const auto& h) { return h.first == handlerName; });
        if (it == form.handlers.end())
            return;
        try {
            it->second(program);
        } catch (const std::exception& e) {
            fatal(form.description.name + "." + handlerName + ": " + e.what());
        }
    }

    void unload(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            return;
        it->second->managed->hide();
        it->second->widget.release()->deleteLater();
        loaded.erase(it);
    }

    LoadedForm& create(const Form& form)
    {
        const auto& d = form.description;
        for (const auto& [name, handler] : form.handlers)
            if (!isEvent(d, name))
                throw ToolkitError(d.name + ": no control and event for handler " + name);

        auto f = buildForm(form, FormEvents{
                                     .fire = [this, &form](const std::string& name) { fire(form, name); },
                                     .closed =
                                         [this, &form] {
                                             if (!ended)
                                                 unload(form);
                                         },
                                 });
        auto& w = *f->widget;
        w.setGeometry(pixels(d.client).translated(screenGeometry().topLeft()));
        f->managed = new ManagedWindow(w, d.showInTaskbar);
        return *loaded.emplace(&form, std::move(f)).first->second;
    }

    static void startTimers(const LoadedForm& f)
    {
        for (auto* timer : f.timers)
            timer->start();
    }
};

Program::Program() : impl_(std::make_unique<Impl>(Impl{*this, {}, false})) {}

Program::~Program() = default;

void Program::load(const Form& form)
{
    if (isLoaded(form))
        return;
    impl_->startTimers(impl_->create(form));
    impl_->fire(form, "Form_Load");
}

void Program::show(const Form& form)
{
    load(form);
    if (!impl_->ended)
        impl_->find(form).managed->show();
}

void Program::hide(const Form& form)
{
    impl_->find(form).managed->hide();
}

void Program::end()
{
    if (impl_->ended)
        return;
    impl_->ended = true;
    for (auto& [form, f] : impl_->loaded) {
        for (auto* timer : f->timers)
            timer->stop();
        f->managed->withdraw();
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

float Program::screenWidth() const
{
    return float(screenGeometry().width() * twipsPerPixel);
}

float Program::screenHeight() const
{
    return float(screenGeometry().height() * twipsPerPixel);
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
