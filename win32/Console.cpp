#include "Console.h"

#include <windows.h>

#include <cstdio>

namespace quenteb {

void UseParentConsole()
{
    const bool Connected = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr && GetStdHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
    if (Connected || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // Without a console to write to, the answer is lost as it would be anyway.
    (void)std::freopen("CONOUT$", "w", stdout);
    (void)std::freopen("CONOUT$", "w", stderr);
}

} // namespace quenteb
