// The toolkit's floor: an empty Qt window of the reminder's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(446, 144);
    window.show();
    return app.exec();
}
