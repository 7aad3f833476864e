#pragma once

#include "ScopedHandle.h"

#include <windows.h>
#include <shellapi.h>

// The handles the window holds, each freed as its kind is.

struct TDeleteObject {
    void operator()(HGDIOBJ Object) const { DeleteObject(Object); }
};
using TFontHandle = TScopedHandle<HFONT, TDeleteObject>;
using TBrushHandle = TScopedHandle<HBRUSH, TDeleteObject>;

struct TDestroyMenu {
    void operator()(HMENU Menu) const { DestroyMenu(Menu); }
};
using TMenuHandle = TScopedHandle<HMENU, TDestroyMenu>;

struct TDestroyAcceleratorTable {
    void operator()(HACCEL Table) const { DestroyAcceleratorTable(Table); }
};
using TAcceleratorHandle = TScopedHandle<HACCEL, TDestroyAcceleratorTable>;

struct TDragFinish {
    void operator()(HDROP Drop) const { DragFinish(Drop); }
};
using TDropHandle = TScopedHandle<HDROP, TDragFinish>;

struct TGlobalFree {
    void operator()(HGLOBAL Memory) const { GlobalFree(Memory); }
};
using TGlobalHandle = TScopedHandle<HGLOBAL, TGlobalFree>;

// A window's device context, given back to the window.
struct TReleaseDc {
    HWND Window;
    void operator()(HDC Context) const { ReleaseDC(Window, Context); }
};
using TWindowDc = TScopedHandle<HDC, TReleaseDc>;
inline TWindowDc WindowDc(HWND Window) { return TWindowDc(GetDC(Window), {Window}); }

// An object selected into a device context: the one it replaced is
// selected again.
struct TSelectAgain {
    HDC Context;
    void operator()(HGDIOBJ Replaced) const { SelectObject(Context, Replaced); }
};
using TSelection = TScopedHandle<HGDIOBJ, TSelectAgain>;
inline TSelection Select(HDC Context, HGDIOBJ Object) { return TSelection(SelectObject(Context, Object), {Context}); }

// Movable memory locked in place until unlocked.
struct TGlobalUnlock {
    HGLOBAL Memory;
    void operator()(void*) const { GlobalUnlock(Memory); }
};
using TGlobalLock = TScopedHandle<void*, TGlobalUnlock>;
inline TGlobalLock Lock(HGLOBAL Memory) { return TGlobalLock(GlobalLock(Memory), {Memory}); }
