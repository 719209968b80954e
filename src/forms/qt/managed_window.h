#pragma once

// What only a window manager knows or keeps about one window: the frame it
// draws, where the outer frame stands, and whether the window is shown,
// minimised, in the taskbar, in front and active. Driven by the manager's
// events through the event loop; nothing waits for it.

#include <QMarginsF>
#include <QObject>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace forms {

class ManagedWindow final : public QObject {
public:
    // Lives as long as the window does, as its child.
    ManagedWindow(QWidget& window, bool inTaskbar);

    // The outer size, frame included, in logical pixels. The first call asks
    // the manager for its frame; until the answer comes there is none.
    QSizeF outerSize();
    // Places the outer frame's left or top edge, in logical pixels from the
    // screen's top-left corner.
    void setLeft(qreal left);
    void setTop(qreal top);

    // In front and activated, whatever state the manager left it in. A
    // window whose frame was asked for is shown once the answer comes, so
    // that it stands by its outer frame from its first map.
    void show();
    void hide();

private:
    QWidget& window_;
    const bool inTaskbar_;
    std::optional<QMarginsF> frame_;
    bool frameAsked_ = false;  // and the answer not yet come
    bool frameFinal_ = false;  // as the manager drew it once the window was shown
    bool showPending_ = false; // until the frame is known, or the wait for it is over
    std::optional<qreal> left_, top_;

    const QMarginsF& frame();
    void place();
    void frameChanged(QMarginsF frame);
    void frameAnswered();
    void showNow();
};

} // namespace forms
