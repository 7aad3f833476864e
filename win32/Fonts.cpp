/*
 * Picks and holds the three fonts of the form at one dpi. Each font is made from a list of face
 * names tried in order against what the system has installed. TFonts owns the handles, so one
 * taken from Of is good only while its TFonts lives.
 */
#include "Fonts.h"

#include <cwchar>
#include <initializer_list>

namespace quenteb {

namespace {

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM Found)
{
    *reinterpret_cast<bool*>(Found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

bool FaceInstalled(const wchar_t* Face)
{
    // Zeroed first, so the name stays terminated when the copy below fills all but its last
    // character.
    LOGFONTW Wanted{};
    Wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(Wanted.lfFaceName, Face, LF_FACESIZE - 1);
    bool Found = false;
    EnumFontFamiliesExW(TWindowDc(nullptr).Get(), &Wanted, FaceFound, reinterpret_cast<LPARAM>(&Found), 0);
    return Found;
}

// The first face installed, or the last one named, which the font mapper
// then matches as well as it can.
TFontHandle DesignFont(std::initializer_list<const wchar_t*> Faces, int Pixels, UINT Dpi, DWORD Pitch)
{
    // Faces must name at least one face.
    const wchar_t* Chosen = *(Faces.end() - 1);
    for (const wchar_t* Face : Faces)
        if (FaceInstalled(Face)) {
            Chosen = Face;
            break;
        }
    // A negative height asks for the height of the characters, without internal leading: 12 pixels
    // at 144 dpi give -18.
    return TFontHandle(CreateFontW(-MulDiv(Pixels, static_cast<int>(Dpi), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                   FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                   Pitch, Chosen));
}

TFontHandle FixedFont(int Pixels, UINT Dpi)
{
    return DesignFont({L"ＭＳ ゴシック", L"IPAGothic", L"MS Gothic", L"Consolas", L"Courier New"}, Pixels, Dpi,
                      FIXED_PITCH | FF_MODERN);
}

} // namespace

TFonts::TFonts(UINT Dpi)
    : Window(DesignFont({L"ＭＳ Ｐゴシック", L"IPAPGothic", L"Meiryo UI", L"Yu Gothic UI", L"MS Shell Dlg 2"}, 12, Dpi, VARIABLE_PITCH | FF_SWISS)),
      Fixed(FixedFont(16, Dpi)), Mark(FixedFont(8, Dpi))
{
}

HFONT TFonts::Of(TDesignFont Font) const
{
    switch (Font) {
    case TDesignFont::Window: return Window.Get();
    case TDesignFont::Fixed: return Fixed.Get();
    case TDesignFont::Mark: return Mark.Get();
    }
    return Window.Get();
}

} // namespace quenteb
