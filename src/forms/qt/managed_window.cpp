#include "forms/qt/managed_window.h"

#include <QTimer>
#include <QWindow>

#include <chrono>
#include <utility>

#include "forms/qt/form.h"
#include "forms/qt/x11_window.h"

namespace forms {

namespace {

// How long a window whose frame was asked for waits for the answer before it
// is first shown. A manager that advertises frame-extents requests answers
// within a round trip or two; one that answers only once the window is
// mapped is followed from there.
constexpr auto frameAnswerWait = std::chrono::milliseconds(200);

} // namespace

ManagedWindow::ManagedWindow(QWidget& window, bool inTaskbar) : QObject(&window), window_(window), inTaskbar_(inTaskbar)
{
    x11::followFrameExtents(window_, [this](QMarginsF frame) {
        frameChanged(frame);
        frameAnswered();
    });
}

// A window whose outer geometry nobody uses (the About window) never asks.
const QMarginsF& ManagedWindow::frame()
{
    if (!frame_) {
        frame_ = QMarginsF();
        frameAsked_ = x11::requestFrameExtents(window_);
    }
    return *frame_;
}

QSizeF ManagedWindow::outerSize()
{
    const QMarginsF& f = frame();
    return {window_.width() + f.left() + f.right(), window_.height() + f.top() + f.bottom()};
}

void ManagedWindow::setLeft(qreal left)
{
    left_ = left;
    place();
}

void ManagedWindow::setTop(qreal top)
{
    top_ = top;
    place();
}

// The client area goes inside the outer frame. Under a fractional scale
// factor a logical position lands on a device pixel by rounding twice, up to
// a pixel and a half away; the window is then moved to the device pixel
// nearest where its outer frame was put.
void ManagedWindow::place()
{
    QRect client = window_.geometry();
    const QPoint screen = screenGeometry().topLeft();
    const QMarginsF& f = frame();
    const qreal ratio = window_.devicePixelRatioF();
    QPoint device = client.topLeft() * ratio;
    if (left_) {
        client.moveLeft(screen.x() + nearestPixel(*left_ + f.left()));
        device.setX(screen.x() + nearestPixel((*left_ + f.left()) * ratio));
    }
    if (top_) {
        client.moveTop(screen.y() + nearestPixel(*top_ + f.top()));
        device.setY(screen.y() + nearestPixel((*top_ + f.top()) * ratio));
    }
    window_.setGeometry(client);
    // Only where the toolkit's own rounding lands elsewhere.
    if (device != QPoint(qRound(client.x() * ratio), qRound(client.y() * ratio)))
        x11::moveClient(window_, device);
}

// Some window managers tell the frame only once the window is mapped, or
// change it then. Left and Top were written for the frame known at the time;
// when it turns out otherwise, the frame is moved once so that its centre
// stays where the program put it: with the rule that centres the window, that
// is exactly where the rule puts the final frame. The first frame that differs
// once the window is shown is final; what a manager says later (after the
// user has moved the window, say) moves nothing.
void ManagedWindow::frameChanged(QMarginsF frame)
{
    if (frameFinal_ || frame == frame_)
        return;
    const QMarginsF before = std::exchange(frame_, frame).value_or(frame);
    frameFinal_ = window_.isVisible();
    if (left_)
        *left_ -= (frame.left() + frame.right() - before.left() - before.right()) / 2.0;
    if (top_)
        *top_ -= (frame.top() + frame.bottom() - before.top() - before.bottom()) / 2.0;
    if (left_ || top_)
        place();
}

void ManagedWindow::frameAnswered()
{
    frameAsked_ = false;
    if (std::exchange(showPending_, false))
        showNow();
}

void ManagedWindow::show()
{
    if (!frameAsked_) {
        showNow();
    } else if (!std::exchange(showPending_, true)) {
        QTimer::singleShot(frameAnswerWait, this, [this] { frameAnswered(); });
    }
}

// Minimised, or withdrawn under a fast hide and show while the toolkit still
// counts it as shown, it comes back. A manager forgets the taskbar state of a
// window it withdrew, so it is said again before every showing.
void ManagedWindow::showNow()
{
    if (window_.isMinimized())
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    else if (window_.isVisible() && window_.windowHandle() && !window_.windowHandle()->isExposed())
        window_.hide();
    if (!window_.isVisible() && !inTaskbar_)
        x11::skipTaskbar(window_);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void ManagedWindow::hide()
{
    showPending_ = false;
    window_.hide();
}

} // namespace forms
