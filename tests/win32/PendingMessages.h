#pragma once

#include <windows.h>

namespace quenteb {

// Runs the messages this thread's windows have waiting, so that what a test
// did has been handled and painted before it looks.
inline void DispatchPendingMessages()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
        if (Message.message != WM_QUIT) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
}

} // namespace quenteb
