// The program's start-up: the display, the faces, the toolkit, then the
// start-up window loaded and shown.

#include <QApplication>

#include <cstdio>
#include <thread>
#include <unistd.h>

#include "forms/program.h"
#include "forms/qt/display.h"
#include "forms/qt/faces.h"
#include "forms/events.h"

namespace forms {

void fatal(const std::string& cause)
{
    std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, cause.c_str());
    std::fflush(stderr);
    _exit(1);
}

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
    return program.ended() ? 0 : app.exec();
}

} // namespace forms
