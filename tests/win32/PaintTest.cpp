// The window in this process, as it stands on the screen after each change
// of size (grown, shrunk, maximised, restored, a dpi change) compared,
// control by control, with a fresh window made at that size; and after each
// change of order, with itself painted afresh. Whatever a change leaves
// unpainted, or paints twice, differs.
//
// With QUENTEB_PAINT_PICTURES set to a folder, each window compared is
// saved there as a BMP (scripts/screenshot-windows.sh makes PNGs of them).
#include "FormControl.h"
#include "FullListing.h"
#include "MainWindow.h"
#include "PendingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

struct TPicture {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t At(int X, int Y) const { return Pixels[static_cast<std::size_t>(Y * Width + X)]; }
};

// Runs the window's messages, then any painting still owed, until none is left.
void Settle()
{
    for (int Round = 0; Round < 3; ++Round) {
        DispatchPendingMessages();
        Sleep(30);
    }
}

// What the client area shows now: the window's own pixels, as last painted.
TPicture Shown(HWND Window)
{
    RECT Client;
    GetClientRect(Window, &Client);
    TPicture Picture{Client.right, Client.bottom, {}};
    Picture.Pixels.resize(static_cast<std::size_t>(Picture.Width * Picture.Height));
    BITMAPINFO Format{};
    Format.bmiHeader = {sizeof(BITMAPINFOHEADER), Picture.Width, -Picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC Screen = GetDC(Window);
    HDC Memory = CreateCompatibleDC(Screen);
    void* Bits = nullptr;
    HBITMAP Bitmap = CreateDIBSection(Memory, &Format, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ Old = SelectObject(Memory, Bitmap);
    BitBlt(Memory, 0, 0, Picture.Width, Picture.Height, Screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::memcpy(Picture.Pixels.data(), Bits, Picture.Pixels.size() * 4);
    SelectObject(Memory, Old);
    DeleteObject(Bitmap);
    DeleteDC(Memory);
    ReleaseDC(Window, Screen);
    return Picture;
}

void SavePicture(const TPicture& Picture, const std::string& Name)
{
    const char* Folder = std::getenv("QUENTEB_PAINT_PICTURES");
    if (!Folder) return;
    BITMAPINFOHEADER Header{sizeof Header, Picture.Width, -Picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const DWORD Bytes = static_cast<DWORD>(Picture.Pixels.size() * 4);
    BITMAPFILEHEADER File{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof Header + Bytes), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof Header};
    // Opaque: GDI leaves the fourth byte 0, which a BMP reader takes as transparent.
    std::vector<std::uint32_t> Opaque = Picture.Pixels;
    for (std::uint32_t& Pixel : Opaque) Pixel |= 0xFF000000;
    std::ofstream Out(std::filesystem::path(Folder) / (Name + ".bmp"), std::ios::binary);
    Out.write(reinterpret_cast<const char*>(&File), sizeof File);
    Out.write(reinterpret_cast<const char*>(&Header), sizeof Header);
    Out.write(reinterpret_cast<const char*>(Opaque.data()), Bytes);
}

// Where a control stands in the client area.
RECT PlaceIn(HWND Window, HWND Control)
{
    RECT Place;
    GetWindowRect(Control, &Place);
    MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Place), 2);
    return Place;
}

int DifferingPixels(const TPicture& A, const TPicture& B, RECT Region)
{
    int Differing = 0;
    for (LONG Y = std::max(Region.top, 0L); Y < std::min<LONG>(Region.bottom, A.Height); ++Y)
        for (LONG X = std::max(Region.left, 0L); X < std::min<LONG>(Region.right, A.Width); ++X)
            Differing += A.At(X, Y) != B.At(X, Y);
    return Differing;
}

// The two windows show the same, region by region: each visible control's
// place, then the whole client area (the window's own background).
void ExpectSameRegions(HWND Window, const TPicture& Seen, const TPicture& Fresh)
{
    ASSERT_EQ(Seen.Width, Fresh.Width);
    ASSERT_EQ(Seen.Height, Fresh.Height);
    for (const TDesignControl& Design : DesignControls()) {
        HWND Control = FormControl(Window, Design.Id);
        if (!IsWindowVisible(Control)) continue;
        EXPECT_EQ(DifferingPixels(Seen, Fresh, PlaceIn(Window, Control)), 0)
            << "control " << Design.Id;
    }
    EXPECT_EQ(DifferingPixels(Seen, Fresh, {0, 0, Seen.Width, Seen.Height}), 0) << "the whole client area";
}

const std::string Sample = EXAMPLES_DIR "/library1.txt";

std::unique_ptr<TMainWindow> NewWindow()
{
    auto Window = std::make_unique<TMainWindow>();
    Window->Logic().ReadFiles({Sample});
    return Window;
}

// In the screen's top left corner, where the whole of it shows.
void ShowAt(TMainWindow& Window, SIZE Outer)
{
    SetWindowPos(Window.Handle(), nullptr, 0, 0, Outer.cx, Outer.cy, SWP_NOZORDER);
}

// Where the client area stands on the screen.
RECT ClientOnScreen(HWND Window)
{
    RECT Client;
    GetClientRect(Window, &Client);
    MapWindowPoints(Window, nullptr, reinterpret_cast<POINT*>(&Client), 2);
    return Client;
}

// One window, shown and brought through Steps; then a fresh one, its
// client area made where the first one's stood, and shown: the two must
// look the same.
void ExpectAsFresh(const std::string& Name, const std::function<void(TMainWindow&)>& Steps)
{
    SCOPED_TRACE(Name);
    TPicture Seen;
    RECT Client;
    {
        auto Window = NewWindow();
        ShowWindow(Window->Handle(), SW_SHOWNORMAL);
        Settle();
        Steps(*Window);
        Settle();
        Seen = Shown(Window->Handle());
        Client = ClientOnScreen(Window->Handle());
        SavePicture(Seen, Name);
    }
    Settle();
    auto Window = NewWindow();
    HWND Form = Window->Handle();
    RECT Outer = Client;
    AdjustWindowRectEx(&Outer, static_cast<DWORD>(GetWindowLongPtrW(Form, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Form, GWL_EXSTYLE)));
    SetWindowPos(Form, nullptr, Outer.left, Outer.top, Outer.right - Outer.left, Outer.bottom - Outer.top,
                 SWP_NOZORDER);
    ShowWindow(Form, SW_SHOWNORMAL);
    Settle();
    const TPicture Fresh = Shown(Form);
    SavePicture(Fresh, Name + "-fresh");
    ExpectSameRegions(Form, Seen, Fresh);
}

// What the window shows now is what it shows painted afresh.
void ExpectAsRepainted(HWND Form)
{
    Settle();
    const TPicture Seen = Shown(Form);
    RedrawWindow(Form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    ExpectSameRegions(Form, Seen, Shown(Form));
}

void Nothing(TMainWindow&) {}

TEST(PaintTest, GrownShrunkMaximisedRestoredAndAfterADpiChangeAsAFreshWindow)
{
    ExpectAsFresh("design", Nothing);
    ExpectAsFresh("1100x700", [](TMainWindow& Window) { ShowAt(Window, {1100, 700}); });
    ExpectAsFresh("1000x650-shrunk", [](TMainWindow& Window) {
        ShowAt(Window, {1100, 700});
        Settle();
        ShowAt(Window, {1000, 650});
    });
    ExpectAsFresh("maximised", [](TMainWindow& Window) { ShowWindow(Window.Handle(), SW_MAXIMIZE); });
    ExpectAsFresh("restored", [](TMainWindow& Window) {
        ShowWindow(Window.Handle(), SW_MAXIMIZE);
        Settle();
        ShowWindow(Window.Handle(), SW_RESTORE);
    });
    // To 150 % and back, the window where the system puts it each time.
    ExpectAsFresh("dpi-round-trip",
                  [](TMainWindow& Window) {
                      RECT Outer;
                      GetWindowRect(Window.Handle(), &Outer);
                      RECT Large = Outer;
                      Large.right = Large.left + (Outer.right - Outer.left) * 3 / 2;
                      Large.bottom = Large.top + (Outer.bottom - Outer.top) * 3 / 2;
                      SendMessageW(Window.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&Large));
                      Settle();
                      SendMessageW(Window.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&Outer));
                  });
}

