// The one adapter between the window descriptions and Qt.

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "forms/program.h"
#include "forms/x11_window.h"

namespace forms {

namespace {

// Fifteen twips to a logical pixel, so 1440 twips make 96 pixels.
constexpr double twipsPerPixel = 15.0;

int pixels(Twips twips)
{
    // Rounds to the nearest pixel: 100 twips are 6.67 pixels and become 7.
    return qRound(twips / twipsPerPixel);
}

QRect pixels(const Rect& r)
{
    // Each field is rounded on its own, so width and height are not derived from rounded edges.
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

// The screen is the primary monitor; positions on it are from its top-left.
QRect screenGeometry()
{
    const auto* screen = QGuiApplication::primaryScreen();
    // With no screen, a handler that asks for one gets a ToolkitError rather than a null
    // dereference.
    if (!screen)
        throw ToolkitError("no screen");
    return screen->geometry();
}

QColor qColor(Color c)
{
    // The colour packs red in its lowest byte, then green, then blue; 0x0000FF gives pure red.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Points become pixels at 96 per inch, like the twips, so text and layout
// keep their proportions under any scale factor.
QFont qFont(const Font& f)
{
    QFont font(QString::fromStdString(f.face));
    // Example: a size of 80000 is 8 points, which is 10.67 pixels, rounded to 11.
    font.setPixelSize(qRound(f.size / 10000.0 * 96.0 / 72.0));
    font.setWeight(QFont::Weight(f.weight));
    return font;
}

void setForeColor(QWidget& w, QPalette::ColorRole role, const std::optional<Color>& color)
{
    // No colour leaves the style's own palette untouched.
    if (!color)
        return;
    QPalette palette = w.palette();
    palette.setColor(role, qColor(*color));
    w.setPalette(palette);
}

// A click is a left press and release over the same widget.
template <typename Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> clicked;

protected:
    // A press of any other button clears the pressed state, so a right press in between cancels a
    // click.
    void mousePressEvent(QMouseEvent* e) override
    {
        pressed_ = e->button() == Qt::LeftButton;
        // Accepting keeps the press from reaching the parent, so a click on a label does not also
        // fire the form's Click.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The release must fall inside the widget, so dragging off before letting go is no click.
        const bool click = pressed_ && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
        // Cleared before the handler runs, since the handler may hide or reshape this widget.
        pressed_ = false;
        e->accept();
        if (click && clicked)
            clicked();
    }

private:
    bool pressed_ = false;
};

class FormWidget final : public Clickable<QWidget> {
public:
    std::function<void()> closing;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Always accepted: closing cannot be refused, and the closing callback then unloads the
        // form.
        e->accept();
        if (closing)
            closing();
    }
};

class TextBoxWidget final : public QPlainTextEdit {
public:
    std::function<void()> gotFocus;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // The base class takes the focus first, so the handler already sees this box as focused.
        QPlainTextEdit::focusInEvent(e);
        if (gotFocus)
            gotFocus();
    }
};

// Decodes its picture when first shown: a window loaded hidden at start-up
// costs nothing for a picture nobody has seen yet.
class ImageWidget final : public QLabel {
public:
    ImageWidget(QString picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        if (!picture_.isEmpty()) {
            // Cleared once decoded, so later shows reuse the pixmap; an empty picture is never
            // decoded.
            setPixmap(QPixmap(picture_));
            picture_.clear();
        }
        QLabel::showEvent(e);
    }

private:
    QString picture_;
};

std::vector<std::string> eventsOf(const Control& control)
{
    return std::visit(
        [](const auto& c) -> std::vector<std::string> {
            using T = std::decay_t<decltype(c)>;
            // Images list no events, so any handler named after an image fails the check in
            // isEvent.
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
    // Splits at the first underscore: cmdOK_Click gives owner cmdOK and event Click.
    const auto underscore = handlerName.find('_');
    if (underscore == std::string::npos)
        return false;
    const auto owner = handlerName.substr(0, underscore);
    const auto event = handlerName.substr(underscore + 1);
    // The form itself goes by Form in handler names and has its own three events.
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

struct LoadedLabel {
    QLabel* widget = nullptr;
    bool autoSize = false;
};

struct LoadedForm {
    const Form* form = nullptr;
    std::unique_ptr<FormWidget> widget;
    // The maps compare with std::less<> so that lookups take a string_view without building a
    // string.
    std::map<std::string, Handler, std::less<>> handlers;
    std::map<std::string, LoadedLabel, std::less<>> labels;
    std::map<std::string, QWidget*, std::less<>> focusable;
    std::vector<QTimer*> timers;
    // Taken when the form is built; Window's size and position use it to turn the client area into
    // the outer frame.
    QMargins frame; // what the window manager adds around the client area
#ifdef VORNA_TRACE_TIMERS
    std::chrono::steady_clock::time_point timersStarted;
#endif
};

struct Program::Impl {
    Program& program;
    std::map<const Form*, std::unique_ptr<LoadedForm>> loaded;
    bool ended = false;

    // Throws when the form was never loaded or has been unloaded by a close.
    LoadedForm& find(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            throw ToolkitError(form.description.name + " is not loaded");
        return *it->second;
    }

    void fire(LoadedForm& form, const std::string& handlerName)
    {
        // Once the program has ended, no handler runs, not even for events still queued.
        if (ended)
            return;
        const auto it = form.handlers.find(handlerName);
        // An event with no handler is ignored.
        if (it == form.handlers.end())
            return;
        try {
            it->second(program);
        } catch (const std::exception& e) {
            // Any exception out of a handler ends the program with a message naming form and
            // handler, such as Main.cmdOK_Click followed by the exception's text.
            fatal(form.form->description.name + "." + handlerName + ": " + e.what());
        }
    }

    [[noreturn]] static void fatal(const std::string& cause)
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), cause.c_str());
        std::exit(1);
    }

    void unload(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            return;
        // Hidden at once so that it leaves the screen now; the widget itself is deleted only once
        // the event loop is back, because this runs inside its own close event.
        it->second->widget->hide();
        it->second->widget.release()->deleteLater();
        // release has already handed the widget to deleteLater, so destroying the entry here does
        // not delete it a second time; isLoaded turns false, and the next show builds the form
        // afresh.
        loaded.erase(it);
    }

    LoadedForm& create(const Form& form);
    void addLabel(LoadedForm& form, const forms::Label& label);
    void addTimer(LoadedForm& form, const forms::Timer& timer);
    void addButton(LoadedForm& form, const CommandButton& button);
    void addTextBox(LoadedForm& form, const TextBox& textBox);
    void addImage(LoadedForm& form, const Image& image);
};

LoadedForm& Program::Impl::create(const Form& form)
{
    const auto& d = form.description;
    // Every handler is checked before anything is built, so a misnamed one leaves no half-built
    // form behind.
    for (const auto& [name, handler] : form.handlers)
        if (!isEvent(d, name))
            throw ToolkitError(d.name + ": no control and event for handler " + name);

    auto loadedForm = std::make_unique<LoadedForm>();
    auto& f = *loadedForm;
    f.form = &form;
    for (const auto& [name, handler] : form.handlers)
        f.handlers.emplace(name, handler);

    f.widget = std::make_unique<FormWidget>();
    auto& w = *f.widget;
    w.setObjectName(QString::fromStdString(d.name));
    // A fixed tool window gets the toolkit's tool frame; every other border style gets a dialog
    // frame.
    Qt::WindowFlags flags = d.borderStyle == BorderStyle::FixedToolWindow ? Qt::Tool : Qt::Dialog;
    // CustomizeWindowHint lets only the hints named here shape the frame: title and close always,
    // minimise and maximise as the description asks.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (d.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    w.setWindowFlags(flags);
    w.setWindowTitle(QString::fromStdString(d.caption));
    QIcon icon;
    // Each path adds one image to the icon, so several sizes can be given.
    for (const auto& path : d.icon)
        icon.addFile(QString::fromStdString(path));
    w.setWindowIcon(icon);
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, qColor(d.backColor));
    w.setPalette(palette);
    // Without auto-fill, the window would not paint the palette's background colour.
    w.setAutoFillBackground(true);
    const QRect client = pixels(d.client);
    // The user cannot resize the client area.
    w.setFixedSize(client.size());

