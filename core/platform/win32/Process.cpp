/*
 * Gets the program's arguments as UTF-8 from the wide command line, so characters outside the ANSI
 * code page survive, and prepares the standard streams.
 */
#include "platform/Process.h"

#include "platform/ScopedHandle.h"
#include "platform/Utf16.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace quenteb {

std::vector<std::string> ProgramArguments(int Argc, char** Argv)
{
    int Count = 0;
    const TScopedHandle<wchar_t**, ::LocalFree> Wide(::CommandLineToArgvW(::GetCommandLineW(), &Count));
    // Argv's bytes are passed on unconverted when Windows cannot split the line.
    if (!Wide) return {Argv, Argv + Argc};
    std::vector<std::string> Arguments;
    for (int i = 0; i < Count; ++i) Arguments.push_back(Utf8(Wide.Get()[i]));
    return Arguments;
}

// Binary mode keeps "\n" from being written as "\r\n".
void UseBinaryStandardStreams()
{
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

} // namespace quenteb
