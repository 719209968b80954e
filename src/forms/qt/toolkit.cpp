// The Qt adapter's side of the program: building, showing and hiding a
// window and running its timers for the core (src/forms/program.cpp), and
// where its windows stand.

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "forms/program.h"
#include "forms/qt/form.h"
#include "forms/qt/managed_window.h"
#include "forms/qt/x11_window.h"
#include "forms/toolkit.h"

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

class QtToolkit final : public Toolkit {
public:
    LoadedFormPtr build(const Form& form, FormEvents events) override
    {
        auto f = buildForm(form, std::move(events));
        auto& w = *f->widget;
        w.setGeometry(pixels(form.description.client).translated(screenGeometry().topLeft()));
        f->managed = new ManagedWindow(w, form.description.showInTaskbar);
        return LoadedFormPtr(f.release());
    }

    void startTimers(LoadedForm& f) override
    {
        for (auto* timer : f.timers)
            timer->start();
    }

    void stopTimers(LoadedForm& f) override
    {
        for (auto* timer : f.timers)
            timer->stop();
    }

    void show(LoadedForm& f) override { f.managed->show(); }

    void hide(LoadedForm& f) override { f.managed->hide(); }

    // The widget goes once the event loop is back: the close event that
    // brought it here is still being delivered to it.
    void unload(LoadedFormPtr f) override { f->widget.release()->deleteLater(); }

    // Qt knows only the program's own windows, each by its widget's address;
    // one is looked up among the windows there are, so a window gone is
    // never reached through it.
    SystemWindow activeWindow() override { return nameOf(QApplication::activeWindow()); }

    SystemWindow systemWindow(const LoadedForm& f) override { return nameOf(f.widget.get()); }

    bool isShown(SystemWindow window) override
    {
        const auto* w = topLevel(window);
        return w && w->isVisible();
    }

    void activate(SystemWindow window) override
    {
        if (auto* w = topLevel(window)) {
            w->raise();
            w->activateWindow();
        }
    }

    void quit() override { QCoreApplication::exit(0); }

private:
    static SystemWindow nameOf(const QWidget* w) { return reinterpret_cast<SystemWindow>(w); }

    static QWidget* topLevel(SystemWindow window)
    {
        const auto windows = QApplication::topLevelWidgets();
        const auto it = std::find_if(windows.begin(), windows.end(), [&](const QWidget* w) { return nameOf(w) == window; });
        return it == windows.end() ? nullptr : *it;
    }
};

} // namespace

std::unique_ptr<Toolkit> makeToolkit()
{
    return std::make_unique<QtToolkit>();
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
    return twips(screenSize().width());
}

float Program::screenHeight() const
{
    return twips(screenSize().height());
}

float Window::width() const
{
    return twips(form_.managed->outerSize().width());
}

float Window::height() const
{
    return twips(form_.managed->outerSize().height());
}

void Window::setLeft(float left)
{
    form_.managed->setLeft(exactPixels(left));
}

void Window::setTop(float top)
{
    form_.managed->setTop(exactPixels(top));
}

WindowLabel Window::label(std::string_view name)
{
    return WindowLabel(named(form_.labels, name, *form_.form, "label"));
}

void Window::setFocus(std::string_view controlName)
{
    named(form_.focusable, controlName, *form_.form, "control that takes the focus")->setFocus(Qt::OtherFocusReason);
}

LoadedForm& windowOf(const LoadedLabel& label)
{
    return *label.form;
}

const Form& formOf(const LoadedForm& form)
{
    return *form.form;
}

std::string labelCaption(const LoadedForm& form, std::string_view label)
{
    return form.labels.find(label)->second.widget->text().toStdString();
}

void setLabelCaption(LoadedLabel& label, std::string_view caption)
{
    label.widget->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    if (label.autoSize)
        label.widget->resize(label.widget->sizeHint());
}

void setScreenReaderDescription(const LoadedForm& form, const std::string& description)
{
    form.widget->setAccessibleDescription(QString::fromStdString(description));
}

bool WindowLabel::visible() const
{
    return label_.widget->drawn();
}

void WindowLabel::setVisible(bool visible)
{
    label_.widget->setDrawn(visible);
}

} // namespace forms
