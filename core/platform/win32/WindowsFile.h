#pragma once

#include "platform/FileHandle.h"
#include "platform/ScopedHandle.h"

#include <string>
#include <windows.h>

namespace quenteb {

// What CreateFileW and FindFirstFileW give for no handle.
inline HANDLE InvalidHandleValue() { return INVALID_HANDLE_VALUE; }
// A handle from CreateFileW, closed when it goes.
using TOwnedHandle = TScopedHandle<HANDLE, ::CloseHandle, InvalidHandleValue>;

inline HANDLE HandleOf(const TFileHandle& File) { return reinterpret_cast<HANDLE>(File.Native()); }

// CreateFileW with a UTF-8 path; throws ESystemError naming Path.
TFileHandle CreateFileUtf8(const std::string& Path, DWORD Access, DWORD Share, DWORD Disposition, DWORD Flags);

// The last error of the calling thread as an ESystemError naming Name.
[[noreturn]] void ThrowLastError(const std::string& Name);

} // namespace quenteb