    // Children are created in description order, so later controls stack above earlier ones.
    for (const auto& control : d.controls)
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, forms::Label>)
                    addLabel(f, c);
                else if constexpr (std::is_same_v<T, forms::Timer>)
                    addTimer(f, c);
                else if constexpr (std::is_same_v<T, CommandButton>)
                    addButton(f, c);
                else if constexpr (std::is_same_v<T, TextBox>)
                    addTextBox(f, c);
                else
                    addImage(f, c);
            },
            control);

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const auto& control : d.controls)
        std::visit(
            [&](const auto& c) {
                // Only controls that have a tab index field, set to a value, and that were
                // registered as focusable take part.
                if constexpr (requires { c.tabIndex; })
                    if (c.tabIndex && f.focusable.count(c.name))
                        tabOrder.emplace_back(*c.tabIndex, f.focusable.at(c.name));
            },
            control);
    // Sorted by ascending tab index, then each widget is chained to the next: indices 2, 0, 1 give
    // the order 0, 1, 2.
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    // Positions in the description count from the screen's top-left, so the client rectangle is
    // offset by it.
    w.setGeometry(client.translated(screenGeometry().topLeft()));
    // Set before the window is first shown.
    if (!d.showInTaskbar)
        x11::skipTaskbar(w);
    f.frame = x11::frameExtents(w);

    w.clicked = [this, &f] { fire(f, "Form_Click"); };
    // Unload fires before the form is removed, so its handler can still reach the window; once the
    // program has ended, the form is left in place.
    w.closing = [this, &f, &form] {
        fire(f, "Form_Unload");
        if (!ended)
            unload(form);
    };
    // The form joins loaded only once it is fully built.
    return *loaded.emplace(&form, std::move(loadedForm)).first->second;
}