// How many pixels of Control show Colour (0xRRGGBB).
int PixelsOf(HWND Window, HWND Control, std::uint32_t Colour)
{
    const TPicture Picture = Shown(Window);
    const RECT Place = PlaceIn(Window, Control);
    int Count = 0;
    for (LONG Y = Place.top; Y < Place.bottom; ++Y)
        for (LONG X = Place.left; X < Place.right; ++X) Count += (Picture.At(X, Y) & 0xFFFFFF) == Colour;
    return Count;
}

// Every key, chosen by a click on its heading and then turned round by a
// second: the mark and the heading it leaves are painted at once, as the
// whole window painted afresh shows them. The headings of No, Byte and
// Ref take the order's colour, red descending and green ascending; the
// heading left, and the others, none.
TEST(PaintTest, TheMarkFollowsEveryChangeOfOrderAtOnce)
{
    constexpr std::uint32_t Red = 0xFF0000, Green = 0x008000;
    auto Window = NewWindow();
    HWND Form = Window->Handle();
    ShowWindow(Form, SW_SHOWNORMAL);
    Settle();
    HWND Before = nullptr;
    for (const int Heading : KeyHeadings) {
        HWND Label = FormControl(Form, Heading);
        const bool Coloured = Heading == Label3 || Heading == Label6 || Heading == Label7;
        for (int Click = 0; Click < 2; ++Click) {
            SCOPED_TRACE(testing::Message() << "heading " << Heading << ", click " << Click + 1);
            SendMessageW(Label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            SendMessageW(Label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
            ExpectAsRepainted(Form);
            const bool Descending = SendMessageW(FormControl(Form, RadioGroup2Item), BM_GETCHECK, 0, 0) == BST_CHECKED;
            EXPECT_EQ(PixelsOf(Form, Label, Descending ? Red : Green) > 0, Coloured);
            EXPECT_EQ(PixelsOf(Form, Label, Descending ? Green : Red), 0);
        }
        if (Before) {
            EXPECT_EQ(PixelsOf(Form, Before, Red) + PixelsOf(Form, Before, Green), 0);
        }
        Before = Label;
    }
    // The other direction chosen, then Sort.
    for (const int Order : {RadioGroup2Item + 0, RadioGroup2Item + 1}) {
        SCOPED_TRACE(testing::Message() << "order " << Order << " and Sort");
        SendMessageW(FormControl(Form, Order), BM_CLICK, 0, 0);
        SendMessageW(Form, WM_COMMAND, MAKEWPARAM(BitBtn3, BN_CLICKED), reinterpret_cast<LPARAM>(FormControl(Form, BitBtn3)));
        ExpectAsRepainted(Form);
    }
}

// Over a key's heading the cursor is a hand, as over a link; over the
// other headings the arrow. The headings after the sort number stand on a
// strip of their own, which asks the window as they do.
TEST(PaintTest, TheKeyHeadingsShowAHand)
{
    auto Window = NewWindow();
    HWND Form = Window->Handle();
    ShowWindow(Form, SW_SHOWNORMAL);
    Settle();
    const HCURSOR Hand = LoadCursorW(nullptr, IDC_HAND), Arrow = LoadCursorW(nullptr, IDC_ARROW);
    for (const int Heading : ListHeadings) {
        SCOPED_TRACE(testing::Message() << "heading " << Heading);
        HWND Label = FormControl(Form, Heading);
        SetCursor(nullptr);
        SendMessageW(Label, WM_SETCURSOR, reinterpret_cast<WPARAM>(Label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), KeyOfHeading(Heading) >= 0 ? Hand : Arrow);
    }
}

// A full library, its sort number in five places, with a line wider than
// the list. A search for "7" narrows it to four places and leaves the wide
// line out (the headings move back a cell, the scroll bar goes); clearing
// it brings both back; scrolling sideways carries the headings along, and
// a search then shows the list from its left edge again, the wide line
// alone ("subtitle") still scrolling. After each step the window shows
// what it shows painted afresh.
TEST(PaintTest, AFullLibrarySearchedClearedAndScrolledSidewaysAsPaintedAfresh)
{
    const TFullListing Listing;
    TMainWindow Window;
    Window.Logic().ReadFiles({Listing.Path.string()});
    HWND Form = Window.Handle();
    HWND List = FormControl(Form, ListBox1);
    HWND Search = FormControl(Form, Edit1);
    ShowWindow(Form, SW_SHOWNORMAL);
    Settle();
    const auto SearchFor = [Search](const wchar_t* Text) { return [=] { SetWindowTextW(Search, Text); }; };
    const auto Scroll = [List](WPARAM How) { return [=] { SendMessageW(List, WM_HSCROLL, How, 0); }; };
    // Each step, and whether the list stands scrolled sideways after it.
    const struct {
        const char* Name;
        std::function<void()> Step;
        bool Scrolled;
    } Steps[] = {{"searched", SearchFor(L"7"), false},
                 {"cleared", SearchFor(L""), false},
                 {"scrolled a page", Scroll(SB_PAGERIGHT), true},
                 {"scrolled to the end", Scroll(SB_RIGHT), true},
                 {"searched while scrolled", SearchFor(L"7"), false},
                 {"cleared again", SearchFor(L""), false},
                 {"scrolled a line", Scroll(SB_LINERIGHT), true},
                 {"searched for the wide line", SearchFor(L"subtitle"), false},
                 {"its end", Scroll(SB_RIGHT), true},
                 {"cleared while scrolled", SearchFor(L""), false}};
    for (const auto& [Name, Step, Scrolled] : Steps) {
        SCOPED_TRACE(Name);
        Step();
        ExpectAsRepainted(Form);
        EXPECT_EQ(GetScrollPos(List, SB_HORZ) > 0, Scrolled);
    }
}

} // namespace
