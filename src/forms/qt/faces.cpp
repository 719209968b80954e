#include "forms/qt/faces.h"
#include "forms/faces.h"
#include "forms/program.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#ifdef VORNA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace forms {

namespace {

// The toolkit's default face, for a text whose font the description leaves
// to it: the same on every desktop.
constexpr const char* defaultFamily = "Liberation Sans";

} // namespace

// Stored uncompressed, a face is read where it lies in the program, taking
// no memory of its own; stored compressed, it would be read corrupt that way,
// so it is unpacked instead.
QByteArray ownFace(const char* resourcePath)
{
    const QResource resource(QString::fromLatin1(resourcePath));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
}

namespace {

// Registering a face and drawing with it first read most of it (its
// characters glyph by glyph, its tables whole); afterwards only the glyphs
// drawn are read again. A face read where it lies in the program is the
// program's own file, never written, so once the first window has been
// drawn its pages are let go: the system keeps them in its cache and maps
// again those that are read. (Not a face unpacked into memory of the
// program's own, which would be lost.)
std::vector<QByteArray> facesInPlace;

void letGoOfPages(const QByteArray& face)
{
    const auto page = qsizetype(sysconf(_SC_PAGESIZE));
    const auto misaligned = qsizetype(std::uintptr_t(face.constData()) % std::uintptr_t(page));
    const qsizetype skipped = misaligned ? page - misaligned : 0;
    const qsizetype whole = (face.size() - skipped) / page * page;
    if (whole > 0)
        madvise(const_cast<char*>(face.constData() + skipped), size_t(whole), MADV_DONTNEED);
}

class AfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // The window's controls are drawn in the same pass, after this.
            QTimer::singleShot(0, this, [this] {
                for (const auto& face : facesInPlace)
                    letGoOfPages(face);
                deleteLater();
            });
        }
        return false;
    }
};

// The machine's own face of each family the windows name, where it has one.
std::map<std::string, QString> installedFaces;

#ifdef VORNA_FONTCONFIG
// The file of the machine's upright regular face of exactly this family
// (no alias or substitute), or nothing.
QString installedFace(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr);
    FcFontSet* faces = FcFontList(config, pattern, wanted);
    QString file;
    int bestDistance = 0;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8* path = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(faces->fonts[i], FC_WEIGHT, 0, &weight);
        const int distance = std::abs(weight - FC_WEIGHT_REGULAR);
        if (FcPatternGetString(faces->fonts[i], FC_FILE, 0, &path) == FcResultMatch && (file.isEmpty() || distance < bestDistance)) {
            file = QString::fromLocal8Bit(reinterpret_cast<const char*>(path));
            bestDistance = distance;
        }
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return file;
}

bool useConfiguration(const QByteArray& xml)
{
    FcConfig* config = FcConfigCreate();
    const bool parsed = config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse) &&
                        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return parsed;
}
#endif

} // namespace

void chooseFaces()
{
#ifdef VORNA_FONTCONFIG
    // The machine's configuration and faces, as every program reads them;
    // only the families the windows name are looked up. Then the same
    // configuration, not parsed again, less its font directories: the
    // toolkit lists none of the machine's faces.
    if (FcConfig* machine = FcInitLoadConfigAndFonts()) {
        for (const auto& face : ownFaces)
            if (QString file = installedFace(machine, face.replaces); !file.isEmpty())
                installedFaces[face.replaces] = std::move(file);
        const auto* resetDirs = reinterpret_cast<const FcChar8*>("<fontconfig><reset-dirs/></fontconfig>");
        const bool reset = FcConfigParseAndLoadFromMemory(machine, resetDirs, FcFalse) && FcConfigBuildFonts(machine) &&
                           FcConfigSetCurrent(machine);
        FcConfigDestroy(machine);
        if (reset)
            return;
    }
    // Without the machine's configuration, only the desktop's rendering
    // settings are lost; left to itself, fontconfig would list every face
    // it finds.
    useConfiguration("<fontconfig><reset-dirs/></fontconfig>");
#endif
}

void useFaces()
{
    for (const auto& face : ownFaces) {
        const auto installed = installedFaces.find(face.replaces);
        if (installed != installedFaces.end() && QFontDatabase::addApplicationFont(installed->second) != -1)
            continue;
        QByteArray data = ownFace((":/fonts/" + std::string(face.file)).c_str());
        if (QFontDatabase::addApplicationFontFromData(data) == -1)
            fatal(std::string("cannot use the face it carries, ") + face.family);
        if (!data.data_ptr().isMutable()) // not unpacked: its bytes are the program's
            facesInPlace.push_back(std::move(data));
        QFont::insertSubstitution(QString::fromLatin1(face.replaces), QString::fromLatin1(face.family));
    }
    QFont font = QApplication::font();
    font.setFamilies({QString::fromLatin1(defaultFamily)});
    QApplication::setFont(font);
    if (!facesInPlace.empty())
        qApp->installEventFilter(new AfterFirstPaint);
}

} // namespace forms