void Program::Impl::addLabel(LoadedForm& f, const forms::Label& d)
{
    auto* label = new Clickable<QLabel>(f.widget.get());
    label->setObjectName(QString::fromStdString(d.name));
    label->setText(QString::fromStdString(d.caption));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pixels(d.rect));
    label->setAlignment(Qt::AlignTop | (d.alignment == Alignment::Center         ? Qt::AlignHCenter
                                        : d.alignment == Alignment::RightJustify ? Qt::AlignRight
                                                                                 : Qt::AlignLeft));
    // An auto-sized label stays on one line and grows to fit its text; a fixed one wraps within
    // its rectangle.
    label->setWordWrap(!d.autoSize);
    label->setAutoFillBackground(d.backStyle == BackStyle::Opaque);
    setForeColor(*label, QPalette::WindowText, d.foreColor);
    if (d.font)
        label->setFont(qFont(*d.font));
    // Resized after the font is set, so the size hint measures the label's own font.
    if (d.autoSize)
        label->resize(label->sizeHint());
    // The event name is built once here, not on every click.
    label->clicked = [this, &f, event = d.name + "_Click"] { fire(f, event); };
    f.labels.emplace(d.name, LoadedLabel{label, d.autoSize});
}

void Program::Impl::addTimer(LoadedForm& f, const forms::Timer& d)
{
    // Owned by the form widget, so it goes when the form is deleted; only load starts it.
    auto* timer = new QTimer(f.widget.get());
    timer->setObjectName(QString::fromStdString(d.name));
    // PreciseTimer asks the toolkit to keep millisecond accuracy instead of coarsening the
    // interval.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(d.interval);
    QObject::connect(timer, &QTimer::timeout, [this, &f, event = d.name + "_Timer"] {
#ifdef VORNA_TRACE_TIMERS
        // For the benchmark: when each timer fired, in ms after the timers started.
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - f.timersStarted;
        std::fprintf(stderr, "timer %s %.3f\n", event.c_str(), since.count());
#endif
        fire(f, event);
    });
    f.timers.push_back(timer);
}

void Program::Impl::addButton(LoadedForm& f, const CommandButton& d)
{
    auto* button = new QPushButton(QString::fromStdString(d.caption), f.widget.get());
    button->setObjectName(QString::fromStdString(d.name));
    button->setGeometry(pixels(d.rect));
    // Neither default nor auto-default, so Enter in the window does not press this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    // Takes the focus by tab and by click, and is listed so that setFocus and the tab order can
    // reach it.
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, [this, &f, event = d.name + "_Click"] { fire(f, event); });
    f.focusable.emplace(d.name, button);
}

