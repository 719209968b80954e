#pragma once

// Inside the Qt adapter: a loaded window, as its widgets. Built from its
// description by controls.cpp, run and placed by program.cpp.

#include <QLabel>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/description.h"

namespace forms {

struct LoadedLabel {
    QLabel* widget = nullptr;
    bool autoSize = false;
};

struct LoadedForm {
    const Form* form = nullptr;
    std::unique_ptr<QWidget> widget;
    std::map<std::string, LoadedLabel, std::less<>> labels;
    std::map<std::string, QWidget*, std::less<>> focusable;
    std::vector<QTimer*> timers;
    // What the window manager adds around the client area: asked the first
    // time the program reads or writes the outer geometry, then followed.
    std::optional<QMarginsF> frame;
    bool frameAsked = false; // and the manager's answer not yet come
    bool frameFinal = false; // as the manager drew it once the window was shown
    bool showPending = false; // shown once the frame is known, or once the wait for it is over
    std::optional<float> left, top; // as the program wrote them, in twips
    QPointer<QWidget> cameFrom;     // the window that was active when it was last shown
};

// How the widgets of a window reach the program: fire passes each event by
// its handler's name ("cmdBack_Click"); closed follows Form_Unload when the
// user closes the window.
struct FormEvents {
    std::function<void(const std::string& handlerName)> fire;
    std::function<void()> closed;
};

// The window and its controls, hidden, as the description says.
std::unique_ptr<LoadedForm> buildForm(const Form& form, FormEvents events);

// Twips to logical pixels at 96 per inch.
constexpr double twipsPerPixel = 15.0;

inline int pixels(Twips twips)
{
    return qRound(twips / twipsPerPixel);
}

inline QRect pixels(const Rect& r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

} // namespace forms
