// Windows and controls built from their descriptions.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

#include "forms/events.h"
#include "forms/qt/form.h"
#include "forms/qt/icon_pixels.h"

namespace forms {

namespace {

QColor qColor(Color c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Points become pixels at 96 per inch, like the twips, so text and layout
// keep their proportions under any scale factor.
QFont qFont(const Font& f)
{
    QFont font(QString::fromStdString(f.face));
    font.setPixelSize(fontPixels(f.size));
    font.setWeight(QFont::Weight(f.weight));
    return font;
}

void setColor(QWidget& w, QPalette::ColorRole role, Color color)
{
    QPalette palette = w.palette();
    palette.setColor(role, qColor(color));
    w.setPalette(palette);
}

void setAccessibleName(QWidget& w, const std::string& name)
{
    if (!name.empty())
        w.setAccessibleName(QString::fromStdString(name));
}

// A click is a left press and release over the same widget.
template <typename Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        pressed_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool click = pressed_ && e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint());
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
        e->accept();
        if (closing)
            closing();
    }
};

// Each window is a dialog to a screen reader: a fixed window that shows a
// few texts, which a reader tells with its title as it opens, on the
// braille line as in speech. A plain widget it would tell by its title
// alone, and a frame on the braille line too.
QAccessibleInterface* accessibleForm(const QString&, QObject* object)
{
    if (auto* form = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(form, QAccessible::Dialog);
    return nullptr;
}

// Space presses the focused button, and so do Return and Enter, as in every
// desktop dialog; that makes it neither the default nor the cancel button.
class ButtonWidget final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!e->isAutoRepeat())
                animateClick();
            e->accept();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

// What screen readers are told, less a focus change for a widget that no
// longer has the focus when it is told. A GotFocus handler that moves the
// focus on does so inside the change that brought the focus, and the
// toolkit tells of that change after the one the handler made: a reader
// that follows the last would keep the focus where it no longer is.
void tellScreenReaders(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && event->object() != QApplication::focusWidget())
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellScreenReaders);
}

// A click in a text box is the text box's, read-only or not: it gives it the
// focus and never reaches the window beneath as the window's click.
class TextBoxWidget final : public QPlainTextEdit {
public:
    std::function<void()> gotFocus;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusInEvent(e);
        if (gotFocus)
            gotFocus();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        QPlainTextEdit::mousePressEvent(e);
        e->accept();
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QPlainTextEdit::mouseReleaseEvent(e);
        e->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        e->accept();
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
            setPixmap(QPixmap(picture_));
            picture_.clear();
        }
        QLabel::showEvent(e);
    }

private:
    QString picture_;
};

// An icon's sizes are named NAME-SIZE.
QIcon programIcon(const std::string& name)
{
    QIcon icon;
    const std::string prefix = name + "-";
    for (std::size_t i = 0; i < iconPixelsCount; ++i)
        if (const auto& size = iconPixels[i]; std::string_view(size.name).starts_with(prefix))
            icon.addPixmap(
                QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(size.argb), size.width, size.height, QImage::Format_ARGB32)));
    return icon;
}

class Builder {
public:
    Builder(const Form& form, FormEvents events)
        : d_(form.description), events_(std::move(events)), f_(std::make_unique<LoadedForm>())
    {
        f_->form = &form;
    }

    std::unique_ptr<LoadedForm> build()
    {
        addWindow();
        for (const auto& control : d_.controls)
            std::visit([this](const auto& c) { add(c); }, control);
        setTabOrder();
        tieDescribingLabels();
        return std::move(f_);
    }

private:
    const FormDescription& d_;
    FormEvents events_;
    std::unique_ptr<LoadedForm> f_;

    template <typename Kind>
    std::function<void()> firing(const Kind& owner, std::type_identity_t<EventOf<Kind>> event) const
    {
        return [fire = events_.fire, name = handlerName(owner, event)] { fire(name); };
    }

    void addWindow()
    {
        [[maybe_unused]] static const bool formsAccessible =
            (QAccessible::installFactory(accessibleForm), QAccessible::installUpdateHandler(tellScreenReaders), true);
        auto window = std::make_unique<FormWidget>();
        auto& w = *window;
        w.setObjectName(QString::fromStdString(d_.name));
        // Both border styles are plain windows of fixed size with a close box
        // and no owner. Window managers keep a toolkit tool window (a utility
        // window, transient for the program's group) above the program's other
        // windows and minimise it with them; and a dialog without an owner
        // window one manager puts in the taskbar whatever it asks.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (d_.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (d_.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        w.setWindowFlags(flags);
        w.setWindowTitle(QString::fromStdString(d_.caption));
        w.setWindowIcon(programIcon(d_.icon));
        setColor(w, QPalette::Window, d_.backColor);
        w.setAutoFillBackground(true);
        w.setFixedSize(pixels(d_.client).size());
        w.clicked = firing(d_, "Click");
        w.closing = [unloading = firing(d_, "Unload"), closed = events_.closedByUser] {
            unloading();
            closed();
        };
        f_->widget = std::move(window);
    }