void Program::Impl::addTextBox(LoadedForm& f, const TextBox& d)
{
    auto* textBox = new TextBoxWidget;
    textBox->setParent(f.widget.get());
    textBox->setObjectName(QString::fromStdString(d.name));
    // The text keeps its CR LF line ends; the document wants one break per line.
    textBox->setPlainText(QString::fromStdString(d.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    textBox->setGeometry(pixels(d.rect));
    textBox->setLineWrapMode(d.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool vertical = d.scrollBars == ScrollBars::Vertical || d.scrollBars == ScrollBars::Both;
    const bool horizontal = d.scrollBars == ScrollBars::Horizontal || d.scrollBars == ScrollBars::Both;
    // Scroll bars are either always shown or always hidden, never shown only on overflow.
    textBox->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    textBox->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (d.borderStyle == TextBorderStyle::None)
        textBox->setFrameShape(QFrame::NoFrame);
    // Locked text can be neither edited nor selected.
    if (d.locked) {
        textBox->setReadOnly(true);
        textBox->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    textBox->setFocusPolicy(Qt::StrongFocus);
    setForeColor(*textBox, QPalette::Text, d.foreColor);
    if (d.font)
        textBox->setFont(qFont(*d.font));
    textBox->gotFocus = [this, &f, event = d.name + "_GotFocus"] { fire(f, event); };
    f.focusable.emplace(d.name, textBox);
}

void Program::Impl::addImage(LoadedForm& f, const Image& d)
{
    // An image takes no focus and fires no events, so it is registered in no map.
    auto* image = new ImageWidget(QString::fromStdString(d.picture), f.widget.get());
    image->setObjectName(QString::fromStdString(d.name));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(pixels(d.rect));
}

Program::Program() : impl_(std::make_unique<Impl>(Impl{*this, {}, false})) {}

Program::~Program() = default;

void Program::load(const Form& form)
{
    // Loading twice does nothing: timers are not restarted and Load does not fire again.
    if (isLoaded(form))
        return;
    auto& f = impl_->create(form);
#ifdef VORNA_TRACE_TIMERS
    f.timersStarted = std::chrono::steady_clock::now();
#endif
    // Timers start before Load fires; they run on this thread, so none can fire until Load has
    // returned to the event loop.
    for (auto* timer : f.timers)
        timer->start();
    impl_->fire(f, "Form_Load");
}

void Program::show(const Form& form)
{
    load(form);
    // A Load handler may have ended the program, and then nothing is shown.
    if (impl_->ended)
        return;
    auto& w = *impl_->find(form).widget;
    // Hidden and shown again faster than the window manager follows, a window
    // can end up withdrawn by it while the toolkit still counts it as shown.
    if (w.isVisible() && w.windowHandle() && !w.windowHandle()->isExposed())
        w.hide();
    w.show();
    // Raised and activated even when already shown, which brings it to the front.
    w.raise();
    w.activateWindow();
}

void Program::hide(const Form& form)
{
    impl_->find(form).widget->hide();
}

void Program::end()
{
    // Ending twice does nothing.
    if (impl_->ended)
        return;
    impl_->ended = true;
    // Timers stop and windows hide at once, so nothing more fires or shows before the loop
    // returns.
    for (auto& [form, f] : impl_->loaded) {
        for (auto* timer : f->timers)
            timer->stop();
        f->widget->hide();
    }
    // This only asks the event loop to return; the calling handler still runs to its end first.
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
    // Example: a screen 1920 pixels wide gives 28800 twips.
    return float(screenGeometry().width() * twipsPerPixel);
}

float Program::screenHeight() const
{
    return float(screenGeometry().height() * twipsPerPixel);
}

float Window::width() const
{
    // The outer width is the client width plus the frame's left and right: 400 + 4 + 4 pixels
    // gives 6120 twips.
    return float((form_.widget->width() + form_.frame.left() + form_.frame.right()) * twipsPerPixel);
}

float Window::height() const
{
    return float((form_.widget->height() + form_.frame.top() + form_.frame.bottom()) * twipsPerPixel);
}

// Left and Top place the outer frame; the client area is placed inside it.
void Window::setLeft(float left)
{
    QRect client = form_.widget->geometry();
    // Example: a left of 1500 twips is 100 pixels; with the screen at x 0 and a 4 pixel left
    // frame, the client goes to x 104.
    client.moveLeft(screenGeometry().x() + qRound(left / twipsPerPixel) + form_.frame.left());
    form_.widget->setGeometry(client);
}

void Window::setTop(float top)
{
    QRect client = form_.widget->geometry();
    client.moveTop(screenGeometry().y() + qRound(top / twipsPerPixel) + form_.frame.top());
    form_.widget->setGeometry(client);
}

WindowLabel Window::label(std::string_view name)
{
    const auto it = form_.labels.find(name);
    // An unknown name throws rather than returning a dead label.
    if (it == form_.labels.end())
        throw ToolkitError(form_.form->description.name + " has no label " + std::string(name));
    return WindowLabel(it->second);
}

void Window::setFocus(std::string_view controlName)
{
    const auto it = form_.focusable.find(controlName);
    // Only buttons and text boxes are found here; labels and images never take the focus.
    if (it == form_.focusable.end())
        throw ToolkitError(form_.form->description.name + " has no control " + std::string(controlName) +
                           " that takes the focus");
    it->second->setFocus(Qt::OtherFocusReason);
}

void WindowLabel::setCaption(std::string_view caption)
{
    label_.widget->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    // An auto-sized label grows or shrinks to fit its new caption.
    if (label_.autoSize)
        label_.widget->resize(label_.widget->sizeHint());
}

bool WindowLabel::visible() const
{
    // Visibility is measured relative to the form, so a label reads as visible while its window is
    // hidden.
    return label_.widget->isVisibleTo(label_.widget->parentWidget());
}

void WindowLabel::setVisible(bool visible)
{
    label_.widget->setVisible(visible);
}

} // namespace forms
