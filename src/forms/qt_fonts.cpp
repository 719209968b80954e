#include "forms/qt_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#ifdef VORNA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace forms {

namespace {

// Metric-compatible with the faces the windows name (SIL Open Font Licence).
constexpr struct {
    const char* resource;
    const char* family;
    const char* replaces;
} ownFaces[] = {
    {":/fonts/LiberationSerif-Regular.ttf", "Liberation Serif", "Times New Roman"},
    {":/fonts/LiberationMono-Regular.ttf", "Liberation Mono", "Courier New"},
    {":/fonts/LiberationSans-Regular.ttf", "Liberation Sans", "MS Sans Serif"},
};

constexpr const char* defaultFamily = "Liberation Sans";

} // namespace

void hideInstalledFaces()
{
#ifdef VORNA_FONTCONFIG
    // The machine's configuration, read as usual, less its font directories.
    const QByteArray file = qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") ? QByteArray("fonts.conf") : qgetenv("FONTCONFIG_FILE");
    const QByteArray xml = "<fontconfig><include ignore_missing=\"yes\">" +
                           QString::fromLocal8Bit(file).toHtmlEscaped().toLocal8Bit() + "</include><reset-dirs/></fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
#endif
}

void useOwnFaces()
{
    for (const auto& face : ownFaces) {
        // Stored uncompressed: the toolkit reads the face where it lies in the program.
        const QResource resource(QString::fromLatin1(face.resource));
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        QFont::insertSubstitution(QString::fromLatin1(face.replaces), QString::fromLatin1(face.family));
    }
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(defaultFamily)});
    QApplication::setFont(font);
}

} // namespace forms
