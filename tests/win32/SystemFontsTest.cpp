// Japanese outside the window: message boxes, tooltips and the common
// dialogs draw in the system's faces, not in the window's own fonts. Each
// must draw every Japanese character as a glyph of its own, not the one
// empty box a face without Japanese draws for all of them (under wine the
// test session maps these faces to IPA fonts; Windows links its own).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Width = 160;
constexpr int Height = 40;

using TPixels = std::vector<std::uint32_t>;

// A white bitmap of Width x Height that Draw paints on; its pixels after.
template <typename TDraw>
TPixels Painted(TDraw Draw)
{
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HDC Memory = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ Before = SelectObject(Memory, Bitmap);
    RECT Area{0, 0, Width, Height};
    FillRect(Memory, &Area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Draw(Memory);
    GdiFlush();
    TPixels Pixels(static_cast<std::size_t>(Width) * Height);
    std::memcpy(Pixels.data(), Bits, Pixels.size() * sizeof Pixels[0]);
    SelectObject(Memory, Before);
    DeleteObject(Bitmap);
    DeleteDC(Memory);
    return Pixels;
}

TPixels Drawn(const LOGFONTW& Face, const std::wstring& Text)
{
    HFONT Font = CreateFontIndirectW(&Face);
    const TPixels Pixels = Painted([&](HDC Memory) {
        SelectObject(Memory, Font);
        RECT Area{0, 0, Width, Height};
        DrawTextW(Memory, Text.c_str(), -1, &Area, DT_NOPREFIX | DT_SINGLELINE);
    });
    DeleteObject(Font);
    return Pixels;
}

bool Blank(const TPixels& Pixels)
{
    for (std::uint32_t Pixel : Pixels)
        if ((Pixel & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

LOGFONTW Named(const wchar_t* Name)
{
    LOGFONTW Face{};
    Face.lfHeight = -12;
    Face.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(Face.lfFaceName, Name, LF_FACESIZE - 1);
    return Face;
}

// Kanji, hiragana and half-width katakana, as the window's texts have them.
const std::wstring Characters = L"読込保存件みのでﾗｲﾌﾞﾘ";

TEST(SystemFontsTest, TheSystemFacesDrawEveryJapaneseCharacterAsItsOwnGlyph)
{
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0));
    struct TFace {
        const char* UsedBy;
        LOGFONTW Face;
    };
    const TFace Faces[] = {
        {"message boxes", Metrics.lfMessageFont},
        {"tooltips", Metrics.lfStatusFont},
        {"menus", Metrics.lfMenuFont},
        {"captions", Metrics.lfCaptionFont},
        {"dialogs (MS Shell Dlg)", Named(L"MS Shell Dlg")},
        {"dialogs (MS Shell Dlg 2)", Named(L"MS Shell Dlg 2")},
    };
    for (const TFace& Face : Faces) {
        SCOPED_TRACE(Face.UsedBy);
        std::vector<TPixels> Glyphs;
        for (wchar_t Character : Characters) {
            Glyphs.push_back(Drawn(Face.Face, std::wstring(1, Character)));
            EXPECT_FALSE(Blank(Glyphs.back())) << "U+" << std::hex << static_cast<int>(Character) << " not drawn";
        }
        for (std::size_t i = 0; i < Glyphs.size(); ++i)
            for (std::size_t j = i + 1; j < Glyphs.size(); ++j)
                EXPECT_TRUE(Glyphs[i] != Glyphs[j]) << "U+" << std::hex << static_cast<int>(Characters[i])
                                                    << " and U+" << static_cast<int>(Characters[j]) << " drawn alike";
    }
}

// The text of a message box as it draws it: the box shown on a thread of
// its own, its text control printed into a bitmap, and the box closed.
TPixels MessageBoxText(const std::wstring& Text)
{
    const std::wstring Caption = L"SystemFontsTest " + Text;
    std::thread Shown([&] { MessageBoxW(nullptr, Text.c_str(), Caption.c_str(), MB_OK); });
    HWND Box = nullptr;
    for (int Tries = 0; Tries < 3000 && !(Box && IsWindowVisible(Box)); ++Tries) {
        Box = FindWindowW(L"#32770", Caption.c_str());
        Sleep(10);
    }
    TPixels Pixels;
    if (Box) {
        HWND Static = GetDlgItem(Box, 0xFFFF);
        Pixels = Painted([&](HDC Memory) { PrintWindow(Static, Memory, PW_CLIENTONLY); });
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
    }
    Shown.join();
    return Pixels;
}

TEST(SystemFontsTest, AMessageBoxDrawsItsJapaneseText)
{
    // As long as each other: in empty boxes they would look the same.
    const TPixels Read = MessageBoxText(L"読込みました");
    const TPixels Saved = MessageBoxText(L"保存しました");
    ASSERT_FALSE(Read.empty());
    ASSERT_FALSE(Saved.empty());
    EXPECT_FALSE(Blank(Read));
    EXPECT_TRUE(Read != Saved) << "two texts drawn alike";
}

} // namespace
