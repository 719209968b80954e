/*
 * Talks to an X11 window manager through the toolkit's own XCB connection, with the EWMH atoms
 * interned once and kept for the program's life. requestFrameExtents sends a frame request only
 * where the manager lists that request as supported. followFrameExtents installs one native event
 * filter that turns each later _NET_FRAME_EXTENTS change into logical-pixel margins for the window
 * it belongs to. The other calls write straight to the server, and each one does nothing or
 * answers empty when the toolkit has no X connection.
 */
#include "forms/qt/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace forms::x11 {

namespace {

// Owns the interned atoms, so they are wiped when the static holder is destroyed at exit; copying
// is deleted so that only one owner ever wipes them.
struct Ewmh {
    xcb_ewmh_connection_t connection{};
    int screen = 0;
    Ewmh() = default;
    Ewmh(const Ewmh&) = delete;
    Ewmh& operator=(const Ewmh&) = delete;
    ~Ewmh() { xcb_ewmh_connection_wipe(&connection); }
};

// The toolkit's own connection, with the EWMH atoms interned once.
xcb_ewmh_connection_t* ewmh(int* screen = nullptr)
{
    // Stays empty when the connection or the atoms are not available, so the next call tries
    // again.
    static std::unique_ptr<Ewmh> ewmh;
    if (!ewmh) {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        // The offscreen platform answers too, with no connection.
        if (!x11 || !x11->connection())
            return nullptr;
        auto fresh = std::make_unique<Ewmh>();
        // Sends all the atom requests and then waits for their replies; a failed reply returns
        // null before anything is kept.
        if (!xcb_ewmh_init_atoms_replies(&fresh->connection, xcb_ewmh_init_atoms(x11->connection(), &fresh->connection), nullptr))
            return nullptr;
        fresh->screen = DefaultScreen(x11->display());
        ewmh = std::move(fresh);
    }
    if (screen)
        *screen = ewmh->screen;
    return &ewmh->connection;
}

// True only when a manager has announced itself on the root window and lists the feature among its
// _NET_SUPPORTED atoms; with no manager running, the first reply fails and the answer is false.
bool managerSupports(xcb_ewmh_connection_t* e, int screen, xcb_atom_t feature)
{
    xcb_window_t manager = XCB_NONE;
    if (!xcb_ewmh_get_supporting_wm_check_reply(e, xcb_ewmh_get_supporting_wm_check(e, e->screens[screen]->root), &manager,
                                                nullptr))
        return false;
    xcb_ewmh_get_atoms_reply_t supported;
    if (!xcb_ewmh_get_supported_reply(e, xcb_ewmh_get_supported(e, screen), &supported, nullptr))
        return false;
    const bool found = std::find(supported.atoms, supported.atoms + supported.atoms_len, feature) != supported.atoms + supported.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return found;
}

// The manager counts in device pixels, the window in logical ones.
std::optional<QMarginsF> extentsOf(xcb_ewmh_connection_t* e, QWidget& window)
{
    xcb_ewmh_get_extents_reply_t extents;
    if (!xcb_ewmh_get_frame_extents_reply(e, xcb_ewmh_get_frame_extents(e, static_cast<xcb_window_t>(window.winId())), &extents,
                                          nullptr))
        return std::nullopt;
    // Example: under a ratio of 1.5, a left extent of 3 device pixels becomes 2 logical pixels.
    const qreal ratio = window.devicePixelRatioF();
    return QMarginsF(extents.left / ratio, extents.top / ratio, extents.right / ratio, extents.bottom / ratio);
}

// Property changes reach the toolkit's event queue; this picks out the
// frame extents of the windows being followed.
class FrameExtentsFilter final : public QAbstractNativeEventFilter {
public:
    // Keyed by native window id: a later follow of the same window replaces its widget and its
    // callback.
    std::map<xcb_window_t, std::pair<QWidget*, std::function<void(QMarginsF)>>> followed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by another client; masking it off lets
        // those property notifications through as well.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        auto* e = ewmh();
        const auto it = followed.find(change->window);
        if (!e || change->atom != e->_NET_FRAME_EXTENTS || it == followed.end())
            return false;
        if (const auto extents = extentsOf(e, *it->second.first))
            it->second.second(*extents);
        // Never consumes the event, so the toolkit still sees every property change.
        return false;
    }
};

} // namespace

bool requestFrameExtents(QWidget& window)
{
    int screen = 0;
    auto* e = ewmh(&screen);
    if (!e || !managerSupports(e, screen, e->_NET_REQUEST_FRAME_EXTENTS))
        return false;
    xcb_ewmh_request_frame_extents(e, screen, static_cast<xcb_window_t>(window.winId()));
    xcb_flush(e->connection);
    return true;
}

void followFrameExtents(QWidget& window, std::function<void(QMarginsF)> changed)
{
    // One filter for the whole program, deleted with the application object so that no later event
    // reaches a freed filter.
    static FrameExtentsFilter* filter = nullptr;
    if (!ewmh())
        return;
    if (!filter) {
        filter = new FrameExtentsFilter;
        qGuiApp->installNativeEventFilter(filter);
        QObject::connect(qGuiApp, &QObject::destroyed, [] {
            delete filter;
            filter = nullptr;
        });
    }
    // winId gives the widget a native window if it has none yet, so this is the id that later
    // events will carry.
    const auto id = static_cast<xcb_window_t>(window.winId());
    filter->followed[id] = {&window, std::move(changed)};
    // Dropping the entry when the widget goes keeps the filter from calling into a destroyed
    // widget; if the filter is already gone, there is nothing to drop.
    QObject::connect(&window, &QObject::destroyed, [id] {
        if (filter)
            filter->followed.erase(id);
    });
}

std::optional<QSize> deviceScreenSize()
{
    int screen = 0;
    auto* e = ewmh(&screen);
    // The root window covers the whole display, which matches the primary screen only when there
    // is one screen.
    if (!e || QGuiApplication::screens().size() != 1)
        return std::nullopt;
    const xcb_screen_t* root = e->screens[screen];
    return QSize(root->width_in_pixels, root->height_in_pixels);
}

void moveClient(QWidget& window, QPoint device)
{
    auto* e = ewmh();
    if (!e)
        return;
    const uint32_t position[] = {static_cast<uint32_t>(device.x()), static_cast<uint32_t>(device.y())};
    xcb_configure_window(e->connection, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         position);
    xcb_flush(e->connection);
}

void skipTaskbar(QWidget& window)
{
    auto* e = ewmh();
    if (!e)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<xcb_atom_t> states;
    xcb_ewmh_get_atoms_reply_t current;
    // Starts from the states already set, so writing the list back keeps them; if they can't be
    // read, it starts from none.
    if (xcb_ewmh_get_wm_state_reply(e, xcb_ewmh_get_wm_state(e, id), &current, nullptr)) {
        states.assign(current.atoms, current.atoms + current.atoms_len);
        xcb_ewmh_get_atoms_reply_wipe(&current);
    }
    // Each state is added only when it is missing, so saying this before every map never
    // duplicates them.
    for (const auto state : {e->_NET_WM_STATE_SKIP_TASKBAR, e->_NET_WM_STATE_SKIP_PAGER})
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    xcb_ewmh_set_wm_state(e, id, static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(e->connection);
}

} // namespace forms::x11
