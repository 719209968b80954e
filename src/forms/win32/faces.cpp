#include "forms/win32/faces.h"
#include "forms/win32/text.h"

#include <map>

#include "forms/faces.h"
#include "forms/toolkit.h"
#include "forms/win32/fatal.h"

namespace forms::win32 {

namespace {

struct FamilySearch {
    std::wstring family;
    bool found = false;
};

int CALLBACK foundFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM search)
{
    auto& s = *reinterpret_cast<FamilySearch*>(search);
    // A substitute answers to the name too; only the family itself counts.
    s.found = s.found || lstrcmpiW(font->lfFaceName, s.family.c_str()) == 0;
    return s.found ? 0 : 1;
}

bool systemHas(const std::wstring& family)
{
    FamilySearch search{family};
    LOGFONTW pattern{};
    pattern.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(pattern.lfFaceName, family.c_str(), LF_FACESIZE);
    const HDC screen = checked(GetDC(nullptr), "cannot reach the screen");
    EnumFontFamiliesExW(screen, &pattern, foundFamily, reinterpret_cast<LPARAM>(&search), 0);
    ReleaseDC(nullptr, screen);
    return search.found;
}

// The program's own face, registered for this process alone, once; its
// resource is named by its family without spaces (vorna.rc).
void registerOwnFace(const OwnFace& face, const std::string& replaces)
{
    std::wstring name = wide(face.family);
    std::erase(name, L' ');
    const HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    void* data = loaded ? LockResource(loaded) : nullptr;
    DWORD count = 0;
    if (!data || !AddFontMemResourceEx(data, SizeofResource(nullptr, found), nullptr, &count) || count == 0)
        failed("cannot use the face it carries for " + replaces);
}

// The family that draws a face the windows name.
std::wstring familyFor(const std::string& named)
{
    static std::map<std::string, std::wstring> chosen;
    if (const auto it = chosen.find(named); it != chosen.end())
        return it->second;
    std::wstring family = wide(named);
    if (!systemHas(family))
        for (const auto& own : ownFaces)
            if (named == own.replaces) {
                registerOwnFace(own, named);
                family = wide(own.family);
            }
    return chosen[named] = family;
}

} // namespace

// Points become pixels at the window's DPI, as the twips do, so text and
// layout keep their proportions at any DPI.
Gdi<HFONT> makeFont(const Font& font, UINT dpi)
{
    LOGFONTW logFont{};
    logFont.lfHeight = -fontPixels(font.size, dpi);
    logFont.lfWeight = font.weight;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(logFont.lfFaceName, familyFor(font.face).c_str(), LF_FACESIZE);
    return Gdi<HFONT>(checked(CreateFontIndirectW(&logFont), "cannot make a font"));
}

Gdi<HFONT> defaultFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    checked(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi), "cannot read the system's font");
    return Gdi<HFONT>(checked(CreateFontIndirectW(&metrics.lfMessageFont), "cannot make a font"));
}

} // namespace forms::win32
