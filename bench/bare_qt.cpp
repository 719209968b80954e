// The toolkit's floor: an empty Qt window of the reminder's size, or with
// "label", the same window with one line of text, which is what brings in the
// font database, or with "blink", that line shown and hidden every 750 ms
// for a minute: what the toolkit itself spends to blink a text.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    const bool blink = argc > 1 && std::strcmp(argv[1], "blink") == 0;
    const bool withLabel = blink || (argc > 1 && std::strcmp(argv[1], "label") == 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(446, 144);
    QLabel* label = nullptr;
    if (withLabel) {
        label = new QLabel(QStringLiteral("Days Till Vorna"), &window);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(48);
        label->setFont(font);
        label->adjustSize();
    }
    QTimer toggle;
    if (blink) {
        // Centred like the reminder, so that the pointer, which a new X
        // server puts in the middle of its screen, is over it as well: a
        // widget shown under the pointer costs the toolkit a pointer query.
        window.move(window.screen()->geometry().center() - window.rect().center());
        toggle.setTimerType(Qt::PreciseTimer);
        QObject::connect(&toggle, &QTimer::timeout, [label] { label->setVisible(!label->isVisible()); });
        toggle.start(750);
        QTimer::singleShot(60000, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    }
    window.show();
    return app.exec();
}
