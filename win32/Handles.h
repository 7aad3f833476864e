#pragma once

#include "platform/ScopedHandle.h"

#include <windows.h>
#include <shellapi.h>

#include <utility>

namespace quenteb {

// The handles the window holds, each freed as its kind is.

using TFontHandle = TScopedHandle<HFONT, ::DeleteObject>;
using TBrushHandle = TScopedHandle<HBRUSH, ::DeleteObject>;
using TMenuHandle = TScopedHandle<HMENU, ::DestroyMenu>;
using TAcceleratorHandle = TScopedHandle<HACCEL, ::DestroyAcceleratorTable>;
using TDropHandle = TScopedHandle<HDROP, ::DragFinish>;
using TGlobalHandle = TScopedHandle<HGLOBAL, ::GlobalFree>;

// A handle freed with what it came from: Free(Owner, Handle) as it goes,
// unless it is null. It neither moves nor copies: it lives in one scope.
template <typename TOwner, typename THandle, auto Free>
class TBoundHandle {
public:
    TBoundHandle(TOwner Owner, THandle Handle) : Owner(Owner), Handle(Handle) {}
    ~TBoundHandle()
    {
        if (Handle) static_cast<void>(Free(Owner, Handle));
    }
    TBoundHandle(const TBoundHandle&) = delete;
    TBoundHandle& operator=(const TBoundHandle&) = delete;

    THandle Get() const { return Handle; }
    explicit operator bool() const { return Handle != THandle{}; }

private:
    TOwner Owner;
    THandle Handle;
};

// A window's device context, given back to the window.
class TWindowDc : public TBoundHandle<HWND, HDC, ::ReleaseDC> {
public:
    explicit TWindowDc(HWND Window) : TBoundHandle(Window, GetDC(Window)) {}
};

// An object selected into a device context; the one it replaced is
// selected again.
inline HGDIOBJ SelectAgain(HDC Context, HGDIOBJ Replaced) { return SelectObject(Context, Replaced); }
class TSelection : public TBoundHandle<HDC, HGDIOBJ, SelectAgain> {
public:
    TSelection(HDC Context, HGDIOBJ Object) : TBoundHandle(Context, SelectObject(Context, Object)) {}
};

// Movable memory locked in place until it is unlocked.
inline BOOL Unlock(HGLOBAL Memory, void*) { return GlobalUnlock(Memory); }
class TGlobalLock : public TBoundHandle<HGLOBAL, void*, Unlock> {
public:
    explicit TGlobalLock(HGLOBAL Memory) : TBoundHandle(Memory, GlobalLock(Memory)) {}
};

} // namespace quenteb
