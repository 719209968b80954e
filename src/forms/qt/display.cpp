#include "forms/qt/display.h"
#include "forms/qt/fatal.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

#ifdef VORNA_X11
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

namespace forms {

namespace {

bool started = false;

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

#endif

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
#ifdef VORNA_X11
    if (message.startsWith(QLatin1String("The X11 connection broke")))
        lostTheXServer();
#endif
    if (type == QtFatalMsg)
        fatal(message.section(QLatin1Char('\n'), 0, 0).toStdString());
    if (started)
        std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::string chooseDisplay()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return {};
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return {};
#elif !defined(VORNA_X11)
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "no display: WAYLAND_DISPLAY is not set";
    qputenv("QT_QPA_PLATFORM", "wayland");
    return {};
#else
    const QByteArray x11 = qgetenv("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x11.isEmpty() && canOpenX11Display(x11)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    if (wayland) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    if (!x11.isEmpty())
        return "cannot open display " + x11.toStdString();
    return "no display: DISPLAY is not set";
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
