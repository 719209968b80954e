// The program's start-up: the display, the faces, the toolkit, then the
// start-up window loaded and shown.

#include <QApplication>

#include <cstdio>
#include <thread>
#include <unistd.h>

#include "forms/program.h"
#include "forms/qt/display.h"
#include "forms/qt/faces.h"
#include "forms/toolkit.h"

namespace forms {

void fatal(const std::string& cause)
{
    std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, cause.c_str());
    std::fflush(stderr);
    _exit(1);
}

namespace {

// Qt's Wayland client can wait for ever as it closes its connection: its
// reading thread, stopped just after the main thread prepared a read for it,
// ends without cancelling that read, and its frame thread then waits in
// wl_display_read_events for a reader that is gone. Seen at the end of the
// minute on a busy machine. Once the program has ended, its windows are
// hidden and nothing is left that the compositor does not take down itself
// when the connection closes: the program leaves without the toolkit's
// teardown.
[[noreturn]] void leaveWayland(int status)
{
    std::fflush(nullptr);
    _exit(status);
}

} // namespace

int run(const Form& startup)
{
    // A screen reader announces the program by this name.
    QApplication::setApplicationName(QStringLiteral(VORNA_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VORNA_VERSION));
    // Desktops find the program's entry, its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORNA_APP_ID));
    reportToolkitFailures();
    if (const auto why = chooseDisplay(); !why.empty())
        fatal(why);
    // The machine's faces are looked up while the toolkit starts: it reads
    // no font configuration until a face is first used.
    std::thread choosingFaces(chooseFaces);

    // The program takes no arguments; none reach the toolkit's own options.
    int argc = 1;
    char name[] = VORNA_INTERNAL_NAME;
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    choosingFaces.join();
    toolkitStarted();
    useFaces();
    app.setQuitOnLastWindowClosed(false);

    Program program;
    loadAndShow(program, startup);
    const int status = program.ended() ? 0 : app.exec();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        leaveWayland(status);
    return status;
}

} // namespace forms
