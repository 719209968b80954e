// Run by the build: the windows' icons as pixels the toolkit takes as they
// are. Read from PNG at start-up, an icon costs the program the image
// readers, every image format plugin and the JPEG library.
//
//   icon_pixels OUT.cpp NAME=FILE.png...
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUT.cpp NAME=FILE.png...\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by icon_pixels from the program's icons.\n#include \"forms/qt/icon_pixels.h\"\n\nnamespace forms {\n\n";
    QString table;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const auto equals = argument.indexOf(u'=');
        const QImage image = QImage(argument.mid(equals + 1)).convertToFormat(QImage::Format_ARGB32);
        if (equals < 1 || image.isNull()) {
            std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        out << "static const unsigned int pixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                out << ((x + y * image.width()) % 8 ? " " : "\n    ") << "0x" << Qt::hex << image.pixel(x, y) << Qt::dec << "u,";
        out << "\n};\n\n";
        table += QStringLiteral("    {\"%1\", %2, %3, pixels%4},\n").arg(argument.left(equals)).arg(image.width()).arg(image.height()).arg(i);
    }
    out << "const IconPixels iconPixels[] = {\n" << table << "};\nconst std::size_t iconPixelsCount = " << argc - 2 << ";\n\n}\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
