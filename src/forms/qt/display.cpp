#include "forms/qt/display.h"
#include "forms/program.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef VORNA_X11
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

namespace forms {

namespace {

bool started = false;
QString whyNotStarted;

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// A compositor listens on WAYLAND_DISPLAY, a socket in XDG_RUNTIME_DIR unless
// the name is a path; a name left over from a session that is gone names none.
bool canOpenWaylandDisplay(const QByteArray& display)
{
    QByteArray path = display;
    if (!path.startsWith('/')) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return false;
        path = qgetenv("XDG_RUNTIME_DIR") + '/' + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool ok = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}
#endif

#ifdef VORNA_X11

bool canOpenX11Display(const QByteArray& display)
{
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const bool ok = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return ok;
}

// The toolkit talks to X11 over two libraries, and either may be first to see
// the server gone; both end here, with one line.
[[noreturn]] void lostTheXServer()
{
    fatal("lost the connection to the X server");
}

int onXlibConnectionLost(Display*)
{
    lostTheXServer();
}

// Whatever the toolkit says as the server goes (it says so, then exits), the
// connection it talks over tells, not the wording of its message.
bool xConnectionBroken()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

#endif

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
#ifdef VORNA_X11
    if (xConnectionBroken())
        lostTheXServer();
#endif
    // Before the toolkit has started, its first complaint is the cause; its
    // fatal message that follows only says that no platform would start.
    if (type == QtFatalMsg)
        fatal(started || whyNotStarted.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0).toStdString()
                                                : "cannot start on " + qgetenv("QT_QPA_PLATFORM").toStdString() + ": " +
                                                      whyNotStarted.toStdString());
    if (!started && whyNotStarted.isEmpty())
        whyNotStarted = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (started)
        std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::string chooseDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return {};
#else
    // The user's own choice wins; only Wayland is looked at first, where the
    // client library would print a line of its own before the toolkit's.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        const QByteArray display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland-0" : qgetenv("WAYLAND_DISPLAY");
        if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland") && !canOpenWaylandDisplay(display))
            return "cannot open Wayland display " + display.toStdString();
        return {};
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
#ifdef VORNA_X11
    const QByteArray x11 = qgetenv("DISPLAY");
    if (!x11.isEmpty() && canOpenX11Display(x11)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
#else
    const QByteArray x11;
#endif
    if (!wayland.isEmpty() && canOpenWaylandDisplay(wayland)) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    if (!x11.isEmpty())
        return "cannot open display " + x11.toStdString();
    if (!wayland.isEmpty())
        return "cannot open Wayland display " + wayland.toStdString();
#ifdef VORNA_X11
    return "no display: DISPLAY is not set";
#else
    return "no display: WAYLAND_DISPLAY is not set";
#endif
#endif
}

void reportToolkitFailures()
{
    qInstallMessageHandler(onToolkitMessage);
#ifdef VORNA_X11
    XSetIOErrorHandler(onXlibConnectionLost);
#endif
}

void toolkitStarted()
{
    started = true;
}

} // namespace forms