    void add(const forms::Label& d)
    {
        auto* label = new Clickable<LabelWidget>(f_->widget.get());
        label->setObjectName(QString::fromStdString(d.name));
        label->setText(QString::fromStdString(d.caption));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(pixels(d.rect));
        label->setAlignment(Qt::AlignTop | (d.alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft));
        label->setWordWrap(!d.autoSize);
        label->setAutoFillBackground(d.backStyle == BackStyle::Opaque);
        if (d.foreColor)
            setColor(*label, QPalette::WindowText, *d.foreColor);
        if (d.font)
            label->setFont(qFont(*d.font));
        if (d.autoSize)
            label->resize(label->sizeHint());
        label->clicked = firing(d, "Click");
        f_->labels.emplace(d.name, LoadedLabel{label, d.autoSize, f_.get()});
    }

    void add(const forms::Timer& d)
    {
        auto* timer = new QTimer(f_->widget.get());
        timer->setObjectName(QString::fromStdString(d.name));
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(d.interval);
        QObject::connect(timer, &QTimer::timeout, firing(d, "Timer"));
        f_->timers.push_back(timer);
    }

    void add(const CommandButton& d)
    {
        auto* button = new ButtonWidget(QString::fromStdString(d.caption), f_->widget.get());
        button->setObjectName(QString::fromStdString(d.name));
        button->setGeometry(pixels(d.rect));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(*button, d.accessibleName);
        QObject::connect(button, &QPushButton::clicked, firing(d, "Click"));
        f_->focusable.emplace(d.name, button);
    }

    void add(const TextBox& d)
    {
        auto* textBox = new TextBoxWidget;
        textBox->setParent(f_->widget.get());
        textBox->setObjectName(QString::fromStdString(d.name));
        // The text keeps its CR LF line ends; the document wants one break per line.
        textBox->setPlainText(QString::fromStdString(d.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        textBox->setGeometry(pixels(d.rect));
        textBox->setLineWrapMode(d.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        textBox->setVerticalScrollBarPolicy(d.scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (d.borderStyle == TextBorderStyle::None)
            textBox->setFrameShape(QFrame::NoFrame);
        if (d.locked) {
            textBox->setReadOnly(true);
            textBox->setTextInteractionFlags(Qt::NoTextInteraction);
        }
        textBox->setFocusPolicy(Qt::StrongFocus);
        // Tab goes to the next control, as from any other, never into the text.
        textBox->setTabChangesFocus(true);
        // A fixed text colour is drawn on the window's own fixed colour, never
        // on whatever the desktop's colour scheme gives a text box.
        if (d.foreColor) {
            setColor(*textBox, QPalette::Text, *d.foreColor);
            setColor(*textBox, QPalette::Base, d_.backColor);
        }
        if (d.font)
            textBox->setFont(qFont(*d.font));
        setAccessibleName(*textBox, d.accessibleName);
        textBox->gotFocus = firing(d, "GotFocus");
        f_->focusable.emplace(d.name, textBox);
    }

    void add(const Image& d)
    {
        auto* image = new ImageWidget(QStringLiteral(":/pictures/%1.png").arg(QString::fromStdString(d.picture)), f_->widget.get());
        image->setObjectName(QString::fromStdString(d.name));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setGeometry(pixels(d.rect));
        setAccessibleName(*image, d.accessibleName);
    }

    // A label that describes its window is the window's to a screen reader,
    // told with its title: a reader that finds it loose reads it instead,
    // and leaves out one of a word or two, as the count.
    void tieDescribingLabels()
    {
        for (const auto& name : d_.describedBy)
            if (const auto it = f_->labels.find(name); it != f_->labels.end())
                it->second.widget->setBuddy(f_->widget.get());
    }

    void setTabOrder()
    {
        QWidget* before = nullptr;
        for (QWidget* control : inTabOrder(d_, f_->focusable)) {
            if (before)
                QWidget::setTabOrder(before, control);
            before = control;
        }
    }
};

} // namespace

std::unique_ptr<LoadedForm> buildForm(const Form& form, FormEvents events)
{
    return Builder(form, std::move(events)).build();
}

void LoadedFormDeleter::operator()(LoadedForm* form) const
{
    delete form;
}

} // namespace forms
