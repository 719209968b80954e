/*
 * Asks the X11 window manager about a window through the XCB connection under Qt's X11
 * application: the frame it will put around the window, and to keep the window out of taskbars and
 * pagers. Both use EWMH. An atom is interned by name, a property is read as 32-bit values, and a
 * request goes to the root window as a client message. Without a Qt application on X11, both do
 * nothing. frameExtents also answers no margins when no EWMH window manager offers the request, or
 * when none answers in time.
 */
#include "forms/x11_window.h"

#include <QGuiApplication>
#include <QThread>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <algorithm>
#include <memory>
#include <xcb/xcb.h>

namespace forms::x11 {

namespace {

// The window manager answers a frame-extents request within a round trip or
// two; this bounds the wait for one that never does.
constexpr auto frameExtentsWait = std::chrono::milliseconds(500);

// Null when there is no QGuiApplication, or when Qt runs on a platform other than X11.
xcb_connection_t* connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// With only_if_exists 0 the atom is created if missing; a failed round trip answers XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

template <typename T>
std::vector<T> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // Reads at most 1024 32-bit units. A property of another format or type counts as absent and
    // gives an empty vector.
    const auto cookie = xcb_get_property(c, 0, window, name, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const T*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit values.
    return std::vector<T>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

bool windowManagerSupports(xcb_connection_t* c, xcb_atom_t feature)
{
    const auto root = rootOf(c);
    // An EWMH window manager marks itself with this property on the root. Without it, any
    // _NET_SUPPORTED left by an earlier one is not trusted.
    const auto check = property<xcb_window_t>(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty())
        return false;
    const auto supported = property<xcb_atom_t>(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

void sendToRoot(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // EWMH requests go to the root window with both substructure masks, so the window manager
    // receives them.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace

QMargins frameExtents(QWidget& window)
{
    auto* c = connection();
    if (!c)
        return {};
    const auto request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(c, request))
        return {};

    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    // The window manager answers by setting _NET_FRAME_EXTENTS on the window itself, so the
    // property is polled.
    sendToRoot(c, id, request, {});
    const auto deadline = std::chrono::steady_clock::now() + frameExtentsWait;
    do {
        const auto extents = property<uint32_t>(c, id, extentsAtom, XCB_ATOM_CARDINAL);
        if (extents.size() == 4) {
            // The window manager counts in device pixels.
            const qreal ratio = window.devicePixelRatioF();
            // The property orders left, right, top, bottom, and QMargins takes left, top, right,
            // bottom. For example, {4, 4, 24, 4} at ratio 2 gives left 2, top 12, right 2, bottom
            // 2.
            return QMargins(qRound(extents[0] / ratio), qRound(extents[2] / ratio), qRound(extents[1] / ratio),
                            qRound(extents[3] / ratio));
        }
        // Reads every 2 ms, so at most about 250 reads in the 500 ms wait.
        QThread::msleep(2);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

void skipTaskbar(QWidget& window)
{
    auto* c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto state = atom(c, "_NET_WM_STATE");
    // States already set are kept, each atom is added only if absent, and the whole list is then
    // written back.
    std::vector<xcb_atom_t> states = property<xcb_atom_t>(c, id, state, XCB_ATOM_ATOM);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const auto a = atom(c, name);
        if (std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()),
                        states.data());
    xcb_flush(c);
}

} // namespace forms::x11
