#pragma once

// Inside the Qt adapter: a loaded window, as its widgets. Built from its
// description by controls.cpp, run by program.cpp, placed and shown by
// managed_window.cpp.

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

struct LoadedLabel {
    QLabel* widget = nullptr;
    bool autoSize = false;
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

// Twips to logical pixels at 96 per inch.
constexpr double twipsPerPixel = 15.0;

inline QRect pixels(const Rect& r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

} // namespace forms
