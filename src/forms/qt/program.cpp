// The one adapter between the window descriptions and Qt: the program's life
// cycle, its handlers bound by name, and where its windows stand.

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "forms/program.h"
#include "forms/qt/fatal.h"
#include "forms/qt/form.h"
#include "forms/qt/x11_window.h"

namespace forms {

namespace {

// The screen is the primary monitor; positions on it are from its top-left.
QRect screenGeometry()
{
    const auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw ToolkitError("no screen");
    return screen->geometry();
}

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

// How long a window whose frame was asked for waits for the answer before it
// is first shown. A manager that advertises frame-extents requests answers
// within a round trip or two; one that answers only once the window is
// mapped (KWin) is followed from there.
constexpr auto frameAnswerWait = std::chrono::milliseconds(200);

// The frame asked for, or known: no margins until the manager answers. A
// window whose outer geometry nobody uses (the About window) never asks.
const QMarginsF& frameOf(LoadedForm& f)
{
    if (!f.frame) {
        f.frame = QMarginsF();
        f.frameAsked = x11::requestFrameExtents(*f.widget);
    }
    return *f.frame;
}

// Left and Top place the outer frame; the client area goes inside it.
void place(LoadedForm& f)
{
    QRect client = f.widget->geometry();
    const QPoint screen = screenGeometry().topLeft();
    const QMarginsF& frame = frameOf(f);
    if (f.left)
        client.moveLeft(screen.x() + qRound(*f.left / twipsPerPixel + frame.left()));
    if (f.top)
        client.moveTop(screen.y() + qRound(*f.top / twipsPerPixel + frame.top()));
    f.widget->setGeometry(client);
}

// Some window managers tell the frame only once the window is mapped, or
// change it then. Left and Top were written for the frame known at the time;
// when it turns out otherwise, the frame is moved once so that its centre
// stays where the program put it: with the rule that centres the window, that
// is exactly where the rule puts the final frame. The first frame that differs
// once the window is shown is final; what a manager says later (after the
// user has moved the window, say) moves nothing.
void frameChanged(LoadedForm& f, QMarginsF frame)
{
    if (f.frameFinal || frame == f.frame)
        return;
    const QMarginsF before = std::exchange(f.frame, frame).value_or(frame);
    f.frameFinal = f.widget->isVisible();
    const auto grown = [](qreal beforeSum, qreal nowSum) { return float((nowSum - beforeSum) * twipsPerPixel / 2.0); };
    if (f.left)
        *f.left -= grown(before.left() + before.right(), frame.left() + frame.right());
    if (f.top)
        *f.top -= grown(before.top() + before.bottom(), frame.top() + frame.bottom());
    if (f.left || f.top)
        place(f);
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

    // Window managers differ in what they activate when the active window
    // goes: the user goes back to the window they came from, as they would
    // in any desktop dialog.
    static void hide(LoadedForm& f)
    {
        const bool wasActive = f.widget->isActiveWindow();
        f.widget->hide();
        if (wasActive && f.cameFrom && f.cameFrom->isVisible()) {
            f.cameFrom->raise();
            f.cameFrom->activateWindow();
        }
    }

    void unload(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            return;
        hide(*it->second);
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
        x11::followFrameExtents(w, [this, &form, widget = &w](QMarginsF frame) {
            if (auto* f = find(form, widget)) {
                frameChanged(*f, frame);
                frameAnswered(*f);
            }
        });
        return *loaded.emplace(&form, std::move(f)).first->second;
    }

    // The window loaded for the form, if it is still the one with that widget.
    LoadedForm* find(const Form& form, const QWidget* widget)
    {
        const auto it = loaded.find(&form);
        return it != loaded.end() && it->second->widget.get() == widget ? it->second.get() : nullptr;
    }

    // The manager answered, or had its time to: a window waiting for its
    // frame is shown now.
    void frameAnswered(LoadedForm& f)
    {
        f.frameAsked = false;
        if (std::exchange(f.showPending, false))
            show(f);
    }

    // Whatever state the window manager left the window in (minimised, or
    // withdrawn under a fast hide and show while the toolkit still counts it
    // as shown), it comes to the front, activated.
    void show(LoadedForm& f)
    {
        if (ended)
            return;
        auto& w = *f.widget;
        if (w.isMinimized())
            w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        else if (w.isVisible() && w.windowHandle() && !w.windowHandle()->isExposed())
            w.hide();
        if (!w.isVisible() && !f.form->description.showInTaskbar)
            x11::skipTaskbar(w);
        auto* from = QApplication::activeWindow();
        if (from && from != &w)
            f.cameFrom = from;
        w.show();
        w.raise();
        w.activateWindow();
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

// A window whose frame the manager has yet to tell is shown once it has, so
// that it is placed by its outer frame from its first map; nothing waits for
// the answer: it comes as an event, or the wait ends on a timer.
void Program::show(const Form& form)
{
    load(form);
    if (impl_->ended)
        return;
    auto& f = impl_->find(form);
    if (!f.frameAsked) {
        impl_->show(f);
        return;
    }
    if (std::exchange(f.showPending, true))
        return;
    QTimer::singleShot(frameAnswerWait, f.widget.get(), [impl = impl_.get(), &form, widget = f.widget.get()] {
        if (auto* f = impl->find(form, widget))
            impl->frameAnswered(*f);
    });
}

void Program::hide(const Form& form)
{
    auto& f = impl_->find(form);
    f.showPending = false;
    impl_->hide(f);
}

void Program::end()
{
    if (impl_->ended)
        return;
    impl_->ended = true;
    for (auto& [form, f] : impl_->loaded) {
        for (auto* timer : f->timers)
            timer->stop();
        f->widget->hide();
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
    const QMarginsF& frame = frameOf(form_);
    return float((form_.widget->width() + frame.left() + frame.right()) * twipsPerPixel);
}

float Window::height() const
{
    const QMarginsF& frame = frameOf(form_);
    return float((form_.widget->height() + frame.top() + frame.bottom()) * twipsPerPixel);
}

void Window::setLeft(float left)
{
    form_.left = left;
    place(form_);
}

void Window::setTop(float top)
{
    form_.top = top;
    place(form_);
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
