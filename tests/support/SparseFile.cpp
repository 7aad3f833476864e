/*
 * Makes a large file cheaply: Head is written, the file's end is moved out past the gap, and Tail
 * is appended there.
 */
#include "SparseFile.h"

#include "TempDir.h"

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>
#endif

namespace quenteb {

void WriteSparseFile(const std::string& Path, const std::string& Head, std::uint64_t Gap, const std::string& Tail)
{
    // The temporary stream closes with this statement, which the open below needs, as it shares
    // the file with nobody.
    std::ofstream(FromUtf8(Path), std::ios::binary) << Head;
#ifdef _WIN32
    const HANDLE File = ::CreateFileW(FromUtf8(Path).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD Returned = 0;
    ::DeviceIoControl(File, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &Returned, nullptr);
    LARGE_INTEGER End;
    End.QuadPart = static_cast<LONGLONG>(Head.size() + Gap);
    ::SetFilePointerEx(File, End, nullptr, FILE_BEGIN);
    ::SetEndOfFile(File);
    ::CloseHandle(File);
#else
    std::filesystem::resize_file(FromUtf8(Path), Head.size() + Gap);
#endif
    // Append mode starts at the extended end, Head.size() + Gap.
    std::ofstream(FromUtf8(Path), std::ios::binary | std::ios::app) << Tail;
}

} // namespace quenteb
