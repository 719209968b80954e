// The toolkit's floor: an empty Qt window of the reminder's size, or with
// "label", the same window with one line of text, which is what brings in the
// font database.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "label") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(446, 144);
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("Days Till Vorna"), &window);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(48);
        label->setFont(font);
        label->adjustSize();
    }
    window.show();
    return app.exec();
}
