#include <QApplication>
#include <cstdio>

#include "forms/display.h"
#include "forms/program.h"
#include "forms/qt_fonts.h"
#include "reminder/frmMain.h"

int main(int, char** argv)
{
    // The program takes no arguments; none reach the toolkit's own options.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};

    QApplication::setApplicationName(QStringLiteral(VORNA_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VORNA_VERSION));
    forms::reportToolkitFailures(VORNA_INTERNAL_NAME);
    if (const auto why = forms::chooseDisplay(); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, why.c_str());
        return 1;
    }

    forms::chooseFaces();
    QApplication app(toolkitArgc, toolkitArgv);
    forms::toolkitStarted();
    forms::useFaces();
    app.setQuitOnLastWindowClosed(false);

    forms::Program program;
    try {
        program.load(frmMain);
        program.show(frmMain);
    } catch (const forms::ToolkitError& e) {
        std::fprintf(stderr, "%s: %s\n", VORNA_INTERNAL_NAME, e.what());
        return 1;
    }
    return program.ended() ? 0 : app.exec();
}
