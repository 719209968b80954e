#pragma once

// Inside the Qt adapter: a loaded window, as its widgets. Built from its
// description by controls.cpp, run for the core by toolkit.cpp, placed and
// shown by managed_window.cpp.

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/description.h"
#include "forms/toolkit.h"

namespace forms {

// A label hidden through Visible neither draws nor takes clicks (they reach
// the window beneath), but it stays where a screen reader finds it: a
// blinking heading changes what is drawn, not what a screen reader is told,
// nor its tree, eighty times a minute.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;
    bool drawn() const { return drawn_; }
    void setDrawn(bool drawn)
    {
        drawn_ = drawn;
        setAttribute(Qt::WA_TransparentForMouseEvents, !drawn);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (drawn_)
            QLabel::paintEvent(e);
    }

private:
    bool drawn_ = true;
};

struct LoadedForm;

struct LoadedLabel {
    LabelWidget* widget = nullptr;
    bool autoSize = false;
    LoadedForm* form = nullptr; // the window it is in
};

class ManagedWindow;

struct LoadedForm {
    const Form* form = nullptr;
    std::unique_ptr<QWidget> widget;
    std::map<std::string, LoadedLabel, std::less<>> labels;
    std::map<std::string, QWidget*, std::less<>> focusable;
    std::vector<QTimer*> timers;
    ManagedWindow* managed = nullptr; // what the window manager knows of it; a child of the widget
};

// The window and its controls, hidden, as the description says.
std::unique_ptr<LoadedForm> buildForm(const Form& form, FormEvents events);

// The screen the windows are placed on, the primary one.
QRect screenGeometry();

inline QRect pixels(const Rect& r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

} // namespace forms
