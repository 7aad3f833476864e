#include "MainWindow.h"

#include "Dpi.h"
#include "HeadingStrip.h"
#include "LastError.h"
#include "Layout.h"
#include "WideTr.h"
#include "WindowClass.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

namespace quenteb {

// Making the window: its class, the window, its controls from the form, the
// tooltips, the shortcuts and the headings' brushes.

namespace {

const wchar_t ClassName[] = L"TForm1";
const wchar_t Caption[] = L"Quenteb Ver1.00";

TAcceleratorHandle CreateShortcuts()
{
    ACCEL Keys[] = {{FCONTROL | FVIRTKEY, 'O', CmdOpen},
                    {FCONTROL | FVIRTKEY, 'S', CmdSave},
                    {FCONTROL | FVIRTKEY, 'F', CmdFind},
                    {FCONTROL | FVIRTKEY, 'K', CmdCheck}};
    TAcceleratorHandle Table(CreateAcceleratorTableW(Keys, static_cast<int>(std::size(Keys))));
    if (!Table) ThrowLastError("CreateAcceleratorTableW");
    return Table;
}

} // namespace

TMainWindow::TMainWindow()
    : Shortcuts(CreateShortcuts()), RedBrush(HeadingBrush(THeadingColour::Red)),
      GreenBrush(HeadingBrush(THeadingColour::Green))
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    // A change of size repaints the whole client area.
    if (!RegisterWindowClass(ClassName, WindowProc, CS_HREDRAW | CS_VREDRAW, LoadIconW(Instance, MAKEINTRESOURCEW(1))))
        ThrowLastError("RegisterClassExW");
    // The window paints around its controls, never over them; the groups'
    // frames are transparent to it (FormDesign.inc), so it paints their inside.
    if (!CreateWindowExW(WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, ClassName, Caption,
                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, nullptr, Instance, this))
        ThrowLastError("CreateWindowExW");
    Dpi = WindowDpi(Window);
    Fonts = std::make_unique<TFonts>(Dpi);
    CreateControls();
    FitToDesign();
    WindowLogic.FormCreate();
}

TMainWindow::~TMainWindow()
{
    if (Window) DestroyWindow(Window);
}

HWND TMainWindow::Control(int Id) const
{
    const auto Found = std::ranges::find(DesignTable, Id, &TDesignControl::Id);
    return Found == std::end(DesignTable) ? nullptr : Controls[static_cast<std::size_t>(Found - std::begin(DesignTable))];
}

void TMainWindow::CreateControls()
{
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    std::size_t Index = 0;
    for (const TDesignControl& Design : DesignControls()) {
        // The strip takes the place of its first heading among the window's
        // controls: beneath those made before it.
        const bool OnStrip = OnHeadingStrip(Design.Id);
        if (OnStrip && !Strip) Strip = CreateHeadingStrip(Window);
        HWND Created = CreateWindowExW(Design.ExStyle, Design.Class, CaptionShown(Design).c_str(), Design.Style, 0, 0,
                                       0, 0, OnStrip ? Strip : Window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(Design.Id)), Instance, nullptr);
        if (!Created) ThrowLastError("CreateWindowExW");
        Controls[Index++] = Created;
        SendMessageW(Created, WM_SETFONT, reinterpret_cast<WPARAM>(Fonts->Of(Design.Font)), FALSE);
        // The field keeps a copy of its cue, as the tooltips do of their texts.
        if (Design.Cue)
            SendMessageW(Created, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(WideTr(Design.Cue).c_str()));
    }
    // One tooltip window for the controls that name their keys, and for
    // the list's lines once checked (asked for as it shows); it goes with
    // the window, which owns it.
    Tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr, Instance, nullptr);
    if (!Tooltip) ThrowLastError("CreateWindowExW");
    const auto AddTool = [this](int Id, const wchar_t* Text) {
        TTTOOLINFOW Tool{};
        Tool.cbSize = sizeof Tool;
        Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        Tool.hwnd = Window;
        Tool.uId = reinterpret_cast<UINT_PTR>(Control(Id));
        Tool.lpszText = const_cast<wchar_t*>(Text);
        SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
    };
    for (const TDesignTooltip& Tip : DesignTooltips()) AddTool(Tip.Id, WideTr(Tip.Text).c_str());
    AddTool(ListBox1, LPSTR_TEXTCALLBACKW);
    // Wide enough for a path; the lines of several paths break where they end.
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, Scaled(600, Dpi));
    SetItemHeights();
    SetWindowSubclass(Control(ListBox1), ListProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

} // namespace quenteb
