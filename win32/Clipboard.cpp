#include "Clipboard.h"

#include "platform/Utf16.h"

#include <cstring>
#include <string>

void PutOnClipboard(HWND Owner, std::string_view Text)
{
    std::wstring Lines;
    for (const wchar_t Character : Utf16(Text)) {
        if (Character == L'\n') Lines += L'\r';
        Lines += Character;
    }
    const std::size_t Bytes = (Lines.size() + 1) * sizeof(wchar_t);
    HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    if (!Memory) return;
    std::memcpy(GlobalLock(Memory), Lines.c_str(), Bytes);
    GlobalUnlock(Memory);
    if (!OpenClipboard(Owner)) {
        GlobalFree(Memory);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    if (!SetClipboardData(CF_UNICODETEXT, Memory)) GlobalFree(Memory);
    CloseClipboard();
}
