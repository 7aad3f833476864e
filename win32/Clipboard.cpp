#include "Clipboard.h"

#include "Handles.h"
#include "platform/Utf16.h"

#include <cstring>
#include <new>
#include <string>

namespace quenteb {

void PutOnClipboard(HWND Owner, std::string_view Text)
{
    std::wstring Lines;
    for (const wchar_t Character : Utf16(Text)) {
        if (Character == L'\n') Lines += L'\r';
        Lines += Character;
    }
    const std::size_t Bytes = (Lines.size() + 1) * sizeof(wchar_t);
    TGlobalHandle Memory(GlobalAlloc(GMEM_MOVEABLE, Bytes));
    if (!Memory) throw std::bad_alloc();
    {
        const TGlobalLock Locked(Memory.Get());
        if (!Locked) throw std::bad_alloc();
        std::memcpy(Locked.Get(), Lines.c_str(), Bytes);
    }
    // Another program holding the clipboard leaves it as it was.
    if (!OpenClipboard(Owner)) return;
    EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    if (SetClipboardData(CF_UNICODETEXT, Memory.Get())) Memory.Release();
    CloseClipboard();
}

} // namespace quenteb
