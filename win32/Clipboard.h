#pragma once

#include <windows.h>

#include <string_view>

namespace quenteb {

// Puts UTF-8 text, lines ended by LF, on the clipboard as Windows text
// (UTF-16, lines ended by CR LF). Throws std::bad_alloc when the memory for
// it cannot be had; while another program holds the clipboard, nothing changes.
void PutOnClipboard(HWND Owner, std::string_view Text);

} // namespace quenteb
